// PRdetail2, middle steps: the line's federal unemployment, the check's cost totals, the line's
// employer cost less what accruals carry, and the amount of its journal line.

#include "cormisc/posting/payroll/TimesheetLineDistribution.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/CompanyCountry.h"
#include "cormisc/posting/payroll/PayrollAccruals.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The rates come from the table buffers, so PRTAXYR and PRSTATE must still hold the line's year
// and state here. The caller zeroes the tax itself.
void rateWarning(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    logWarning(pay.run, "Federal Unemp Rate of (" + Decimal(session.rec<data::PRTAXYR>().FUTARate).toString() +
                            ") must be greater than the state Unemp Credit rate of (" +
                            Decimal(session.rec<data::PRSTATE>().FUTAcredit).toString() + "), State is " +
                            line.UnempState.padded() + " Employee is " + std::to_string(line.EmployeeID));
}

} // namespace

// The year's tax constants in the PRTAXYR buffer, read when it holds another year.
void TimesheetLineDistribution::readTaxYear()
{
    data::Table<data::PRTAXYR>& years = session_.access<data::PRTAXYR>();
    if (years.rec().Year == pay_.PayrollYear)
        return;
    years.clear();
    years.rec().Year = pay_.PayrollYear;
    if (years.tryFetch(data::PRTAXYR::KeyYear) != 0) {
        // A failed read leaves an emptied row that still carries the year. The test above then
        // passes for the next line, so the failed read is not repeated line after line.
        years.clear();
        years.rec().Year = pay_.PayrollYear;
    }
}

// Step 8.
void TimesheetLineDistribution::federalUnemployment()
{
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    const data::PRTAXYR::Record& year = session_.rec<data::PRTAXYR>();

    const data::PRSTATE::Record& state = session_.rec<data::PRSTATE>();
    // Both errors are only logged and the tax is still worked out. A zero credit is accepted for
    // railroad companies and outside the United States.
    if (const int code = pay_.UnemploymentState.read(session_, timesheetLine.UnempState)) {
        logError(pay_.run,
                 "PRState Read Error" + std::to_string(code) + ", PRTD:UnempState=" + timesheetLine.UnempState.str() +
                     " PRS:FUTAcredit=" + Decimal(state.FUTAcredit).toString() + " PRdetail2.16",
                 "PRdetail2.16");
    } else if (Decimal(state.FUTAcredit).isZero() && setup.Country == CompanyCountry::UnitedStates && setup.RailroadRetirement != 1) {
        logError(pay_.run,
                 state.StateID.str() + ", " + state.STATENAME.str() +
                     " has zero FUTA credit - PRS:FUTAcredit=" + Decimal(state.FUTAcredit).toString() + " PRdetail2.19",
                 "PRdetail2.19");
    }
    // Rates are percentages. A rate of 6.0 less a credit of 5.4 nets to 0.6, and on a wage limit
    // of 7000 the year's maximum is 0.6 x 7000 / 100 = 42.00.
    const Decimal netRate = Decimal(year.FUTARate) - Decimal(state.FUTAcredit);
    const Decimal maximum = hundredthOf(netRate * Decimal(year.FUTAWageLimit)).round(Cent);
    lineFUTA(netRate, maximum);

    // lineFUTA has already put the new FUTAYTD in this buffer, so the hold below must stay last to
    // cover that figure and the exempt wages together.
    data::PRPRIOR::Record& prior = session_.rec<data::PRPRIOR>();
    prior.UnempExempt = Decimal(prior.UnempExempt) + work_.LineFUTAExempt;
    prior.UnempExemptUser = Decimal(prior.UnempExemptUser) + work_.LineFUTAExempt;
    // Written once the check's lines are done; the next line's GrabPRPrior finds it as written.
    pay_.StoredPrior.hold(pay_, "PRdetail2.14");
}

