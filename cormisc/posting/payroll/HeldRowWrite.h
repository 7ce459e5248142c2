#pragma once
// A change to a row whose write waits for, or rides on, a later write of the same row: the text
// after the error code of the failure line the change's own write would log, and its tag. When
// the store refuses the later write, that line is logged as well (after the later write's own),
// so that a refused row is logged for each change it holds. No tag: nothing waits.

#include <string>

namespace corlane::cormisc::payroll {

struct HeldRowWrite {
    std::string rest;
    std::string tag;
    bool waits() const { return !tag.empty(); }
};

} // namespace corlane::cormisc::payroll
