#include "cormisc/posting/payroll/EmployeeCheckDriver.h"

#include "cordata/Session.h"
#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRDETAILALIAS.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PROTHER.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTAXITM.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/HandCheck.h"
#include "cormisc/posting/payroll/EmployeeCheckFigures.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HeldEmployeeRow.h"
#include "cormisc/posting/payroll/LeaveKinds.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <cstddef>
#include <cstdlib>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t SalaryLine = 6;

// The check figures of the employee's rows of each state and locality start from 0.
void resetStateAndLocalityFigures(data::Session& session, std::uint32_t employee)
{
    data::Table<data::PREMPS>& states = session.access<data::PREMPS>();
    states.clear();
    states.rec().EmployeeID = static_cast<std::int32_t>(employee);
    if (states.setPrefix(data::PREMPS::KeyEmployeeID, 1) == 0) {
        while (states.tryNext() == 0) {
            states.rec().CheckGross = 0;
            states.rec().CheckOtherPay = 0;
            states.rec().CheckExemptDed = 0;
            states.tryUpdate();
        }
    }
    data::Table<data::PREMPL>& localities = session.access<data::PREMPL>();
    localities.clear();
    localities.rec().EmployeeID = static_cast<std::int32_t>(employee);
    if (localities.setPrefix(data::PREMPL::KeyEmployeeID, 1) == 0) {
        while (localities.tryNext() == 0) {
            localities.rec().CheckGross = 0;
            localities.rec().CheckNontaxablePay = 0;
            localities.rec().CheckExemptDed = 0;
            localities.tryUpdate();
        }
    }
}

// The timesheet's payroll batch into the PRBATCH buffer (its equipment batch is read from
// there); the buffer is cleared when the batch is not found.
void readPayrollBatch(data::Session& session)
{
    data::Table<data::PRBATCH>& batches = session.access<data::PRBATCH>();
    const std::string batch = session.rec<data::PRTIMHD>().BatchID.str();
    batches.clear();
    batches.rec().BatchID = static_cast<std::uint16_t>(std::strtoul(batch.c_str(), nullptr, 10));
    if (batches.tryFetch(data::PRBATCH::KeyBatchID) != 0)
        batches.clear();
}

void resetEmployeeCheckFields(data::PREMP::Record& employee)
{
    resetEmployeeCheckFigures(employee);
    employee.CheckOtherPay = 0;
    employee.CheckLocalWages = Decimal(0);
    employee.Accrual1Taken = Decimal(0);
    employee.Accrual2Taken = Decimal(0);
    employee.Accrual3Taken = Decimal(0);
}

} // namespace

EmployeeCheckDriver::EmployeeCheckDriver(PayrollRun& payroll, RunControl& control, PassTwoRoutines passTwo)
    : computation_{payroll, control, std::move(passTwo), {}, {}, {}}
{
}

// The tables the computation reads and writes, made ready as the run makes them ready before
// it computes; one that cannot be is logged.
void EmployeeCheckDriver::openTables()
{
    PayrollRun& payroll = computation_.payroll;
    data::Session& session = payroll.run.session;
    const auto ready = [&](data::TableManager& table) {
        if (table.isOpen())
            return;
        if (const int code = table.tryOpen())
            logError(payroll.run, std::string(table.def().messageName) + " Open Error" + std::to_string(code) + ", PRposting",
                     "PRposting");
    };
    ready(session.access<data::SYSTEMS>().manager());
    ready(session.access<data::PRBATCH>().manager());
    ready(session.access<data::PRTIMHD>().manager());
    ready(session.access<data::PRTIMDET>().manager());
    ready(session.access<data::PRTRANS>().manager());
    ready(session.access<data::PRDETAIL>().manager());
    ready(session.access<data::PRDETAILALIAS>().manager());
    ready(session.access<data::PREMP>().manager());
    ready(session.access<data::PREMPS>().manager());
    ready(session.access<data::PREMPL>().manager());
    ready(session.access<data::PRPRIOR>().manager());
    ready(session.access<data::PRPRIORS>().manager());
    ready(session.access<data::PRSTATE>().manager());
    ready(session.access<data::PRLOCAL>().manager());
    ready(session.access<data::PROTHER>().manager());
    ready(session.access<data::PRTAXTBL>().manager());
    ready(session.access<data::PRTAXITM>().manager());
    ready(session.access<data::PRTAXYR>().manager());
    ready(session.access<data::PRDED>().manager());
    ready(session.access<data::PREMPD>().manager());
    ready(session.access<data::PRMONDED>().manager());
    ready(session.access<data::PRPRIORD>().manager());
    ready(session.access<data::PRTDED>().manager());
    ready(session.access<data::PRSTWC>().manager());
    ready(session.access<data::EQLOG>().manager());
    ready(session.access<data::EQLOGB>().manager());
    ready(session.access<data::EQBATCH>().manager());
    ready(session.access<data::JCHEADER>().manager());
    ready(session.access<data::JCWAGE>().manager());
    ready(session.access<data::PRUNDET>().manager());
    ready(session.access<data::PRUNTRAN>().manager());
    ready(session.access<data::PRPRIORF>().manager());
    ready(session.access<data::PRFRINGE>().manager());
    ready(session.access<data::PRHCKDET>().manager());
    // What a hand check reads and writes besides.
    ready(session.access<data::PRPRIORL>().manager());
    ready(session.access<data::GLTRANS>().manager());
    ready(session.access<data::GLBAL>().manager());
    ready(session.access<data::GLMASTER>().manager());
    ready(session.access<data::JCCOST>().manager());
    ready(session.access<data::JCCOD>().manager());
    ready(session.access<data::EQCOST>().manager());
}

