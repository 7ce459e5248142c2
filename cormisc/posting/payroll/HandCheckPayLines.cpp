// HandCheck, the pay lines: each amount-pay line of the hand check keeps the employee's state
// and locality rows, takes its share of the written state, disability and local withholding,
// its wage bases and the written employee charges of its states.

#include "cormisc/posting/payroll/HandCheck.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HandCheckPosting.h"
#include "cormisc/posting/payroll/PRFringe.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Only lines of this record type are posted here; payLines passes over the others.
constexpr std::uint8_t AmountPayLine = 2;

// The rounding carry of a share spread line by line, kept to 7 places.
Decimal handCheckCarry(const Decimal& raw, const Decimal& rounded)
{
    // A raw share of 33.3333333 rounded to 33.33 leaves a carry of 0.0033333. The carry is
    // negative when the rounded amount is the larger one.
    return (raw - rounded).roundedTo(7);
}

// The employee's part of a charge, written on the line: into the detail row's field, the check,
// the state's total and both totals of the employee's state row.
struct WrittenEmployeeCharge {
    // The members refer straight to fields of the current records, so those records must stay on
    // the same rows until recordWrittenCharge has returned.
    Decimal& detailField;
    Decimal& checkField;
    double& stateTotal;
    double& employeeStateTotal;
    double& employeeStateTotal2;
};

// Adds to the fields and does not replace them, so charges from several lines pile up in the check
// and state totals. Nothing is written to a table here: the caller updates the state and
// employee-state rows, and writeDetailRow inserts the detail row.
void recordWrittenCharge(PayrollRun& payroll, const Decimal& amount, const WrittenEmployeeCharge& charge)
{
    // WorkDecimal holds the amount only while the totals are raised, and is back at zero on
    // return.
    payroll.WorkDecimal = amount;
    charge.detailField = Decimal(charge.detailField) + amount;
    charge.checkField = Decimal(charge.checkField) + amount;
    addToReal(charge.stateTotal, amount);
    addToReal(charge.employeeStateTotal, amount);
    addToReal(charge.employeeStateTotal2, amount);
    payroll.WorkDecimal = Decimal(0);
}

} // namespace

// Returns zero when the lines are done, when there are none and when the user cancels. A value
// other than zero comes from a line that stopped the posting.
std::uint8_t HandCheckPosting::payLines()
{
    data::Table<data::PRTIMDET>& lines = session_.access<data::PRTIMDET>();
    lines.clear();
    lines.rec().TimesheetID = static_cast<std::int32_t>(session_.rec<data::PRTIMHD>().TimesheetID);
    // Positions on the lines whose first key part, the timesheet number, matches. A hand check
    // without lines is no error.
    if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
        return 0;
    while (lines.tryNext() == 0) {
        // Asked between lines only, so a line that has begun is not broken off by this test. Lines
        // already posted stay posted, and the return value is the same as at the normal end.
        if (cancelRequested())
            break;
        if (lines.rec().RecordType != AmountPayLine)
            continue;
        if (const std::uint8_t stop = payLine())
            return stop;
    }
    return 0;
}

// Posts one line from start to end. Most table errors are logged and the line carries on; only
// fringes and afterDetailRow can stop it. The order matters: the gross must be final after fringes
// before any share is taken, and CheckGrossLeft is lowered only in federalUnemployment, after its
// last use as a divisor.
std::uint8_t HandCheckPosting::payLine()
{
    // Every field of the detail row that the line does not fill holds zero or blank.
    session_.access<data::PRDETAIL>().clear();
    payroll_.resetLine();
    LineDistributionFigures& work = payroll_.distribution;
    // contributionShares leaves a share untouched when it does not apply, so without these zeros
    // the line would post the amounts of the line before it.
    work.LineSocialSecurity = Decimal(0);
    work.LineMedicare = Decimal(0);
    work.LineEmployerMedicare = Decimal(0);
    work.LineTierII = Decimal(0);
    work.AccrualsPending = 0;
    findTaxStateRows();
    grossRatesAndHours();
    if (const std::uint8_t stop = fringes())
        return stop;
    wageBases();
    // Both steps add to the employee's row of the tax state, so they need the row that
    // findTaxStateRows made current. Without it the line still gets its locality, federal and
    // journal steps.
    if (taxable() && hasTaxState_) {
        stateWithholdingShare();
        chargesInTaxState();
    }
    // Runs before the employee row is written, because it raises the local wages held in that row.
    localityShares();
    // Saves the hours, local wages and state unemployment wages gathered so far. The steps for
    // other states write the row again themselves where they need to.
    if (const int code = session_.access<data::PREMP>().tryUpdate())
        logError(payroll_.run, "PREmp Write Error" + std::to_string(code) + ", HandCheck15", "HandCheck15");
    if (taxable())
        chargesInOtherStates();
    // Cuts the unemployment wages that wageBases set down to the year's limit, which must happen
    // before federalUnemployment applies its rate.
    unemploymentWages();
    contributionShares();
    federalUnemployment();
    journalAndCost();
    writeJournalLines();
    writeDetailRow();
    return afterDetailRow();
}

