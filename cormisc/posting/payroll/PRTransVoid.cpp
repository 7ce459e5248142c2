// PRTransVoid itself, the two paycheck rows and the time off of the check.

#include "cormisc/posting/payroll/PayrollVoids.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PRTransVoidSteps.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollVoidWork.h"
#include "cormisc/posting/payroll/PayrollVoids.h"
#include "cormisc/posting/payroll/VoidPassSteps.h"
#include "cormisc/posting/payroll/VoidedCheckNumber.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The check number of a row paid by a timesheet void: no check run pays it.
constexpr std::string_view TimesheetVoidCheckNumber = "TSvoid";

} // namespace

std::uint8_t PRTransVoid(PayrollRun& payroll, PayrollVoidWork& work)
{
    return PaycheckReversal(payroll, work).run();
}

PaycheckReversal::PaycheckReversal(PayrollRun& pay, PayrollVoidWork& voids)
    : pay_(pay), voids_(voids), session_(pay.run.session)
{
}

std::uint8_t PaycheckReversal::run()
{
    const std::uint8_t stop = reverse();
    // The time off taken back waits for a write of the employee's row that none of the steps
    // made: the row is written now, unless the request's own write of it waits as well.
    if (voids_.HeldTimeOffWrite.waits() && !voids_.HeldEmployeeWrite.waits())
        writeVoidEmployee(pay_.run, voids_);
    return stop;
}

std::uint8_t PaycheckReversal::reverse()
{
    startPaycheckReversal(pay_, static_cast<std::int32_t>(session_.rec<data::PRTRANS>().EmployeeID));
    if (const std::uint8_t stop = pairRows())
        return stop;
    if (const std::uint8_t stop = takeBackTimeOff())
        return stop;
    if (const std::uint8_t stop = reverseLines())
        return stop;
    if (VoidKinds::isCheckVoid(pay_.VoidKind)) {
        if (const std::uint8_t stop = periodTotals())
            return stop;
    } else if (const std::uint8_t stop = payYearFigures()) {
        return stop;
    }
    if (const std::uint8_t stop = reverseFringes())
        return stop;
    const std::uint8_t stop = reverseDeductions();
    voids_.DeductFringQueue.free();
    voids_.DeductionLineParts.clear();
    return stop;
}

// Step 1: the voided row keeps its amounts and gets the link; the reversing row is added.
std::uint8_t PaycheckReversal::pairRows()
{
    if (VoidKinds::recreatesTimesheet(pay_.VoidKind))
        if (const std::uint8_t stop = MakePRTimHd(pay_, voids_))
            return stop;
    const data::PRTIMHD::Record& request = session_.rec<data::PRTIMHD>();
    data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
    data::PRTRANS::Record& row = checks.rec();
    employeeId_ = static_cast<std::int32_t>(row.EmployeeID);
    const bool timesheetVoid = VoidKinds::isTimesheetVoid(pay_.VoidKind);
    checkDate_ = row.CHECKDATE;
    if (timesheetVoid)
        markPaidByTimesheetVoid(row);
    reversingId_ = ++voids_.LastPaycheckID;
    voids_.VoidedPaycheckID = static_cast<std::int32_t>(row.TransID);
    const std::string postedCheckNo = row.CHECKNO.str();
    row.VoidLinkID = reversingId_;
    row.VoidNote = request.VoidNote;
    if (const int code = checks.tryUpdate())
        logError(pay_.run,
                 "PRTrans Write Error" + std::to_string(code) + ", PRTR:TransID=" +
                     std::to_string(voids_.VoidedPaycheckID) + " - PRTransVoid57",
                 "PRTransVoid57");

    row.VoidLinkID = voids_.VoidedPaycheckID;
    row.VoidNote = "Voids Timesheet " + format(Decimal(row.PERIODENDDATE), "@D01");
    row.PostedJournalNo = journalNo();
    row.TransID = static_cast<std::uint32_t>(reversingId_);
    row.FPPosted = pay_.run.PostingPeriod;
    row.FPPOSTEDLABEL = pay_.run.globals().SELECTEDFPLABEL;
    row.PaidJournalNo = row.PostedJournalNo;
    ReverseCheckAmounts(pay_, voids_.CheckReportedTips);
    addTo(pay_.RunEIC, row.EIC);
    voids_.CheckEIC += Decimal(row.EIC);
    if (timesheetVoid) {
        markPaidByTimesheetVoid(row);
    } else {
        const std::string voidedNo = voidedCheckNumber(postedCheckNo);
        if (voidedNo.empty())
            logError(pay_.run,
                     "Error: Check# " + clip(postedCheckNo) + " of Emp#" + std::to_string(employeeId_) +
                         " cannot be numbered as voided within " + std::to_string(CheckNumberWidth) +
                         " characters, PRTransVoid02",
                     "PRTransVoid02");
        else
            row.CHECKNO = voidedNo;
    }
    if (const int code = checks.tryInsert())
        logError(pay_.run, "ADD Error PRTrans" + std::to_string(code) + ", PRTransVoid03", "PRTransVoid03");
    addRowTotals(row);
    return 0;
}

