#pragma once
// The fuzzy-match helper. The library makes one when it loads, with option 1 on and option 2
// off, and frees it when it unloads; nothing matches with it yet, so it holds only its options.

#include <array>
#include <cstddef>
#include <stdexcept>

namespace corlane::cormisc {

class FuzzyClass {
public:
    // `option` is 1 or 2; any other throws std::out_of_range.
    void setOption(int option, int value) { options_.at(slot(option)) = value; }
    int option(int option) const { return options_.at(slot(option)); }

private:
    static std::size_t slot(int option)
    {
        if (option < 1)
            throw std::out_of_range("the fuzzy matcher has options 1 and 2");
        return static_cast<std::size_t>(option - 1);
    }

    std::array<int, 2> options_{};
};

} // namespace corlane::cormisc