std::uint8_t EmployeeCheckDriver::computeCheck(const EmployeeCheck& check, const BetweenPasses& betweenPasses,
                                               const AfterPasses& afterPasses)
{
    openTables();
    if (!check.timesheetIds.empty()) {
        if (const std::uint8_t stop = computeTimesheets(check, betweenPasses, afterPasses))
            return stop;
        if (computation_.payroll.run.runState == PayrollRunState::Cancelled)
            return 0;
    }
    return postHandChecks(check);
}

// The computed check: pass 1, the work between the passes, pass 2, the work after them and the
// check row.
std::uint8_t EmployeeCheckDriver::computeTimesheets(const EmployeeCheck& check, const BetweenPasses& betweenPasses,
                                                     const AfterPasses& afterPasses)
{
    PayrollRun& payroll = computation_.payroll;
    headersRead_.clear();
    openCheckRow(check);
    resetEmployeeFigures(check);
    fillHoursQ(check);
    if (const std::uint8_t stop = runPass(check, PayrollRunState::Gathering, EmployeeRowAfterPass::CarriedToNextWrite))
        return stop;
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;
    payroll.WorkAmount = exactReal(payroll.run.session.rec<data::PREMP>().CheckGross);
    if (betweenPasses)
        betweenPasses(payroll);
    payroll.HeldEmployee.writeCarriedAlone(payroll); // pass 1's row, when no write of the row came
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;
    if (const std::uint8_t stop = runPass(check, PayrollRunState::Distributing, EmployeeRowAfterPass::Written))
        return stop;
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;
    if (afterPasses)
        afterPasses(payroll);
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;
    writeCheckRow();
    return 0;
}

// The check is added at once, so that the pay-period caps find it among the employee's checks
// while its lines are computed (and, when its stored row cannot be counted as built, rewrite it
// and read it back).
void EmployeeCheckDriver::openCheckRow(const EmployeeCheck& check)
{
    PayrollRun& payroll = computation_.payroll;
    data::Table<data::PRTRANS>& checks = payroll.run.session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().TransID = check.transId;
    checks.rec().EmployeeID = check.employeeId;
    checks.rec().Paid = 0;
    if (const int code = checks.tryInsert())
        logError(payroll.run, "PRTrans Write Error" + std::to_string(code) + ", PRposting", "PRposting");
}

void EmployeeCheckDriver::resetEmployeeFigures(const EmployeeCheck& check)
{
    PayrollRun& payroll = computation_.payroll;
    data::Session& session = payroll.run.session;
    payroll.resetCheckFigures();
    computation_.CheckHoursSoFar = Decimal(0);
    computation_.UnempGrossSoFar = Decimal(0);
    computation_.UnempExemptSoFar = Decimal(0);
    payroll.CurrentEmployeeID = static_cast<std::int32_t>(check.employeeId);

    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    employees.rec().EmployeeID = check.employeeId;
    if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0) {
        resetEmployeeCheckFields(employees.rec());
        employees.tryUpdate();
        const Decimal periods = employees.rec().PayPeriods;
        payroll.PayPeriods = periods.isZero() ? Decimal(1) : periods;
    }
    resetStateAndLocalityFigures(session, check.employeeId);
}

