#include "cormisc/frame/windows/FrozenColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace corlane::cormisc {

FrozenColumns::FrozenColumns(QTableView& list, int count)
    : QObject(&list), list_(list), count_(count), frozen_(new QTableView(&list))
{
    frozen_->setModel(list.model());
    frozen_->setSelectionModel(list.selectionModel());
    frozen_->setItemDelegate(list.itemDelegate());
    frozen_->setSelectionBehavior(list.selectionBehavior());
    frozen_->setSelectionMode(list.selectionMode());
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setWordWrap(false);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setDefaultSectionSize(list.verticalHeader()->defaultSectionSize());
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(list.verticalScrollMode());
    frozen_->horizontalHeader()->setSectionsClickable(true);
    list.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.viewport()->stackUnder(frozen_);
    copyColumns();

    QObject::connect(list.horizontalHeader(), &QHeaderView::sectionResized, this,
                     [this](int column, int, int width) {
                         if (column < count_) {
                             frozen_->setColumnWidth(column, width);
                             place();
                         }
                     });
    QObject::connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this,
                     [this](int column, int, int width) {
                         if (column < count_ && list_.columnWidth(column) != width)
                             list_.setColumnWidth(column, width);
                     });
    QObject::connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, list.verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(list.verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this,
                     [this](int column) { emit list_.horizontalHeader()->sectionClicked(column); });
    QObject::connect(frozen_, &QAbstractItemView::activated, this,
                     [this](const QModelIndex& index) { emit list_.activated(index); });
    QObject::connect(frozen_, &QAbstractItemView::clicked, this,
                     [this](const QModelIndex& index) { emit list_.clicked(index); });
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, this, [this] { copyColumns(); });
    QObject::connect(list.model(), &QAbstractItemModel::columnsInserted, this, [this] { copyColumns(); });
    list.installEventFilter(this);
    place();
    frozen_->show();
}

bool FrozenColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &list_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QObject::eventFilter(watched, event);
}

// Only the columns that stay are shown, each as wide as the list's.
void FrozenColumns::copyColumns()
{
    const int columns = list_.model() != nullptr ? list_.model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column) {
        frozen_->setColumnHidden(column, column >= count_);
        if (column < count_)
            frozen_->setColumnWidth(column, list_.columnWidth(column));
    }
    place();
}

void FrozenColumns::place()
{
    int width = 0;
    for (int column = 0; column < count_; ++column)
        width += list_.columnWidth(column);
    const int frame = list_.frameWidth();
    frozen_->horizontalHeader()->setFixedHeight(list_.horizontalHeader()->height());
    frozen_->setGeometry(list_.verticalHeader()->width() + frame, frame, width,
                         list_.viewport()->height() + list_.horizontalHeader()->height());
}

} // namespace corlane::cormisc
