#pragma once
// Hands a document, a folder or a web address to the desktop, which opens it with the program
// the user chose for it. The target goes over as an argument, never through a shell, so a name
// from the data cannot become a command. Tests record the targets and start nothing
// (ScriptedDesktopOpener).

#include <string>

namespace corlane::fw {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // `target` is a path ("/data/Doc000123.pdf") or an address with its scheme
    // ("https://...", "file:///...#anchor"); answers whether the desktop took it.
    virtual bool open(const std::string& target) = 0;
};

} // namespace corlane::fw