// Steps 2 and 3: the employee's rows of the line's tax state and locality, made when missing.
void HandCheckPosting::findTaxStateRows()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    const std::string state = line.State.str();
    // The mark outlives the line, so it is cleared first; otherwise a line without a state would
    // pass for one whose row was found.
    hasTaxState_ = false;
    // A missing state is logged, and the line goes on without state withholding and without
    // charges in a tax state.
    if (line.State.empty()) {
        logError(payroll_.run, "A Tax State was not specified in this HandCheck06 Detail: " +
                                   std::to_string(line.TimesheetID) + " " + state);
    } else if (FindOrMakeEmployeeState(payroll_, state, {"HandCheck74.1", "HandCheck74.2"})) {
        // The employee's row of this state is now the current one, and steps 7 and 8 add to it
        // without looking it up again.
        hasTaxState_ = true;
    } else {
        logError(payroll_.run, "PREmpS Read Error" + std::to_string(session_.errorCode()) + ", HandCheck05 Emp#" +
                                   employeeText() + " Missing:" + state,
                 "HandCheck05");
    }
    // The row is looked up, or made, only for a taxable line that names a locality. localityShares
    // later relies on it still being the current row.
    if (!line.Locality.empty() && line.NonTaxable == 0 &&
        !FindOrMakeEmployeeLocality(payroll_, line.Locality.str(), {"HandCheck74.3", "HandCheck74.4"})) {
        logError(payroll_.run, "PREmpL Read Error" + std::to_string(session_.errorCode()) + ", HandCheck07 Emp#" +
                                   employeeText() + " Missing:" + line.Locality.str(),
                 "HandCheck07");
    }
}

// Step 4.
void HandCheckPosting::grossRatesAndHours()
{
    data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    PayrollLineFigures& figures = payroll_.line;
    const bool pieceWork = session_.rec<data::PRTIMHD>().PieceWork == 1;
    const Decimal regular = line.RegHours;
    const Decimal overtime = line.OvtHours;
    const Decimal premium = line.PremiumHours;
    // The starting gross is the amount on the line. fringes adds the fringe to it afterwards, so
    // the rates worked out here do not include the fringe.
    figures.LineGross = line.Amount;
    figures.LineLiability = Decimal(0);
    detail.REGRATE = line.RegRate;
    detail.OVTRATE = line.OvtRate;
    detail.PREMIUMRATE = line.PremiumRate;
    const bool hasHours = !regular.isZero() || !overtime.isZero() || !premium.isZero();
    // With hours given, the rates are worked back from the amount: 1100 for 40 regular and 10
    // overtime hours is 1100 / (40 + 15) = 20, with 30 for overtime and 40 for premium. Piece
    // work, and a line without hours, keep the rates entered on the line.
    if (hasHours && !pieceWork) {
        const Decimal weighted = regular + overtime * Decimal::fromScaled(15, 1) + premium * 2;
        detail.REGRATE = (figures.LineGross / weighted).toDouble();
        detail.OVTRATE = detail.REGRATE * 1.5;
        detail.PREMIUMRATE = detail.REGRATE * 2.0;
        // The line gets the new rates too, because the pay amounts below are computed from the
        // line. In the example they come to 800 and 300, which is the gross again.
        line.RegRate = detail.REGRATE;
        line.OvtRate = detail.OVTRATE;
        line.PremiumRate = detail.PREMIUMRATE;
    }
    // The hours count for the employee's check on every line posted, including nontaxable lines
    // and piece work.
    addToReal(employee.CheckRegHours, regular);
    addToReal(employee.CheckOvtHours, overtime);
    addToReal(employee.CheckPremiumHours, premium);
    const Decimal regularRate = exactReal(line.RegRate);
    figures.LineRegularPay = toCents(regular * regularRate);
    figures.LineOvertimePay = toCents(overtime * exactReal(line.OvtRate));
    figures.LinePremiumPay = toCents(premium * exactReal(line.PremiumRate));
    // Piece work reports no hours, so charges based on hours find nothing to multiply.
    figures.LineHours = pieceWork ? Decimal(0) : regular + overtime + premium;
    // Straight-time hours turn overtime and premium into hours at the regular rate: 40 hours at 20
    // and 10 at 30 make 40 + 10 * 30 / 20 = 55. Without a regular rate there is nothing to divide
    // by, and the plain hours are used.
    if (pieceWork)
        figures.LineStraightTimeHours = Decimal(0);
    else if (regularRate.isZero())
        figures.LineStraightTimeHours = figures.LineHours;
    else
        figures.LineStraightTimeHours = regular + overtime * exactReal(line.OvtRate) / regularRate +
                                        premium * exactReal(line.PremiumRate) / regularRate;
}

