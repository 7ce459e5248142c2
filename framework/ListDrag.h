#pragma once
// Dragging rows between the lists of one window. Each list may carry a drag id (what a row
// dragged from it is) and the drag ids it accepts when dropped on. While a row is dragged the
// pointer is the drop cursor over a list that accepts the drag and the no-drop cursor elsewhere;
// when the drag ends the normal pointer returns, and a drop on an accepting list calls that
// list's drop action with the drag id. A press that does not move past the desktop's drag
// distance stays a click.
//
//     ListDrag drag;
//     drag.setDragId(*pickList, "FromPickQ");
//     drag.setDropIds(*usedList, {"FromPickQ"});
//     drag.onDrop(*usedList, [this](const std::string&) { addSelected(); });

#include <Qt>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractItemView;
class QCursor;
class QObject;
class QPoint;

namespace corlane::fw {

class ListDrag {
public:
    ListDrag();
    ~ListDrag();
    ListDrag(const ListDrag&) = delete;
    ListDrag& operator=(const ListDrag&) = delete;

    // Rows dragged from `list` carry `dragId`.
    void setDragId(QAbstractItemView& list, std::string dragId);
    // `list` accepts drops of rows that carry one of `dropIds`.
    void setDropIds(QAbstractItemView& list, std::vector<std::string> dropIds);
    // What a drop on `list` does; it is given the drag id of the dropped row.
    void onDrop(QAbstractItemView& list, std::function<void(const std::string& dragId)> dropped);

    // The drag id of the drag in progress; blank when none is.
    const std::string& dragging() const { return dragging_; }
    // The shape of the drop cursor ("~drop.cur") and of the no-drop cursor.
    static Qt::CursorShape dropCursorShape() { return Qt::DragMoveCursor; }
    static Qt::CursorShape noDropCursorShape() { return Qt::ForbiddenCursor; }

private:
    struct ListRole;
    class Mouse;
    friend class Mouse;

    ListRole& role(QAbstractItemView& list);
    ListRole* roleOf(QObject* viewport);
    // The list under the global point that accepts the drag in progress; null when none does.
    ListRole* target(const QPoint& global);
    void press(ListRole& source, const QPoint& global);
    void move(const QPoint& global);
    void release(const QPoint& global);
    void showCursor(Qt::CursorShape shape);
    void endDrag();

    std::vector<std::unique_ptr<ListRole>> roles_;
    std::unique_ptr<Mouse> mouse_;
    ListRole* pressedOn_ = nullptr;
    std::unique_ptr<QPoint> pressedAt_;
    std::string dragging_;
    bool cursorShown_ = false;
};

} // namespace corlane::fw
