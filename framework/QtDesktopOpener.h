#pragma once
// The desktop opener on Qt: QDesktopServices hands the target to the desktop's opener as an
// argument (no shell).

#include "framework/DesktopOpener.h"

namespace corlane::fw {

class QtDesktopOpener : public DesktopOpener {
public:
    bool open(const std::string& target) override;
};

} // namespace corlane::fw