// Step 5.
std::uint8_t HandCheckPosting::fringes()
{
    data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    PayrollLineFigures& figures = payroll_.line;
    // A nontaxable line gets no fringes. Its fringe table, compensation and unemployment fields
    // are blanked on the record, so later steps that read the line find nothing to charge by.
    if (!taxable()) {
        line.FRTable = 0;
        line.WCID = "";
        line.WCState = "";
        line.UnempState = "";
        line.WCEmplrRate = 0;
        line.WCEmpleRate = 0;
        return 0;
    }
    // Counts the gross before the fringe is added to it. The order of this line and the addition
    // below therefore matters.
    addTo(payroll_.CheckGrossPass2, figures.LineGross);
    if (const std::uint8_t stop = PRFringe(payroll_))
        return stop;
    // From here on the gross includes the fringe, and the wage bases, withholding shares and
    // contribution shares are all taken from this larger figure.
    figures.LineGross += Decimal(figures.LineFringe);
    const bool pieceWork = session_.rec<data::PRTIMHD>().PieceWork == 1;
    // A line without hours would divide by zero, so its hourly fringe is zero, as it is for piece
    // work.
    figures.LineFringePerHour = figures.LineHours.isZero() || pieceWork
                                    ? Decimal(0)
                                    : Decimal(figures.LineFringeForRate) / figures.LineHours;
    return 0;
}

// Step 6: the line's part of the check's wage bases, by its gross.
void HandCheckPosting::wageBases()
{
    PayrollLineFigures& figures = payroll_.line;
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    const data::PREMP::Record& employee = session_.rec<data::PREMP>();
    const Decimal g = figures.LineGross;
    // A nontaxable line adds to the check's nontaxable pay only. Its wage bases are left as
    // resetLine set them, and it does not enter GROSSPAY.
    if (!taxable()) {
        check.NONTAXPAY = Decimal(check.NONTAXPAY) + g;
        return;
    }
    // The exempt amounts belong to the whole check, so each line carries its part by gross. A line
    // of 400 in a check of 1000 with 50 exempt has 20 exempt and a base of 380. CheckGross must
    // not be zero.
    const Decimal share = g / exactReal(employee.CheckGross);
    const Decimal wcBase = g - Decimal(employee.CheckWCExempt) * share;
    figures.LineWCBase = toCents(wcBase + Decimal(payroll_.WCBaseCarry));
    payroll_.WCBaseCarry = handCheckCarry(wcBase, figures.LineWCBase);
    const Decimal wcAddOn = Decimal(payroll_.CheckWCGrossAdd) * share;
    figures.LineWCAddOn = toCents(wcAddOn + Decimal(payroll_.WCAddOnCarry));
    payroll_.WCAddOnCarry = handCheckCarry(wcAddOn, figures.LineWCAddOn);
    // Not yet limited: unemploymentWages applies the yearly wage limit later. The state base on
    // the next line is a separate figure with its own exempt amount.
    figures.LineUnempWages = toCents(g - Decimal(employee.CheckFUTAExempt) * share);
    figures.LineUnempBase = toCents(g - Decimal(employee.CheckSUTAExempt) * share);
    figures.LineLiabBase = toCents(g - Decimal(employee.CheckLiabExempt) * share);
    const Decimal liabAddOn = Decimal(payroll_.CheckLiabGrossAdd) * share;
    // The carry of the line before is added ahead of the rounding. It is kept in the figures of
    // the hand check, so it starts afresh with every check.
    figures.LineLiabAddOn = toCents(liabAddOn + Decimal(figures_.LiabAddOnCarry));
    figures_.LiabAddOnCarry = handCheckCarry(liabAddOn, figures.LineLiabAddOn);
    check.GROSSPAY = Decimal(check.GROSSPAY) + g;
}

