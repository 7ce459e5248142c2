// HandCheck, the pay line's federal unemployment wages, its share of the employer's social
// security, Medicare and Tier II, its federal unemployment, its cost charged to job cost,
// equipment or an account, its journal lines and its detail row.

#include "cormisc/posting/payroll/HandCheck.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/HandCheckPosting.h"
#include "cormisc/posting/payroll/MakeARInvCP.h"
#include "cormisc/posting/payroll/PayrollAccruals.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollShares.h"
#include "cormisc/posting/payroll/TimesheetLineDistribution.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Record type stored on the detail row of a line that is not taxable. afterDetailRow tests the
// stored value to keep such a line out of the check's regular, overtime and premium pay.
constexpr std::uint8_t NontaxableLine = 4;

} // namespace

// Step 12: the line's federal unemployment wages up to the year's limit, and its part of the
// check's exempt amounts and of the employer match.
void HandCheckPosting::unemploymentWages()
{
    PayrollLineFigures& figures = payroll_.line;
    LineDistributionFigures& work = payroll_.distribution;
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    const data::PRPRIOR::Record& prior = session_.rec<data::PRPRIOR>();
    const bool railroad = session_.rec<data::SYSTEMS>().RailroadRetirement == 1;
    // The year's wages before this line: CheckGrossSoFar is raised further down, so it still holds
    // only the earlier lines. A railroad employer counts the period's wages less the exempt part
    // of those lines; any other employer counts the year to date plus the unpaid gross.
    const Decimal yearWages = railroad ? Decimal(payroll_.PeriodUnempWages) + work.CheckGrossSoFar -
                                             work.CheckFUTAExemptSoFar
                                       : Decimal(prior.YTDFEDGROSSUSER) + Decimal(payroll_.UnpaidGross) +
                                             work.CheckGrossSoFar - Decimal(prior.UnempExemptUser);
    const Decimal limit = session_.rec<data::PRTAXYR>().FUTAWageLimit;
    // A limit of zero means no limit. With a limit of 7000 and 6800 already earned, a line of 500
    // keeps 200 of unemployment wages; once the year stands at 7000 a line keeps 0.
    if (!limit.isZero() && yearWages >= limit)
        figures.LineUnempWages = Decimal(0);
    else if (!limit.isZero() && figures.LineUnempWages > limit - yearWages)
        figures.LineUnempWages = limit - yearWages;
    payroll_.WorkAmount = yearWages;
    // Only the part left under the limit is counted for the year. This method changes the employee
    // record in memory and does not write the row.
    employee.YTDFUTAWages = Decimal(employee.YTDFUTAWages) + figures.LineUnempWages;
    const Decimal gross = figures.LineGross;
    session_.rec<data::PRDETAIL>().AMOUNT = gross;
    work.CheckGrossSoFar += gross;
    // The line's fraction of the whole check. A line of 400 in a check of 1000 gives 0.4, so an
    // exempt amount of 50 adds 20 to the running total. CheckGross must not be zero here.
    const Decimal share = gross / exactReal(employee.CheckGross);
    work.CheckWCExemptSoFar += Decimal(employee.CheckWCExempt) * share;
    work.CheckFUTAExemptSoFar += Decimal(employee.CheckFUTAExempt) * share;
    work.CheckSUTAExemptSoFar += Decimal(employee.CheckSUTAExempt) * share;
    work.CheckLiabExemptSoFar += Decimal(employee.CheckLiabExempt) * share;
    // A nontaxable line has by now moved the running gross and exempt amounts, but it takes no
    // employer match.
    if (!taxable())
        return;
    // CheckGrossLeft still includes this line, because federalUnemployment lowers it later.
    // Equality therefore marks the line that completes the check; it takes the whole remaining
    // match, so no rounding cent is left over.
    if (gross != payroll_.CheckGrossLeft) {
        figures.LineMatch = lineShare(gross, payroll_.CheckMatchLeft, payroll_.CheckGrossLeft);
        payroll_.CheckMatchLeft = Decimal(payroll_.CheckMatchLeft) - figures.LineMatch;
    } else {
        figures.LineMatch = payroll_.CheckMatchLeft;
        payroll_.CheckMatchLeft = Decimal(0);
    }
}

