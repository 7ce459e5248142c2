/*
 * Takes a menu text apart at its bars, marking separators and greyed items.
 */
#include "framework/core/PopupMenu.h"

namespace corlane::fw {

std::vector<PopupItem> popupItems(std::string_view items)
{
    std::vector<PopupItem> result;
    // Without this, an empty text would give one blank item instead of none.
    if (items.empty())
        return result;
    for (std::size_t start = 0;;) {
        const std::size_t bar = items.find('|', start);
        std::string_view text = items.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        PopupItem item;
        // Only a lone "-" separates; "~-" is a greyed item whose text is "-".
        if (text == "-") {
            item.separator = true;
        } else {
            if (!text.empty() && text.front() == '~') {
                item.greyed = true;
                text.remove_prefix(1);
            }
            item.text = std::string(text);
        }
        result.push_back(std::move(item));
        // The last item has no bar after it, so the loop ends here, after storing it; "A|" gives
        // "A" and a blank item.
        if (bar == std::string_view::npos)
            return result;
        start = bar + 1;
    }
}

} // namespace corlane::fw
