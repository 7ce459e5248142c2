/*
 * Hands out references to function-local statics, initialized once and keeping their contents
 * until a caller changes them.
 */
#include "cormisc/posting/payroll/PRTransYTDque.h"

namespace corlane::cormisc::payroll {

Queue<PRTransYTDEntry>& PRTransYTDque()
{
    static Queue<PRTransYTDEntry> list;
    return list;
}

std::uint8_t& SSTestOff()
{
    static std::uint8_t off = 0;
    return off;
}

} // namespace corlane::cormisc::payroll
