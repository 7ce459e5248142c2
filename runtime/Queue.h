#pragma once
// The runtime's in-memory tables. A queue holds entries and one record buffer: code sets the
// buffer's fields and adds it, or gets an entry into the buffer, changes it and puts it back.
// Positions count from 1. Operations that find no entry answer the runtime's error code 30
// ("Entry Not Found") and leave the buffer as it was; the others answer 0.
//
//     Queue<TagEntry> tags;
//     tags.buffer.id = 42;
//     tags.add(ascending(&TagEntry::id));     // kept in id order
//     tags.buffer.id = 42;
//     if (tags.get(&TagEntry::id) == 0) ...   // found by the buffer's id
//
// A walk with next() or previous() may remove() the entry it stands on and goes on with the
// entry that followed (or preceded) it, skipping none:
//
//     tags.startWalk();
//     while (tags.next() == 0) { if (done(tags.buffer)) tags.remove(); }

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <vector>

namespace corlane {

// The error code of a queue operation that finds no entry.
inline constexpr int QueueEntryNotFound = 30;

// Orders entries by a key: a member pointer (&Entry::field) or a function of the entry.
template <class Key>
struct Ascending {
    Key key;
    template <class Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return std::invoke(key, a) < std::invoke(key, b);
    }
};

template <class Key>
struct Descending {
    Key key;
    template <class Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return std::invoke(key, b) < std::invoke(key, a);
    }
};

template <class Key>
Ascending<Key> ascending(Key key) { return {key}; }

template <class Key>
Descending<Key> descending(Key key) { return {key}; }

namespace queue_internals {
// The first ordering decides; each later one only breaks ties of the ones before it.
template <class Entry, class First, class... Rest>
bool lessBy(const Entry& a, const Entry& b, const First& first, const Rest&... rest) {
    if (first(a, b)) {
        return true;
    }
    if (first(b, a)) {
        return false;
    }
    if constexpr (sizeof...(rest) == 0) {
        return false;
    } else {
        return lessBy(a, b, rest...);
    }
}
} // namespace queue_internals

// Several orderings as one: orderBy(ascending(&E::job), descending(&E::amount)).
template <class First, class... Rest>
auto orderBy(First first, Rest... rest) {
    return [first, rest...](const auto& a, const auto& b) {
        return queue_internals::lessBy(a, b, first, rest...);
    };
}

template <class Entry>
class Queue {
public:
    Entry buffer{};

    // Appends the buffer; it becomes the current entry.
    void add() {
        entries_.push_back(buffer);
        standOn(entries_.size());
    }

    // Inserts the buffer in the order `less` keeps (an ordering of ascending, descending,
    // orderBy or any "a before b" function), after the entries that equal it.
    template <class Less>
        requires std::predicate<const Less&, const Entry&, const Entry&>
    void add(const Less& less) {
        const auto place = std::upper_bound(entries_.begin(), entries_.end(), buffer, less);
        const auto inserted = entries_.insert(place, buffer);
        standOn(static_cast<std::size_t>(inserted - entries_.begin()) + 1);
    }

    // Copies the entry at `position` (from 1) into the buffer.
    int get(std::size_t position) {
        if (position < 1 || position > entries_.size()) {
            return QueueEntryNotFound;
        }
        buffer = entries_[position - 1];
        standOn(position);
        return 0;
    }

    // Copies the first entry whose key equals the buffer's into the buffer. The key is a member
    // pointer (&Entry::id) or a function of the entry (returning a std::tuple for several fields).
    template <class Key>
        requires std::invocable<const Key&, const Entry&>
    int get(const Key& key) {
        const auto wanted = std::invoke(key, buffer);
        const auto matches = [&](const Entry& entry) { return std::invoke(key, entry) == wanted; };
        const auto found = std::find_if(entries_.begin(), entries_.end(), matches);
        if (found == entries_.end()) {
            return QueueEntryNotFound;
        }
        return get(static_cast<std::size_t>(found - entries_.begin()) + 1);
    }

    // Writes the buffer over the current entry.
    int put() {
        if (pointer_ == 0) {
            return QueueEntryNotFound;
        }
        entries_[pointer_ - 1] = buffer;
        return 0;
    }

    // Deletes the current entry. Afterwards no entry is current; next() goes on with the entry
    // that followed it and previous() with the one before it.
    int remove() {
        if (pointer_ == 0) {
            return QueueEntryNotFound;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pointer_ - 1));
        removedAt_ = pointer_;
        pointer_ = 0;
        return 0;
    }

    // The entry after the current one; with no current entry, the first. Past the last entry
    // it answers 30 and no entry is current, so a new walk can start.
    int next() {
        return walkTo(removedAt_ != 0 ? removedAt_ : pointer_ + 1);
    }

    // The entry before the current one; with no current entry, the last.
    int previous() {
        if (removedAt_ != 0) {
            return walkTo(removedAt_ - 1);
        }
        return walkTo(pointer_ == 0 ? entries_.size() : pointer_ - 1);
    }

    // Leaves no entry current: next() then reads the first entry and previous() the last. A walk
    // that runs past either end leaves the queue so as well.
    void startWalk() { standOn(0); }

    // Removes every entry; the buffer keeps its values.
    void free() {
        entries_.clear();
        standOn(0);
    }

    // Sorts by one or more orderings; entries that compare equal keep their order.
    template <class First, class... Rest>
    void sort(const First& first, const Rest&... rest) {
        std::stable_sort(entries_.begin(), entries_.end(), orderBy(first, rest...));
        standOn(0);
    }

    std::size_t records() const { return entries_.size(); }
    // The position of the current entry (the one last added or got), 0 when there is none.
    std::size_t pointer() const { return pointer_; }
    // The entries in queue order, for reading without moving the buffer.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void standOn(std::size_t position) {
        pointer_ = position;
        removedAt_ = 0;
    }

    int walkTo(std::size_t position) {
        if (position < 1 || position > entries_.size()) {
            standOn(0);
            return QueueEntryNotFound;
        }
        return get(position);
    }

    std::vector<Entry> entries_;
    std::size_t pointer_ = 0;   // current entry from 1, 0 when none
    std::size_t removedAt_ = 0; // after remove(): the position the removed entry had, else 0
};

} // namespace corlane
