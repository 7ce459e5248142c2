#pragma once
// A popup menu at the mouse, given as the runtime writes one: items separated by "|", "-" a
// separator line, "~" before an item greys it, "&" marking its access key:
// "&Copy|Cu&t|~&Paste|-|Extra". The windows show it with Qt's menu (QtPopupMenu); tests and
// scripted calls answer it from a script (ScriptedPopupMenu). No Qt here.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {

class PopupMenu {
public:
    virtual ~PopupMenu() = default;
    // Shows the menu with its top left corner at (`x`, `y`) on the screen and answers the number
    // of the item chosen, from 1, separators not counted; 0 when the menu closes without a choice.
    virtual int choose(const std::string& items, int x, int y) = 0;
};

struct PopupItem {
    std::string text; // without its "~"; "&" stays
    bool separator = false;
    bool greyed = false;
    friend bool operator==(const PopupItem&, const PopupItem&) = default;
};

// The items of a menu text, separators included, in order.
std::vector<PopupItem> popupItems(std::string_view items);

} // namespace corlane::fw
