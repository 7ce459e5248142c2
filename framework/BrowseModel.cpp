/*
 * Serves a list's loaded rows and columns to a Qt table view, and passes to the host whatever
 * changes the list's data. The view asks data() for one cell and role at a time; the cell's column
 * names a field, and that field picks both the value and the style within the row. Scrolling
 * reaches the host through canFetchMore() and fetchMore(), and an edit reaches it through
 * setData(). New or changed rows come back through setRows(), appendRows() and replaceRow(), which
 * send the notifications that keep the view in step.
 */
#include "framework/BrowseModel.h"

#include "framework/BrowseValueText.h"

#include <QFont>

namespace corlane::fw {

namespace {

// Decimal columns are set flush right like Right ones; the digits are not lined up on the decimal
// point.
Qt::Alignment qtAlignment(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case ColumnAlignment::Right:
    case ColumnAlignment::Decimal: return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// An empty QVariant lets the view use its own colour. The test must come before the conversion,
// since -1 has all its bits set and would turn into white (255, 255, 255).
QVariant colourOrDefault(std::int32_t colour)
{
    return colour == DefaultColour ? QVariant() : QVariant(runtimeColour(colour));
}

} // namespace

// Takes red from the low byte, then green, then blue: 33023 (0x0080FF) gives red 255, green 128,
// blue 0. Bits above the low 24 are dropped.
QColor runtimeColour(std::int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

BrowseModel::BrowseModel(BrowseModelHost& host, QObject* parent) : QAbstractTableModel(parent), host_(host) {}

int BrowseModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BrowseModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

std::string BrowseModel::cellText(int row, int column) const
{
    const BrowseColumn& shown = columns_[static_cast<std::size_t>(column)];
    const BrowseRow& values = rows_[static_cast<std::size_t>(row)];
    // A row holds the values it was loaded with, so a field beyond them shows as blank instead of
    // reading past the vector.
    if (shown.field < 0 || static_cast<std::size_t>(shown.field) >= values.values.size())
        return {};
    return formatFieldValue(values.values[static_cast<std::size_t>(shown.field)], shown.format.picture);
}

// The pointer leads into the stored row, so use it before the rows change. Null means that the row
// keeps no style for the field, and callers then fall back to the defaults.
const BrowseCellStyle* BrowseModel::cellStyle(int row, int column) const
{
    const int field = columns_[static_cast<std::size_t>(column)].field;
    const BrowseRow& values = rows_[static_cast<std::size_t>(row)];
    if (field < 0 || static_cast<std::size_t>(field) >= values.cells.size())
        return nullptr;
    return &values.cells[static_cast<std::size_t>(field)];
}

QVariant BrowseModel::background(int row, const BrowseCellStyle* style) const
{
    if (style != nullptr && style->background != DefaultColour)
        return runtimeColour(style->background);
    // Rows 1, 3, 5 ... counted from 1 carry the bar.
    if (greenBar_ != DefaultColour && row % 2 == 0)
        return runtimeColour(greenBar_);
    return {};
}

QIcon BrowseModel::icon(const std::string& name) const
{
    const auto found = icons_.find(name);
    return found == icons_.end() ? QIcon() : found->second;
}

QVariant BrowseModel::data(const QModelIndex& index, int role) const
{
    // The helpers below index the vectors unchecked, so this test is what keeps their row and
    // column in range.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const BrowseCellStyle* style = cellStyle(row, column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdString(cellText(row, column));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(qtAlignment(columns_[static_cast<std::size_t>(column)].format.alignment));
    case Qt::BackgroundRole:
        return background(row, style);
    case Qt::ForegroundRole:
        return style == nullptr ? QVariant() : colourOrDefault(style->foreground);
    case SelectedForegroundRole:
        return style == nullptr ? QVariant() : colourOrDefault(style->selectedForeground);
    case SelectedBackgroundRole:
        return style == nullptr ? QVariant() : colourOrDefault(style->selectedBackground);
    case Qt::FontRole:
        if (rows_[static_cast<std::size_t>(row)].bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::DecorationRole:
    case IconNameRole: {
        std::string name;
        // In the tag column the mark takes the place of any icon the cell's style names.
        if (column == tagColumn_)
            name = host_.isTagged(rows_[static_cast<std::size_t>(row)]) ? TaggedIcon : UntaggedIcon;
        else if (style != nullptr)
            name = style->icon;
        if (name.empty())
            return {};
        // A name without a registered icon still answers under IconNameRole, while the decoration
        // is then a null icon.
        return role == IconNameRole ? QVariant(QString::fromStdString(name)) : QVariant(icon(name));
    }
    default:
        return {};
    }
}

QVariant BrowseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const BrowseColumnFormat& format = columns_[static_cast<std::size_t>(section)].format;
    if (role == Qt::DisplayRole) // a "|" in a header starts its second line
        return QString::fromStdString(format.header).replace(QLatin1Char('|'), QLatin1Char('\n'));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(qtAlignment(format.headerAlignment));
    return {};
}

Qt::ItemFlags BrowseModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (columns_[static_cast<std::size_t>(index.column())].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool BrowseModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Editability is tested here as well as in flags(), because setData() can be called without
    // going through the view's editor.
    if (role != Qt::EditRole || !index.isValid() || !columns_[static_cast<std::size_t>(index.column())].editable)
        return false;
    // The host replaces the row when the write succeeds.
    return host_.writeCell(index.row(), index.column(), value.toString().toStdString());
}

bool BrowseModel::canFetchMore(const QModelIndex& parent) const
{
    // Qt asks this as the view nears the last loaded row; only the root has rows to add.
    return !parent.isValid() && host_.canLoadMore();
}

void BrowseModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        host_.loadMore();
}

void BrowseModel::setColumns(std::vector<BrowseColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    // Done inside the reset so that the view never sees a tag column that is gone: with a tag
    // column of 3, a new set of three columns (0 to 2) clears it.
    if (tagColumn_ >= static_cast<int>(columns_.size()))
        tagColumn_ = -1;
    endResetModel();
}

void BrowseModel::setColumnHeader(int column, const std::string& header)
{
    if (column < 0 || column >= columnCount())
        return;
    columns_[static_cast<std::size_t>(column)].format.header = header;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void BrowseModel::setColumnEditable(int column, bool editable)
{
    if (column >= 0 && column < columnCount())
        columns_[static_cast<std::size_t>(column)].editable = editable;
}

void BrowseModel::setRows(std::vector<BrowseRow> rows)
{
    // A reset makes the view drop its current cell and selection, so a caller that wants to keep
    // the current row must select it again afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void BrowseModel::appendRows(std::vector<BrowseRow> rows)
{
    // An empty page must stop here, because the last row passed to beginInsertRows() would come
    // before the first. With 100 rows loaded, 50 more are announced as 100 to 149.
    if (rows.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (BrowseRow& row : rows)
        rows_.push_back(std::move(row));
    endInsertRows();
}

void BrowseModel::replaceRow(int row, BrowseRow replacement)
{
    if (row < 0 || row >= rowCount())
        return;
    rows_[static_cast<std::size_t>(row)] = std::move(replacement);
    // The whole row is announced, since one edit may also alter computed fields, colours or icons
    // in its other cells.
    rowsChanged(row, row);
}

void BrowseModel::rowsChanged(int first, int last)
{
    // Without columns there is no cell to form the two corner indexes from.
    if (first > last || columnCount() == 0)
        return;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

} // namespace corlane::fw