void PaycheckReversal::markPaidByTimesheetVoid(data::PRTRANS::Record& row) const
{
    row.CHECKNO = std::string(TimesheetVoidCheckNumber);
    row.Paid = 1;
    row.FPPaid = pay_.run.PostingPeriod;
    row.FPPAIDLABEL = pay_.run.globals().SELECTEDFPLABEL;
    row.CHECKDATE = pay_.run.module.EFFECTIVEDATE;
    row.PaidJournalNo = journalNo();
}

// Step 1.8: the run's totals as the posting of the check raised them, taken back.
void PaycheckReversal::addRowTotals(const data::PRTRANS::Record& reversing)
{
    if (VoidKinds::isCheckVoid(pay_.VoidKind)) {
        voids_.VoidCheckNo = reversing.CHECKNO;
        voids_.VoidCheckingAccount = reversing.CheckingAccount;
        addTo(voids_.VoidCheckTotal, reversing.NETPAY);
    } else {
        addTo(pay_.RunNetPay, reversing.NETPAY);
    }
    pay_.RunFederalWH += Decimal(reversing.FEDERAL);
    addTo(pay_.RunSSWH, reversing.SSWITHHELD);
    voids_.CheckStateWithholding += Decimal(reversing.State);
    addTo(pay_.RunSSEmployer, reversing.SSEmployer);
    addTo(pay_.RunEmployerT2, reversing.EmployerT2);
    addTo(pay_.RunT2WH, reversing.T2WITHHELD);
    // The posting counts the additional Medicare with the Medicare withheld.
    addTo(pay_.RunMedicareWH, reversing.MCWITHHELD);
    addTo(pay_.RunMCEmployer, reversing.MCEmployer);
    addTo(pay_.RunFUTA, reversing.FUTA);
    voids_.CheckLocalWithholding += Decimal(reversing.Local);
}

// Step 2: AccrueTimeOff takes back the accrual the voided check recorded, with the reversing row
// in the PRTRANS buffer. The employee's row, changed only when the row carries an accrual, waits
// in the buffer for the reversal's next write of it, which takes the time off along
// (HeldTimeOffWrite): the steps in between read the row there only, and change other fields of it.
std::uint8_t PaycheckReversal::takeBackTimeOff()
{
    data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(employeeId_);
    if (const int code = employees.tryFetch(data::PREMP::KeyEmployeeID)) {
        logError(pay_.run,
                 "PREmp Read Error" + std::to_string(code) + ", PRTransVoid04 - PRTR:EmployeeID" +
                     std::to_string(employeeId_),
                 "PRTransVoid04");
        return 0;
    }
    employeeRead_ = true;
    if (const std::uint8_t stop = AccrueTimeOff(pay_))
        return stop;
    // Only a reversing row that carries an accrual changes the employee's row here.
    const data::PRTRANS::Record& reversing = session_.rec<data::PRTRANS>();
    if (!Decimal(reversing.VACATIONACCRUED).isZero() || !Decimal(reversing.SICKPAYACCRUED).isZero() ||
        !Decimal(reversing.PENSIONACCRUED).isZero())
        voids_.HeldTimeOffWrite = {", PRTransVoid05", "PRTransVoid05"};
    return 0;
}

// The run's journal, as the GLTRANS buffer carries it.
std::int32_t PaycheckReversal::journalNo() const
{
    return static_cast<std::int32_t>(Decimal(session_.rec<data::GLTRANS>().JournalNo).toInt());
}

Date PaycheckReversal::lineDate(Date own) const
{
    return pay_.run.module.VOIDORGFP == 1 ? own : pay_.run.module.EFFECTIVEDATE;
}

std::string PaycheckReversal::employeeText() const
{
    return std::to_string(employeeId_);
}

} // namespace corlane::cormisc::payroll
