#pragma once
// A double-click on the right border of a list column (where the column is resized) makes the
// column as wide as the widest of its header and its loaded cells. A window owns one and calls:
//
//     ColumnAutoSizeClass columns_;             a member
//     columns_.init(); columns_.addList(*list); in init, for each list
//     columns_.kill();                          in kill
//
// Only resizable columns are fitted, as only they can be dragged. The list's own fitting on that
// double-click gives way to this one.

#include <memory>
#include <vector>

class QAbstractItemView;
class QObject;

namespace corlane::cormisc {

class ColumnAutoSizeClass {
public:
    ColumnAutoSizeClass();
    ~ColumnAutoSizeClass();
    ColumnAutoSizeClass(const ColumnAutoSizeClass&) = delete;
    ColumnAutoSizeClass& operator=(const ColumnAutoSizeClass&) = delete;

    // Once per instance; a second call does nothing.
    void init();
    // Registers the list (init first when not yet done); a list registered already keeps its
    // first registration.
    void addList(QAbstractItemView& list);
    // A double-click on the border at the right of `column` (from 0) of `list`; true when it
    // fitted the column.
    bool takeEvent(QAbstractItemView& list, int column);
    // Sets the column's width to the widest of its header and its cells. Nothing happens before
    // init, for a list not registered, a column that does not exist, cannot be resized or is not
    // shown (width 0).
    void fitColumn(QAbstractItemView& list, int column);
    // Only when initialised: forgets the lists and stops taking their double-clicks.
    void kill();

    bool initialised() const { return initialised_; }

private:
    bool isRegistered(const QAbstractItemView& list) const;

    bool initialised_ = false;
    std::vector<QAbstractItemView*> lists_;
    std::unique_ptr<QObject> connections_; // the context of the lists' double-click connections
};

} // namespace corlane::cormisc
