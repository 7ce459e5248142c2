// PRdetail2 itself and its last steps: the line's PRDETAIL row, its commissions and accruals,
// and its figures added to the check.

#include "cormisc/posting/payroll/PRdetail2.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/GrabPRPrior.h"
#include "cormisc/posting/payroll/MakeARInvCP.h"
#include "cormisc/posting/payroll/PayrollAccruals.h"
#include "cormisc/posting/payroll/StateCharges.h"
#include "cormisc/posting/payroll/TimesheetLineDistribution.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

// Each timesheet line gets its own short-lived distribution object; what must last from line to
// line stays on the run.
std::uint8_t PRdetail2(PayrollRun& pay)
{
    return TimesheetLineDistribution(pay).run();
}

// The members are references to the run's own session, line figures and work values, so every
// change made through them outlives this object.
TimesheetLineDistribution::TimesheetLineDistribution(PayrollRun& pay)
    : pay_(pay), session_(pay.run.session), line_(pay.line), work_(pay.distribution)
{
}

// Takes one timesheet line through all its steps. They work on shared record buffers and the run's
// figures, not on passed values, so their order matters: shares and costs come first, then the
// journal line, then the PRDETAIL row built from both, and last the check's totals.
std::uint8_t TimesheetLineDistribution::run()
{
    // The PREMP buffer must already hold the line's employee.
    pay_.CurrentEmployeeID = static_cast<std::int32_t>(session_.rec<data::PREMP>().EmployeeID);
    // A nonzero answer ends the line here, before any figure or row of it is made, and goes back
    // to the caller as it is.
    if (const std::uint8_t stop = GrabPRPrior(pay_))
        return stop;
    readTaxYear();
    openingFigures();
    // Only a line that takes shares goes through the tax and employer cost steps. Of the others,
    // record type 4 is booked at the timesheet line's own Amount, and any other type at the line's
    // deduction, rounded.
    if (takesShares()) {
        const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
        stateShares();
        localShares(timesheetLine.Locality.str(), false);
        localShares(timesheetLine.Locality2.str(), true);
        grossShares();
        socialSecurityShares();
        federalUnemployment();
        checkCostTotals();
        employerCost();
    } else if (session_.rec<data::PRTIMDET>().RecordType == 4) {
        untaxedLine(Decimal(session_.rec<data::PRTIMDET>().Amount));
    } else {
        untaxedLine(Decimal(line_.LineDeduction).round(Cent));
    }
    journalLineHeader();
    const std::string kind = session_.rec<data::PRTIMDET>().DetailType.str();
    if (kind == "Equipment")
        chargeEquipment();
    else if (kind == "Job")
        chargeJob();
    else
        session_.rec<data::GLTRANS>().SubsidiaryID = kind == "Inventory" ? "I" : "N";
    describeLine();
    timeOffPay();
    writeJournalLines();
    // This has to come after the journal lines, because it ends by blanking Description and
    // PRTransIID in the GLTRANS buffer.
    writeDetailRow();
    addToCheck();
    return 0;
}

// Steps 19 to 21.
void TimesheetLineDistribution::writeDetailRow()
{
    // The PRDETAIL buffer already carries the line's withholding and its state, SDI and local
    // wages. fillDetailRow does not set those, so the buffer must not be cleared between the
    // earlier steps and the insert.
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    // The real fields are turned into Decimal before they are added, so the running sums are kept
    // in decimal arithmetic. The local sum takes both localities.
    work_.CheckStateWithSoFar += Decimal::fromDouble(detail.StateWith);
    work_.CheckLocalWithSoFar += Decimal::fromDouble(detail.LocWith) + Decimal::fromDouble(detail.LocWith2);
    fillDetailRow();
    data::Table<data::PRDETAIL>& details = session_.access<data::PRDETAIL>();
    // The withholding keeper is prepared before the insert and told of the row only once the
    // insert has succeeded.
    pay_.DetailWithholding.prepare(session_);
    // A failure to number or insert the row is logged and does not end the line: the commission,
    // the accruals and the check's totals still follow.
    if (details.tryPrimeAutoInc() != 0) {
        logError(pay_.run, "Error AutoIncrementing PRDetail, PRdetail2.12", "PRdetail2.12");
    } else if (const int code = details.tryInsert(); code != 0) {
        // WrittenRows hears of a failed insert too, with its code; on the successful path the same
        // variable is 0.
        pay_.WrittenRows.detailWritten(session_, code);
        logError(pay_.run, "Error Inserting PRDetail record, PRdetail2.13", "PRdetail2.13");
    } else {
        pay_.WrittenRows.detailWritten(session_, code);
        noteCheckDetailAdded(pay_);
        pay_.DetailWithholding.added(session_);
    }

    if (session_.rec<data::PRTIMDET>().Commission != 0)
        MakeARInvCP(pay_);
    // AccrualsPending lives on the run, so it is reset once served; otherwise the next line would
    // add the accruals again.
    if (work_.AccrualsPending != 0) {
        AddAccruals(pay_);
        work_.AccrualsPending = 0;
    }
    // The GLTRANS buffer is used again after this line, so these two values are emptied to keep
    // them from carrying over.
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    line.Description = "";
    line.PRTransIID = 0;
}

