/*
 * Turns mouse events on the viewports of several item views into one drag from a source list to a
 * target list. A shared event filter feeds press, move and release: press notes the source, move
 * starts the drag and picks the cursor, release finds the list under the pointer and runs its
 * action. A press sets pressedOn_ and pressedAt_ together; dragging_ is filled only once the drag
 * has started, and endDrag clears all three.
 */
#include "framework/ListDrag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>

#include <algorithm>

namespace corlane::fw {

struct ListDrag::ListRole {
    QAbstractItemView* list = nullptr;
    std::string dragId;
    std::vector<std::string> dropIds;
    std::function<void(const std::string&)> dropped;

    bool accepts(const std::string& id) const
    {
        // A blank id matches nothing, even when dropIds holds a blank string, so without a drag in
        // progress no list is a target.
        return !id.empty() && std::find(dropIds.begin(), dropIds.end(), id) != dropIds.end();
    }
};

// Watches the mouse on the lists' viewports. A press grabs the mouse for the viewport it was
// made on, so the moves and the release of a drag arrive there too.
class ListDrag::Mouse : public QObject {
public:
    explicit Mouse(ListDrag& drag) : drag_(drag) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            ListRole* role = drag_.roleOf(watched);
            // A list that only accepts drops has a role with a blank dragId, so a press on it
            // starts nothing.
            if (mouse->button() == Qt::LeftButton && role != nullptr && !role->dragId.empty())
                drag_.press(*role, mouse->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (drag_.pressedOn_ != nullptr && mouse->buttons().testFlag(Qt::LeftButton)) {
                drag_.move(mouse->globalPosition().toPoint());
                // While a row is dragged the list does not widen its selection under the mouse.
                if (!drag_.dragging_.empty())
                    return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && drag_.pressedOn_ != nullptr) {
                // Read before release(), which clears dragging_. The release that ends a drag is
                // kept from the list, while the one that ends a plain click goes on to it.
                const bool wasDragging = !drag_.dragging_.empty();
                drag_.release(mouse->globalPosition().toPoint());
                if (wasDragging)
                    return true;
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ListDrag& drag_;
};

ListDrag::ListDrag() : mouse_(std::make_unique<Mouse>(*this)) {}

ListDrag::~ListDrag()
{
    // Gives the normal cursor back if the object goes in the middle of a drag. The loop below then
    // reads each list, so the lists must outlive this object.
    endDrag();
    for (const auto& role : roles_)
        role->list->viewport()->removeEventFilter(mouse_.get());
}

// Finds the list's role or makes one, so the setters work in any order and the filter is installed
// once per list. Roles are held by pointer because pressedOn_ must stay valid when roles_ grows.
ListDrag::ListRole& ListDrag::role(QAbstractItemView& list)
{
    for (const auto& role : roles_)
        if (role->list == &list)
            return *role;
    auto role = std::make_unique<ListRole>();
    role->list = &list;
    list.viewport()->installEventFilter(mouse_.get());
    roles_.push_back(std::move(role));
    return *roles_.back();
}

ListDrag::ListRole* ListDrag::roleOf(QObject* viewport)
{
    for (const auto& role : roles_)
        if (role->list->viewport() == viewport)
            return role.get();
    return nullptr;
}

void ListDrag::setDragId(QAbstractItemView& list, std::string dragId)
{
    role(list).dragId = std::move(dragId);
}

void ListDrag::setDropIds(QAbstractItemView& list, std::vector<std::string> dropIds)
{
    role(list).dropIds = std::move(dropIds);
}

void ListDrag::onDrop(QAbstractItemView& list, std::function<void(const std::string& dragId)> dropped)
{
    role(list).dropped = std::move(dropped);
}

// Moves are delivered to the viewport that was pressed, so the global point is mapped into each
// viewport in turn. The first match in registration order wins, and the source list itself matches
// when it accepts its own id.
ListDrag::ListRole* ListDrag::target(const QPoint& global)
{
    for (const auto& role : roles_) {
        QWidget* viewport = role->list->viewport();
        if (role->list->isVisible() && role->accepts(dragging_) &&
            viewport->rect().contains(viewport->mapFromGlobal(global)))
            return role.get();
    }
    return nullptr;
}

void ListDrag::press(ListRole& source, const QPoint& global)
{
    pressedOn_ = &source;
    pressedAt_ = std::make_unique<QPoint>(global);
}

void ListDrag::move(const QPoint& global)
{
    if (dragging_.empty()) {
        // The distance is the sum of both axes. With a drag distance of 10, 6 across and 3 down
        // make 9 and stay a click; 6 and 4 make 10 and start the drag. Once started it is not
        // measured again, so going back to the start point does not undo the drag.
        if ((global - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        dragging_ = pressedOn_->dragId;
    }
    showCursor(target(global) != nullptr ? dropCursorShape() : noDropCursorShape());
}

void ListDrag::release(const QPoint& global)
{
    // The order matters: target() needs dragging_, and endDrag() clears it, hence the lookup and
    // the copy first. The action runs last, with the cursor restored and no drag pending, so it
    // may open a window or throw.
    ListRole* dropOn = dragging_.empty() ? nullptr : target(global);
    const std::string dragId = dragging_;
    endDrag();
    if (dropOn != nullptr && dropOn->dropped)
        dropOn->dropped(dragId);
}

void ListDrag::showCursor(Qt::CursorShape shape)
{
    // Override cursors form a stack in Qt. The first call pushes one and later calls replace it,
    // so the single restore in endDrag() is enough.
    if (cursorShown_)
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
    cursorShown_ = true;
}

void ListDrag::endDrag()
{
    if (cursorShown_)
        QGuiApplication::restoreOverrideCursor();
    cursorShown_ = false;
    dragging_.clear();
    pressedOn_ = nullptr;
    pressedAt_.reset();
}

} // namespace corlane::fw