// The employee's regular, overtime and premium hours of the lines other than leave, apart for
// salary lines. Only the regular-hour limit by employee reads them: under the limit by check the
// queue is left empty and the lines are not walked for it.
void EmployeeCheckDriver::fillHoursQ(const EmployeeCheck& check)
{
    PayrollRun& payroll = computation_.payroll;
    data::Session& session = payroll.run.session;
    // Only the employee being computed is read from the queue: the entries of the employees
    // before are let go, so that finding the entry does not grow with the run.
    payroll.HoursQ.free();
    if (session.rec<data::SYSTEMS>().OvertimeByEmployee == 0)
        return;
    HoursEntry hours;
    hours.EmployeeID = static_cast<std::int32_t>(check.employeeId);
    data::Table<data::PRTIMDET>& lines = session.access<data::PRTIMDET>();
    for (const std::int32_t timesheet : check.timesheetIds) {
        lines.clear();
        lines.rec().TimesheetID = timesheet;
        if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
            continue;
        while (lines.tryNext() == 0) {
            const data::PRTIMDET::Record& line = lines.rec();
            if (leaveKindOfLine(session.rec<data::SYSTEMS>(), line) != NoLeaveKind)
                continue;
            const bool salary = line.RecordType == SalaryLine;
            addTo(salary ? hours.SalaryRegularHours : hours.RegularHours, line.RegHours);
            addTo(salary ? hours.SalaryOvertimeHours : hours.OvertimeHours, line.OvtHours);
            addTo(salary ? hours.SalaryPremiumHours : hours.PremiumHours, line.PremiumHours);
        }
    }
    payroll.HoursQ.buffer = hours;
    payroll.HoursQ.add();
}

std::uint8_t EmployeeCheckDriver::runPass(const EmployeeCheck& check, std::uint8_t runState)
{
    PayrollRun& payroll = computation_.payroll;
    payroll.run.runState = runState;
    for (const std::int32_t timesheet : check.timesheetIds) {
        if (const std::uint8_t stop = computeTimesheet(timesheet))
            return stop;
        if (payroll.run.runState == PayrollRunState::Cancelled)
            return 0;
    }
    return 0;
}

// A pass of the computed check, with the employee row held as the payroll posting's employee
// loop holds it: the row the lines of a timesheet leave waits for the employee's next timesheet
// of the pass; after the last one it is written, or after pass 1 left for the next write of the
// row (the withholding's), which follows with nothing reading the stored row in between. A run
// that stopped writes it at once.
std::uint8_t EmployeeCheckDriver::runPass(const EmployeeCheck& check, std::uint8_t runState, EmployeeRowAfterPass after)
{
    PayrollRun& payroll = computation_.payroll;
    HeldEmployeeRow& held = payroll.HeldEmployee;
    payroll.run.runState = runState;
    const std::size_t count = check.timesheetIds.size();
    for (std::size_t at = 0; at < count; ++at) {
        const bool moreFollow = at + 1 < count;
        held.moreTimesheetsFollow = moreFollow;
        held.carryToNextWrite = !moreFollow && after == EmployeeRowAfterPass::CarriedToNextWrite;
        const std::uint8_t stop = computeTimesheet(check.timesheetIds[at]);
        held.moreTimesheetsFollow = false;
        const bool goesOn = stop == 0 && (payroll.run.runState == PayrollRunState::Gathering ||
                                          payroll.run.runState == PayrollRunState::Distributing);
        held.carryToNextWrite = held.carryToNextWrite && goesOn;
        if (!goesOn || !moreFollow)
            held.write(payroll);
        held.carryToNextWrite = false;
        if (stop != 0)
            return stop;
        if (payroll.run.runState == PayrollRunState::Cancelled)
            return 0;
    }
    return 0;
}

std::uint8_t EmployeeCheckDriver::computeTimesheet(std::int32_t timesheet)
{
    if (!readTimesheet(timesheet))
        return 0;
    readPayrollBatch(computation_.payroll.run.session);
    return PRdetail(computation_);
}

// The timesheet into the PRTIMHD buffer, its row the table's current row; one that cannot be
// read is logged. A header the check read before is given again while the table stands.
bool EmployeeCheckDriver::readTimesheet(std::int32_t timesheet)
{
    PayrollRun& payroll = computation_.payroll;
    data::Session& session = payroll.run.session;
    data::Table<data::PRTIMHD>& timesheets = session.access<data::PRTIMHD>();
    const TableWriteMark now = headerWrites_.mark(session);
    if (!(now == headersStand_)) {
        headersRead_.clear();
        headersStand_ = now;
    }
    if (const auto found = headersRead_.find(timesheet); found != headersRead_.end()) {
        found->second.giveTo(timesheets);
        return true;
    }
    timesheets.rec().TimesheetID = static_cast<std::uint32_t>(timesheet);
    if (const int code = timesheets.tryFetch(data::PRTIMHD::KeyTimesheetID)) {
        logError(payroll.run, "PRTimHD Read Error" + std::to_string(code) + ", PRposting", "PRposting");
        return false;
    }
    headersRead_[timesheet] = KeptRow<data::PRTIMHD>::of(timesheets);
    return true;
}

