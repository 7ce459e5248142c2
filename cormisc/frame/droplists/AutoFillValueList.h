#pragma once
// The auto-fill value list of BrowseDropList's tab "Auto-Fill Values": every row of the auto-fill
// history, read when the window opens, with the row's key kept beside the shown values so that a
// corrected or deleted entry finds its row again. The entries sort by the upper-case copies of
// their columns, as the column headers ask; a sequence number (the order the rows were read in)
// identifies an entry while the list is re-sorted.

#include "runtime/Queue.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct AutoFillEntry {
    // Shown: window (the section), field (the control) and the value.
    std::string window;
    std::string field;
    std::string value;
    // The history row's key as read: section, control, value and filter.
    std::string section;
    std::string control;
    std::string line;
    std::string filter;
    std::int32_t sequence = 0;
    // Upper-case copies of the shown columns, the sort keys.
    std::string upperWindow;
    std::string upperField;
    std::string upperValue;
};

// The list's columns, from 0.
enum AutoFillColumn { WindowColumn = 0, FieldColumn = 1, ValueColumn = 2, AutoFillColumns = 3 };

class AutoFillValueList {
public:
    Queue<AutoFillEntry>& entries() { return entries_; }
    const Queue<AutoFillEntry>& entries() const { return entries_; }

    // Empties the list and reads every history row in stored order, then sorts by window, field
    // and value. False when the history cannot be opened or read: the list is then empty.
    bool load(data::Session& session);
    void free() { entries_.free(); }

    // A header's text with its sort mark: "Window[+]", "Field[-]", "Auto-Fill Value".
    std::string header(int column) const;
    // A left click on a column's header: a column marked "[+]" sorts descending and becomes
    // "[-]", any other ascending and "[+]"; the other headers lose their marks. With Shift the
    // list goes back to its starting order (window, field, value) and no header is marked.
    void pressHeader(int column, bool shift);
    // The position (from 1) of the entry with that sequence number; 0 when there is none.
    std::size_t positionOf(std::int32_t sequence) const;

    // Deletes the history row of the entry at `position` (when it is still there) and the entry.
    // Answers 0, or the error code of a failed look-up or delete (a failed delete is shown); the
    // entry then stays.
    int remove(data::Session& session, std::size_t position);
    // After the entry at `position` was edited: when its shown value differs from the value its
    // row was read with, the row (when it is still there) takes the new value and the entry
    // keeps it as its row's value. Answers 0, or the error code of a failed write (shown; the
    // entry shows its row's value again).
    int change(data::Session& session, std::size_t position);

private:
    void sortByStart();

    Queue<AutoFillEntry> entries_;
    int markedColumn_ = WindowColumn; // -1: no header marked
    bool descending_ = false;
};

} // namespace corlane::cormisc
