/*
 * Turns one period's state wage into the wage the brackets tax, then finishes the tax they give.
 * The deductions and adjustWageByTable rewrite payroll.StateWage in place, so their order changes
 * the result. Tier floors, caps and exemptions are annual: the wage is multiplied by PayPeriods to
 * compare with them, and amounts are divided by PayPeriods before they are applied.
 * taxAfterExemptionsAndSurtax comes last, using the adjusted wage and the exemption total
 * adjustWageByTable returned.
 */
#include "cormisc/posting/payroll/StateWageSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t FlatStandardDeduction = 'A';
// Under a method that is neither of these two, the exemption total is still returned but lowers
// neither wage nor tax.
constexpr std::uint8_t ExemptionsLowerWage = 'G';
constexpr std::uint8_t ExemptionsLowerTax = 'T';

// The federal and FICA deductions are skipped when the run's period count differs from that of the
// employee in the PREMP buffer.
bool periodsAreTheEmployees(PayrollRun& payroll)
{
    return payroll.PayPeriods == Decimal(payroll.run.session.rec<data::PREMP>().PayPeriods);
}

// Floors are tested from the highest down, and an upper floor counts only when above the one
// before it, so one left at 0 is passed over. With floors 0, 10000 and 0, a wage of 1000 over 12
// periods is 12000 a year and takes tier 2; at 50 percent plus 1200 a year it becomes 500 + 100 =
// 600.
void applyWageTier(PayrollRun& payroll, const data::PRTAXTBL::Record& table)
{
    const Decimal annual = payroll.StateWage * payroll.PayPeriods;
    const Decimal floor1 = table.WageTierFloor1;
    const Decimal floor2 = table.WageTierFloor2;
    const Decimal floor3 = table.WageTierFloor3;
    Decimal percent;
    Decimal amount;
    if (floor3 <= annual && floor3 > floor2) {
        percent = table.WageTierPct3;
        amount = table.WageTierAmount3;
    } else if (floor2 <= annual && floor2 > floor1) {
        percent = table.WageTierPct2;
        amount = table.WageTierAmount2;
    } else if (floor1 <= annual && floor1 >= Decimal(0)) {
        percent = table.WageTierPct1;
        amount = table.WageTierAmount1;
        if (percent.isZero() && amount.isZero())
            return;
    } else {
        payroll.StateWage = Decimal(0);
        return;
    }
    const Decimal perPeriod = amount / payroll.PayPeriods;
    // A percent of 0 keeps the whole wage and only adds the amount, instead of wiping the wage
    // out.
    payroll.StateWage = toCents(percent.isZero() ? payroll.StateWage + perPeriod
                                                 : payroll.StateWage * percent / 100 + perPeriod);
}

void subtractStandardDeduction(PayrollRun& payroll, const data::PRSTATE::Record& state,
                               const data::PRTAXTBL::Record& table)
{
    Decimal deduction;
    if (state.StdDeductionKind == FlatStandardDeduction) {
        deduction = table.StdDeduction;
    } else {
        deduction = toCents(payroll.StateWage * payroll.PayPeriods * exactReal(table.StdDeductionPct) / 100);
        // The minimum is applied last and wins over a lower maximum; a maximum of 0 is a real
        // limit here. For 2000 over 24 periods, 15 percent gives 7200, a maximum of 3000 cuts it
        // to 3000, and the wage drops by 125.
        if (deduction > Decimal(table.StdDeductionMax))
            deduction = table.StdDeductionMax;
        if (deduction < Decimal(table.StdDeductionMin))
            deduction = table.StdDeductionMin;
    }
    payroll.tax.StdDeductionAmount = deduction;
    payroll.StateWage = payroll.StateWage - deduction / payroll.PayPeriods;
}

} // namespace

Decimal stateShareOf(const Decimal& checkGross, const Decimal& stateGross)
{
    if (checkGross > Decimal(0) && checkGross > stateGross)
        return stateGross / checkGross;
    return Decimal(1);
}

