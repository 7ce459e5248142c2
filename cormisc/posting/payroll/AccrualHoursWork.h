#pragma once
// The hour counters of a check from which the leave-accrual step accrues each leave kind: six
// per kind (vacation, sick, pension), split by the kind's date into hours before it and hours on
// or after it.

#include "cormisc/posting/payroll/PayrollAmounts.h"

namespace corlane::cormisc::payroll {

struct LeaveHourCounters {
    Cents PreRegularHours;   // regular hours of working lines dated before the kind's date
    Cents PostRegularHours;  // ... dated on or after it
    Cents PreHours;          // all hours of working lines dated before the date
    Cents PostHours;
    Cents PreUsed;           // hours of the kind's leave lines dated before the date
    Cents PostUsed;
};

struct AccrualHoursWork {
    LeaveHourCounters vacation; // VACPRERH ... VACPOSTUSED
    LeaveHourCounters sick;     // SICPRERH ... SICPOSTUSED
    LeaveHourCounters pension;  // PENPRERH ... PENPOSTUSED
};

} // namespace corlane::cormisc::payroll
