#pragma once
// Sorting a list by pressing its column headers. A plain press sorts by the column and a second
// press on it reverses it; a Ctrl press adds the column as a further sort column (or reverses it
// when it already is one); a Shift press returns the list to the window's own order. The sorted
// columns are marked in their header texts: "Amount[+]", or "Amount[+1]" and "Date[-2]" when
// several columns sort. The chosen columns become an order text ("+UPPER(APV:Name),-GLT:Date")
// that applyOrder hands to the browse; a list without a view has its rows sorted by the same text.
//
//     SortHeaderClass sortHeader;
//     sortHeader.init(browse, &browse);   // after the browse exists
//     sortHeader.setShowIndicator(false); // the header texts alone mark the sorted column
//     ... sortHeader.kill() when the window closes.
//
// Columns count from 1 here, as the marks and the stored orders count them; 0 means none.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {

class BrowseClass;
class BrowseList;

class SortHeaderClass {
public:
    SortHeaderClass() = default;
    virtual ~SortHeaderClass();
    SortHeaderClass(const SortHeaderClass&) = delete;
    SortHeaderClass& operator=(const SortHeaderClass&) = delete;

    // Takes the list's columns and header texts and hooks the header presses. `view` is the
    // browse whose view gives the sortable fields (null: the rows are sorted here); `key`, a key
    // of the view's primary table (-1: none), adds its components to every order as tie-breakers.
    // With both no-restore flags 0 and a storage place and section, the order kept there is
    // restored. A second call while initialised does nothing.
    void init(BrowseList& list, BrowseClass* view = nullptr, int key = -1, bool noRestore = false,
              bool noRestoreToo = false, std::string_view storagePlace = {}, std::string_view storageSection = {});
    // Keeps the order, takes the marks off and forgets the columns.
    void kill();
    bool initialised() const { return initialised_; }

    // A press on the header of `column` (from 1) with a press mode (PlainPress, ShiftPress,
    // CtrlPress); true when it was taken (the framework does nothing more with it).
    bool takeHeaderPress(int column, int pressMode);
    void setAlerts() {}

    // Takes the marks off and empties the sort columns; the browse's order is not touched.
    void clearSort();
    // clearSort, then the window's own order again.
    void resetToDefault();
    // The order in force as upper-cased field names, "-" before a descending one, joined by ","
    // ("TDL:DESCRIPTION,-TDL:DUEDATE"); blank when no column sorts.
    std::string getSortOrder() const;
    // Imposes an order given as text (at most 255 characters): terms that name no visible,
    // sortable column are skipped; a blank text only takes the marks off.
    void setSortOrder(std::string_view orderText);
    // The primary sort column, negated when it sorts descending; the last pressed column when
    // none sorts; 0 when not initialised.
    int getSortColumn() const;
    std::string columnFieldName(int column) const;  // upper-cased; blank when none
    std::string columnHeaderText(int column) const; // without marks; blank when none
    void restoreHeaders();

    void setStorage(std::string_view place, std::string_view section);
    void restoreSort();
    void saveSort();

    // The window's own order step in place of the standard one (see applyOrder).
    void onApplyOrder(std::function<void(const std::string& order)> apply) { applyOrder_ = std::move(apply); }

    void setShowIndicator(bool show) { showIndicator_ = show; }
    void setCheckColumns(bool check) { checkColumns_ = check; }
    void setUpperAllText(bool on) { upperAllText_ = on; }
    void setUpperStringPictures(bool on) { upperStringPictures_ = on; }
    void setSeveralColumns(bool on) { severalColumns_ = on; }

protected:
    // One term of an order text: sign and field, the field through UPPER() for a text column.
    virtual std::string formatOrderTerm(std::string_view sign, std::string_view fieldName, std::string_view picture) const;
    // Applies the order to the browse: a non-blank order replaces the browse's sort and moves
    // its locator to it; a blank one restores the browse's own order and reads it again.
    virtual void applyOrder(const std::string& order);
    virtual bool isSortableColumn(std::string_view fieldName) const;
    virtual bool allowDescending(std::string_view /*fieldName*/) const { return true; }
    // May a column that becomes a sort column by a press sort descending first (a list whose
    // first press shows the largest values first); false by default.
    virtual bool startsDescending(std::string_view /*fieldName*/) const { return false; }
    // Marks the sorted column in the list control (only while show indicator is on).
    virtual void showSortIndicator(int signedColumn);
    virtual void afterInit() {}

private:
    struct HeaderEntry {
        std::string text;
        int field = -1;
    };
    struct SortEntry {
        int column = 0;
        int signedColumn = 0;
    };

    bool columnExists(int column) const;
    void takeHeaderPressOn(int column);
    void applyClickMode();
    int firstDirection(int column) const;
    void applySortColumns();
    void appendKeyTieBreakers(std::string& order) const;
    std::string storageValueName() const;

    BrowseList* list_ = nullptr;
    BrowseClass* view_ = nullptr;
    int key_ = -1;
    std::vector<HeaderEntry> headers_;
    std::vector<SortEntry> sorts_;
    bool initialised_ = false;
    std::string storagePlace_;
    std::string storageSection_;
    int currentColumn_ = 0;
    int currentSignedColumn_ = 0;
    bool pressed_ = false;
    int pressMode_ = 1;
    bool checkColumns_ = true;
    bool upperAllText_ = true;
    bool upperStringPictures_ = false;
    bool severalColumns_ = true;
    bool showIndicator_ = true;
    std::function<void(const std::string&)> applyOrder_;
};

} // namespace corlane::fw
