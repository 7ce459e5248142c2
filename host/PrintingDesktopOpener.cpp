/*
 * Stands in for the desktop by writing the target to the given stream, flushed at once.
 */
#include "host/PrintingDesktopOpener.h"

namespace corlane::host {

bool PrintingDesktopOpener::open(const std::string& target)
{
    out_ << "Desktop opens: " << target << std::endl;
    return true;
}

} // namespace corlane::host
