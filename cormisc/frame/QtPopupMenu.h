#pragma once
// The popup menu on Qt: a QMenu at the given place, run until the user chooses or closes it.

#include "cormisc/frame/PopupMenu.h"

namespace corlane::cormisc {

class QtPopupMenu : public PopupMenu {
public:
    int choose(const std::string& items, int x, int y) override;
};

} // namespace corlane::cormisc
