#pragma once
// The Qt item model of a list: the rows loaded so far, shown in the list's columns through
// their pictures, with the runtime's colours (a cell's own, else the green bar on odd rows),
// icons, bold rows and tag marks. More rows are loaded as the view scrolls (fetchMore); the
// list that owns the model loads them and writes edited cells.

#include "framework/BrowseColumnFormat.h"
#include "framework/BrowseRow.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corlane::fw {

// What the model asks of the list that owns it.
class BrowseModelHost {
public:
    virtual ~BrowseModelHost() = default;
    virtual bool canLoadMore() const = 0;
    virtual void loadMore() = 0;
    // Stores an edited cell; false leaves the row as it was.
    virtual bool writeCell(int row, int column, const std::string& text) = 0;
    virtual bool isTagged(const BrowseRow& row) const = 0;
};

struct BrowseColumn {
    BrowseColumnFormat format;
    int field = 0;         // the list field shown, from 0
    bool editable = false; // edited in place
};

class BrowseModel : public QAbstractTableModel {
public:
    // The colours of a selected cell, for the list's delegate.
    static constexpr int SelectedForegroundRole = Qt::UserRole + 1;
    static constexpr int SelectedBackgroundRole = Qt::UserRole + 2;
    // The name of the icon a cell shows ("~checkon.ico"), for a script that reads it.
    static constexpr int IconNameRole = Qt::UserRole + 3;

    explicit BrowseModel(BrowseModelHost& host, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    const std::vector<BrowseColumn>& columns() const { return columns_; }
    void setColumns(std::vector<BrowseColumn> columns);
    void setColumnHeader(int column, const std::string& header);
    void setColumnEditable(int column, bool editable);

    const std::vector<BrowseRow>& rows() const { return rows_; }
    void setRows(std::vector<BrowseRow> rows);
    void appendRows(std::vector<BrowseRow> rows);
    void replaceRow(int row, BrowseRow replacement);
    // Tag marks or cell icons of these rows changed.
    void rowsChanged(int first, int last);

    // The background of odd rows (the first, third ...); DefaultColour: none.
    void setGreenBar(std::int32_t colour) { greenBar_ = colour; }
    // The column that shows the tag marks; -1: none.
    void setTagColumn(int column) { tagColumn_ = column; }
    int tagColumn() const { return tagColumn_; }
    // An icon that cells may name.
    void setIcon(const std::string& name, const QIcon& icon) { icons_[name] = icon; }

    // The text a cell shows.
    std::string cellText(int row, int column) const;

private:
    const BrowseCellStyle* cellStyle(int row, int column) const;
    QVariant background(int row, const BrowseCellStyle* style) const;
    QIcon icon(const std::string& name) const;

    BrowseModelHost& host_;
    std::vector<BrowseColumn> columns_;
    std::vector<BrowseRow> rows_;
    std::int32_t greenBar_ = DefaultColour;
    int tagColumn_ = -1;
    std::map<std::string, QIcon> icons_;
};

// A colour value of the runtime (red in the low byte) as Qt's colour.
QColor runtimeColour(std::int32_t colour);

// The runtime's icon names of a tag mark.
inline constexpr const char* TaggedIcon = "~checkon.ico";
inline constexpr const char* UntaggedIcon = "~checkoff.ico";

} // namespace corlane::fw