// Step 7: the line's share of the written state and disability withholding. They are spread
// over the lines of states that withhold income tax, or over all lines when none does; the line
// that completes the base takes what is left, so that the shares add up to the written amounts.
void HandCheckPosting::stateWithholdingShare()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    const data::PRTIMHD::Record& handCheck = session_.rec<data::PRTIMHD>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PREMPS::Record& employeeState = session_.rec<data::PREMPS>();
    const Decimal gross = payroll_.line.LineGross;
    // The employee's wages in the state grow even when the state withholds no income tax.
    addToReal(employeeState.CheckGross, gross);
    data::Table<data::PRSTATE>& states = session_.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = line.State;
    if (const int code = states.tryFetch(data::PRSTATE::KeyStateID)) {
        logError(payroll_.run, "PRState Read Error" + std::to_string(code) + ", HandCheck11", "HandCheck11");
        // After a failed read the state record is blank apart from its ID, so the state counts as
        // one that does not withhold.
        states.clear();
        states.rec().StateID = line.State;
    }
    data::PRSTATE::Record& state = states.rec();
    const bool withholds = state.WithholdsTax == 1;
    const Decimal total = handCheck.AmountPayTotal;
    const Decimal noStateTax = payroll_.AmountPayNoStateTax;
    Decimal stateShare;
    Decimal disabilityShare;
    if (withholds || noStateTax == total) {
        // With 1000 in total and 200 of it in states without income tax, a line in a withholding
        // state shares over 800 and a line in the other states gets nothing. If all 1000 is in
        // such states, the lines share over the full 1000.
        const Decimal base = withholds ? total - noStateTax : total;
        const Decimal stateWritten = handCheck.StateWH;
        const Decimal disabilityWritten = handCheck.SDIWH;
        // The line that brings the assigned wages up to the base takes the rest. With 100.00
        // written over three lines of 300, the first two take 33.33 each and the last 33.34.
        if (base == Decimal(payroll_.StateWagesAssigned) + gross) {
            stateShare = stateWritten - Decimal(figures_.StateWHAssigned);
            disabilityShare = disabilityWritten - Decimal(figures_.SDIWHAssigned);
        } else {
            // The base can be zero when lines cancel out, and there is then nothing to divide by.
            // With lines of -500 and 500, the first takes the whole written amount and the second,
            // which completes the base, takes what is left, 0. In the reverse order the first
            // takes nothing and the second takes it all.
            if (!toCents(base).isZero()) {
                stateShare = toCents(stateWritten * gross / base);
                disabilityShare = toCents(disabilityWritten * gross / base);
            } else if (gross.sign() <= 0) {
                stateShare = stateWritten;
                disabilityShare = disabilityWritten;
            }
            // Recorded after the test above, which expects the totals of the earlier lines only.
            addTo(figures_.StateWHAssigned, stateShare);
            addTo(figures_.SDIWHAssigned, disabilityShare);
            addTo(payroll_.StateWagesAssigned, gross);
        }
    }
    detail.StateWith = stateShare.toDouble();
    detail.SDIWith = disabilityShare;
    // These totals change in memory only. chargesInTaxState, which follows directly, writes both
    // rows, so nothing may move either table to another row in between.
    employeeState.SDIWithTotal = Decimal(employeeState.SDIWithTotal) + disabilityShare;
    state.SDIWithTotal = Decimal(state.SDIWithTotal) + disabilityShare;
    addToReal(state.StateWithTotal, stateShare);
}

