/*
 * Splits the hours of the current timesheet line at the regular-hour limit and stores the result
 * in that line. The entry routine passes over leave lines, then picks one of two ways by the
 * OvertimeByEmployee setting. Both work on rows already in the session's buffers, so the PRTIMHD,
 * PREMP, SYSTEMS and PRTIMDET rows must be current before the call. The running hours go from line
 * to line through the caller's variable. Both ways end in one rewrite step, which saves only
 * changed hours and puts the old ones back when the write fails.
 */
#include "cormisc/posting/payroll/CheckRegularHourLimit.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/LeaveKinds.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/RegularHourSplit.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t AmountPayKind = 2;
constexpr std::uint8_t SalaryKind = 6;

LineHourKinds hoursOfLine(const data::PRTIMDET::Record& line)
{
    return LineHourKinds{line.RegHours, line.OvtHours, line.PremiumHours};
}

bool sameHours(const LineHourKinds& a, const LineHourKinds& b)
{
    return a.regular == b.regular && a.overtime == b.overtime && a.premium == b.premium;
}

// The line in the buffer is the row as the walk of the timesheet's lines has just read it: a
// line whose hours the limit leaves as they are has nothing to write.
void rewriteLineHours(PayrollRun& payroll, const LineHourKinds& hours, const char* tag)
{
    data::Table<data::PRTIMDET>& lines = payroll.run.session.access<data::PRTIMDET>();
    data::PRTIMDET::Record& line = lines.rec();
    // Taken before the buffer changes, because it serves both the comparison and the restoring of
    // the hours after a failed write.
    const LineHourKinds before = hoursOfLine(line);
    line.RegHours = toCents(hours.regular);
    line.OvtHours = toCents(hours.overtime);
    line.PremiumHours = toCents(hours.premium);
    // The buffer is compared after rounding, so a split that differs from the old hours by less
    // than rounding keeps costs no write.
    if (sameHours(hoursOfLine(line), before))
        return;
    if (lines.tryUpdate() != 0) {
        logError(payroll.run, lastErrorText(payroll) + " PRTimDet Write Error, " + tag, tag);
        line.RegHours = before.regular;
        line.OvtHours = before.overtime;
        line.PremiumHours = before.premium;
        return;
    }
    // Reached only after a successful update, so KeptLines is not told of a line whose write was
    // skipped or failed.
    payroll.KeptLines.lineWritten(payroll.run.session);
}

EmployeeHourTotals hourTotalsOf(const HoursEntry& entry)
{
    return EmployeeHourTotals{entry.RegularHours,       entry.OvertimeHours,       entry.PremiumHours,
                              entry.SalaryRegularHours, entry.SalaryOvertimeHours, entry.SalaryPremiumHours};
}

void limitByEmployee(PayrollRun& payroll, Exact& checkHoursSoFar)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    payroll.HoursQ.buffer.EmployeeID = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().EmployeeID);
    // The read is by employee and fills the buffer with the totals used below. On a nonzero code
    // the line keeps its hours and checkHoursSoFar does not advance.
    if (const int code = payroll.HoursQ.get(&HoursEntry::EmployeeID)) {
        logError(payroll.run, "HoursQ Read Error" + std::to_string(code) + ", CheckRegularHourLimit03",
                 "CheckRegularHourLimit03");
        return;
    }
    if (line.RecordType == SalaryKind)
        return;
    const EmployeeHourTotals totals = hourTotalsOf(payroll.HoursQ.buffer);
    const Decimal lineHours = hoursOfLine(line).all();
    // Added before the split, so the running hours that splitHoursByEmployee receives already
    // include this line.
    addTo(checkHoursSoFar, lineHours);
    const Decimal weeklyLimit = session.rec<data::SYSTEMS>().RegularHourLimit;
    // Unlike the way by check, a line free of the limit does not return here: it still goes
    // through the split, with `limited` false deciding what employeeHourLimit answers.
    const bool limited = isRegularHourLimit(weeklyLimit) && session.rec<data::PRTIMHD>().PieceWork != 1 &&
                         line.RecordType != 0;
    const Decimal limit = employeeHourLimit(totals, limited, weeklyLimit, employee.PayPeriods);
    const HoursGivenBefore before{exactReal(employee.CheckRegHours), exactReal(employee.CheckPremiumHours),
                                  Decimal(employee.Accrual1Taken) + employee.Accrual2Taken + employee.Accrual3Taken};
    rewriteLineHours(payroll, splitHoursByEmployee(lineHours, limit, totals, checkHoursSoFar, before),
                     "CheckRegularHourLimit01");
}

void limitByCheck(PayrollRun& payroll, Exact& checkHoursSoFar)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const Decimal weeklyLimit = session.rec<data::SYSTEMS>().RegularHourLimit;
    const Decimal payPeriods = session.rec<data::PREMP>().PayPeriods;
    // Lines that return here do not advance checkHoursSoFar, so piecework and lines of record type
    // 0 use up none of the limit. Without a positive number of pay periods there is no limit per
    // pay period to work out.
    if (!isRegularHourLimit(weeklyLimit) || session.rec<data::PRTIMHD>().PieceWork == 1 || line.RecordType == 0 ||
        payPeriods <= Decimal(0)) {
        return;
    }
    LineHourKinds hours = hoursOfLine(line);
    Decimal soFar = checkHoursSoFar;
    splitHoursByCheck(hours, checkHourLimit(weeklyLimit, payPeriods), soFar);
    // The split counts in a Decimal copy; without this copy back, the next line would start again
    // from the old count.
    checkHoursSoFar = soFar;
    rewriteLineHours(payroll, hours, "CheckRegularHourLimit02");
}

} // namespace

std::uint8_t CheckRegularHourLimit(PayrollRun& payroll, Exact& checkHoursSoFar)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    if (leaveKindOfLine(session.rec<data::SYSTEMS>(), line) != NoLeaveKind)
        return 0;
    // A line of AmountPayKind is handled by check even when the company counts overtime by
    // employee.
    if (session.rec<data::SYSTEMS>().OvertimeByEmployee != 0 && line.RecordType != AmountPayKind)
        limitByEmployee(payroll, checkHoursSoFar);
    else
        limitByCheck(payroll, checkHoursSoFar);
    return 0;
}

} // namespace corlane::cormisc::payroll
