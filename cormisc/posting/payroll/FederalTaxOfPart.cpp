// The federal tax of one part of a paycheck. The taxable amount of the period is adjusted by the
// employee's withholding certificate: a form before 2020 takes off its allowances (and adds the
// nonresident amount when flagged); a 2020 form adds the nonresident amount, the other income and
// takes off the deductions and, without the multiple-jobs box, the standard amount of the filing
// status; the dependents amount comes off the tax. The yearly amounts are the tax year's.

#include "cormisc/posting/payroll/WithholdingSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollTaxes.h"

#include <algorithm>

namespace corlane::cormisc::payroll {

namespace {

bool formBefore2020(const data::PREMP::Record& employee)
{
    return Decimal(employee.W4Year) <= Decimal(2019);
}

Decimal employeePayPeriods(const data::PREMP::Record& employee)
{
    const Decimal periods = employee.PayPeriods;
    return periods > Decimal(0) ? periods : Decimal(1);
}

bool marriedFiler(const data::PREMP::Record& employee)
{
    std::string name = employee.TaxTable.str();
    name.erase(0, name.find_first_not_of(' '));
    return name.rfind("Married", 0) == 0;
}

Decimal certificateTaxable(const data::PREMP::Record& employee, const data::PRTAXYR::Record& year,
                           const Decimal& taxable, const Decimal& periods)
{
    Decimal adjusted = taxable;
    if (formBefore2020(employee)) {
        adjusted -= Decimal(year.AllowanceAmount) / employeePayPeriods(employee) * Decimal(employee.Allowances);
        if (employee.Nonresident == 1)
            adjusted += Decimal(year.NonresidentAmount) / periods;
        return std::max(adjusted, Decimal(0));
    }
    if (employee.Nonresident == 1)
        adjusted += Decimal(year.Nonresident2020Amount) / periods;
    adjusted += Decimal(employee.W4OtherIncome) / periods;
    adjusted -= Decimal(employee.W4Deductions) / periods;
    adjusted = std::max(adjusted, Decimal(0));
    if (employee.W4Step2 == 0)
        adjusted -= Decimal(marriedFiler(employee) ? year.StandardMarried : year.StandardSingle) / periods;
    return std::max(adjusted, Decimal(0));
}

} // namespace

Decimal federalTaxOfPart(PayrollRun& payroll, RunControl& control, const Decimal& taxable, const Decimal& payPeriods,
                         const Decimal& multiplier)
{
    data::Session& session = payroll.run.session;
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    const data::PRTAXYR::Record& year = session.rec<data::PRTAXYR>();
    const Decimal periods = payPeriods > Decimal(0) ? payPeriods : Decimal(1);
    payroll.PayPeriods = periods;
    payroll.BracketBase = certificateTaxable(employee, year, taxable, periods);
    FederalTaxes(payroll, control);
    Decimal tax = payroll.tax.BracketTax;
    if (!formBefore2020(employee))
        tax -= Decimal(employee.W4Dependents) / periods;
    tax = std::max(toCents(multiplier * tax), Decimal(0));
    if (session.rec<data::SYSTEMS>().RoundFederalToDollar == 1)
        tax = tax.round(Decimal(1));
    return tax;
}

} // namespace corlane::cormisc::payroll
