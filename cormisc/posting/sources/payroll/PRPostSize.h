#pragma once
// PRPostSize: the count of the payroll posting, before its week-to-date reset and journal
// number. It gathers the employees that have unpaid checks, then reads the timesheets in the
// order of PRTH:KEYEMPLOYEEID, one per step: every timesheet of a tagged batch counts in the
// posting size and is kept for the employee loop (a void request and a timesheet without lines
// are kept apart: they are not posted), and the employee list and the hand-check employees that
// the week-to-date reset works through are built. The hours that the regular-hour limit reads
// (HoursQ) are gathered from the check's own timesheets when the check is begun.

#include "cormisc/posting/sources/payroll/PayrollPostingWork.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

class PRPostSize {
public:
    PRPostSize(PayrollRun& payroll, PayrollPostingWork& work);

    // The employees with unpaid checks, and the read of the timesheets positioned.
    void start();
    // Counts the next timesheet; false when none is left.
    bool step();

private:
    bool tagged();
    void countTimesheet();
    void keepForLoop(bool handCheck);

    PayrollRun& payroll_;
    PayrollPostingWork& work_;
    bool reading_ = false;
};

} // namespace corlane::cormisc::payroll
