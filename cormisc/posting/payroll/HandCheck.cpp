// HandCheck: the order of the whole routine, the employee and check record from the written
// amounts, the fringe offset, the check's date moved on, the year and run totals and the
// net-pay line.

#include "cormisc/posting/payroll/HandCheck.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeCheckFigures.h"
#include "cormisc/posting/payroll/GrabPRPrior.h"
#include "cormisc/posting/payroll/HandCheckEmployerAmounts.h"
#include "cormisc/posting/payroll/HandCheckPosting.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PayrollTaxes.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// An amount as the fringe-offset messages write it: the company's currency, without trailing
// blanks.
std::string handCheckAmountText(PayrollRun& payroll, const Decimal& amount)
{
    const String<20> text = EDITCURRENCY(amount.toDouble(), "Amount", "", payroll.run.globals().GLO_CURRENCY);
    return clip(text.str());
}

} // namespace

std::uint8_t HandCheck(PayrollRun& payroll, RunControl& control)
{
    HandCheckPosting posting(payroll, control);
    return posting.run();
}

HandCheckPosting::HandCheckPosting(PayrollRun& payroll, RunControl& control)
    : payroll_(payroll), control_(control), session_(payroll.run.session), figures_(payroll.handCheck)
{
}

std::uint8_t HandCheckPosting::run()
{
    if (!readEmployee())
        return 0;
    resetFigures();
    takeFringeOffset();
    readYearRows();
    if (const std::uint8_t stop = enteredDeductions())
        return stop;
    if (const int code = session_.access<data::PRPRIOR>().tryUpdate())
        logError(payroll_.run, "PRPrior Write Error" + std::to_string(code) + ", HandCheck62", "HandCheck62");
    fillCheckRecord();
    if (clip(session_.rec<data::PRTIMHD>().HandCheckNo.str()).empty())
        logError(payroll_.run, "ERROR - Hand Check requires a check number.  Emp# " + employeeText());
    rollCheckDate();
    withholdingsOnEmployee();
    HandCheckEmployerShares(payroll_);
    if (const std::uint8_t stop = payLines())
        return stop;
    yearTotals();
    runTotals();
    if (const std::uint8_t stop = PRaddQTD(payroll_))
        return stop;
    if (const std::uint8_t stop = checkDeductionRows())
        return stop;
    writeEmployee();
    netPayLine();
    return 0;
}

// Step 1. Without its employee the check is not posted: the employee buffer would still hold
// the employee before, whose figures and rows the check would change.
bool HandCheckPosting::readEmployee()
{
    data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
    employeeId_ = session_.rec<data::PRTIMHD>().EmployeeID;
    employees.rec().EmployeeID = employeeId_;
    if (const int code = employees.tryFetch(data::PREMP::KeyEmployeeID)) {
        logError(payroll_.run, "PREmp Read Error" + std::to_string(code) + ", HandCheck01 - Emp#" + employeeText(),
                 "HandCheck01");
        return false;
    }
    payroll_.CurrentEmployeeID = static_cast<std::int32_t>(employeeId_);
    return true;
}

// Step 2, with every figure that one check of the employee gathers: a second hand check of the
// same employee in the run starts from 0 as the first did.
void HandCheckPosting::resetFigures()
{
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    resetEmployeeCheckFigures(employee);
    employee.OtherExemptDed = Decimal(0);
    payroll_.tax.StateExemptDed = Decimal(0);
    payroll_.CheckLocalWageSub = Decimal(0);
    payroll_.CheckWCGrossAdd = Decimal(0);
    payroll_.CheckLiabGrossAdd = Decimal(0);
    payroll_.CheckMatchLeft = Decimal(0);
    payroll_.CheckGrossPass2 = Decimal(0);
    payroll_.WCBaseCarry = Decimal(0);
    payroll_.WCAddOnCarry = Decimal(0);
    payroll_.line.LineWCAddOn = Decimal(0);
    payroll_.line.LineLiabAddOn = Decimal(0);
    LineDistributionFigures& work = payroll_.distribution;
    work.CheckGrossSoFar = Decimal(0);
    work.CheckWCExemptSoFar = Decimal(0);
    work.CheckSUTAExemptSoFar = Decimal(0);
    work.CheckLiabExemptSoFar = Decimal(0);
    work.CheckFUTAExemptSoFar = Decimal(0);
    work.PensionContribution = Decimal(0);
    work.InsurancePremium = Decimal(0);
    payroll_.CheckTierIILeft = Decimal(0);
    figures_ = HandCheckFigures{};
    figures_.LatestDetailDate = employee.LastCheckDate;
    session_.rec<data::PRTRANS>().FEDWAGES = session_.rec<data::PRTIMHD>().AmountPayTotal;
}

