#pragma once
// What every list of a window has, whatever it lists: the list control (a QTableView or a
// QTreeView the window owns, named by its field equate), its fields and columns, the rows
// loaded a page at a time as the user scrolls, the current row kept by its id when the list is
// read again, the per-row hook that sets computed fields, colours, icons and bold rows, the
// green bar, the locator, the tags, the record count under the list, the header presses and the
// cells edited in place. BrowseClass lists a view; BrowseQueue lists a queue.
//
// A window builds its controls, then the list (which hooks itself into the window's steps:
// the list's Accepted and NewSelection, and the keys typed in the list), adds fields and
// columns, and calls open() from its open step.

#include "cordata/GlobalQueues.h"
#include "framework/BrowseCellEditor.h"
#include "framework/BrowseModel.h"
#include "runtime/Queue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAbstractItemView;
class QHeaderView;
class QLabel;
class QObject;

namespace corlane::fw {

class BrowseTags;
class WindowBase;

enum class LocatorMode {
    None,
    Step,        // each typed character jumps to the first row beginning with it
    Incremental, // typed characters add up; Backspace takes the last one back
};

// Header press modes, as the sortable headers read them.
inline constexpr int PlainPress = 1;
inline constexpr int ShiftPress = 257;
inline constexpr int CtrlPress = 513;

class BrowseList : public BrowseModelHost {
public:
    // Rows read per page: as many as a list shows at a time, and some more.
    static constexpr int DefaultPageRows = 100;

    // `list` must carry its field equate (WindowBase::setEquate) before the list is made.
    BrowseList(WindowBase& window, QAbstractItemView& list);
    ~BrowseList() override;
    BrowseList(const BrowseList&) = delete;
    BrowseList& operator=(const BrowseList&) = delete;

    WindowBase& window() { return window_; }
    QAbstractItemView& list() { return list_; }
    BrowseModel& model() { return *model_; }

