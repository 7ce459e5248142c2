// The contributions of a check by the company's country: social security and Medicare (with the
// additional Medicare rate above its threshold) and, for a railroad employer, Tier II; or the
// Canadian pension plan contribution and employment insurance premium with the Quebec split of
// insurable earnings. Each amount stops at the year's maximum, counting what the employee's
// year and unpaid checks already withheld. A repeated call (a gross-up trial) replaces every
// result of the call before.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/CompanyCountry.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

// Values of the employee's FICASubject. United States contributions run for every value but 0,
// Canadian ones for 1 alone.
constexpr std::uint8_t NotSubject = 0;
constexpr std::uint8_t NormallySubject = 1;

// Rates are percentages, not fractions: a wage of 1000.00 at 6.2 gives 62.00. The result is
// rounded to cents here, so callers add up amounts that are already rounded.
Decimal percentOf(const Decimal& wage, const Decimal& rate)
{
    return toCents(wage * rate / 100);
}

// What is left of a yearly maximum after `toDate`, never below 0 nor above the amount the rate
// gives on this check's wage.
Decimal remainderOfMaximum(const Decimal& maximum, const Decimal& toDate, const Decimal& rateAmount)
{
    // With a maximum of 1000.00, 980.00 to date and a rate amount of 50.00, 20.00 is left and is
    // the answer; with 1010.00 to date the answer is 0.
    const Decimal left = maximum - toDate;
    if (left < Decimal(0))
        return Decimal(0);
    return left < rateAmount ? left : rateAmount;
}

// References into the session's buffers, so a contribution written here lands directly in the
// employee and check rows. The prior totals and the tax year are only read. All four buffers must
// hold the right rows before SocialContributions is called.
struct ContributionRecords {
    data::PREMP::Record& employee;
    data::PRTRANS::Record& check;
    const data::PRPRIOR::Record& prior;
    const data::PRTAXYR::Record& year;
};

// The calculations below return early once a maximum is reached and count on finding 0 in the
// results they leave alone. Without this step, such a return would keep the figures of the
// previous trial.
void clearContributions(PayrollRun& payroll, ContributionRecords& records)
{
    TaxFigures& tax = payroll.tax;
    tax.FicaYtdA = Decimal(0);
    tax.FicaYtdB = Decimal(0);
    tax.CheckFica = Decimal(0);
    tax.PensionContribution = Decimal(0);
    tax.PensionWithheld = Decimal(0);
    tax.InsurancePremium = Decimal(0);
    tax.InsuranceWithheld = Decimal(0);
    tax.Tier2Withheld = Decimal(0);
    tax.EiWagesOutsideQuebec = Decimal(0);
    tax.EiWagesQuebec = Decimal(0);
    payroll.CheckTierIILeft = Decimal(0);
    // The tips go back to the run's own figures instead of 0, because both country branches add
    // these two fields into TipsTotal.
    records.check.REPORTEDTIPS = Decimal(tax.CheckTips);
    records.check.TipsOtherPay = Decimal(tax.CheckTipsOtherPay);
    records.check.TipsTotal = Decimal(0);
    records.check.SSWITHHELD = Decimal(0);
    records.check.MCWITHHELD = Decimal(0);
    records.check.AddMedicareWH = Decimal(0);
    records.check.T2WITHHELD = Decimal(0);
    records.check.EmployerT2 = Decimal(0);
    records.employee.CheckSocialSecurity = 0;
    records.employee.CheckMedicare = 0;
    records.employee.CheckTier2 = 0;
    records.employee.CheckTier2Employer = 0;
}

