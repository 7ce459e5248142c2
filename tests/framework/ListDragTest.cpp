// Dragging rows between two lists of one window: the drag starts past the drag distance, the
// pointer is the drop cursor over a list that accepts the drag id and the no-drop cursor
// elsewhere, the normal pointer returns when the drag ends, and only a drop on an accepting list
// runs its action, with the drag id.

#include "framework/ListDrag.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::fw {
namespace list_drag_test {

std::optional<Qt::CursorShape> pointer()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor == nullptr ? std::nullopt : std::optional<Qt::CursorShape>(cursor->shape());
}

void send(QWidget& receiver, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, receiver.mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&receiver, &event);
}

class ListDragTest : public ::testing::Test {
protected:
    ListDragTest()
    {
        for (QTableView* list : {&left, &right, &other}) {
            auto* model = new QStandardItemModel(3, 1, list);
            for (int row = 0; row < 3; ++row)
                model->setItem(row, 0, new QStandardItem(QString::number(row)));
            list->setModel(model);
            layout->addWidget(list);
        }
        window.resize(600, 200);
        window.show();
        drag.setDragId(left, "FromLeft");
        drag.setDropIds(left, {"FromRight"});
        drag.setDragId(right, "FromRight");
        drag.setDropIds(right, {"FromLeft"});
        drag.onDrop(right, [this](const std::string& id) { dropped.push_back("right:" + id); });
        drag.onDrop(left, [this](const std::string& id) { dropped.push_back("left:" + id); });
        drag.onDrop(other, [this](const std::string& id) { dropped.push_back("other:" + id); });
    }

    static QPoint middle(QTableView& list) { return list.viewport()->mapToGlobal(list.viewport()->rect().center()); }

    // Presses on `from`, moves by `step` and then to `to`, releases there; the pointers seen.
    std::vector<std::optional<Qt::CursorShape>> dragFrom(QTableView& from, QPoint to, int step)
    {
        QWidget& viewport = *from.viewport();
        const QPoint start = middle(from);
        std::vector<std::optional<Qt::CursorShape>> seen;
        send(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, start + QPoint(step, 0), Qt::LeftButton);
        seen.push_back(pointer());
        send(viewport, QEvent::MouseMove, to, Qt::LeftButton);
        seen.push_back(pointer());
        send(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
        seen.push_back(pointer());
        return seen;
    }

    QWidget window;
    QHBoxLayout* layout = new QHBoxLayout(&window);
    QTableView left{&window};
    QTableView right{&window};
    QTableView other{&window};
    ListDrag drag;
    std::vector<std::string> dropped;
};

TEST_F(ListDragTest, ADropOnAListThatAcceptsTheDragIdRunsItsAction)
{
    const int step = QApplication::startDragDistance() + 1;
    EXPECT_EQ(dragFrom(left, middle(right), step),
              (std::vector<std::optional<Qt::CursorShape>>{ListDrag::noDropCursorShape(), ListDrag::dropCursorShape(),
                                                           std::nullopt}));
    EXPECT_EQ(dragFrom(right, middle(left), step),
              (std::vector<std::optional<Qt::CursorShape>>{ListDrag::noDropCursorShape(), ListDrag::dropCursorShape(),
                                                           std::nullopt}));
    EXPECT_EQ(dropped, (std::vector<std::string>{"right:FromLeft", "left:FromRight"}));
    EXPECT_EQ(drag.dragging(), "");
}

TEST_F(ListDragTest, ADropWhereTheDragIdIsNotAcceptedDoesNothing)
{
    const int step = QApplication::startDragDistance() + 1;
    // Its own list, a list that accepts nothing, and a point outside every list.
    for (QPoint to : {middle(left), middle(other), window.mapToGlobal(QPoint(-50, -50))})
        EXPECT_EQ(dragFrom(left, to, step), (std::vector<std::optional<Qt::CursorShape>>{
                                                ListDrag::noDropCursorShape(), ListDrag::noDropCursorShape(),
                                                std::nullopt}));
    // A list without a drag id starts no drag.
    EXPECT_EQ(dragFrom(other, middle(right), step),
              (std::vector<std::optional<Qt::CursorShape>>{std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_TRUE(dropped.empty());
}

TEST_F(ListDragTest, APressThatStaysWithinTheDragDistanceIsAClick)
{
    QWidget& viewport = *left.viewport();
    const QPoint start = middle(left);
    send(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, start + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(pointer(), std::nullopt);
    EXPECT_EQ(drag.dragging(), "");
    send(viewport, QEvent::MouseButtonRelease, middle(right), Qt::NoButton);
    EXPECT_TRUE(dropped.empty());
}

} // namespace list_drag_test
} // namespace corlane::fw
