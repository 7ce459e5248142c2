#include "cormisc/posting/sources/payroll/PayrollEmployeeLoop.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PaycheckPasses.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

bool payrollRunHalted(const PayrollRun& payroll) { return payroll.run.runState > PayrollRunState::Distributing; }

std::vector<std::int32_t> timesheetIds(const std::vector<std::uint32_t>& ids)
{
    return {ids.begin(), ids.end()};
}

// The employee row in the buffer written over its stored row, and with it the row pass 2's
// lines left waiting for this write.
void rewriteEmployeeRow(PayrollRun& payroll, const char* tag)
{
    PostingRun& run = payroll.run;
    data::Table<data::PREMP>& employees = run.session.access<data::PREMP>();
    const data::PREMP::Record employee = employees.rec();
    const int code = payroll.HeldEmployee.writeCarried(payroll, [&] {
        employees.clear();
        employees.rec().EmployeeID = employee.EmployeeID;
        int result = employees.tryFetch(data::PREMP::KeyEmployeeID);
        employees.rec() = employee;
        if (result == 0)
            result = employees.tryUpdate();
        return result;
    });
    if (code != 0)
        logError(run, "PREmp Write Error" + std::to_string(code) + ", " + tag, tag);
}

} // namespace

PayrollEmployeeLoop::PayrollEmployeeLoop(PayrollRun& payroll, RunControl& control, PayrollPostingWork& work,
                                         std::string payMonth, PassTwoRoutines passTwo)
    : payroll_(payroll), control_(control), work_(work), payMonth_(std::move(payMonth)),
      driver_(payroll, control, std::move(passTwo))
{
}

bool PayrollEmployeeLoop::step()
{
    if (payrollRunHalted(payroll_) || employeeAt_ >= work_.employees.size())
        return false;
    if (!begun_) {
        beginEmployee();
        if (!employeeExists()) {
            nextEmployee();
            return true;
        }
    }
    switch (phase_) {
    case Phase::PassOne:
        stepPassOne();
        break;
    case Phase::PassTwo:
        stepPassTwo();
        break;
    case Phase::HandChecks:
        stepHandCheck();
        break;
    }
    if (payrollRunHalted(payroll_))
        return false;
    payroll_.run.runState = RunState::Running;
    return true;
}

void PayrollEmployeeLoop::beginEmployee()
{
    begun_ = true;
    timesheetAt_ = 0;
    phase_ = employee().regular.empty() ? Phase::HandChecks : Phase::PassOne;
}

// Whether the employee of the timesheets to come can be read. The row read stays in the buffer
// as the table's current row: the check's computation reads the employee next, and finds it there
// as the store holds it, without reading it again. A row that cannot be read leaves the buffer and
// the current row as they were.
bool PayrollEmployeeLoop::employeeExists()
{
    data::Table<data::PREMP>& employees = payroll_.run.session.access<data::PREMP>();
    const data::PREMP::Record kept = employees.rec();
    const std::int64_t keptRow = employees.rowId();
    const std::uint32_t id = employee().employeeId;
    employees.clear();
    employees.rec().EmployeeID = id;
    const int code = employees.tryFetch(data::PREMP::KeyEmployeeID);
    if (code == 0)
        return true;
    employees.rec() = kept;
    if (keptRow != 0)
        employees.adoptRow(keptRow);
    logError(payroll_.run, "PREmp Read Error" + std::to_string(code) + ", PRposting07 - Emp#" + std::to_string(id),
             "PRposting07");
    work_.employeesNotFound.insert(id);
    return false;
}