// Step 13: the line's share of the employer's social security, Medicare and Tier II that the
// check has left, by its gross against the gross not yet given to a line; the line that
// completes the check takes the rest.
void HandCheckPosting::contributionShares()
{
    // On this early return the line's shares stay at the zeros payLine gave them, and the
    // remaining amounts are left for the other lines.
    if (session_.rec<data::PREMP>().FICASubject != 1 || !taxable())
        return;
    LineDistributionFigures& work = payroll_.distribution;
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    const Decimal g = payroll_.line.LineGross;
    const Decimal left = payroll_.CheckGrossLeft;
    const Decimal pension = work.PensionContribution;
    const Decimal insurance = work.InsurancePremium;
    const Decimal checkGross = exactReal(session_.rec<data::PREMP>().CheckGross);
    // The wage figures are spread over the gross of the whole check, unlike the taxes, which are
    // spread over what is left of it.
    const auto wagesShare = [&](const Decimal& wages) { return toCents(g * wages / checkGross); };
    const bool sameSign = (pension.sign() > 0 && insurance.sign() > 0) || (pension.isNegative() && insurance.isNegative());
    // With both amounts of the same sign, their sum is rounded once and Medicare is the difference
    // to social security, so the two shares together match the rounded share of the sum. When no
    // gross is left, the line takes all that remains, which also avoids dividing by zero.
    if (sameSign) {
        work.LineSocialSecurity = left.isZero() ? pension : toCents(g * pension / left);
        work.LineMedicare = left.isZero() ? pension + insurance - work.LineSocialSecurity
                                          : toCents((pension + insurance) * g / left) - work.LineSocialSecurity;
        detail.SSWages = wagesShare(check.SSWages);
        detail.MCWages = wagesShare(check.MedicareWages);
    } else {
        // Here one amount is zero or the signs differ, so each is rounded on its own. A zero
        // amount leaves its share and its wage field at the zeros set at the start of the line.
        if (!pension.isZero()) {
            work.LineSocialSecurity = toCents(g * pension / left);
            detail.SSWages = wagesShare(check.SSWages);
        }
        if (!insurance.isZero()) {
            work.LineMedicare = toCents(g * insurance / left);
            detail.MCWages = wagesShare(check.MedicareWages);
        }
    }
    // What this line took is removed from the remainder, to match the gross that
    // federalUnemployment removes later. If 1000 of gross and 62 of tax are left, a line of 400
    // takes 24.80, and the next line divides 37.20 over 600.
    work.PensionContribution -= work.LineSocialSecurity;
    check.SSEmployer = Decimal(check.SSEmployer) + work.LineSocialSecurity;
    data::PRPRIOR::Record& prior = session_.rec<data::PRPRIOR>();
    prior.SSEmployerYTD = Decimal(prior.SSEmployerYTD) + work.LineSocialSecurity;
    work.InsurancePremium -= work.LineMedicare;
    check.MCEmployer = Decimal(check.MCEmployer) + work.LineMedicare;
    // Tier II needs a railroad employer and a "0" in the exemption flag at position 9. It is
    // spread like the other taxes, over the gross still left.
    if (session_.rec<data::SYSTEMS>().RailroadRetirement == 1 && sub(payroll_.ExemptFlags.padded(), 9, 1) == "0") {
        work.LineTierII = toCents(g * payroll_.CheckTierIILeft / left);
        payroll_.CheckTierIILeft -= work.LineTierII;
    }
}

// Step 14: the federal unemployment of the line's wages at the federal rate less the credit of
// its unemployment state (the tax state when it names none).
void HandCheckPosting::federalUnemployment()
{
    data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    PayrollLineFigures& figures = payroll_.line;
    // The default comes after the state charges of steps 8 and 11 have tested UnempState, so it
    // serves the credit lookup and later steps and does not bring on a state unemployment charge
    // there. It also refills the state that fringes blanked on a nontaxable line.
    if (line.UnempState.empty())
        line.UnempState = line.State;
    data::Table<data::PRSTATE>& states = session_.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = line.UnempState;
    if (const int code = states.tryFetch(data::PRSTATE::KeyStateID)) {
        // After a failed read the record is emptied and only the state put back, so the credit is
        // zero and the line is charged at the full federal rate.
        states.clear();
        states.rec().StateID = line.UnempState;
        logError(payroll_.run, "PRState Read Error" + std::to_string(code) + ", PRTD:UnempState=" +
                                   clip(line.UnempState.str()) + " PRS:FUTAcredit=" +
                                   Decimal(states.rec().FUTAcredit).toString() + " HandCheck75",
                 "HandCheck75");
    }
    const Decimal federalRate = session_.rec<data::PRTAXYR>().FUTARate;
    const Decimal credit = states.rec().FUTAcredit;
    // Both rates are percentages: 6.0 less a credit of 5.4 leaves 0.6, which on wages of 7000 is
    // 42.00. LineUnempWages must already be capped by unemploymentWages.
    figures.LineFUTA = toCents((federalRate - credit) * figures.LineUnempWages / 100);
    // A negative result comes from a credit above the federal rate or from negative wages. Both
    // are set to zero, but only positive wages bring the warning, since only then are the rates
    // the cause.
    if (figures.LineFUTA.isNegative()) {
        figures.LineFUTA = Decimal(0);
        if (figures.LineUnempWages.sign() > 0) {
            logWarning(payroll_.run, "Federal Unemp Rate of (" + federalRate.toString() +
                                         ") must be greater than the state Unemp Credit rate of (" + credit.toString() +
                                         "), State is " + line.UnempState.str() + " Employee is " +
                                         std::to_string(line.EmployeeID));
        }
    }
    // This has to come after the match and contribution shares, which use CheckGrossLeft with the
    // current line still in it. Lowering it sooner would spoil their test for the last line and
    // their divisor.
    if (taxable())
        payroll_.CheckGrossLeft -= figures.LineGross;
}