// Social security, or the CPP of a Canadian check (`basicExemption` per period, no employee
// exemption), of the pension wage.
void pensionContribution(PayrollRun& payroll, ContributionRecords& records, const Decimal& wage,
                         const Decimal& basicExemption, bool employeeExempt)
{
    TaxFigures& tax = payroll.tax;
    const Decimal maximum = payroll.SSMaxWithheld;
    // To date means the employee's prior total plus what checks not yet paid have withheld, so
    // several open checks together cannot each use the full maximum.
    const Decimal toDate = Decimal(records.prior.YTDSOCIALSECURITYUSER) + Decimal(tax.UnpaidSSWithheld);
    // A maximum of 0 means no limit. Once the limit is reached, both the employee and the employer
    // part stay at the 0 set by clearContributions.
    if (!maximum.isZero() && toDate >= maximum)
        return;
    Decimal pensionable = wage - basicExemption;
    // A small wage can lie below the period's exemption: 100.00 less 134.62 counts as 0, not as a
    // negative contribution.
    if (pensionable < Decimal(0))
        pensionable = Decimal(0);
    const Decimal employer = percentOf(pensionable, records.year.SSRate);
    const Decimal employee = employeeExempt ? Decimal(0) : percentOf(pensionable, payroll.EmployeeSSRate);
    tax.PensionContribution = employer;
    tax.PensionWithheld = employee;
    if (!maximum.isZero() && exactReal(records.employee.CheckSocialSecurity) + toDate + employee > maximum) {
        tax.PensionWithheld = employeeExempt ? Decimal(0) : remainderOfMaximum(maximum, toDate, employee);
        tax.PensionContribution =
            remainderOfMaximum(payroll.SSMaxEmployer, records.prior.SSEmployerYTD, employer);
    }
}

// Works in amounts of tax, not wages: the wage limit and the additional threshold are both
// converted at the normal rate, so they can be compared with the Medicare withheld to date.
// InsurancePremium holds the normal part, InsuranceWithheld also the additional part.
void unitedStatesMedicare(PayrollRun& payroll, ContributionRecords& records, const Decimal& wage)
{
    TaxFigures& tax = payroll.tax;
    const Decimal rate = records.year.MedicareRate;
    const Decimal wageLimit = records.year.MedicareWageLimit;
    const Decimal maximum = wageLimit * rate / 100;
    const Decimal toDate = Decimal(records.prior.YTDMEDICAREUSER) + Decimal(tax.UnpaidMCWithheld);
    if (!wageLimit.isZero() && toDate >= maximum)
        return;
    tax.InsurancePremium = percentOf(wage, rate);
    tax.InsuranceWithheld = tax.InsurancePremium;
    // A threshold of 200000 at a rate of 1.45 becomes 2900.00 of tax.
    const Decimal threshold = Decimal(payroll.AddlMedicareThreshold) * rate / 100;
    const Decimal additionalRate = payroll.AddlMedicareRate;
    if (toDate + tax.InsurancePremium > threshold) {
        if (toDate < threshold) {
            const Decimal below = threshold - toDate;
            // The check crosses the threshold, so only the part above it is raised. With 2890.00
            // to date, a wage of 2000.00 and an additional rate of 0.9, the premium is 29.00:
            // 10.00 lies below, and the other 19.00 grows by 2.35 / 1.45 to 30.79, which makes
            // 40.79 withheld.
            tax.InsuranceWithheld = below + toCents((tax.InsurancePremium - below) * (Decimal(1) + additionalRate / rate));
        } else {
            // The threshold was already met before this check, so the whole wage bears both rates.
            tax.InsuranceWithheld = toCents((rate + additionalRate) * wage / 100);
        }
    }
    if (wageLimit > Decimal(0) && maximum < tax.InsurancePremium + toDate)
        tax.InsurancePremium = maximum - toDate;
}

// Tier II of one side: the rate on the wage up to what the yearly maximum leaves.
Decimal tier2Part(const Decimal& wage, const Decimal& rate, const Decimal& wageLimit, const Decimal& toDate,
                  bool& reached)
{
    const Decimal maximum = wageLimit * rate / 100;
    // A wage limit of 0 means no maximum, so the limit then never counts as reached. With a limit
    // of 100000 and a rate of 4.9 the maximum is 4900.00; after 4880.00 to date, a wage of 1000.00
    // gives 20.00 instead of 49.00.
    reached = !wageLimit.isZero() && toDate >= maximum;
    if (reached)
        return Decimal(0);
    const Decimal amount = percentOf(wage, rate);
    return wageLimit.isZero() ? amount : remainderOfMaximum(maximum, toDate, amount);
}