void PayrollEmployeeLoop::stepPassOne()
{
    const EmployeeTimesheets& current = employee();
    const std::uint32_t timesheet = current.regular[timesheetAt_];
    if (timesheetAt_ == 0) {
        const bool opened = openCheckRow(timesheet);
        const std::uint32_t check = payroll_.run.session.rec<data::PRTRANS>().TransID;
        driver_.beginCheck({current.employeeId, check, timesheetIds(current.regular), {}});
        if (opened) {
            driver_.keepHeaderRead(static_cast<std::int32_t>(timesheet), firstHeader_, firstHeaderWrites_);
            keepWalkedHeaders(current);
        }
    }
    if (!computeTimesheet(timesheet, PayrollRunState::Gathering))
        return;
    if (++timesheetAt_ < current.regular.size())
        return;
    noteWalkedLines(current);
    payroll_.WorkAmount = exactReal(payroll_.run.session.rec<data::PREMP>().CheckGross);
    PaycheckBetweenPasses(payroll_, control_);
    payroll_.HeldEmployee.writeCarriedAlone(payroll_); // pass 1's row, when the withholding did not come
    phase_ = Phase::PassTwo;
    timesheetAt_ = 0;
}

void PayrollEmployeeLoop::stepPassTwo()
{
    const EmployeeTimesheets& current = employee();
    const std::uint32_t timesheet = current.regular[timesheetAt_];
    if (!computeTimesheet(timesheet, PayrollRunState::Distributing))
        return;
    if (++timesheetAt_ < current.regular.size())
        return;
    finishRegularCheck();
    if (payrollRunHalted(payroll_))
        return;
    work_.postedTimesheets.insert(current.regular.begin(), current.regular.end());
    phase_ = Phase::HandChecks;
    timesheetAt_ = 0;
    if (current.handChecks.empty())
        nextEmployee();
}

// The lines pass 1 walked of each of the check's timesheets, for the batch clean-up.
void PayrollEmployeeLoop::noteWalkedLines(const EmployeeTimesheets& current)
{
    for (const std::uint32_t timesheet : current.regular) {
        const std::optional<std::vector<std::int64_t>> rowIds =
            payroll_.KeptLines.rowIdsOf(payroll_.run.session, static_cast<std::int32_t>(timesheet));
        if (rowIds)
            work_.walkedLineRows[timesheet] = *rowIds;
        else
            work_.walkedLineRows.erase(timesheet);
    }
}

// One regular timesheet of the employee in a pass; false when the run stopped. The employee row
// that its lines leave waits for the employee's next timesheet of the pass, if there is one; after
// the last one it waits for the next write of the employee row, which follows with nothing reading
// the stored row in between: the withholding's after pass 1, the check's end's after pass 2. Also
// when that timesheet could not be read and left the row of the one before waiting. A run that
// stopped writes it at once.
bool PayrollEmployeeLoop::computeTimesheet(std::uint32_t timesheet, std::uint8_t pass)
{
    HeldEmployeeRow& held = payroll_.HeldEmployee;
    const bool moreFollow = timesheetAt_ + 1 < employee().regular.size();
    held.moreTimesheetsFollow = moreFollow;
    held.carryToNextWrite = !moreFollow;
    const std::uint8_t result = driver_.computeTimesheetInPass(static_cast<std::int32_t>(timesheet), pass);
    held.moreTimesheetsFollow = false;
    const bool goesOn = !ended(result, "PRdetail") && !payrollRunHalted(payroll_);
    held.carryToNextWrite = held.carryToNextWrite && goesOn;
    if (!goesOn || !moreFollow)
        held.write(payroll_);
    held.carryToNextWrite = false;
    return goesOn;
}