    // ---- Fields and columns --------------------------------------------------------------------
    // A field of the list's rows ("GLT:Account", or a computed field such as "LOC:Balance");
    // answers its index. A name already added answers the index it has.
    int addField(std::string_view name);
    int fieldIndex(std::string_view name) const; // -1 when absent (names compare without case)
    const std::string& fieldName(int field) const { return fields_[static_cast<std::size_t>(field)]; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // A column showing `field` with the format of one column ("40L(2)M|~Account~@s12@"); the
    // field is added when it is new. Throws std::invalid_argument for a format that cannot be read.
    void addColumn(std::string_view field, std::string_view format);
    // The whole format at run time: the columns show the fields in order, or by their #n#.
    // False, with the list unchanged, when the text cannot be read or names no field.
    bool setFormat(std::string_view format, std::string& problem);
    // The format as set (each column with the field it shows as #n# where that is not the next).
    std::string format() const;
    // The format with the column widths the user has given the columns (a layout to keep).
    std::string currentFormat() const;
    // The columns take the widths their format gives them again ("Reset column widths").
    void resetColumnWidths() { showColumnWidths(); }
    // Column `column` (from 0) shows `field` from now on.
    void setColumnField(int column, std::string_view field);

    // What the sortable headers read of the columns (from 0).
    int columnCount() const;
    std::string columnHeader(int column) const;
    void setColumnHeader(int column, const std::string& header);
    std::string columnFieldName(int column) const;
    std::string columnPicture(int column) const;
    int columnWidth(int column) const; // in pixels, as shown now
    // A header press: the column (from 0) and the press mode (PlainPress, ShiftPress, CtrlPress).
    void onHeaderPressed(std::function<void(int column, int pressMode)> handler);
    // The list control's own mark of its sorted column (from 0); -1 takes the mark away.
    void setSortMark(int column, bool ascending);
    // Sorts the rows themselves by order terms ("+UPPER(TQ:Name),-TQ:Amount"), for a list that
    // reads no view: false when the list cannot (a list over a view sorts through its view).
    virtual bool sortRows(std::string_view /*orderText*/) { return false; }

    // ---- Reading -------------------------------------------------------------------------------
    // Reads the list for the first time: the window calls it from its open step.
    virtual void open();
    // Reads the list again from its first row, keeping the current row (by its id; when it is
    // gone, the row now at its place).
    void resetFromView();
    // Reads the list again and makes the row with this id (over a view: the primary table's
    // row id) the current one.
    void resetFromView(std::int64_t currentRowId);
    // Loads every row of the list (before a pass over all of them).
    void loadAll();
    void setPageRows(int rows) { pageRows_ = rows > 0 ? rows : DefaultPageRows; }
    bool atEnd() const { return atEnd_; }
    int rowCount() const;

    int currentRow() const; // from 0; -1 when the list has no current row
    const BrowseRow* currentRowValues() const;
    void selectRow(int row);

    // The per-row hook: called for every row read, with the row's values in the record buffers
    // (over a view) and in `row`; it sets computed fields, cell colours and icons, bold rows.
    void setQueueRecord(std::function<void(BrowseRow& row)> hook) { queueRecord_ = std::move(hook); }

    // ---- Locator -------------------------------------------------------------------------------
    // The locator searches the column `column` (from 0), or with -1 the column of the order in
    // force.
    void setLocator(LocatorMode mode, int column = -1);
    // The locator searches a field of the rows that no column shows (read with every row), by
    // its plain value text; a later setLocator() puts it back on a column.
    void setLocatorField(LocatorMode mode, std::string_view field);
    // Makes the first row whose locator column begins with `text` (without regard to case) the
    // current row, loading pages as needed; false when no row does.
    bool locate(std::string_view text);
    LocatorMode locatorMode() const { return locatorMode_; }
    const std::string& locatorText() const { return locatorText_; }

    // ---- Tags ----------------------------------------------------------------------------------
    // Rows are tagged by the id in `idField`, kept in `tags` (TAGQUE, TAGQUE2); the column
    // `column` shows the tag marks, and a click there or Space toggles the current row's tag.
    void setTags(Queue<data::TagEntry>& tags, std::string_view idField, int column = 0);
    bool toggleTag(); // the current row's; answers whether it is tagged now
    void tagAll();    // every row of the list, and only those
    void untagAll();
    void reverseTags();

    // ---- Record count --------------------------------------------------------------------------
    // The label under the list that shows the record count while GLO:RECORDCOUNTS is set.
    void setRecordCountControl(QLabel& label);
    // The count last read.
    std::int64_t recordCount() const { return recordCount_; }

    // ---- Edit in place -------------------------------------------------------------------------
    // The column (from 0) is edited in place with `editor`: a double-click, F2, or Enter on the
    // cell opens it; what it holds is stored into the column's field.
    void setEditInPlace(int column, CellEditor editor);

    // BrowseModelHost
    bool canLoadMore() const override { return opened_ && !atEnd_; }
    void loadMore() override;
    bool writeCell(int row, int column, const std::string& text) override;
    bool isTagged(const BrowseRow& row) const override;

    // The list's keys (Enter, Space, typed characters; a list over a view adds Insert, Alt+I and
    // Delete); false when the key is the list control's own.
    virtual bool takeListKey(int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text);

protected:
    // The reading, by the kind of list.
    virtual int openRows() = 0;                // 0, or an error: the list is then empty
    virtual int nextRow(BrowseRow& row) = 0;   // 0; 33 after the last row; or an error
    virtual void closeRows() = 0;
    virtual bool countRows(std::int64_t& count) = 0; // false on a read error
    // Stores an edited cell's text, read through `picture`, into the field of the row; false
    // leaves the row as it was.
    virtual bool storeCell(int row, int field, const std::string& text, const std::string& picture) = 0;
    // The column the order in force sorts by, for a locator that follows the order; -1: none.
    virtual int sortColumn() const { return columnCount() > 0 ? 0 : -1; }
    // A row activated (double-click, Enter).
    virtual void activate() {}
    // After each reading and each change of the current row: the window's buttons follow.
    virtual void afterChange() {}
    // Rows the same row of the list: over a view by the primary row id, over a queue by place.
    virtual bool sameRow(const BrowseRow& a, const BrowseRow& b) const;

    // Fills the hook's part of a row that nextRow() read.
    void finishRow(BrowseRow& row);
    int columnOfField(int field) const;
    QLabel* recordCountControl() const { return recordCountLabel_; }
    void refreshCount();

private:
    void reset(const std::optional<BrowseRow>& keep, int keepPosition);
    bool loadPage();
    bool locateFrom(int firstRow, const std::string& needle);
    int locatorColumn() const;
    std::string locatorCellText(int row) const;
    void applyColumns(std::vector<BrowseColumn> columns);
    void showColumnWidths();
    void newSelection();
    QHeaderView* header() const;
    std::vector<std::int32_t> taggableIds();
    std::int32_t tagId(const BrowseRow& row) const;

    WindowBase& window_;
    QAbstractItemView& list_;
    std::unique_ptr<BrowseModel> model_;
    std::unique_ptr<BrowseCellEditor> editor_;
    std::unique_ptr<QObject> keys_; // the list's key filter; also the context of its connections
    Qt::KeyboardModifiers headerModifiers_;
    std::unique_ptr<QObject> headerPresses_;
    std::vector<std::string> fields_;
    std::function<void(BrowseRow&)> queueRecord_;
    std::function<void(int, int)> headerPressed_;
    int pageRows_ = DefaultPageRows;
    bool opened_ = false;
    bool atEnd_ = true;
    bool locating_ = false;
    LocatorMode locatorMode_ = LocatorMode::None;
    int locatorColumn_ = -1;
    int locatorField_ = -1; // a field searched in place of a column; -1: none
    std::string locatorText_;
    std::unique_ptr<BrowseTags> tags_;
    int tagField_ = -1;
    QLabel* recordCountLabel_ = nullptr;
    std::int64_t recordCount_ = 0;
};

} // namespace corlane::fw
