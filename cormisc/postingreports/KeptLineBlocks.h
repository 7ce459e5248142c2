#pragma once
// Lines held in blocks of many: the thousands of lines a run keeps to its end take a few large
// allocations instead of one each among the run's passing ones, which would leave the heap in
// small pieces for the rest of the run. The lines are walked and indexed in the order they were
// added, so that the blocks themselves are handed on to the reports that read them.

#include <compare>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace corlane::cormisc {

template <class Line>
class KeptLineBlocks {
public:
    // The lines in the order they were added.
    class const_iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Line;
        using difference_type = std::ptrdiff_t;
        using pointer = const Line*;
        using reference = const Line&;

        const_iterator() = default;
        const_iterator(const KeptLineBlocks* lines, std::size_t index) : lines_(lines), index_(index) {}

        reference operator*() const { return (*lines_)[index_]; }
        pointer operator->() const { return &(*lines_)[index_]; }
        reference operator[](difference_type offset) const { return *(*this + offset); }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator before = *this;
            ++index_;
            return before;
        }
        const_iterator& operator--()
        {
            --index_;
            return *this;
        }
        const_iterator operator--(int)
        {
            const const_iterator before = *this;
            --index_;
            return before;
        }
        const_iterator& operator+=(difference_type offset)
        {
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + offset);
            return *this;
        }
        const_iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend const_iterator operator+(const_iterator at, difference_type offset) { return at += offset; }
        friend const_iterator operator+(difference_type offset, const_iterator at) { return at += offset; }
        friend const_iterator operator-(const_iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend std::strong_ordering operator<=>(const const_iterator& a, const const_iterator& b)
        {
            return a.index_ <=> b.index_;
        }

    private:
        const KeptLineBlocks* lines_ = nullptr;
        std::size_t index_ = 0;
    };

    void push_back(Line line)
    {
        if (blocks_.empty() || blocks_.back().size() == BlockLines) {
            blocks_.emplace_back();
            blocks_.back().reserve(BlockLines);
        }
        blocks_.back().push_back(std::move(line));
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Line& operator[](std::size_t index) const { return blocks_[index / BlockLines][index % BlockLines]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }
    void clear()
    {
        blocks_ = {};
        size_ = 0;
    }

private:
    static constexpr std::size_t BlockLines = 256;
    std::vector<std::vector<Line>> blocks_;
    std::size_t size_ = 0;
};

} // namespace corlane::cormisc