// The end of the regular check: its net, the employee's period and time off, the rows written
// and the check closed.
void PayrollEmployeeLoop::finishRegularCheck()
{
    PaycheckAfterPasses(payroll_, control_);
    if (payrollRunHalted(payroll_)) {
        payroll_.HeldEmployee.writeCarriedAlone(payroll_); // pass 2's row, not written with the check's end
        return;
    }
    PostingRun& run = payroll_.run;
    data::PREMP::Record& employee = run.session.rec<data::PREMP>();
    data::PRTRANS::Record& check = run.session.rec<data::PRTRANS>();
    if (employee.LastFPPosted < run.PostingPeriod)
        employee.LastFPPosted = run.PostingPeriod;
    payroll_.RunSSWH = Decimal(payroll_.RunSSWH) + Decimal(check.SSWITHHELD);
    payroll_.RunSSEmployer = Decimal(payroll_.RunSSEmployer) + Decimal(check.SSEmployer);
    // The Medicare withheld includes its additional part (AddMedicareWH).
    payroll_.RunMedicareWH = Decimal(payroll_.RunMedicareWH) + Decimal(check.MCWITHHELD);
    payroll_.RunMCEmployer = Decimal(payroll_.RunMCEmployer) + Decimal(check.MCEmployer);
    payroll_.RunT2WH = Decimal(payroll_.RunT2WH) + Decimal(check.T2WITHHELD);
    payroll_.RunEmployerT2 = Decimal(payroll_.RunEmployerT2) + Decimal(check.EmployerT2);
    payroll_.RunFederalWH += Decimal(check.FEDERAL);
    addTo(payroll_.RunSSAdjustments, payroll_.CheckSSAdjustment);
    addTo(payroll_.RunEIC, check.EIC);
    check.Paid = 0;
    check.REGHOURS = toCents(exactReal(employee.CheckRegHours));
    check.OVTHOURS = toCents(exactReal(employee.CheckOvtHours));
    check.PREMIUMHOURS = toCents(exactReal(employee.CheckPremiumHours));
    if (ended(AccrueTimeOff(payroll_), "AccrueTimeOff")) {
        payroll_.HeldEmployee.writeCarriedAlone(payroll_);
        return;
    }
    payroll_.clearAccrualFlags();
    rewriteEmployeeRow(payroll_, "PRposting53");

    const Decimal net = check.NETPAY;
    if (net <= Decimal::fromScaled(-1, 2))
        logError(run, "Error: The net amount for Emp#" + std::to_string(check.EmployeeID) + " is negative (" +
                          clip(EDITCURRENCY(net.toDouble(), "Amount", "", run.globals().GLO_CURRENCY).str()) + ").",
                 "PRposting");
    rewriteCheckRow("PRposting06");
    notePeriodEnd(check.PERIODENDDATE);
    payroll_.RunNetPay = Decimal(payroll_.RunNetPay) + net;
    ended(EmpFinalTrans(payroll_, {Decimal(check.REPORTEDTIPS), Decimal(check.EIC), Decimal(check.State),
                                   Decimal(check.Local)}),
          "EmpFinalTrans");
}

// A hand check in a row of its own; one that could not be posted (its employee could not be
// read) takes its row away again and stays in its batch.
void PayrollEmployeeLoop::stepHandCheck()
{
    const EmployeeTimesheets& current = employee();
    const std::uint32_t timesheet = current.handChecks[timesheetAt_];
    PostingRun& run = payroll_.run;
    if (openCheckRow(timesheet)) {
        if (ended(driver_.postHandCheckIntoOpenRow(static_cast<std::int32_t>(timesheet), current.employeeId),
                  "HandCheck") ||
            payrollRunHalted(payroll_))
            return;
        data::Table<data::PRTRANS>& checks = run.session.access<data::PRTRANS>();
        if (checks.rec().Paid == 1) {
            rewriteCheckRow("PRposting05");
            notePeriodEnd(checks.rec().PERIODENDDATE);
            work_.postedTimesheets.insert(timesheet);
            work_.handCheckNetTotal += Decimal(checks.rec().NETPAY);
        } else {
            const std::uint32_t transId = checks.rec().TransID;
            checks.clear();
            checks.rec().TransID = transId;
            int code = checks.tryFetch(data::PRTRANS::KeyTransID);
            if (code == 0)
                code = checks.tryRemove();
            if (code != 0)
                logError(run, "PRTrans Delete Error" + std::to_string(code) + ", PRposting05", "PRposting05");
        }
    }
    if (++timesheetAt_ >= current.handChecks.size())
        nextEmployee();
}

