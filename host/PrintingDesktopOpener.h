#pragma once
// The desktop opener of the program when it runs without its windows (`corlane call`, the
// summary): it starts no outside program, prints what the desktop would have been asked to
// open, and answers that it was opened.

#include "framework/DesktopOpener.h"

#include <ostream>

namespace corlane::host {

class PrintingDesktopOpener : public fw::DesktopOpener {
public:
    explicit PrintingDesktopOpener(std::ostream& out) : out_(out) {}
    bool open(const std::string& target) override;

private:
    std::ostream& out_;
};

} // namespace corlane::host