// Step 8: the workers' compensation, unemployment and liability whose state is the tax state:
// the employer's charges computed, the employee's parts as written on the line (the written
// unemployment recorded whatever the year's wages); then the state and employee-state rows are
// written.
void HandCheckPosting::chargesInTaxState()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    data::PRSTATE::Record& state = session_.rec<data::PRSTATE>();
    data::PREMPS::Record& employeeState = session_.rec<data::PREMPS>();
    const std::string taxState = line.State.str();
    // Compensation in any other state is left to chargesInOtherStates, so each charge is handled
    // by one of the two methods and not by both.
    if (line.WCState == line.State) {
        chargeWithYearRow(taxState, {"HandCheck65.1", "HandCheck65.2"}, "HandCheck66",
                          &HandCheckPosting::employerWorkersCompensation);
        // The employee's part is taken as entered on the line and is not computed from a rate,
        // because the amounts of a hand check have already been paid out.
        recordWrittenCharge(payroll_, line.WCEmpleAmount,
                            {detail.WCEmple, check.WCWithheld, state.WCEmpleTotal, employeeState.WCEmpleAmount,
                             employeeState.WCEmpleAmount2});
    }
    data::Table<data::PRPRIORS>& years = session_.access<data::PRPRIORS>();
    // The employee's unemployment wages for the year are fetched for this state before
    // employerUnemployment runs. If there is no row for the year, the figure on the employee
    // record stays as it was.
    years.clear();
    years.rec().EmployeeID = static_cast<std::int32_t>(employeeId_);
    years.rec().STATEID = line.State;
    years.rec().EarningsYear = payroll_.PayrollYear;
    if (years.tryFetch(data::PRPRIORS::KeyEmployeeStateYear) == 0)
        employee().UnempWagesYTD = years.rec().YTDUNEMPLOYMENTWAGESUSER;
    if (line.UnempState == line.State) {
        employerUnemployment();
        recordWrittenCharge(payroll_, line.SUTAEmpleAmount,
                            {detail.StateUnempWith, check.SUTAWithheld, state.SUTAEmpleTotal,
                             employeeState.SUTAEmpleAmount, employeeState.SUTAEmpleAmount2});
    }
    // The employer's liability is charged through the year row of the state, as compensation is,
    // and then the employee's written part is recorded.
    if (line.LBState == line.State) {
        chargeWithYearRow(taxState, {"HandCheck69.1", "HandCheck69.2"}, "HandCheck70",
                          &HandCheckPosting::employerLiability);
        recordWrittenCharge(payroll_, line.LiabEmpleAmount,
                            {detail.LBEmple, check.LiabWithheld, state.LiabEmpleTotal, employeeState.LiabEmpleAmount,
                             employeeState.LiabEmpleAmount2});
    }
    // Both rows are written even when none of the three charges belongs to the tax state, because
    // stateWithholdingShare has already changed their totals.
    if (const int code = session_.access<data::PRSTATE>().tryUpdate())
        logError(payroll_.run, "PRState Write Error" + std::to_string(code) + ", HandCheck45", "HandCheck45");
    if (const int code = session_.access<data::PREMPS>().tryUpdate())
        logError(payroll_.run, "PREmpS Write Error" + std::to_string(code) + ", HandCheck46", "HandCheck46");
}