// The two sides have their own rates, wage limits and totals to date, so one can reach its maximum
// while the other still contributes.
void railroadTier2(PayrollRun& payroll, ContributionRecords& records)
{
    data::PREMP::Record& employee = records.employee;
    TaxFigures& tax = payroll.tax;
    const Decimal wage = toCents(exactReal(employee.CheckGross) -
                                 (Decimal(employee.SSExemptRun) + Decimal(payroll.Tier2WageLess)));
    records.check.T2Wages = wage;
    bool reached = false;
    tax.Tier2Withheld = tier2Part(wage, records.year.T2EmployeeRate, records.year.T2WageLimit,
                                  Decimal(records.prior.YtdTier2Withheld) + Decimal(tax.UnpaidTier2Withheld), reached);
    employee.CheckTier2 = tax.Tier2Withheld.toDouble();
    records.check.T2WITHHELD = tax.Tier2Withheld;
    const Decimal employer =
        tier2Part(wage, records.year.T2Rate, records.year.T2WageLimit2,
                  Decimal(records.prior.YtdTier2Employer) + Decimal(tax.UnpaidTier2Employer), reached);
    // The flag now speaks for the employer side, as the second call has overwritten the employee's
    // answer. The employer fields keep the 0 from clearContributions.
    if (reached)
        return;
    payroll.CheckTierIILeft = employer;
    employee.CheckTier2Employer = employer.toDouble();
    records.check.EmployerT2 = employer;
}

void unitedStatesContributions(PayrollRun& payroll, ContributionRecords& records)
{
    data::PREMP::Record& employee = records.employee;
    TaxFigures& tax = payroll.tax;
    const Decimal gross = exactReal(employee.CheckGross);
    // Rounded before any rate is applied, so the contribution is computed on exactly the wage
    // stored in the check.
    const Decimal socialSecurityWage =
        toCents(gross + Decimal(payroll.SSWageAdd) - (Decimal(employee.CheckSSExempt) + Decimal(payroll.SSWageLess)));
    records.check.SSWages = socialSecurityWage;
    records.check.TipsTotal = Decimal(records.check.TipsOtherPay) + Decimal(records.check.REPORTEDTIPS);

    pensionContribution(payroll, records, socialSecurityWage, Decimal(0), employee.SSEmployeeExempt != 0);
    employee.CheckSocialSecurity = tax.PensionWithheld.toDouble();
    records.check.SSWITHHELD = tax.PensionWithheld;

    const Decimal medicareWage =
        toCents(gross + Decimal(payroll.MCWageAdd) - (Decimal(employee.CheckMCExempt) + Decimal(payroll.MCWageLess)));
    records.check.MedicareWages = medicareWage;
    unitedStatesMedicare(payroll, records, medicareWage);
    employee.CheckMedicare = tax.InsurancePremium.toDouble();
    records.check.MCWITHHELD = Decimal(tax.InsuranceWithheld);
    // The additional Medicare is the difference between the two figures: 40.79 withheld on a
    // premium of 29.00 gives 11.79. It must therefore follow unitedStatesMedicare.
    records.check.AddMedicareWH = Decimal(tax.InsuranceWithheld) - tax.InsurancePremium;
    tax.CheckFica = tax.PensionWithheld + tax.InsurancePremium;

    if (payroll.run.session.rec<data::SYSTEMS>().RailroadRetirement == 1)
        railroadTier2(payroll, records);
}

// The Quebec part of this check's gross: the employee's "QC" row, 0 without one. The state row
// in the buffer is kept for the caller.
Decimal quebecGross(PayrollRun& payroll)
{
    data::Table<data::PREMPS>& states = payroll.run.session.access<data::PREMPS>();
    // The lookup reuses the shared PREMPS buffer, so the fields and the row id are both taken
    // before it is cleared and put back after the fetch, whether or not a row was found.
    const data::PREMPS::Record kept = states.rec();
    const std::int64_t keptRow = states.rowId();
    states.clear();
    states.rec().EmployeeID = payroll.CurrentEmployeeID;
    states.rec().STATEID = "QC";
    const Decimal quebec = states.tryFetch(data::PREMPS::KeyEmployeeState) == 0 ? exactReal(states.rec().CheckGross)
                                                                                  : Decimal(0);
    states.rec() = kept;
    if (keptRow != 0)
        states.adoptRow(keptRow);
    return quebec;
}

