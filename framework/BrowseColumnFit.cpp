#include "framework/BrowseColumnFit.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace corlane::fw {

namespace column_fit_detail {

// Rows measured: more than a list shows at once, few enough to measure at every reading.
constexpr int RowsMeasured = 200;

int cellNeeds(const QAbstractItemView& list, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString().trimmed();
    const QVariant picture = index.data(Qt::DecorationRole);
    const bool pictured = picture.isValid() && !picture.isNull();
    if (text.isEmpty() && !pictured)
        return 0;
    QFont font = list.font();
    if (const QVariant own = index.data(Qt::FontRole); own.canConvert<QFont>())
        font = own.value<QFont>().resolve(list.font());
    // The item's text stands inside the focus frame's margin and a pixel more, on both sides.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    int needs = (text.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(text)) + 2 * margin;
    if (pictured)
        needs += (list.iconSize().isValid() ? list.iconSize().width() : 16) + 4;
    // A table's grid line takes a pixel of the cell.
    if (const auto* table = qobject_cast<const QTableView*>(&list); table != nullptr && table->showGrid())
        needs += 1;
    if (const auto* tree = qobject_cast<const QTreeView*>(&list); tree != nullptr && index.column() == 0) {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ++depth;
        needs += depth * tree->indentation();
    }
    return needs;
}

QHeaderView* headerOf(QAbstractItemView& list)
{
    if (auto* table = qobject_cast<QTableView*>(&list))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(&list))
        return tree->header();
    return nullptr;
}

// Fits its list's columns once the changes that came together are all in.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QAbstractItemView& list) : QObject(&list), list_(list)
    {
        setObjectName(QStringLiteral("ColumnFitter"));
    }

    void follow(QAbstractItemModel& model)
    {
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::dataChanged, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::headerDataChanged, this, [this] { soon(); });
    }

    void fit()
    {
        pending_ = false;
        if (QHeaderView* header = headerOf(list_); header != nullptr && list_.model() != nullptr)
            fitColumns(list_, *header);
    }

private:
    void soon()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { fit(); });
    }

    QAbstractItemView& list_;
    bool pending_ = false;
};

} // namespace column_fit_detail

using column_fit_detail::ColumnFitter;
using column_fit_detail::cellNeeds;
using column_fit_detail::headerOf;
using column_fit_detail::RowsMeasured;

int columnNeeds(const QAbstractItemView& list, const QHeaderView& header, int column, int rows)
{
    const QAbstractItemModel* model = list.model();
    if (model == nullptr)
        return 0;
    int needs = 0;
    if (!model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().isEmpty())
        needs = header.sectionSizeHint(column);
    const int count = std::min(model->rowCount(), rows);
    for (int row = 0; row < count; ++row)
        needs = std::max(needs, cellNeeds(list, model->index(row, column)));
    return needs;
}

void fitColumns(QAbstractItemView& list, QHeaderView& header)
{
    const int count = header.count();
    std::vector<int> widths(static_cast<std::size_t>(count));
    std::vector<int> needs(static_cast<std::size_t>(count));
    int total = 0;
    bool widened = false;
    for (int c = 0; c < count; ++c) {
        const auto at = static_cast<std::size_t>(c);
        widths[at] = header.sectionSize(c);
        if (widths[at] > 0 && !header.isSectionHidden(c)) {
            needs[at] = columnNeeds(list, header, c, RowsMeasured);
            if (needs[at] > widths[at]) {
                widths[at] = needs[at];
                widened = true;
            }
        }
        total += header.isSectionHidden(c) ? 0 : widths[at];
    }
    if (!widened)
        return;
    // Room taken back from the columns that have more than they need, in proportion.
    const int room = list.viewport()->width();
    int spare = 0;
    for (int c = 0; c < count; ++c)
        spare += std::max(0, widths[static_cast<std::size_t>(c)] - needs[static_cast<std::size_t>(c)]);
    const int over = room > 0 ? std::min(total - room, spare) : 0;
    for (int c = 0; c < count && over > 0; ++c) {
        const auto at = static_cast<std::size_t>(c);
        const int own = std::max(0, widths[at] - needs[at]);
        if (own == 0 || header.isSectionHidden(c))
            continue;
        const int share = std::min(own, static_cast<int>(static_cast<long long>(over) * own / spare));
        widths[at] -= share;
    }
    for (int c = 0; c < count; ++c)
        if (widths[static_cast<std::size_t>(c)] != header.sectionSize(c))
            header.resizeSection(c, widths[static_cast<std::size_t>(c)]);
}

void keepColumnsFitted(QAbstractItemView& list)
{
    if (headerOf(list) == nullptr || list.model() == nullptr)
        return;
    if (list.findChild<ColumnFitter*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* fitter = new ColumnFitter(list);
    fitter->follow(*list.model());
    fitter->fit();
}

} // namespace corlane::fw
