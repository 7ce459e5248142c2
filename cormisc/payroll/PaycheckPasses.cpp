/*
 * Does the work on a whole check that falls between and after the two passes over its lines.
 * Between them it runs the tax year figures, period totals, deductions and withholding, then
 * leaves the amounts that pass 2 shares out; after them it takes the percent-of-net deductions and
 * settles the net pay. A cancelled run ends either sequence at the next test.
 */
#include "cormisc/payroll/PaycheckPasses.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/payroll/DeductionPasses.h"
#include "cormisc/payroll/PaycheckWithholding.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/payroll/PayrollTaxes.h"

namespace corlane::cormisc::payroll {

namespace {

bool paycheckCancelled(const PayrollRun& payroll)
{
    return payroll.run.runState == PayrollRunState::Cancelled;
}

// What pass 2 spreads over the check's lines: the gross, the social security and Medicare wages
// and the employer's social security and Medicare of the check.
void handFiguresToPassTwo(PayrollRun& payroll)
{
    const data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    const Decimal gross = check.GROSSPAY;
    payroll.CheckGrossLeft = gross;
    // With a gross of 1000 and 100 exempt, 900 of wages is left to spread.
    payroll.CheckSocSecWagesLeft = gross - payroll.CheckSocSecExempt;
    payroll.CheckMedicareWagesLeft = gross - payroll.CheckMedicareExempt;
    payroll.distribution.PensionContribution = payroll.tax.PensionContribution;
    payroll.distribution.InsurancePremium = payroll.tax.InsurancePremium;
}

} // namespace

void PaycheckBetweenPasses(PayrollRun& payroll, RunControl& control)
{
    SetTaxYearFigures(payroll);
    PRPeriodTotals(payroll);
    if (payroll.HasStandardPay != 0)
        PreTaxDeductions(payroll, control);
    // Without this test a cancelled run would still go on to the withholding.
    if (paycheckCancelled(payroll))
        return;
    PaycheckWithholding(payroll, control);
    if (paycheckCancelled(payroll))
        return;
    if (payroll.HasStandardPay != 0)
        PostTaxDeductions(payroll, control);
    if (paycheckCancelled(payroll))
        return;
    // Comes last because it copies figures from payroll.tax, and a cancelled check hands nothing
    // on.
    handFiguresToPassTwo(payroll);
}

void PaycheckAfterPasses(PayrollRun& payroll, RunControl& control)
{
    PercentOfNetDeductions(payroll, control);
    if (paycheckCancelled(payroll))
        return;
    data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    // Lowers NETPAY in place, so it may run once per check; the deduction total is read after the
    // percent-of-net step.
    check.NETPAY = Decimal(check.NETPAY) - Decimal(check.SDIWH) - Decimal(check.WCWithheld) -
                   Decimal(check.SUTAWithheld) - Decimal(check.LiabWithheld) -
                   Decimal(payroll.deductions.StandardDeductionTotal);
}

} // namespace corlane::cormisc::payroll