// Step 3: the fringe deductions entered on the check differ from the fringes computed for its
// lines; the difference is taken from the federal withholding when that can bear it.
void HandCheckPosting::takeFringeOffset()
{
    data::PRTIMHD::Record& handCheck = session_.rec<data::PRTIMHD>();
    enteredFederal_ = handCheck.FederalWH;
    const Decimal offset = payroll_.FringeOffset;
    if (offset.isZero())
        return;
    const Decimal federal = handCheck.FederalWH;
    const std::string amount = handCheckAmountText(payroll_, offset);
    if (federal.sign() <= 0 || (federal + offset).isNegative()) {
        logError(payroll_.run, "Error: (Emp#" + employeeText() + ") Handcheck requires a manual adjustment of " + amount +
                                   " to offset the actual fringe deduction amount.");
    } else {
        logWarning(payroll_.run, "Warning: (Emp#" + employeeText() + ") Handcheck adjustment of " + amount +
                                     " was made to Federal withholding - to offset the actual fringe deduction amount.");
        handCheck.FederalWH = federal + offset;
    }
    payroll_.FringeOffset = Decimal(0);
}

// Step 4, with the tax year's row that the employer's contributions read, and the social
// security wage limit that follows from the year's employer maximum and rate.
void HandCheckPosting::readYearRows()
{
    GrabPRPrior(payroll_);
    SetTaxYearFigures(payroll_);
    const data::PRTAXYR::Record& year = session_.rec<data::PRTAXYR>();
    payroll_.EmployeeSSRate = payroll_.PayrollYear > 2010 ? Decimal(year.SSEmployeeRate) : Decimal(year.SSRate);
    const Decimal rate = year.SSRate;
    figures_.SSWageLimit = rate.isZero() ? Decimal(0) : toCents(Decimal(payroll_.SSMaxEmployer) * 100 / rate);
}

// Step 6.
void HandCheckPosting::fillCheckRecord()
{
    const data::PRTIMHD::Record& handCheck = session_.rec<data::PRTIMHD>();
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    const Decimal gross = handCheck.AmountPayTotal;
    payroll_.EmployeeGross = Decimal(figures_.LineDeduction) + Decimal(handCheck.NetPay) + Decimal(handCheck.FederalWH) +
                             Decimal(handCheck.StateWH) + Decimal(handCheck.LocalWH) + Decimal(handCheck.SocSecWH) +
                             Decimal(handCheck.MedicareWH) + Decimal(handCheck.SDIWH) +
                             Decimal(handCheck.AddMedicareWH);
    payroll_.CheckGrossLeft = gross;
    session_.rec<data::PREMP>().CheckGross = gross.toDouble();
    payroll_.HandCheckFederalTotal += Decimal(handCheck.FederalWH);
    figures_.PeriodEndDateWork = handCheck.PeriodEndDate;
    check.Paid = 1;
    check.PERIODENDDATE = handCheck.PeriodEndDate;
    check.CHECKNO = handCheck.HandCheckNo;
    check.CHECKDATE = handCheck.CheckDate;
    check.NETPAY = handCheck.NetPay;
    check.FEDERAL = handCheck.FederalWH;
    check.SSWITHHELD = handCheck.SocSecWH;
    // The check's Medicare withheld is all of it, the additional part included, as a computed
    // check's is; AddMedicareWH tells the additional part.
    check.MCWITHHELD = Decimal(handCheck.MedicareWH) + Decimal(handCheck.AddMedicareWH);
    check.AddMedicareWH = handCheck.AddMedicareWH;
    check.State = handCheck.StateWH;
    check.Local = handCheck.LocalWH;
    check.SDIWH = handCheck.SDIWH;
    check.CheckOption = handCheck.CheckOption;
}

// Step 8. The row keeps the federal withholding as entered: a fringe offset taken from it
// belongs to this posting, not to the checks the row will be posted as later.
void HandCheckPosting::rollCheckDate()
{
    data::Table<data::PRTIMHD>& timesheets = session_.access<data::PRTIMHD>();
    data::PRTIMHD::Record& handCheck = timesheets.rec();
    const data::PRBATCH::Record& batch = session_.rec<data::PRBATCH>();
    const Decimal posted = handCheck.FederalWH;
    handCheck.FederalWH = enteredFederal_;
    handCheck.CheckDate = nextHandCheckDate(handCheck.CheckDate, batch.PayFrequency.str(), batch.PeriodDays);
    if (const int code = timesheets.tryUpdate())
        logError(payroll_.run, "PRTimHD Write Error" + std::to_string(code) + ", HandCheck42", "HandCheck42");
    handCheck.FederalWH = posted;
}