// Each hand check becomes a check of its own, with figures of its own: pass 1 over its
// timesheet alone gathers its gross, its state and local amount-pay totals and its fringe
// offset, then HandCheck posts it and the check row is added. A hand check that was not posted
// (its employee could not be read) adds no row.
std::uint8_t EmployeeCheckDriver::postHandChecks(const EmployeeCheck& check)
{
    PayrollRun& payroll = computation_.payroll;
    for (const HandCheckTimesheet& handCheck : check.handChecks) {
        const EmployeeCheck alone{check.employeeId, handCheck.transId, {handCheck.timesheetId}, {}};
        resetEmployeeFigures(alone);
        fillHoursQ(alone);
        if (const std::uint8_t stop = runPass(alone, PayrollRunState::Gathering))
            return stop;
        if (payroll.run.runState == PayrollRunState::Cancelled)
            return 0;
        if (handCheckPrepared_)
            handCheckPrepared_(payroll);
        payroll.run.runState = PayrollRunState::Distributing;
        if (const std::uint8_t stop = postHandCheck(handCheck, check.employeeId))
            return stop;
        if (payroll.run.runState > PayrollRunState::Distributing)
            return 0;
    }
    return 0;
}

std::uint8_t EmployeeCheckDriver::postHandCheck(const HandCheckTimesheet& handCheck, std::uint32_t employee)
{
    PayrollRun& payroll = computation_.payroll;
    if (!readTimesheet(handCheck.timesheetId))
        return 0;
    readPayrollBatch(payroll.run.session);
    data::Table<data::PRTRANS>& checks = payroll.run.session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().TransID = handCheck.transId;
    checks.rec().EmployeeID = employee;
    payroll.StateWagesAssigned = Decimal(0);
    const std::uint8_t stop = HandCheck(payroll, computation_.control);
    if (checks.rec().Paid == 1) {
        if (const int code = checks.tryInsert())
            logError(payroll.run, "PRTrans Write Error" + std::to_string(code) + ", PRposting", "PRposting");
    }
    return stop;
}

void EmployeeCheckDriver::beginCheck(const EmployeeCheck& check)
{
    headersRead_.clear();
    openTables();
    resetEmployeeFigures(check);
    fillHoursQ(check);
}

void EmployeeCheckDriver::keepHeaderRead(std::int32_t timesheet, const KeptRow<data::PRTIMHD>& header,
                                         const TableWriteMark& writes)
{
    if (!(writes == headersStand_)) {
        headersRead_.clear();
        headersStand_ = writes;
    }
    headersRead_[timesheet] = header;
}

std::uint8_t EmployeeCheckDriver::computeTimesheetInPass(std::int32_t timesheet, std::uint8_t pass)
{
    computation_.payroll.run.runState = pass;
    return computeTimesheet(timesheet);
}

std::uint8_t EmployeeCheckDriver::postHandCheckIntoOpenRow(std::int32_t timesheet, std::uint32_t employee)
{
    PayrollRun& payroll = computation_.payroll;
    data::Session& session = payroll.run.session;
    const data::PRTRANS::Record opened = session.rec<data::PRTRANS>();
    const EmployeeCheck alone{employee, opened.TransID, {timesheet}, {}};
    beginCheck(alone);
    if (const std::uint8_t stop = runPass(alone, PayrollRunState::Gathering))
        return stop;
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;
    if (handCheckPrepared_)
        handCheckPrepared_(payroll);
    payroll.run.runState = PayrollRunState::Distributing;
    if (!readTimesheet(timesheet))
        return 0;
    readPayrollBatch(session);
    data::PRTRANS::Record& check = session.access<data::PRTRANS>().rec();
    check = data::PRTRANS::Record{};
    check.TransID = opened.TransID;
    check.EmployeeID = employee;
    check.PostedJournalNo = opened.PostedJournalNo;
    check.FPPosted = opened.FPPosted;
    check.FPPOSTEDLABEL = opened.FPPOSTEDLABEL;
    check.PayMonth = opened.PayMonth;
    payroll.StateWagesAssigned = Decimal(0);
    return HandCheck(payroll, computation_.control);
}

void EmployeeCheckDriver::writeCheckRow()
{
    PayrollRun& payroll = computation_.payroll;
    if (const int code = payroll.run.session.access<data::PRTRANS>().tryUpdate())
        logError(payroll.run, "PRTrans Write Error" + std::to_string(code) + ", PRposting", "PRposting");
}

} // namespace corlane::cormisc::payroll
