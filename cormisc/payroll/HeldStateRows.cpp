/*
 * Writes the state, locality and compensation code rows that timesheet lines raised in memory,
 * table by table, and then ends the holding. HoldingStateRows ties this to a scope: its
 * constructor starts the holding and its destructor writes.
 */
#include "cormisc/payroll/HeldStateRows.h"

#include "cordata/Session.h"
#include "cormisc/payroll/EmployeeRows.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/posting/RunLog.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

namespace {

template <class T>
void writeRaisedRows(PayrollRun& payroll, HeldRows<T>& rows, std::string_view what)
{
    // A failed write is only logged, so the tables after this one still get their turn.
    rows.writeRaised(payroll.run.session, [&](int code, const std::string& tag) {
        logError(payroll.run, "Emp#" + employeeText(payroll) + std::string(what) + std::to_string(code) + ", " + tag,
                 tag);
    });
}

} // namespace

void HeldStateRows::writeAll(PayrollRun& payroll)
{
    writeRaisedRows(payroll, employeeStates_, ": PREmpS Write Error");
    writeRaisedRows(payroll, employeeLocalities_, ": PREmpL Write Error");
    writeRaisedRows(payroll, states_, ": PRState Write Error");
    writeRaisedRows(payroll, stateYears_, ": PRPriorS Write Error");
    writeRaisedRows(payroll, compensationCodes_, ": PRStWC Write Error");
    holding_ = false;
}

HoldingStateRows::HoldingStateRows(PayrollRun& payroll) : payroll_(payroll)
{
    payroll_.HeldStates.start();
}

HoldingStateRows::~HoldingStateRows()
{
    // Runs on early returns too, so the payroll run must outlive this object.
    payroll_.HeldStates.writeAll(payroll_);
}

} // namespace corlane::cormisc::payroll