// Step 20: the row's fields from the check, the journal line and the timesheet line.
void TimesheetLineDistribution::fillDetailRow()
{
    const data::PRTIMDET::Record& source = session_.rec<data::PRTIMDET>();
    const data::PRTIMHD::Record& timesheet = session_.rec<data::PRTIMHD>();
    const data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    const data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    detail.TransID = check.TransID;
    detail.EmployeeID = line.EmployeeID;
    detail.RecordType = source.RecordType;
    detail.HandCheck = 0;
    detail.PeriodEndDate = check.PERIODENDDATE;
    // A timesheet line without a date takes the period end date, which is why PeriodEndDate is set
    // just before.
    detail.Date = source.Date != 0 ? source.Date : detail.PeriodEndDate;
    detail.DetailType = source.DetailType;
    detail.COID = source.COID;
    detail.CODID = source.CODID;
    detail.EquipmentJob = source.EquipmentJob;
    detail.AccountNumber = line.AccountNumber;
    detail.JobID = line.JobID;
    detail.EquipmentID = line.EquipmentID;
    detail.CostCategory = line.CostCategory;
    // A field keeps no trailing blanks: the characters of the code without its padding are the same.
    detail.CodeTypeGroup = sub(line.SubsidiaryCode.clip(), 11, 14);
    detail.REGHOURS = Decimal(source.RegHours);
    detail.REGRATE = source.RegRate;
    detail.OVTHOURS = Decimal(source.OvtHours);
    detail.OVTRATE = source.OvtRate;
    detail.PREMIUMHOURS = Decimal(source.PremiumHours);
    detail.PREMIUMRATE = source.PremiumRate;
    detail.State = source.State;
    detail.Locality = source.Locality;
    detail.Locality2 = source.Locality2;
    detail.UnempState = source.UnempState;
    detail.WCState = source.WCState;
    detail.LBState = source.LBState;
    // Only the stored amount becomes 0 when social security is left out; LineSocialSecurity itself
    // keeps its value.
    detail.SocialSecurity = socialSecurityLeftOut() ? 0.0 : work_.LineSocialSecurity.toDouble();
    detail.TierII = work_.LineTierII;
    detail.FEDUNEMPACCR = line_.LineFUTA;
    detail.STATEUNEMPACCR = line_.LineSUTA;
    detail.EmployerMedicare = work_.LineEmployerMedicare.toDouble();
    detail.WorkComp = line_.LineWorkComp;
    detail.LBEMPLR = line_.LineLiability;
    detail.Match = line_.LineMatch;
    // The fringe total is stored net of the offset, with the offset beside it. A union amount of
    // 120 with an offset of 20 stores 100 and 20, so the two fields add up to the full 120.
    detail.FRTOTAL = line_.LineUnion - line_.LineFringeOffset;
    detail.FringeOffset = line_.LineFringeOffset;
    detail.FUTAWages = line_.LineUnempWages;
    detail.RegularPay = line_.LineRegularPay;
    detail.OvertimePay = line_.LineOvertimePay;
    detail.PremiumPay = line_.LinePremiumPay;
    detail.WCGross = line_.LineWCGross;
    detail.LBGross = line_.LineLiabGross;
    detail.UnempEmplrWages = line_.LineUnempEmplrWages;
    // Piecework is taken from the timesheet's header, so all lines of one timesheet share it.
    detail.PieceWork = timesheet.PieceWork;
    detail.Commission = source.Commission;
    detail.CERTID = source.CertClass;
    detail.WCID = source.WCID;
    detail.LBID = source.LBID;
    detail.FRTABLE = static_cast<std::int16_t>(source.FRTable);
    detail.WCEmplrRate = source.WCEmplrRate;
    detail.WCEmpleRate = source.WCEmpleRate;
    detail.LBEmplrRate = source.LBEmplrRate;
    detail.LBEmpleRate = source.LBEmpleRate;
    detail.UnempEmplrRate = source.UnempEmplrRate;
    detail.UnempEmpleRate = source.UnempEmpleRate;
    detail.OtherRate1 = source.OtherRate1;
    detail.OtherRate2 = source.OtherRate2;
    detail.OtherRate3 = source.OtherRate3;
    detail.EquipmentUsed = source.EquipmentUsed;
    detail.EquipmentUnits = Decimal(source.EquipmentUnits);
    detail.EquipmentRate = source.EquipmentRate;
    detail.EquipmentCharge = Decimal(source.EquipmentCharge);
    detail.EquipmentDetailType = source.EquipmentDetailType;
    detail.EquipmentAccount = source.EquipmentAccount;
    detail.EquipmentCostCode = source.EquipmentCostCode;
    detail.EquipmentLocation = source.EquipmentLocation;
    detail.SpecialType = source.SpecialType;
    // These are the amounts entered on the timesheet line, not the withholding computed for this
    // line.
    detail.FedWithholdingAmount = Decimal(source.FedWithholdingAmount);
    detail.StateWithholdingAmount = Decimal(source.StateWithholdingAmount);
    detail.ProjectedAnnual = Decimal(source.ProjectedAnnual);
    detail.NonTaxable = source.NonTaxable;
    detail.NoStandardDeductions = source.NoStandardDeductions;
    detail.NoFringes = source.NoFringes;
    detail.OtherPayID = source.OtherPayID;
    detail.AddFedTax = source.AddFedTax;
    detail.Department = source.Department;
    detail.Deduction = source.Deduction;
    detail.CarriedText1 = source.CarriedText1;
    detail.CarriedLong = source.CarriedLong;
    detail.CarriedFlag1 = source.CarriedFlag1;
    detail.CarriedAmount1 = Decimal(source.CarriedAmount1);
    detail.CarriedAmount2 = Decimal(source.CarriedAmount2);
    detail.CarriedText2 = source.CarriedText2;
    detail.CarriedFlag2 = source.CarriedFlag2;
}

