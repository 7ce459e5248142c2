/*
 * Works out what the employer owes on one hand check for social security, Medicare and, for
 * railroads, Tier II. HandCheckEmployerShares copies the record buffers and run figures into a
 * plain input structure, handCheckEmployerAmounts calculates from that alone, and the results go
 * back into the PRTRANS buffer and the run's figures. Social security and Medicare are first
 * charged on wages under the yearly limits, then replaced by figures derived from the written
 * withholding when the check asks for it. The buffers and exemption totals must be complete
 * beforehand, and no table is written here.
 */
#include "cormisc/posting/payroll/HandCheckEmployerAmounts.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <algorithm>

namespace corlane::cormisc::payroll {

namespace {

// Rates are percentages, not fractions, and rounding comes once, after the division: 1,234.56 at
// 1.45 gives 17.90.
Decimal percentOfRounded(const Decimal& base, const Decimal& rate)
{
    return toCents(base * rate / 100);
}

// The part of the check under a yearly wage limit, given the wages of the year before it (Y):
// the rest of the limit when the check crosses it, else the check's wage less its exemption.
// Answers false when the year's wages have reached the limit already.
bool baseUnderLimit(const Decimal& limit, const Decimal& yearBefore, const Decimal& gross, const Decimal& exempt,
                    Decimal& base)
{
    // A limit of 0 means none. On false, base is left as it was, so callers must not use it then.
    if (!limit.isZero() && limit <= yearBefore)
        return false;
    // With a limit of 10,000, 9,500 earned before, a gross of 800 and 100 exempt, the check would
    // reach 10,200, so only 500 is charged. With 9,000 before, it reaches 9,700 and the full 700
    // is charged.
    base = !limit.isZero() && limit < yearBefore + gross - exempt ? limit - yearBefore : gross - exempt;
    return true;
}

// The employer's Medicare when it follows the written employee Medicare W. Under the additional
// Medicare threshold T it is W; above it W without its additional part; across it the regular
// rate on the check, moved by the regular-rate part of what W differs from the expected amount,
// never below 0 and, when less was withheld than expected, never above the amount at the regular
// rate.
void medicareFromWithheld(const HandCheckEmployerInputs& in, const Decimal& yearBefore, HandCheckEmployerAmounts& out)
{
    const Decimal& rate = in.medicareRate;
    const Decimal& added = in.addlMedicareRate;
    const Decimal& threshold = in.addlMedicareThreshold;
    const Decimal& withheld = in.medicareWithheld;
    const Decimal checkWages = in.checkGross - in.checkMCExempt;
    if (threshold >= yearBefore + checkWages) {
        out.insurancePremium = withheld;
        return;
    }
    if (threshold <= yearBefore) {
        // The withheld amount holds both rates, so the regular share is split off: 23.50 withheld
        // at 1.45 plus 0.90 leaves 14.50.
        out.insurancePremium = toCents(withheld * rate / (rate + added));
        return;
    }
    const Decimal computed = percentOfRounded(checkWages, rate);
    // With a threshold of 200,000, 199,000 before and check wages of 3,000, computed is 43.50 and
    // expected is 14.50 + 47.00 = 61.50.
    const Decimal expected = percentOfRounded(threshold - yearBefore, rate) +
                             percentOfRounded(yearBefore + checkWages - threshold, rate + added);
    // Only a check that crosses the threshold replaces the written Medicare with the expected
    // amount.
    out.insuranceWithheld = expected;
    out.insurancePremium = computed;
    if (expected < withheld) {
        // Continuing those figures, 63.85 withheld is 2.35 over, which adds 1.45 and gives 44.95.
        // An exact 61.50 takes neither branch and keeps 43.50.
        out.insurancePremium += toCents((withheld - expected) * rate / (rate + added));
    } else if (expected > withheld) {
        if (withheld <= computed) {
            out.insurancePremium = withheld;
        } else {
            // 59.15 withheld is 2.35 short, which takes off 1.45 and gives 42.05. An amount of
            // 43.50 or less is instead taken as it stands by the branch above.
            const Decimal reduced = computed - toCents((expected - withheld) * rate / (rate + added));
            out.insurancePremium = std::clamp(reduced, Decimal(0), computed);
        }
    }
}

void tier2Amounts(const HandCheckEmployerInputs& in, HandCheckEmployerAmounts& out)
{
    out.t2Withheld = in.t2Withheld;
    const Decimal wages = in.checkGross - (in.ssExemptRun + in.tier2WageLess);
    out.t2Wages = toCents(wages);
    out.t2YearWages = in.yearGross + in.runGross - in.runT2Exempt + in.ssExemptRun;
    const Decimal& limit = in.t2WageLimit2;
    if (!limit.isZero() && out.t2YearWages >= limit) {
        out.employerT2 = Decimal(0);
        return;
    }
    // This is the same as t2YearWages plus this check's wages exceeding the limit, since
    // ssExemptRun is added in one and taken off in the other. With a limit of 100,000, 99,000
    // before and wages of 1,500, only 1,000 is charged, though t2Wages still reports 1,500.
    const bool crosses =
        !limit.isZero() && in.yearGross + in.runGross + in.checkGross - (in.runT2Exempt + in.tier2WageLess) > limit;
    out.employerT2 = percentOfRounded(crosses ? limit - out.t2YearWages : wages, in.t2Rate);
}

} // namespace

HandCheckEmployerAmounts handCheckEmployerAmounts(const HandCheckEmployerInputs& in)
{
    HandCheckEmployerAmounts out;
    const Decimal& gross = in.checkGross;
    out.ssWages = toCents(gross - in.ssWageLess);
    const Decimal ssYear = in.yearGross + in.runGross - in.runSSExempt;
    Decimal base;
    if (baseUnderLimit(in.ssWageLimit, ssYear, gross, in.checkSSExempt, base))
        out.pensionContribution = percentOfRounded(base, in.ssRate);

    out.medicareWages = toCents(gross - in.mcWageLess);
    const Decimal medicareYear = in.yearGross + in.runGross - in.runMedicareExempt;
    // The variable is shared with social security above, but it is set anew whenever the answer is
    // true.
    if (baseUnderLimit(in.medicareWageLimit, medicareYear, gross, in.checkMCExempt, base))
        out.insurancePremium = percentOfRounded(base, in.medicareRate);
    // This must precede medicareFromWithheld, which may overwrite it.
    out.insuranceWithheld = in.medicareWithheld;
    out.addMedicareEntered = in.addMedicareWithheld;

    if (in.matchWithheld) {
        // Scales the written amount by the ratio of the two rates: 42.00 withheld at 4.2 becomes
        // 62.00 at 6.2. The yearly limit is not applied again.
        out.pensionContribution = toCents(in.ssRate * in.socSecWithheld / in.employeeSSRate);
        out.matchWithheld = true;
        medicareFromWithheld(in, medicareYear, out);
    }
    if (in.railroad)
        tier2Amounts(in, out);
    return out;
}

void HandCheckEmployerShares(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    // For an employee not subject, the check record and the run's figures keep whatever they held.
    if (employee.FICASubject != 1)
        return;
    const data::PRTIMHD::Record& handCheck = session.rec<data::PRTIMHD>();
    const data::PRTAXYR::Record& year = session.rec<data::PRTAXYR>();
    HandCheckEmployerInputs in;
    in.checkGross = exactReal(employee.CheckGross);
    in.ssWageLess = payroll.SSWageLess;
    in.mcWageLess = payroll.MCWageLess;
    in.tier2WageLess = payroll.Tier2WageLess;
    in.ssWageLimit = payroll.handCheck.SSWageLimit;
    in.yearGross = session.rec<data::PRPRIOR>().YTDFEDGROSSUSER;
    in.runGross = employee.RunGross;
    in.runSSExempt = employee.RunSSExempt;
    in.runMedicareExempt = employee.RunMedicareExempt;
    in.runT2Exempt = employee.RunT2Exempt;
    // Not the same field as RunSSExempt above: SSExemptRun is the one raised by this check's
    // exempt deductions.
    in.ssExemptRun = employee.SSExemptRun;
    in.checkSSExempt = employee.CheckSSExempt;
    in.checkMCExempt = employee.CheckMCExempt;
    in.ssRate = year.SSRate;
    in.employeeSSRate = payroll.EmployeeSSRate;
    in.medicareRate = year.MedicareRate;
    in.medicareWageLimit = year.MedicareWageLimit;
    in.addlMedicareRate = payroll.AddlMedicareRate;
    in.addlMedicareThreshold = payroll.AddlMedicareThreshold;
    in.t2WageLimit2 = year.T2WageLimit2;
    in.t2Rate = year.T2Rate;
    in.matchWithheld = handCheck.MatchWithheld == 1;
    in.railroad = session.rec<data::SYSTEMS>().RailroadRetirement == 1;
    in.socSecWithheld = handCheck.SocSecWH;
    in.medicareWithheld = handCheck.MedicareWH;
    in.addMedicareWithheld = handCheck.AddMedicareWH;
    in.t2Withheld = handCheck.T2WH;

    const HandCheckEmployerAmounts out = handCheckEmployerAmounts(in);
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    check.SSWages = out.ssWages;
    check.MedicareWages = out.medicareWages;
    check.MatchWithheld = out.matchWithheld ? 1 : 0;
    // The same two employer amounts go to both distribution and tax, so a change to one pair must
    // be made to the other.
    payroll.distribution.PensionContribution = out.pensionContribution;
    payroll.distribution.InsurancePremium = out.insurancePremium;
    payroll.tax.PensionContribution = out.pensionContribution;
    payroll.tax.InsurancePremium = out.insurancePremium;
    payroll.tax.InsuranceWithheld = out.insuranceWithheld;
    // Leaving here keeps the unset Tier II results from overwriting the check's fields.
    if (!in.railroad)
        return;
    payroll.tax.Tier2Withheld = out.t2Withheld;
    check.T2WITHHELD = out.t2Withheld;
    check.T2Wages = out.t2Wages;
    check.EmployerT2 = out.employerT2;
    payroll.CheckTierIILeft = out.employerT2;
}

} // namespace corlane::cormisc::payroll
