#pragma once
// PayrollAccruals (exported PAYROLLACCRUALS): brings every employee's calendar time-off
// accruals up to date, for vacation, sick pay and the third kind in that order. A kind with an
// accrual amount whose next date has come either accrues ("Month" or "Year": the amount is added,
// to at most its maximum, and the date moves on by the interval) or, marked for an annual reset,
// is reset (the balance kept up to its maximum is carried over, the year's accrual set to 0, the
// date one year on). Each accrual and reset is a line in the employee's history of the kind
// (AddPREmpHst) and, when it moved an amount, a time-off transaction of source 2. One run moves
// each due kind on once, however far its date lies in the past. Everything it writes is in one
// transaction; when another station holds the tables it stops with a message, writing nothing.

#include "cormisc/utilities/UtilityProgress.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollAccrualsRun {
public:
    explicit PayrollAccrualsRun(data::Session& session) : session_(session) {}

    // False when nothing was saved (the tables could not be had, the commit failed).
    bool run();
    UtilityProgress& progress() { return progress_; }

private:
    data::Session& session_;
    UtilityProgress progress_;
};

} // namespace corlane::cormisc