// Steps 15 to 17: the check's employer cost totals, the line's cost with its employer charges,
// its journal line header and charge to job cost, equipment or an account, its description.
void HandCheckPosting::journalAndCost()
{
    PayrollLineFigures& figures = payroll_.line;
    LineDistributionFigures& work = payroll_.distribution;
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    // The line's federal unemployment is final only after federalUnemployment, so the run's and
    // the check's totals are raised here and not earlier.
    addTo(payroll_.RunFUTA, figures.LineFUTA);
    check.FUTA = Decimal(check.FUTA) + figures.LineFUTA;
    check.UnionAccrual = Decimal(check.UnionAccrual) + figures.LineUnion;
    check.WorkComp = Decimal(check.WorkComp) + figures.LineWorkComp + figures.LineAddWorkComp;
    check.Liability = Decimal(check.Liability) + figures.LineLiability;
    // The employer cost counts the line's own Medicare share.
    work.LineEmployerMedicare = work.LineMedicare;

    // The steps work on the same payroll figures as this class, so the shares of the line must be
    // complete before employerCost runs.
    TimesheetLineDistribution steps(payroll_);
    steps.employerCost();
    steps.journalLineHeader();
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    data::GLTRANS::Record& glLine = session_.rec<data::GLTRANS>();
    // Set after journalLineHeader, so that the line's own date stands whatever the header step put
    // there.
    glLine.TransDate = line.Date;
    const std::string kind = line.DetailType.str();
    if (kind == "Equipment")
        steps.chargeEquipment();
    else if (kind == "Job")
        steps.chargeJob();
    else
        glLine.SubsidiaryID = kind == "Inventory" ? "I" : "N";
    // An inventory line and a line of any other kind post to the account named on the line. The
    // account goes through the run's CurrentAccount, which ValidateAccount works on, and is read
    // back from there.
    if (kind != "Equipment" && kind != "Job") {
        payroll_.run.CurrentAccount = line.GLAccount;
        payroll_.run.AccountLabel = "PRTD:GLAccount";
        ValidateAccount(payroll_.run);
        glLine.AccountNumber = payroll_.run.CurrentAccount;
    }
    steps.describeLine();
    // This replaces any description already on the journal line, so it has to come after
    // describeLine.
    glLine.Description = "Handcheck" + clip(work.DescriptionPrefix.str());
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    // unemploymentWages stored the gross here before. A gross of zero, as when a fringe cancels
    // the pay, falls back to the amount entered on the line.
    detail.AMOUNT = figures.LineGross.isZero() ? Decimal(line.Amount) : figures.LineGross;
    // A leave line is always titled by its kind: timeOffPay retitles a line without a
    // description of its own.
    data::PRTIMDET::Record& source = session_.rec<data::PRTIMDET>();
    // A copy is kept because the blank is only for the call; without the restore below, later
    // steps would see the line without its own text.
    const auto description = source.Description;
    source.Description = "";
    steps.timeOffPay();
    source.Description = description;
}

