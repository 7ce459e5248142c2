/*
 * Moves the held state and locality rows between three states: holding while a timesheet's lines
 * raise them, kept between two timesheets, and let go. HoldingStateRows drives this by scope: its
 * constructor calls start, its destructor either keeps or writes. Write marks taken when rows are
 * kept are compared at the next start, which decides whether the rows are carried on, written
 * first or dropped. The held deductions go through the same steps.
 */
#include "cormisc/posting/payroll/HeldStateRows.h"

#include "cordata/Session.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

namespace {

// The compensation codes' place among the counters.
constexpr std::size_t CompensationCodes = 4;

template <class T>
void writeRaisedRows(PayrollRun& payroll, HeldRows<T>& rows, std::string_view what)
{
    // Failures arrive after the list is cleared, so a refused row is logged once and not tried
    // again.
    rows.writeRaised(payroll.run.session, [&](int code, const std::string& tag) {
        logError(payroll.run, "Emp#" + employeeText(payroll) + std::string(what) + std::to_string(code) + ", " + tag,
                 tag);
    });
}

} // namespace

HeldStateRows::Marks HeldStateRows::marks(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    Marks now;
    for (std::size_t table = 0; table < now.size(); ++table)
        now[table] = counters_[table].mark(session);
    return now;
}

bool HeldStateRows::compensationCodeMissing(PayrollRun& payroll, const FixedText& state, const FixedText& code)
{
    if (missingCodes_.empty())
        return false;
    // A changed mark makes the whole list doubtful, so it is emptied and the caller reads the
    // store again.
    if (counters_[CompensationCodes].mark(payroll.run.session) != missingCodesMark_) {
        missingCodes_.clear();
        return false;
    }
    for (const auto& [missingState, missingCode] : missingCodes_)
        if (state.clip() == missingState && code.clip() == missingCode)
            return true;
    return false;
}

void HeldStateRows::noteMissingCompensationCode(PayrollRun& payroll, const FixedText& state, const FixedText& code)
{
    const TableWriteMark now = counters_[CompensationCodes].mark(payroll.run.session);
    // Codes noted under an older mark must go before the new mark is adopted, or it would vouch
    // for them too.
    if (now != missingCodesMark_)
        missingCodes_.clear();
    missingCodesMark_ = now;
    missingCodes_.emplace_back(state.str(), code.str());
}

void HeldStateRows::dropAll()
{
    employeeStates_.dropAll();
    employeeLocalities_.dropAll();
    states_.dropAll();
    stateYears_.dropAll();
    compensationCodes_.dropAll();
}

void HeldStateRows::start(PayrollRun& payroll)
{
    if (kept_) {
        const Marks now = marks(payroll);
        // Tested before the general comparison, which an undo also fails and which would write the
        // undone raises; the first table's count stands for all five.
        if (now[0].undone != keptMarks_[0].undone)
            dropAll(); // undone with their transaction: never written late
        else if (now != keptMarks_)
            writeAll(payroll);
    }
    kept_ = false;
    // Set after the branch above, because writeAll clears it.
    holding_ = true;
    payroll.HeldDeductions.start(payroll);
}

void HeldStateRows::keepForNextTimesheet(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    employeeStates_.settleBuffer(session);
    employeeLocalities_.settleBuffer(session);
    states_.settleBuffer(session);
    stateYears_.settleBuffer(session);
    compensationCodes_.settleBuffer(session);
    holding_ = false;
    kept_ = true;
    // Marks are taken last, as the baseline for the next start.
    keptMarks_ = marks(payroll);
    payroll.HeldDeductions.keepForNextTimesheet();
}

void HeldStateRows::writeKept(PayrollRun& payroll)
{
    if (!kept_ || holding_)
        return;
    // When start has already written or dropped the rows, the writeAll below finds these five
    // lists empty.
    start(payroll); // holds them again, or lets them go when their transaction was undone
    writeAll(payroll);
}

void HeldStateRows::writeAll(PayrollRun& payroll)
{
    payroll.HeldDeductions.writeAll(payroll); // the deduction lines' rows, written as they were raised before these
    writeRaisedRows(payroll, employeeStates_, ": PREmpS Write Error");
    writeRaisedRows(payroll, employeeLocalities_, ": PREmpL Write Error");
    writeRaisedRows(payroll, states_, ": PRState Write Error");
    writeRaisedRows(payroll, stateYears_, ": PRPriorS Write Error");
    writeRaisedRows(payroll, compensationCodes_, ": PRStWC Write Error");
    holding_ = false;
    kept_ = false;
}

HoldingStateRows::HoldingStateRows(PayrollRun& payroll) : payroll_(payroll)
{
    payroll_.HeldStates.start(payroll_);
}

HoldingStateRows::~HoldingStateRows()
{
    // Runs on every way out of the scope, so moreTimesheetsFollow must still have its value here.
    if (payroll_.HeldEmployee.nextTimesheetWaits(payroll_))
        payroll_.HeldStates.keepForNextTimesheet(payroll_);
    else
        payroll_.HeldStates.writeAll(payroll_);
}

} // namespace corlane::cormisc::payroll
