// The progress lines of a paycheck's withholding: the employee's federal tax and contributions
// once the federal tax is known, then each state's and each locality's tax as it is withheld.
// Amounts show two decimals without leading blanks.

#include "cormisc/posting/payroll/WithholdingSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

std::string progressAmount(const Decimal& amount)
{
    return amount.toString(2);
}

// The gross comes from whatever row the PRTRANS buffer holds, so the check's own row must be there
// whenever progress is shown.
std::string checkGrossText(PayrollRun& payroll)
{
    return "Gross=" + progressAmount(payroll.run.session.rec<data::PRTRANS>().GROSSPAY);
}

} // namespace

// Rewrites all three messages, with zero and N/A for state and locality, so nothing of the check
// shown before stays on the display.
void showFederalProgress(PayrollRun& payroll, const Decimal& federalSeen)
{
    data::Session& session = payroll.run.session;
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    // Taken from the PREMP buffer, which nothing here reads: it must already hold the employee
    // that CurrentEmployeeID names. Both figures go through exactReal before they are added.
    const Decimal contributions = exactReal(employee.CheckSocialSecurity) + exactReal(employee.CheckMedicare);
    PostingModule& module = payroll.run.module;
    module.POSTINGMESSAGE1 = "Emp=" + std::to_string(payroll.CurrentEmployeeID) +
                             "  FedTax=" + progressAmount(federalSeen) + "  PRDetail=" + progressAmount(contributions);
    module.POSTINGMESSAGE2 = checkGrossText(payroll) + "  StTax=0.00  State=N/A";
    module.POSTINGMESSAGE3 =
        "LocTax=0.00  Loc=N/A  Taxable=" + progressAmount(session.rec<data::PRTRANS>().FEDWAGES);
    payroll.run.redisplay();
}

// Message 1 stays as showFederalProgress left it. The tax shown is the State field of the PRTRANS
// buffer, so the caller has to store the tax there before calling; the state argument is only the
// label.
void showStateProgress(PayrollRun& payroll, const std::string& state, const Decimal& wages)
{
    PostingModule& module = payroll.run.module;
    module.POSTINGMESSAGE2 = checkGrossText(payroll) +
                             "  StTax=" + progressAmount(payroll.run.session.rec<data::PRTRANS>().State) +
                             "  State=" + state;
    // Resets the locality part, so a locality shown under the previous state is not read as
    // belonging to this one.
    module.POSTINGMESSAGE3 = "LocTax=0.00  Loc=N/A  Taxable=" + progressAmount(wages);
    payroll.run.redisplay();
}

// Replaces message 3 alone; gross and state tax stay from the last showStateProgress. The Local
// field of the PRTRANS buffer must already include this locality's tax.
void showLocalProgress(PayrollRun& payroll, const std::string& locality, const Decimal& wages)
{
    payroll.run.module.POSTINGMESSAGE3 = "LocTax=" +
                                         progressAmount(payroll.run.session.rec<data::PRTRANS>().Local) +
                                         "  Loc=" + locality + "  Taxable=" + progressAmount(wages);
    payroll.run.redisplay();
}

} // namespace corlane::cormisc::payroll