// Step 9: the first locality's share of the written local withholding (the line that completes
// the locality gross takes what is left); the second locality takes wages only.
void HandCheckPosting::localityShares()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    // Nontaxable pay adds to no local wages and takes no local withholding, in the first locality
    // or the second.
    if (!taxable())
        return;
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    const Decimal gross = payroll_.line.LineGross;
    const Decimal localTotal = payroll_.AmountPayLocalTotal;
    // A local total of zero leaves nothing to spread the withholding over and would be a zero
    // divisor, so the first locality is passed over.
    if (!line.Locality.empty() && !localTotal.isZero()) {
        // Uses the row that findTaxStateRows left current. The second locality must wait until
        // this row is written, because looking it up moves the table to another row.
        data::Table<data::PREMPL>& localities = session_.access<data::PREMPL>();
        addToReal(localities.rec().CheckGross, gross);
        employee.CheckLocalWages = Decimal(employee.CheckLocalWages) + gross;
        const Decimal written = session_.rec<data::PRTIMHD>().LocalWH;
        // The line counts itself before the test below, unlike the state share, which adds the
        // line afterwards. The count uses amounts without their sign, while the share itself
        // follows the sign of the gross.
        addTo(figures_.LocalWagesAssigned, gross.abs());
        Decimal share;
        // With 10.00 written over a local total of 900 in three lines of 300, the first two lines
        // take 3.33 each, and the last takes 3.34 as the rest.
        if (Decimal(figures_.LocalWagesAssigned) == localTotal) {
            share = written - Decimal(figures_.LocalWHAssigned);
        } else {
            share = toCents(written * gross / localTotal);
            addTo(figures_.LocalWHAssigned, share);
        }
        detail.LocWith = share.toDouble();
        if (const int code = localities.tryUpdate())
            logError(payroll_.run, "PREmpL Write Error" + std::to_string(code) + ", HandCheck12", "HandCheck12");
        data::Table<data::PRLOCAL>& locals = session_.access<data::PRLOCAL>();
        locals.clear();
        locals.rec().LocalID = line.Locality;
        // If the locality's own row cannot be read, only its running total goes without the share;
        // the detail row and the employee's row have theirs already.
        if (const int code = locals.tryFetch(data::PRLOCAL::KeyLocalID)) {
            logError(payroll_.run, "PRLocal Read Error" + std::to_string(code) + ", HandCheck47", "HandCheck47");
        } else {
            locals.rec().WithheldTotal = Decimal(locals.rec().WithheldTotal) + share;
            if (const int write = locals.tryUpdate())
                logError(payroll_.run, "PRLocal Write Error" + std::to_string(write) + ", HandCheck48", "HandCheck48");
        }
    }
    if (line.Locality2.empty())
        return;
    // The employee's row of the second locality becomes the current one, in place of the first.
    if (!FindOrMakeEmployeeLocality(payroll_, line.Locality2.str(), {"HandCheck74.5", "HandCheck74.6"})) {
        logError(payroll_.run, "PREmpL Read Error" + std::to_string(session_.errorCode()) + ", HandCheck13 Emp#" +
                                   employeeText() + " Missing:" + line.Locality2.str(),
                 "HandCheck13");
        // Without the row there is nowhere to add the wages, so the employee's local wages are not
        // raised either.
        return;
    }
    data::Table<data::PREMPL>& localities = session_.access<data::PREMPL>();
    addToReal(localities.rec().CheckGross, gross);
    // CheckLocalWages is a sum over localities: a line of 500 that counts in both adds 1000. The
    // caller writes the employee row right after this method.
    employee.CheckLocalWages = Decimal(employee.CheckLocalWages) + gross;
    if (const int code = localities.tryUpdate())
        logError(payroll_.run, "PREmpL Write Error" + std::to_string(code) + ", HandCheck14", "HandCheck14");
}