// Step 22.
void TimesheetLineDistribution::addToCheck()
{
    const data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    check.FUTAWages = Decimal(check.FUTAWages) + Decimal(detail.FUTAWages);
    check.StateWages = Decimal(check.StateWages) + Decimal(detail.StateWages);
    check.UnempEmplrWages = Decimal(check.UnempEmplrWages) + line_.LineUnempEmplrWages;
    check.WCGross = Decimal(check.WCGross) + line_.LineWCGross;
    check.LBGross = Decimal(check.LBGross) + line_.LineLiabGross;
    check.SDIWages = Decimal(check.SDIWages) + Decimal(detail.SDIWages);
    check.LocWages = Decimal(check.LocWages) + Decimal(detail.LocWages);
    check.Loc2Wages = Decimal(check.Loc2Wages) + Decimal(detail.Loc2Wages);
}

// The number is that of the timesheet header in the buffer, not of the PREMP row.
std::string TimesheetLineDistribution::employeeText() const
{
    return "Emp#" + std::to_string(session_.rec<data::PRTIMHD>().EmployeeID);
}

bool TimesheetLineDistribution::exempt(int position) const
{
    return isExempt(pay_, position);
}

// Both conditions must hold: FICASubject 2 in payroll year 2010 leaves the amount out, while the
// same employee in 2011 has it stored.
bool TimesheetLineDistribution::socialSecurityLeftOut() const
{
    return session_.rec<data::PREMP>().FICASubject == 2 && pay_.PayrollYear == 2010;
}

// Regular, overtime and premium hours count alike, without weighting: 8 regular and 2 overtime
// hours make 10.
Decimal TimesheetLineDistribution::lineHours() const
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    return Decimal(timesheetLine.RegHours) + Decimal(timesheetLine.OvtHours) + Decimal(timesheetLine.PremiumHours);
}

} // namespace corlane::cormisc::payroll
