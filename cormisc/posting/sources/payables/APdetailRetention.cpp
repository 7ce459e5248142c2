// A retention invoice releases the retention that its lines name on their subcontract invoices
// (of the same job and cost code); the released amounts must add up to the invoice.

#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

// Each line's subcontract invoice is loaded into the APINVALIAS buffer, has its retention fields
// and status moved, and is written back before the next line is read. Matched amounts gather in
// work_.subcontractTotal, which checkReleasedTotal() compares with the invoice at the end. Errors
// are only logged, so rows already written stay changed.
void APInvoicePosting::releaseRetention()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    // Zeroed ahead of the early return, so an invoice without job or cost code does not keep the
    // previous invoice's total.
    work_.subcontractTotal = Decimal(0);
    if (invoice.JobID.empty() || invoice.CostCode.empty())
        return;
    const std::string where = "Job: " + invoice.JobID.str() + " " + invoice.CostCode.str();
    data::Table<data::APINVALIAS>& released = session.access<data::APINVALIAS>();
    data::APINVALIAS::Record& subcontract = released.rec();
    for (const std::int32_t detailId : linesOfInvoice()) {
        if (!fetchLine(detailId))
            continue;
        const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
        released.clear();
        subcontract.InvoiceID = static_cast<std::uint32_t>(line.RecInvID);
        int code = released.tryFetch(data::APINVALIAS::KeyInvoiceID);
        // A row that reads well but has another type, job or cost code is logged as a read error
        // with code 0, and its amount stays out of the total.
        const bool matches = code == 0 && subcontract.Type == "S" && subcontract.JobID == invoice.JobID &&
                             subcontract.CostCode == invoice.CostCode;
        if (!matches) {
            logError(run_, "APInvAlias Read Error" + std::to_string(code) + ", " + where + " APdetail07", "APdetail07");
            continue;
        }
        work_.subcontractTotal += line.AmtRec;
        if (postType() != PostType::APInvoiceVoid)
            subcontract.RetentionToBePosted = subcontract.RetentionToBePosted - line.AmtRec;
        subcontract.RetentionBillingsApplied = subcontract.RetentionBillingsApplied + line.AmtRec;
        // With 1,000 approved, 900 paid and 100 retained, releasing 60 does not settle the row; 40
        // more makes 100 applied, and 900 + 100 meets the approved amount.
        if (subcontract.RetentionBillingsApplied == subcontract.Retention &&
            subcontract.Payments + subcontract.Retention == subcontract.ApprovedAmount)
            subcontract.PayStatusFlag = "P";
        else if (subcontract.PayStatusFlag == "U" && subcontract.RetentionToBePosted.isZero())
            subcontract.PayStatusFlag = "O";
        if ((code = released.tryUpdate()) != 0)
            logError(run_, "APInvAlias Write Error" + std::to_string(code) + ", APdetail03", "APdetail03");
    }
    checkReleasedTotal();
}

void APInvoicePosting::checkReleasedTotal()
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    // Matches what addPayables() takes off retention payable when the invoice is not prepaid.
    // Compared unrounded: 950 approved plus 50 back-charged needs exactly 1,000.
    const Decimal expected = invoice.ApprovedAmount + invoice.BackCharged + invoice.WCSurchargeAmount;
    if (expected == work_.subcontractTotal)
        return;
    logError(run_, "Retention amount(" + plainNumberText(invoice.ApprovedAmount) +
                       ") does not match subcontract amounts total(" + plainNumberText(work_.subcontractTotal) +
                       "): " + invoice.JobID.str() + " " + invoice.CostCode.str());
}

} // namespace corlane::cormisc
