#include "cormisc/posting/payroll/PRdetail.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HeldStateRows.h"
#include "cormisc/posting/payroll/KeptTimesheetLines.h"
#include "cormisc/posting/payroll/PRdetailSteps.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"

#include <optional>
#include <string>
#include <vector>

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
        if (!held.nextTimesheetWaits(payroll_))
            held.write(payroll_);
        held.moreTimesheetsFollow = false;
    }
    TimesheetEmployeeRow(const TimesheetEmployeeRow&) = delete;
    TimesheetEmployeeRow& operator=(const TimesheetEmployeeRow&) = delete;

private:
    PayrollRun& payroll_;
};

// Between two lines a close or quit request asks whether to cancel the posting; true for Yes.
bool cancelAsked(TimesheetComputation& computation)
{
    return computation.control.stopRequested() && askCancelPosting(computation.payroll.run, computation.control);
}

// The timesheet's lines walked and computed, from the first one or from the one after the row
// `after`. Pass 1 keeps them for pass 2.
std::uint8_t walkLines(TimesheetComputation& computation, std::int32_t timesheet, std::int64_t after)
{
    PayrollRun& payroll = computation.payroll;
    data::Session& session = payroll.run.session;
    data::Table<data::PRTIMDET>& lines = session.access<data::PRTIMDET>();
    lines.clear();
    lines.rec().TimesheetID = timesheet;
    if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
        return 0;
    int code = 0;
    if (after != 0) {
        while ((code = lines.tryNext()) == 0 && lines.rowId() != after) {
        }
        if (code != 0)
            return 0;
    }
    KeptTimesheetLines* kept = inPassOne(payroll) ? &payroll.KeptLines : nullptr;
    if (kept != nullptr)
        kept->beginTimesheet(session, session.rec<data::PRTIMHD>().EmployeeID, timesheet);
    while ((code = lines.tryNext()) == 0) {
        if (kept != nullptr)
            kept->lineRead(session);
        if (cancelAsked(computation))
            break;
        if (const std::uint8_t stop = computeTimesheetLine(computation)) {
            if (kept != nullptr)
                kept->walkEnded(false);
            return stop;
        }
    }
    if (kept != nullptr)
        kept->walkEnded(code == data::ErrorCode::RecordNotAvailable);
    return 0;
}

// Pass 2: the lines pass 1 kept computed, each put in the buffer as the walk would have read
// it. Should anything but the lines' own noted writes write the table meanwhile, the walk
// takes over after the line done last.
std::uint8_t computeKeptLines(TimesheetComputation& computation, std::int32_t timesheet,
                              const std::vector<KeptTimesheetLines::Line>& kept)
{
    PayrollRun& payroll = computation.payroll;
    data::Session& session = payroll.run.session;
    data::Table<data::PRTIMDET>& lines = session.access<data::PRTIMDET>();
    std::int64_t done = 0;
    for (const KeptTimesheetLines::Line& line : kept) {
        if (!payroll.KeptLines.unchanged(session))
            return walkLines(computation, timesheet, done);
        line.giveTo(lines);
        if (cancelAsked(computation))
            return 0;
        if (const std::uint8_t stop = computeTimesheetLine(computation))
            return stop;
        done = line.rowId;
    }
    return 0;
}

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

    const std::int32_t timesheet = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().TimesheetID);
    if (inPassTwo(payroll)) {
        if (const std::optional<std::vector<KeptTimesheetLines::Line>> kept =
                payroll.KeptLines.takeLines(session, timesheet))
            return computeKeptLines(computation, timesheet, *kept);
    }
    return walkLines(computation, timesheet, 0);
}

} // namespace corlane::cormisc::payroll
