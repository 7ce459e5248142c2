#pragma once
// The popup menu on Qt: a QMenu at the given place, run until the user chooses or closes it.

#include "framework/core/PopupMenu.h"

namespace corlane::fw {

class QtPopupMenu : public PopupMenu {
public:
    int choose(const std::string& items, int x, int y) override;
};

} // namespace corlane::fw