// The liability invoices of the run name the latest period end of the checks it posted.
void PayrollEmployeeLoop::notePeriodEnd(Date periodEnd)
{
    if (periodEnd > payroll_.LatestPayPeriodEnd)
        payroll_.LatestPayPeriodEnd = periodEnd;
}

void PayrollEmployeeLoop::nextEmployee()
{
    ++employeeAt_;
    begun_ = false;
}

// The timesheet into the PRTIMHD buffer and its check row opened; false when the timesheet
// cannot be read (logged).
bool PayrollEmployeeLoop::openCheckRow(std::uint32_t timesheet)
{
    if (!readTimesheet(timesheet))
        return false;
    ended(NewPRTransRec(payroll_, payMonth_), "NewPRTransRec");
    return !payrollRunHalted(payroll_);
}

// The pass-1 reads of the check's other timesheets take their headers as the count walked them,
// while the header table stands as it stood then (the driver checks it again at each read).
void PayrollEmployeeLoop::keepWalkedHeaders(const EmployeeTimesheets& current)
{
    data::Session& session = payroll_.run.session;
    for (std::size_t at = 1; at < current.regular.size(); ++at) {
        const std::uint32_t timesheet = current.regular[at];
        if (const KeptRow<data::PRTIMHD>* walked = work_.walkedHeaders.find(session, timesheet))
            driver_.keepHeaderRead(static_cast<std::int32_t>(timesheet), *walked, work_.walkedHeaders.stand());
    }
}

// The timesheet's header into the PRTIMHD buffer as the count walked it, while the header table
// stands since; else read.
bool PayrollEmployeeLoop::readTimesheet(std::uint32_t timesheet)
{
    data::Session& session = payroll_.run.session;
    data::Table<data::PRTIMHD>& timesheets = session.access<data::PRTIMHD>();
    if (const KeptRow<data::PRTIMHD>* walked = work_.walkedHeaders.find(session, timesheet)) {
        walked->giveTo(timesheets);
        firstHeader_ = *walked;
        firstHeaderWrites_ = work_.walkedHeaders.stand();
        return true;
    }
    timesheets.clear();
    timesheets.rec().TimesheetID = timesheet;
    if (const int code = timesheets.tryFetch(data::PRTIMHD::KeyTimesheetID)) {
        logError(payroll_.run, "PRTimHD Read Error" + std::to_string(code) + ", PRposting", "PRposting");
        return false;
    }
    firstHeader_ = KeptRow<data::PRTIMHD>::of(timesheets);
    firstHeaderWrites_ = headerWrites_.mark(payroll_.run.session);
    return true;
}

// The check in the buffer written over its stored row.
void PayrollEmployeeLoop::rewriteCheckRow(const char* tag)
{
    PostingRun& run = payroll_.run;
    data::Table<data::PRTRANS>& checks = run.session.access<data::PRTRANS>();
    const data::PRTRANS::Record check = checks.rec();
    checks.clear();
    checks.rec().TransID = check.TransID;
    int code = checks.tryFetch(data::PRTRANS::KeyTransID);
    checks.rec() = check;
    if (code == 0)
        code = checks.tryUpdate();
    if (code != 0)
        logError(run, "PRTrans Write Error" + std::to_string(code) + ", " + tag, tag);
}

// A routine's non-zero result ends the run, which the course then rolls back as a whole.
bool PayrollEmployeeLoop::ended(std::uint8_t result, const char* routine)
{
    if (result == 0)
        return false;
    PostingRun& run = payroll_.run;
    logError(run, std::string(routine) + " stopped the posting, result " + std::to_string(result) + ", PRposting",
             "PRposting");
    run.runState = RunState::Stopped;
    run.HaltText = std::string(routine) + " stopped the posting.|";
    return true;
}

} // namespace corlane::cormisc::payroll
