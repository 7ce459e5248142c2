#include "cormisc/frame/windows/ColumnAutoSizeClass.h"

#include "framework/BrowseModel.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace corlane::cormisc {

namespace {

QHeaderView* columnHeader(QAbstractItemView& list)
{
    if (auto* table = qobject_cast<QTableView*>(&list); table != nullptr)
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(&list); tree != nullptr)
        return tree->header();
    return nullptr;
}

// The room the list leaves around a text, in pixels: on each side of a header text and of a
// cell text (the style's margin and the column's own indent), and before a cell's text for its
// icon.
struct ColumnOffsets {
    int header = 0;
    int cell = 0;
    int icon = 0;
};

ColumnOffsets columnOffsets(QAbstractItemView& list, QHeaderView& header, int column)
{
    ColumnOffsets offsets;
    const int textMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    offsets.header = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    offsets.cell = textMargin;
    const QSize iconSize = list.iconSize().isValid()
                               ? list.iconSize()
                               : QSize(list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list), 0);
    offsets.icon = iconSize.width() + textMargin;
    // A list of the framework knows the indents of its columns, in dialog units: a quarter of
    // the font's average character width each.
    if (const auto* browse = dynamic_cast<const fw::BrowseModel*>(list.model()); browse != nullptr) {
        const fw::BrowseColumnFormat& format = browse->columns()[static_cast<std::size_t>(column)].format;
        const int characterWidth = list.fontMetrics().averageCharWidth();
        offsets.header += format.headerIndent * characterWidth / 4;
        offsets.cell += format.indent * characterWidth / 4;
    }
    return offsets;
}

// The width of the widest line (a header can stand on two lines).
int textWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

ColumnAutoSizeClass::ColumnAutoSizeClass() = default;

ColumnAutoSizeClass::~ColumnAutoSizeClass()
{
    kill();
}

void ColumnAutoSizeClass::init()
{
    if (initialised_)
        return;
    initialised_ = true;
    lists_.clear();
    connections_ = std::make_unique<QObject>();
}

void ColumnAutoSizeClass::addList(QAbstractItemView& list)
{
    init();
    if (isRegistered(list))
        return;
    lists_.push_back(&list);
    QHeaderView* header = columnHeader(list);
    if (header == nullptr)
        return;
    // The list's own answer to the double-click (fitting the column to Qt's size hints) gives
    // way to this class's.
    QObject::disconnect(header, &QHeaderView::sectionHandleDoubleClicked, &list, nullptr);
    QObject::connect(header, &QHeaderView::sectionHandleDoubleClicked, connections_.get(),
                     [this, &list](int column) { takeEvent(list, column); });
}

bool ColumnAutoSizeClass::takeEvent(QAbstractItemView& list, int column)
{
    if (!initialised_ || !isRegistered(list))
        return false;
    fitColumn(list, column);
    return true;
}

void ColumnAutoSizeClass::fitColumn(QAbstractItemView& list, int column)
{
    if (!initialised_ || !isRegistered(list))
        return;
    const QAbstractItemModel* model = list.model();
    QHeaderView* header = columnHeader(list);
    if (model == nullptr || header == nullptr || column < 0 || column >= model->columnCount())
        return;
    if (header->sectionResizeMode(column) != QHeaderView::Interactive || header->sectionSize(column) <= 0)
        return;
    const ColumnOffsets offsets = columnOffsets(list, *header, column);

    int width = 0;
    const QString headerText = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (!headerText.trimmed().isEmpty())
        width = textWidth(header->font(), headerText) + 2 + 2 * offsets.header;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, column);
        // A row's own font (a bold row) replaces the list's where it sets something.
        QFont font = list.font();
        if (const QVariant style = cell.data(Qt::FontRole); style.canConvert<QFont>())
            font = style.value<QFont>().resolve(list.font());
        int cellWidth = textWidth(font, cell.data(Qt::DisplayRole).toString().trimmed()) + 2 * offsets.cell;
        if (!cell.data(Qt::DecorationRole).isNull())
            cellWidth += offsets.icon;
        width = std::max(width, cellWidth + 1);
    }
    // The lists of this platform have no column groups, so no group width follows the column's.
    header->resizeSection(column, width);
}

void ColumnAutoSizeClass::kill()
{
    if (!initialised_)
        return;
    initialised_ = false;
    connections_.reset();
    lists_.clear();
}

bool ColumnAutoSizeClass::isRegistered(const QAbstractItemView& list) const
{
    return std::find(lists_.begin(), lists_.end(), &list) != lists_.end();
}

} // namespace corlane::cormisc
