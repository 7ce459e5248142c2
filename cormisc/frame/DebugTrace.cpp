/*
 * Writes trace lines to standard error, adding the newline itself, so callers pass lines without
 * one.
 */
#include "cormisc/frame/DebugTrace.h"

#include <iostream>

namespace corlane::cormisc {

void StandardErrorTrace::write(std::string_view line)
{
    std::cerr << line << '\n';
}

} // namespace corlane::cormisc