// Divides the insurable earnings by where the gross was earned, spreading the exempt amount in
// proportion to gross.
void splitInsurableEarnings(PayrollRun& payroll, const Decimal& gross, const Decimal& insurable,
                            const Decimal& exempt, const Decimal& quebec)
{
    TaxFigures& tax = payroll.tax;
    if (quebec.isZero()) {
        tax.EiWagesOutsideQuebec = insurable;
        tax.EiWagesQuebec = Decimal(0);
    } else if (quebec == gross) {
        tax.EiWagesOutsideQuebec = Decimal(0);
        tax.EiWagesQuebec = insurable;
    } else if (!gross.isZero()) {
        const Decimal outside = gross - quebec;
        // With a gross of 1000.00, 400.00 of it in Quebec and 100.00 exempt, the outside part is
        // 600.00 less 60.00, or 540.00.
        tax.EiWagesOutsideQuebec = outside - outside * exempt / gross;
        // Taken as the rest, so that the two parts always add up to the insurable amount: 900.00
        // less 540.00 leaves 360.00.
        tax.EiWagesQuebec = insurable - tax.EiWagesOutsideQuebec;
    } else {
        // Without a gross there is no proportion to take, and the division above would be by 0.
        tax.EiWagesOutsideQuebec = Decimal(0);
        tax.EiWagesQuebec = Decimal(0);
    }
}

void canadianContributions(PayrollRun& payroll, ContributionRecords& records)
{
    data::PREMP::Record& employee = records.employee;
    TaxFigures& tax = payroll.tax;
    const Decimal gross = exactReal(employee.CheckGross);
    const Decimal pensionable = toCents(gross - (Decimal(employee.CheckSSExempt) + Decimal(payroll.SSWageLess)));
    records.check.SSWages = pensionable;
    records.check.TipsTotal = Decimal(records.check.TipsOtherPay) + Decimal(records.check.REPORTEDTIPS);

    // The yearly exemption is spread over the pay periods and left unrounded: 3500 over 26 periods
    // is about 134.615. Rounding waits until the rate has been applied.
    const Decimal basicExemption =
        Decimal(payroll.run.session.rec<data::SYSTEMS>().CppBasicExemption) / Decimal(employee.PayPeriods);
    pensionContribution(payroll, records, pensionable, basicExemption, false);
    employee.CheckSocialSecurity = tax.PensionContribution.toDouble();
    records.check.SSWITHHELD = tax.PensionWithheld;

    const Decimal quebec = quebecGross(payroll);
    const Decimal exempt = Decimal(employee.CheckMCExempt) + Decimal(payroll.MCWageLess);
    const Decimal insurable = toCents(gross - exempt);
    records.check.MedicareWages = insurable;
    tax.FicaYtdB = (Decimal(records.prior.YTDFEDGROSSUSER) + Decimal(employee.RunGross)) -
                   (Decimal(employee.RunMedicareExempt) - Decimal(employee.CheckMCExempt));
    splitInsurableEarnings(payroll, gross, insurable, exempt, quebec);

    const Decimal maximum = payroll.EiMaximum;
    const Decimal toDate = Decimal(records.prior.YTDMEDICAREUSER) + Decimal(tax.UnpaidMCWithheld);
    // A maximum of 0 means no limit. When the maximum is already reached, the premium stays at 0
    // from clearContributions.
    if (maximum.isZero() || toDate < maximum) {
        const Decimal premium = percentOf(insurable, records.year.MedicareRate);
        tax.InsuranceWithheld = maximum.isZero() ? premium : remainderOfMaximum(maximum, toDate, premium);
        tax.InsurancePremium = tax.InsuranceWithheld;
    }
    employee.CheckMedicare = Decimal(tax.InsuranceWithheld).toDouble();
    records.check.MCWITHHELD = tax.InsurancePremium;
    tax.CheckFica = exactReal(employee.CheckSocialSecurity) + exactReal(employee.CheckMedicare);
}

} // namespace

// The yearly maxima, the employee's pension rate and the additional Medicare figures are read from
// the run, so SetTaxYearFigures must have filled them for this payroll year first.
std::uint8_t SocialContributions(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    ContributionRecords records{session.rec<data::PREMP>(), session.rec<data::PRTRANS>(), session.rec<data::PRPRIOR>(),
                                session.rec<data::PRTAXYR>()};
    // Comes before the country and subject tests, so that an employee who is not subject ends with
    // contributions of 0 and not with those of an earlier call.
    clearContributions(payroll, records);
    const std::uint8_t country = session.rec<data::SYSTEMS>().Country;
    const std::uint8_t subject = records.employee.FICASubject;
    if (country == CompanyCountry::UnitedStates && subject != NotSubject)
        unitedStatesContributions(payroll, records);
    else if (country == CompanyCountry::Canada && subject == NormallySubject)
        canadianContributions(payroll, records);
    return 0;
}

} // namespace corlane::cormisc::payroll