// Step 11: the charges of the line's workers' compensation, unemployment and liability states
// other than its tax state, each on the employee's row of that state: the employer's charge
// where the state charges the line, the employee's part as written. The written employee
// unemployment is recorded whatever the state's year holds.
void HandCheckPosting::chargesInOtherStates()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    const PayrollLineFigures& figures = payroll_.line;
    struct OtherState {
        // The state and the written amount refer to the timesheet line itself, so that record must
        // stay on the same line while the loop runs.
        const String<2>& state;
        const Decimal& written;
        // Tells whether the employer's side is to be charged. When it is false, the employee's
        // written part can still be recorded.
        bool employerCharged;
        MakeRowTags employeeRowTags;
        const char* mismatchTag;
        const char* mismatchText;
        const char* stateReadTag;
    };
    // The order of the entries is fixed, because the loop picks the charge by position: 0 for
    // compensation, 1 for unemployment, 2 for liability. Compensation is marked as charged without
    // a test, while the other two need a rate and a base that are not zero.
    const OtherState others[] = {
        {line.WCState, line.WCEmpleAmount, true, {"HandCheck74.7", "HandCheck74.8"}, "HandCheck16", " WC State: ",
         "HandCheck17"},
        {line.UnempState, line.SUTAEmpleAmount,
         !figures.LineUnempBase.isZero() && line.UnempEmplrRate != 0.0, {"HandCheck18.1", "HandCheck18.2"},
         "HandCheck18", " Unemp State: ", "HandCheck19"},
        {line.LBState, line.LiabEmpleAmount, line.LBEmplrRate != 0.0 && !figures.LineLiabBase.isZero(),
         {"HandCheck20.1", "HandCheck20.2"}, "HandCheck20", " Liab State: ", "HandCheck21"},
    };
    for (std::size_t kind = 0; kind < std::size(others); ++kind) {
        const OtherState& other = others[kind];
        // A charge in the tax state belongs to chargesInTaxState; taking it here as well would
        // count it twice.
        if (other.state.empty() || other.state == line.State)
            continue;
        // With neither an employer charge nor a written amount, the loop moves on before the
        // lookup, so no empty employee row is made for the state.
        if (!other.employerCharged && Decimal(other.written).isZero())
            continue;
        const std::string state = other.state.str();
        // This moves the employee-state table away from the tax state's row, which is why
        // chargesInTaxState has to write that row first.
        if (!FindOrMakeEmployeeState(payroll_, state, other.employeeRowTags)) {
            logError(payroll_.run, "PREmpS Write Error" + std::to_string(session_.errorCode()) + ", " +
                                       other.mismatchTag + " Emp#" + employeeText() + other.mismatchText + state,
                     other.mismatchTag);
            // Only this charge is given up; the remaining kinds are still tried.
            continue;
        }
        data::Table<data::PRSTATE>& states = session_.access<data::PRSTATE>();
        // The state is read again for each kind. If compensation and unemployment fall in the same
        // other state, the second pass starts from the totals that the first one wrote.
        states.clear();
        states.rec().StateID = other.state;
        const bool stateRead = states.tryFetch(data::PRSTATE::KeyStateID) == 0;
        if (!stateRead) {
            logError(payroll_.run,
                     "PRState Read Error" + std::to_string(session_.errorCode()) + ", " + other.stateReadTag,
                     other.stateReadTag);
            // The charge goes ahead without the state's row, with the ID put back for the steps
            // that look at it. The row is not written at the end of the pass.
            states.rec().StateID = other.state;
        }
        data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
        data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
        data::PRSTATE::Record& row = states.rec();
        data::PREMPS::Record& employeeState = session_.rec<data::PREMPS>();
        const char* stateWriteTag = "HandCheck50";
        const char* employeeStateWriteTag = "HandCheck49";
        // Stays null for compensation, which therefore does not write the employee row; the other
        // two kinds name a tag and do.
        const char* employeeWriteTag = nullptr;
        if (kind == 0) {
            chargeWithYearRow(state, {"HandCheck67.1", "HandCheck67.2"}, "HandCheck68",
                              &HandCheckPosting::employerWorkersCompensation);
            recordWrittenCharge(payroll_, other.written,
                                {detail.WCEmple, check.WCWithheld, row.WCEmpleTotal, employeeState.WCEmpleAmount,
                                 employeeState.WCEmpleAmount2});
        } else if (kind == 1) {
            // The employer's part depends on the rate and the base, but the written part below is
            // recorded in either case.
            if (other.employerCharged)
                employerUnemployment();
            recordWrittenCharge(payroll_, other.written,
                                {detail.StateUnempWith, check.SUTAWithheld, row.SUTAEmpleTotal,
                                 employeeState.SUTAEmpleAmount, employeeState.SUTAEmpleAmount2});
            stateWriteTag = "HandCheck51";
            employeeStateWriteTag = "HandCheck52";
            employeeWriteTag = "HandCheck53";
        } else {
            if (other.employerCharged)
                chargeWithYearRow(state, {"HandCheck71.1", "HandCheck71.2"}, "HandCheck72",
                                  &HandCheckPosting::employerLiability);
            recordWrittenCharge(payroll_, other.written,
                                {detail.LBEmple, check.LiabWithheld, row.LiabEmpleTotal, employeeState.LiabEmpleAmount,
                                 employeeState.LiabEmpleAmount2});
            stateWriteTag = "HandCheck54";
            employeeStateWriteTag = "HandCheck55";
            employeeWriteTag = "HandCheck56";
        }
        // Only a row that was really read is updated. The employee's own state row is written
        // regardless, since it was found or made above.
        if (stateRead) {
            if (const int code = states.tryUpdate())
                logError(payroll_.run, "PRState Write Error" + std::to_string(code) + ", " + stateWriteTag,
                         stateWriteTag);
        }
        if (const int code = session_.access<data::PREMPS>().tryUpdate())
            logError(payroll_.run, "PREmpS Write Error" + std::to_string(code) + ", " + employeeStateWriteTag,
                     employeeStateWriteTag);
        // payLine wrote the employee row before this step, so changes made to it during an
        // unemployment or liability charge need a write of their own.
        if (employeeWriteTag != nullptr) {
            if (const int code = session_.access<data::PREMP>().tryUpdate())
                logError(payroll_.run, "PREmp Write Error" + std::to_string(code) + ", " + employeeWriteTag,
                         employeeWriteTag);
        }
    }
}

} // namespace corlane::cormisc::payroll
