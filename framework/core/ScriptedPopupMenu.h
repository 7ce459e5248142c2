#pragma once
// The popup menu for tests and scripted calls: it keeps every menu shown and answers the
// choices the script gives, in order. A menu the script did not foresee, or a choice of a greyed
// item (which no user could make), throws UnexpectedPopupMenu so that a test fails at once.

#include "framework/core/PopupMenu.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::fw {

class UnexpectedPopupMenu : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedPopupMenu : public PopupMenu {
public:
    struct Shown {
        std::string items;
        int x = 0;
        int y = 0;
    };

    // The next menu answers item `choice` (from 1, separators not counted; 0 closes it).
    ScriptedPopupMenu& answer(int choice)
    {
        choices_.push_back(choice);
        return *this;
    }

    int choose(const std::string& items, int x, int y) override
    {
        shown_.push_back({items, x, y});
        if (next_ >= choices_.size())
            throw UnexpectedPopupMenu("no scripted answer left for the popup menu \"" + items + "\"");
        const int choice = choices_[next_++];
        if (choice == 0)
            return 0;
        int number = 0;
        for (const PopupItem& item : popupItems(items)) {
            if (item.separator || ++number != choice)
                continue;
            if (item.greyed)
                throw UnexpectedPopupMenu("the greyed item " + std::to_string(choice) + " of the popup menu \""
                                          + items + "\" cannot be chosen");
            return choice;
        }
        throw UnexpectedPopupMenu("the popup menu \"" + items + "\" has no item " + std::to_string(choice));
    }

    const std::vector<Shown>& shown() const { return shown_; }
    // Answers not used yet; a test ends by checking that this is 0.
    std::size_t remaining() const { return choices_.size() - next_; }

private:
    std::vector<int> choices_;
    std::size_t next_ = 0;
    std::vector<Shown> shown_;
};

} // namespace corlane::fw
