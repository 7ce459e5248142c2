#pragma once
// The desktop opener for tests and scripted calls: it keeps every target and starts nothing.

#include "framework/DesktopOpener.h"

#include <string>
#include <vector>

namespace corlane::fw {

class ScriptedDesktopOpener : public DesktopOpener {
public:
    bool open(const std::string& target) override
    {
        opened.push_back(target);
        return result;
    }

    std::vector<std::string> opened; // every target, in order
    bool result = true;              // what open() answers
};

} // namespace corlane::fw