// Step 18: the line's journal lines, every one added, also one of 0; with the burden posted
// apart, a wage line and a "Burden" line.
void HandCheckPosting::writeJournalLines()
{
    const LineDistributionFigures& work = payroll_.distribution;
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    const Decimal wages = work.LineWageAmount;
    const Decimal cost = work.LineCostAmount;
    // Cost equal to wages means there is no burden to set apart, so a single line is enough. With
    // wages of 400 and a cost of 460, the lines are 400 and 60.
    if (session_.rec<data::SYSTEMS>().BurdenSeparate == 1 && cost != wages) {
        setGLLineAmount(payroll_, wages);
        addPayrollGLLine(payroll_, "GLTrans Write Error", "HandCheck59");
        // The same record serves for the second line, so the quantity and hours are zeroed;
        // otherwise the burden line would repeat the hours of the wage line.
        line.ClearedStatus = "N";
        line.Description = "Burden";
        line.SubsidiaryQuantity = Decimal(0);
        line.OvertimeHours = Decimal(0);
        line.PremiumHours = Decimal(0);
        setGLLineAmount(payroll_, cost - wages);
    } else {
        setGLLineAmount(payroll_, work.GLAmount);
    }
    // Adds the burden line in the split case and the single line otherwise.
    addPayrollGLLine(payroll_, "GLTrans Write Error", "HandCheck24");
}

// Step 19: the line's PRDETAIL row. What a hand-check row does not carry (equipment time, other
// rates, the second locality, the wage shares of a timesheet line) holds zero or blank.
void HandCheckPosting::writeDetailRow()
{
    TimesheetLineDistribution steps(payroll_);
    // This must run first: the assignments below replace what it filled in with the values of a
    // hand check.
    steps.fillDetailRow();
    const data::PRTIMDET::Record& source = session_.rec<data::PRTIMDET>();
    const LineDistributionFigures& work = payroll_.distribution;
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    detail.RecordType = taxable() ? source.RecordType : NontaxableLine;
    detail.HandCheck = 1;
    detail.Date = source.Date;
    detail.SocialSecurity = work.LineSocialSecurity.toDouble();
    detail.EmployerMedicare = work.LineMedicare.toDouble();
    detail.Locality2 = "";
    detail.EquipmentJob = "";
    detail.EquipmentUsed = "";
    detail.EquipmentUnits = Decimal(0);
    detail.EquipmentRate = 0;
    detail.EquipmentCharge = Decimal(0);
    detail.EquipmentDetailType = "";
    detail.EquipmentAccount = "";
    detail.EquipmentCostCode = "";
    detail.EquipmentLocation = "";
    detail.OtherRate1 = 0;
    detail.OtherRate2 = 0;
    detail.OtherRate3 = 0;
    detail.AddFedTax = 0;
    detail.Deduction = 0;
    detail.FUTAWages = Decimal(0);
    data::Table<data::PRDETAIL>& details = session_.access<data::PRDETAIL>();
    // The row needs its new number before it can be inserted. A failure is logged and the insert
    // skipped, but the posting of the line goes on.
    if (details.tryPrimeAutoInc() != 0) {
        logError(payroll_.run, "Error AutoIncrementing PRDetail, HandCheck25", "HandCheck25");
    } else {
        const int code = details.tryInsert();
        // The result code is passed on whether the insert worked or not, before the error is
        // logged.
        payroll_.WrittenRows.detailWritten(session_, code);
        if (code != 0)
            logError(payroll_.run, "Error Inserting PRDetail record, HandCheck43", "HandCheck43");
    }
    // Keeps the highest date seen, so the order of the lines does not matter.
    if (detail.Date > figures_.LatestDetailDate)
        figures_.LatestDetailDate = detail.Date;
}

// Step 20.
std::uint8_t HandCheckPosting::afterDetailRow()
{
    const PayrollLineFigures& figures = payroll_.line;
    LineDistributionFigures& work = payroll_.distribution;
    // Only a line with a commission mark calls MakeARInvCP. A result other than zero ends the line
    // at once and goes up through payLine to end the loop in payLines.
    if (session_.rec<data::PRTIMDET>().Commission != 0) {
        if (const std::uint8_t stop = MakeARInvCP(payroll_))
            return stop;
    }
    // payLine clears this mark at the start of each line, and it is cleared again once the
    // accruals are added, so they are not added twice for one line.
    if (work.AccrualsPending != 0) {
        if (const std::uint8_t stop = AddAccruals(payroll_))
            return stop;
        work.AccrualsPending = 0;
    }
    if (session_.rec<data::PRDETAIL>().RecordType != NontaxableLine) {
        data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
        check.RegularPay = Decimal(check.RegularPay) + figures.LineRegularPay;
        check.OvertimePay = Decimal(check.OvertimePay) + figures.LineOvertimePay;
        check.PremiumPay = Decimal(check.PremiumPay) + figures.LinePremiumPay;
    }
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    // The journal record is reused, so the text and the check number of this line are wiped before
    // anything else is built on it.
    line.Description = "";
    line.PRTransIID = 0;
    // The result of HandCheck2 becomes the result of the line: zero lets payLines go on to the
    // next line, any other value stops it.
    return HandCheck2(payroll_);
}

} // namespace corlane::cormisc::payroll