void deductFederalWithholding(PayrollRun& payroll, const data::PRSTATE::Record& state, const Decimal& annualLimit)
{
    if (state.DeductFederal != 1 || !periodsAreTheEmployees(payroll))
        return;
    const Decimal share = toCents(payroll.tax.StateShare * payroll.FederalWithholding);
    const Decimal annual = share * payroll.PayPeriods;
    const Decimal cap(state.FederalDeductionCap);
    Decimal deduction = share;
    // A share of 150 over 26 periods is 3900 a year, so a cap of 2600 leaves 100. annualLimit is
    // consulted when the cap is 0 and also when the share stays within the cap.
    if (!cap.isZero() && annual > cap)
        deduction = cap / payroll.PayPeriods;
    else if (!annualLimit.isZero() && annual > annualLimit)
        deduction = annualLimit / payroll.PayPeriods;
    payroll.StateWage = payroll.StateWage - toCents(deduction);
}

void deductCheckFica(PayrollRun& payroll, const data::PRSTATE::Record& state)
{
    if (state.DeductFica != 1 || !periodsAreTheEmployees(payroll) || !Decimal(state.FicaDeductionCap).isZero())
        return;
    const data::PREMP::Record& employee = payroll.run.session.rec<data::PREMP>();
    const Decimal fica = exactReal(employee.CheckSocialSecurity) + exactReal(employee.CheckMedicare);
    payroll.StateWage = payroll.StateWage - toCents(fica * payroll.tax.StateShare);
}

Decimal exemptionTotalOf(const data::PRTAXTBL::Record& table, std::uint8_t exemptions)
{
    Decimal total;
    if (exemptions >= 1)
        total += table.Exemption1;
    if (exemptions >= 2)
        total += table.Exemption2;
    // The amounts add up: with 2000, 1000 and 500, four exemptions give 2000 + 1000 + 2 * 500 =
    // 4000.
    if (exemptions > 2)
        total += Decimal(table.ExemptionMore) * Decimal(exemptions - 2);
    return total;
}

Decimal adjustWageByTable(PayrollRun& payroll, const data::PRSTATE::Record& state,
                          const data::PRTAXTBL::Record& table, std::uint8_t exemptions)
{
    applyWageTier(payroll, table);
    subtractStandardDeduction(payroll, state, table);
    const Decimal exemptionTotal = exemptionTotalOf(table, exemptions);
    payroll.tax.StdDeductionAmount = exemptionTotal;
    if (state.ExemptionMethod == ExemptionsLowerWage)
        payroll.StateWage = payroll.StateWage - exemptionTotal / payroll.PayPeriods;
    if (payroll.StateWage < Decimal(0))
        payroll.StateWage = Decimal(0);
    return exemptionTotal;
}

Decimal taxAfterExemptionsAndSurtax(PayrollRun& payroll, const data::PRSTATE::Record& state,
                                    const data::PRTAXTBL::Record& table, const Decimal& periodTax,
                                    const Decimal& exemptionTotal)
{
    Decimal tax = periodTax;
    if (state.ExemptionMethod == ExemptionsLowerTax)
        tax -= exemptionTotal / payroll.PayPeriods;
    if (tax < Decimal(0))
        tax = Decimal(0);

    const Decimal annual = payroll.StateWage * payroll.PayPeriods;
    const Decimal floor1 = table.SurtaxFloor1;
    const Decimal floor2 = table.SurtaxFloor2;
    const Decimal floor3 = table.SurtaxFloor3;
    Decimal percent;
    if (floor3 <= annual && floor3 > floor2)
        percent = table.SurtaxPct3;
    else if (floor2 <= annual && floor2 > floor1)
        percent = table.SurtaxPct2;
    else if (floor1 <= annual && Decimal(table.SurtaxPct1) > Decimal(0))
        percent = table.SurtaxPct1;
    // The surtax is a percentage of the tax already lowered: 100 less 520 / 26 is 80, and 10
    // percent makes it 88. When no tier applies, percent stays 0 and the tax is unchanged.
    return tax + tax * percent / 100;
}

} // namespace corlane::cormisc::payroll
