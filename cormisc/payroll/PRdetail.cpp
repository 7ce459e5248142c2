#include "cormisc/payroll/PRdetail.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/payroll/EmployeeRows.h"
#include "cormisc/payroll/HeldStateRows.h"
#include "cormisc/payroll/PRdetailSteps.h"
#include "cormisc/posting/RunLog.h"
#include "cormisc/posting/SourceRoutineTable.h"
#include "cormisc/sources/CancelPostingQuestion.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

void startTimesheet(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::PRTIMHD::Record& timesheet = session.rec<data::PRTIMHD>();
    if (inPassOne(payroll) && session.rec<data::PREMP>().EmployeeID != timesheet.EmployeeID) {
        payroll.EmployeeSpecialPayQ.free();
        payroll.SpecialPayStateQ.free();
        payroll.NoStdDedSpecialPay = Decimal(0);
        payroll.TypicalTaxablePay = 0;
    }
    timesheet.AmountPayTotal = Decimal(0);
    if (inPassTwo(payroll)) {
        data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
        check.BatchID = timesheet.BatchID;
        check.PERIODENDDATE = timesheet.PeriodEndDate;
        check.PayFlag = timesheet.PayFlag;
        payroll.line.LineSSAdjustment = Decimal(0);
    }
}

// The timesheet's employee into the PREMP buffer: the row the lines of the timesheet before
// left, when it still waits to be written, or else the stored row. When it cannot be read the
// timesheet is not computed: the buffer would still hold the employee before, whose figures and
// rows the lines would change.
bool readTimesheetEmployee(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    const std::uint32_t employee = session.rec<data::PRTIMHD>().EmployeeID;
    if (payroll.HeldEmployee.restore(payroll, employee))
        return true;
    employees.rec().EmployeeID = employee;
    if (const int code = employees.tryFetch(data::PREMP::KeyEmployeeID)) {
        logError(payroll.run,
                 "PREmp Read Error" + std::to_string(code) + ", PRdetail01 - Emp#" + std::to_string(employee),
                 "PRdetail01");
        return false;
    }
    return true;
}

// The employee row as the timesheet's lines left it is written when the computation leaves
// the timesheet, unless more timesheets of the employee follow in the pass and the run goes on;
// so is the year row that pass 2's lines hold.
class TimesheetEmployeeRow {
public:
    explicit TimesheetEmployeeRow(PayrollRun& payroll) : payroll_(payroll)
    {
        payroll_.StoredPrior.holdWrites = inPassTwo(payroll_);
    }
    ~TimesheetEmployeeRow()
    {
        payroll_.StoredPrior.holdWrites = false;
        HeldEmployeeRow& held = payroll_.HeldEmployee;
        const bool goesOn = payroll_.run.runState == PayrollRunState::Gathering ||
                            payroll_.run.runState == PayrollRunState::Distributing;
        if (!held.moreTimesheetsFollow || !goesOn)
            held.write(payroll_);
        held.moreTimesheetsFollow = false;
    }
    TimesheetEmployeeRow(const TimesheetEmployeeRow&) = delete;
    TimesheetEmployeeRow& operator=(const TimesheetEmployeeRow&) = delete;

private:
    PayrollRun& payroll_;
};

} // namespace

std::uint8_t PRdetail(TimesheetComputation& computation)
{
    PayrollRun& payroll = computation.payroll;
    data::Session& session = payroll.run.session;
    const TimesheetEmployeeRow employeeRow(payroll);
    // The state rows the lines raise are written when the computation leaves the timesheet.
    const HoldingStateRows stateRows(payroll);
    startTimesheet(payroll);
    if (!readTimesheetEmployee(payroll))
        return 0;

    data::Table<data::PRTIMDET>& lines = session.access<data::PRTIMDET>();
    lines.clear();
    lines.rec().TimesheetID = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().TimesheetID);
    if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
        return 0;
    while (lines.tryNext() == 0) {
        if (computation.control.stopRequested() && askCancelPosting(payroll.run, computation.control))
            break;
        if (const std::uint8_t stop = computeTimesheetLine(computation))
            return stop;
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
