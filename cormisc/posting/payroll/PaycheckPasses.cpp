#include "cormisc/posting/payroll/PaycheckPasses.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/DeductionPasses.h"
#include "cormisc/posting/payroll/GrabPRPrior.h"
#include "cormisc/posting/payroll/PRFringe.h"
#include "cormisc/posting/payroll/PaycheckWithholding.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollTaxes.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

bool paycheckCancelled(const PayrollRun& payroll)
{
    return payroll.run.runState == PayrollRunState::Cancelled;
}

// The prevailing-wage top-up found after pass 1 is pay of the check: it raises the employee's
// gross of the check (and so the contribution and federal wages), the check's gross, and the
// wages of each state the topped-up hours were worked in. Pass 2 gives it to the lines.
void addTopUpToCheck(PayrollRun& payroll)
{
    TargetFringe(payroll);
    const Decimal topUp = payroll.TargetFringeTotal;
    if (topUp.isZero())
        return;
    data::Session& session = payroll.run.session;
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    employee.CheckGross = (exactReal(employee.CheckGross) + topUp).toDouble();
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    check.GROSSPAY = Decimal(check.GROSSPAY) + topUp;

    data::Table<data::PREMPS>& states = session.access<data::PREMPS>();
    for (const JobListEntry& entry : payroll.JobListQue.entries()) {
        if (entry.CertKind == 0 || Decimal(entry.Shortfall) <= Decimal(0) || entry.StateID.empty())
            continue;
        states.clear();
        states.rec().EmployeeID = payroll.CurrentEmployeeID;
        states.rec().STATEID = entry.StateID;
        if (states.tryFetch(data::PREMPS::KeyEmployeeState) != 0)
            continue;
        states.rec().CheckGross = (exactReal(states.rec().CheckGross) + Decimal(entry.Shortfall)).toDouble();
        if (const int code = states.tryUpdate())
            logError(payroll.run, "PREmpS Write Error" + std::to_string(code) + ", TargetFringe08", "TargetFringe08");
    }
}

// What pass 2 spreads over the check's lines: the gross, the social security and Medicare wages
// and the employer's social security and Medicare of the check.
void handFiguresToPassTwo(PayrollRun& payroll)
{
    const data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    const Decimal gross = check.GROSSPAY;
    payroll.CheckGrossLeft = gross;
    payroll.CheckSocSecWagesLeft = gross - payroll.CheckSocSecExempt;
    payroll.CheckMedicareWagesLeft = gross - payroll.CheckMedicareExempt;
    payroll.distribution.PensionContribution = payroll.tax.PensionContribution;
    payroll.distribution.InsurancePremium = payroll.tax.InsurancePremium;
}

// Every deduction recorded on the check: the standard ones and the timesheets' deduction lines.
Decimal deductedOnCheck(PayrollRun& payroll)
{
    data::Table<data::PRTDED>& rows = payroll.run.session.access<data::PRTDED>();
    const data::PRTDED::Record saved = rows.rec();
    Decimal total;
    rows.clear();
    rows.rec().TransID = static_cast<std::int32_t>(payroll.run.session.rec<data::PRTRANS>().TransID);
    if (rows.setPrefix(data::PRTDED::KeyTransID, 1) == 0)
        while (rows.tryNext() == 0)
            total += Decimal(rows.rec().Amount);
    rows.rec() = saved;
    return total;
}

} // namespace

void PaycheckBetweenPasses(PayrollRun& payroll, RunControl& control)
{
    addTopUpToCheck(payroll);
    SetTaxYearFigures(payroll);
    // The maxima, the additional Medicare threshold and the yearly caps count this employee's
    // year so far: his own row of the pay year, never what the check before left in the buffer.
    GrabPRPrior(payroll);
    PRPeriodTotals(payroll);
    if (payroll.HasStandardPay != 0)
        PreTaxDeductions(payroll, control);
    if (paycheckCancelled(payroll))
        return;
    PaycheckWithholding(payroll, control);
    if (paycheckCancelled(payroll))
        return;
    if (payroll.HasStandardPay != 0)
        PostTaxDeductions(payroll, control);
    if (paycheckCancelled(payroll))
        return;
    handFiguresToPassTwo(payroll);
}

void PaycheckAfterPasses(PayrollRun& payroll, RunControl& control)
{
    PercentOfNetDeductions(payroll, control);
    if (paycheckCancelled(payroll))
        return;
    data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    check.NETPAY = Decimal(check.NETPAY) - Decimal(check.SDIWH) - Decimal(check.WCWithheld) -
                   Decimal(check.SUTAWithheld) - Decimal(check.LiabWithheld) - deductedOnCheck(payroll);
}

} // namespace corlane::cormisc::payroll
