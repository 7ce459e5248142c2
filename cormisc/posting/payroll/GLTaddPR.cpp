/*
 * Completes the general ledger line that the caller began in the GLTRANS buffer and adds it to the
 * payroll journal. The account, dates, period and user come from the run, and references of other
 * kinds of postings are blanked. Fields not set here, such as the amount, go out as the caller
 * left them.
 */
#include "cormisc/posting/payroll/PayrollRunRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"

namespace corlane::cormisc::payroll {

namespace {

void clearLineReferences(data::GLTRANS::Record& line)
{
    // The buffer is reused from line to line, so a job, vendor or invoice left in it would
    // otherwise be posted with this payroll line.
    line.JobID = "";
    line.CodeTypeGroup = "";
    line.CostCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.ChangeOrder = "";
    line.CODID = 0;
    line.EquipmentID = "";
    line.CostCategory = "";
    line.SubsidiaryCode = "";
    line.SubsidiaryType = "";
    line.SubsidiaryQuantity = Decimal(0);
    line.SubsidiaryUnit = "";
    line.ReferenceCode = "";
    line.VendorID = 0;
    line.CustomerID = 0;
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    line.APDetailID = 0;
    line.OvertimeHours = Decimal(0);
    line.PremiumHours = Decimal(0);
    line.Department = "";
}

} // namespace

std::uint8_t GLTaddPR(PayrollRun& payroll, bool* written)
{
    PostingRun& run = payroll.run;
    // Runs before CurrentAccount is copied, so the line takes the account as validation leaves it.
    ValidateAccount(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.AccountNumber = run.CurrentAccount;
    line.UserID = run.globals().USERID;
    line.Posted = 1;
    line.SubsidiaryID = "N";
    line.JournalID = "P/R";
    line.FiscalPeriod = run.PostingPeriod;
    line.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    line.TransDate = payroll.GLDate;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.ClearedStatus = "N";
    clearLineReferences(line);
    const bool added = addPayrollGLLine(payroll, "GLTrans Write Error", "GLTaddPR");
    if (written != nullptr)
        *written = added;
    // Also after a failed add: the next line must not carry this line's check.
    line.PRTransIID = 0;
    // The answer is 0 even after a failed add; only `written` tells the caller the outcome.
    return 0;
}

} // namespace corlane::cormisc::payroll
