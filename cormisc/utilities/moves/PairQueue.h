#pragma once
// A list of From/To pairs that a history move edits one at a time in a pair form, with the
// buffer the form edits and the way the form was opened (QueueAction): "I" after a blank entry
// was appended, "C" after the highlighted entry was fetched into the buffer. The form writes the
// buffer over the current entry when its OK passed its checks, and removes the current entry
// when it was opened with "I" and not saved; a changed entry that was not saved keeps its old
// values.

#include <cstddef>
#include <vector>

namespace corlane::cormisc {

template <class Pair>
class PairQueue {
public:
    std::vector<Pair>& entries() { return entries_; }
    const std::vector<Pair>& entries() const { return entries_; }
    Pair& buffer() { return buffer_; }
    const Pair& buffer() const { return buffer_; }

    // "&Add": a blank entry appended and made current, QueueAction "I".
    void addBlank()
    {
        entries_.push_back({});
        current_ = entries_.size() - 1;
        buffer_ = {};
        queueAction_ = 'I';
    }
    // "&Change": entry `at` fetched into the buffer, QueueAction "C"; false when there is none.
    bool fetch(std::size_t at)
    {
        if (at >= entries_.size())
            return false;
        current_ = at;
        buffer_ = entries_[at];
        queueAction_ = 'C';
        return true;
    }
    // The pair form closed: `saved` after its OK passed its checks.
    void formClosed(bool saved)
    {
        if (current_ >= entries_.size())
            return;
        if (saved)
            entries_[current_] = buffer_;
        else if (queueAction_ == 'I')
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(current_));
    }

    char queueAction() const { return queueAction_; }

private:
    std::vector<Pair> entries_;
    std::size_t current_ = 0;
    Pair buffer_;
    char queueAction_ = ' ';
};

} // namespace corlane::cormisc
