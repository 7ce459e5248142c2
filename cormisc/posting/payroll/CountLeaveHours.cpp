/*
 * Sorts the hours of one timesheet line into the check's counters. Every line raises the
 * employee's hour totals; a job or account line then counts either as leave taken under its own
 * kind or as worked hours offered to all three kinds for accrual.
 */
#include "cormisc/posting/payroll/CountLeaveHours.h"

#include "cordata/Session.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/LeaveKinds.h"

namespace corlane::cormisc::payroll {

void CountLeaveHours(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    const Decimal regular = line.RegHours;
    const Decimal all = regular + line.OvtHours + line.PremiumHours;
    addToReal(employee.CheckRegHours, regular);
    addToReal(employee.CheckOvtHours, line.OvtHours);
    addToReal(employee.CheckPremiumHours, line.PremiumHours);
    if (!isJobOrAccountLine(line))
        return;

    const int leaveKind = leaveKindOfLine(session.rec<data::SYSTEMS>(), line);
    if (leaveKind != NoLeaveKind) {
        EmployeeLeaveFields fields = employeeLeaveFields(employee, leaveKind);
        addToCents(fields.taken, all);
        if (fields.byHours == 1) {
            LeaveHourCounters& kind = leaveHourCounters(payroll.accrualHours, leaveKind);
            // A line dated on the kind's date itself counts as after it: only an earlier date goes
            // to PreUsed.
            Cents& used = line.Date < fields.date ? kind.PreUsed : kind.PostUsed;
            addTo(used, all);
        }
        // Leaving here keeps leave hours out of the worked hours from which leave accrues.
        return;
    }
    for (int kindNumber = 1; kindNumber <= 3; ++kindNumber) {
        const EmployeeLeaveFields fields = employeeLeaveFields(employee, kindNumber);
        // Only kinds with byHours 1 gather hours. Each has its own date, so the same line can fall
        // before the date of one kind and after that of another.
        if (fields.byHours != 1)
            continue;
        LeaveHourCounters& kind = leaveHourCounters(payroll.accrualHours, kindNumber);
        if (line.Date < fields.date) {
            addTo(kind.PreRegularHours, regular);
            addTo(kind.PreHours, all);
        } else {
            addTo(kind.PostRegularHours, regular);
            addTo(kind.PostHours, all);
        }
    }
}

} // namespace corlane::cormisc::payroll