// Step 8, the line's federal unemployment at the net rate, within the year's maximum.
void TimesheetLineDistribution::lineFUTA(const Decimal& netRate, const Decimal& maximum)
{
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    data::PRPRIOR::Record& prior = session_.rec<data::PRPRIOR>();
    const Decimal wages = line_.LineUnempWages;
    const Decimal yearToDate = prior.FUTAYTD;
    const Decimal tax = hundredthOf(netRate * wages).round(Cent);
    // A railroad line leaves before the maximum is applied and before FUTAYTD is raised.
    if (setup.RailroadRetirement == 1) {
        line_.LineFUTA = setup.Country == CompanyCountry::Canada ? Decimal() : tax;
        // A negative tax becomes zero. The warning is kept for positive wages, where the net rate
        // must be the cause; negative wages give a negative tax at an ordinary rate.
        if (line_.LineFUTA.isNegative()) {
            if (wages.sign() > 0)
                rateWarning(pay_);
            line_.LineFUTA = Decimal();
        }
        return;
    }
    if (wages.isNegative()) {
        // Negative wages give tax back: -500.00 at 0.6 is -3.00. A year to date above the maximum
        // gives back more: with 50.00 against 42.00, the remaining 47.00 would still be too much,
        // so the line becomes -8.00.
        line_.LineFUTA = tax;
        if (maximum < line_.LineFUTA + yearToDate)
            line_.LineFUTA = maximum - yearToDate;
    } else if (yearToDate < maximum && wages.sign() > 0) {
        line_.LineFUTA = tax;
        // A credit equal to or above the rate ends here, and so do wages too small to make a cent:
        // 0.50 at 0.6 rounds to 0.00.
        if (line_.LineFUTA.sign() <= 0) {
            line_.LineFUTA = Decimal();
            rateWarning(pay_);
        } else if (maximum < line_.LineFUTA + yearToDate) {
            // Just the room left is charged: with 40.00 to date, a maximum of 42.00 and a tax of
            // 6.00, the line takes 2.00.
            line_.LineFUTA = maximum - yearToDate;
        }
    }
    // Zero wages, or positive wages once the maximum is reached, pass both branches without
    // setting LineFUTA, so it must come in as zero for such a line to add nothing.
    prior.FUTAYTD = yearToDate + line_.LineFUTA;
}

// Step 9.
void TimesheetLineDistribution::checkCostTotals()
{
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    addTo(pay_.RunFUTA, line_.LineFUTA);
    check.FUTA = Decimal(check.FUTA) + line_.LineFUTA;
    check.UnionAccrual = Decimal(check.UnionAccrual) + line_.LineUnion;
    check.WorkComp = Decimal(check.WorkComp) + line_.LineWorkComp + line_.LineAddWorkComp;
    check.Liability = Decimal(check.Liability) + line_.LineLiability;
    // A social security adjustment line carries the employer's and employee's adjustment.
    if (Decimal(timesheetLine.Amount).isZero() && !Decimal(timesheetLine.SSAdjEmployer).isZero()) {
        check.SSEmployer = Decimal(check.SSEmployer) + Decimal(timesheetLine.SSAdjEmployer);
        check.SSWITHHELD = Decimal(check.SSWITHHELD) + Decimal(timesheetLine.SSAdjEmployee);
        check.NETPAY = Decimal(check.NETPAY) - Decimal(timesheetLine.SSAdjEmployee);
        // employerCost reads this figure, so this step must run before it for the adjustment to
        // count in the employer's cost.
        work_.LineSocialSecurity = timesheetLine.SSAdjEmployer;
    }
}

// Steps 10 to 12.
void TimesheetLineDistribution::employerCost()
{
    pay_.WorkAmount = line_.LineWorkComp + line_.LineAddWorkComp + line_.LineFUTA + line_.LineSUTA +
                      line_.LineLiability + (socialSecurityLeftOut() ? Decimal() : work_.LineSocialSecurity) +
                      work_.LineTierII + work_.LineEmployerMedicare + line_.LineUnion + line_.LineMatch -
                      line_.LineFringeOffset;

    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    detail.DetailType = timesheetLine.DetailType;
    detail.JobID = timesheetLine.JobID;
    detail.AccountNumber = timesheetLine.GLAccount;
    detail.OVTHOURS = Decimal(timesheetLine.OvtHours);
    detail.PREMIUMHOURS = Decimal(timesheetLine.PremiumHours);
    detail.REGRATE = timesheetLine.RegRate;
    detail.OVTRATE = timesheetLine.OvtRate;
    detail.PREMIUMRATE = timesheetLine.PremiumRate;
    PRDetailWageBase(pay_);

    // Gross and employer cost are rounded once as a sum, so 1000.004 and 90.004 post 1090.01,
    // where rounding each first would give 1090.00.
    work_.GLAmount = (line_.LineGross + pay_.WorkAmount).round(Cent);
    work_.GLLineMerged = 0;
}

// Step 13: a nontaxable other-pay or deduction line posts its amount alone.
void TimesheetLineDistribution::untaxedLine(const Decimal& amount)
{
    work_.GLAmount = amount;
    work_.GLLineMerged = 0;
    session_.rec<data::PRDETAIL>().AMOUNT = amount;
    // The charges are emptied so that a later step reading them finds no employer cost on a line
    // that posts its amount alone.
    line_.LineWorkComp = Decimal();
    line_.LineAddWorkComp = Decimal();
    line_.LineFUTA = Decimal();
    line_.LineSUTA = Decimal();
    line_.LineLiability = Decimal();
    line_.LineUnion = Decimal();
    line_.LineMatch = Decimal();
    line_.LineFringeOffset = Decimal();
}

} // namespace corlane::cormisc::payroll