// Step 9.
void HandCheckPosting::withholdingsOnEmployee()
{
    const data::PRTIMHD::Record& handCheck = session_.rec<data::PRTIMHD>();
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    employee.CheckSocialSecurity = Decimal(handCheck.SocSecWH).toDouble();
    employee.CheckTier2 = Decimal(handCheck.T2WH).toDouble();
    employee.CheckMedicare = Decimal(handCheck.MedicareWH).toDouble();
    if (!Decimal(handCheck.LocalWH).isZero() && Decimal(payroll_.AmountPayLocalTotal).isZero())
        payroll_.UnassignedLocalWH += Decimal(handCheck.LocalWH);
}

// Step 12.
void HandCheckPosting::yearTotals()
{
    data::Table<data::PRPRIOR>& priors = session_.access<data::PRPRIOR>();
    data::PRPRIOR::Record& prior = priors.rec();
    const Decimal exempt = session_.rec<data::PREMP>().CheckFUTAExempt;
    prior.UnempExempt = Decimal(prior.UnempExempt) + exempt;
    prior.UnempExemptUser = Decimal(prior.UnempExemptUser) + exempt;
    if (const int code = priors.tryUpdate())
        logError(payroll_.run, "PRPrior Write Error" + std::to_string(code) + ", HandCheck63", "HandCheck63");
}

// Step 13.
void HandCheckPosting::runTotals()
{
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    const data::PREMP::Record& employee = session_.rec<data::PREMP>();
    addTo(payroll_.RunSSWH, check.SSWITHHELD);
    addTo(payroll_.RunSSEmployer, check.SSEmployer);
    addTo(payroll_.RunMedicareWH, check.MCWITHHELD);
    addTo(payroll_.RunMCEmployer, check.MCEmployer);
    addTo(payroll_.RunT2WH, check.T2WITHHELD);
    addTo(payroll_.RunEmployerT2, check.EmployerT2);
    payroll_.RunFederalWH += Decimal(check.FEDERAL);
    addTo(payroll_.RunEIC, check.EIC);
    check.Paid = 1;
    check.REGHOURS = toCents(exactReal(employee.CheckRegHours));
    check.OVTHOURS = toCents(exactReal(employee.CheckOvtHours));
    check.PREMIUMHOURS = toCents(exactReal(employee.CheckPremiumHours));
}

// Step 14, after the check's deduction rows.
void HandCheckPosting::writeEmployee()
{
    data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
    employees.rec().LastCheckDate = figures_.LatestDetailDate;
    if (const int code = employees.tryUpdate())
        logError(payroll_.run, "PREmp Write Error" + std::to_string(code) + ", HandCheck40", "HandCheck40");
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    check.CheckingAccount = session_.rec<data::SYSTEMS>().PRChecking;
    check.BatchID = session_.rec<data::PRTIMHD>().BatchID;
    check.PayFlag = session_.rec<data::PRTIMHD>().PayFlag;
}

// Step 14, the net pay credited to the payroll checking account on the check's date.
void HandCheckPosting::netPayLine()
{
    PostingRun& run = payroll_.run;
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    const Decimal net = check.NETPAY;
    if (!net.isZero()) {
        setGLLineAmount(payroll_, -net);
        line.Description = "Handcheck";
        line.CheckNo = check.CHECKNO;
        line.EmployeeID = static_cast<std::int32_t>(employeeId_);
        line.PRTransIID = static_cast<std::int32_t>(check.TransID);
        run.CurrentAccount = session_.rec<data::SYSTEMS>().PRChecking;
        run.AccountLabel = "SYS:PRChecking";
        const Date runDate = payroll_.GLDate;
        payroll_.GLDate = check.CHECKDATE;
        GLTaddPR(payroll_);
        payroll_.GLDate = runDate;
        check.PaidJournalNo = static_cast<std::int32_t>(Decimal(line.JournalNo).toInt());
        check.FPPaid = static_cast<std::uint16_t>(Decimal(line.FiscalPeriod).toInt());
        check.FPPAIDLABEL = line.FiscalPeriodLabel;
        // The net pay is credited to checking here; it is not owed as wages payable.
    } else {
        check.FPPaid = run.PostingPeriod;
        check.FPPAIDLABEL = run.globals().SELECTEDFPLABEL;
        check.PaidJournalNo = static_cast<std::int32_t>(Decimal(line.JournalNo).toInt());
    }
    line.Description = "";
    line.CheckNo = "";
    line.EmployeeID = 0;
    line.PRTransIID = 0;
    payroll_.StateWagesAssigned = Decimal(0);
}

// Between two rows of either loop: a close request asks whether to cancel the posting; once
// cancelled the loops take no further row.
bool HandCheckPosting::cancelRequested()
{
    if (payroll_.run.runState == PayrollRunState::Cancelled)
        return true;
    return control_.stopRequested() && askCancelPosting(payroll_.run, control_);
}

std::string HandCheckPosting::employeeText() const
{
    return std::to_string(employeeId_);
}

bool HandCheckPosting::taxable() const
{
    return session_.rec<data::PRTIMDET>().NonTaxable == 0;
}

} // namespace corlane::cormisc::payroll
