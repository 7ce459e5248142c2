/*
 * Collects the receipts of one ledger line in two passes: a view over ARRCPT, outer-joined to
 * ARCUST and JCHEADER, fills the rows, then an IMAGES lookup per row sets the attachment mark once
 * the view is closed. The joined records are read through the session's shared buffers, so each
 * row copies what it needs before the next read. On an error code the vector may hold rows without
 * attachment marks.
 */
#include "cormisc/overview/accounting/JournalReceipts.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace journal_receipts_detail {

bool hasAttachment(data::Session& session, std::int32_t receipt)
{
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    images.clear();
    images.rec().Type = "ARRcpt";
    images.rec().NumericID = receipt;
    // Only existence matters, so the first row under the two key parts set above settles it. A
    // failed prefix or read gives false too and shows as no attachments.
    return images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) == 0 && images.tryNext() == 0;
}

} // namespace journal_receipts_detail

int loadJournalReceipts(data::Session& session, std::uint16_t fiscalPeriod, std::int32_t lineRecordId,
                        std::vector<JournalReceipt>& receipts)
{
    receipts.clear();
    const data::TableDef& ARRCPT = data::ARRCPT::def();
    for (const data::TableDef* table : {&ARRCPT, &data::ARCUST::def(), &data::JCHEADER::def()})
        if (const int code = session.manager(*table).tryOpen(); code != 0)
            return code;
    data::View view(session, ARRCPT);
    // Outer joins keep a receipt whose customer or job is not found.
    view.join(data::ARCUST::def(), data::ARCUST::KeyCustomerID, {{&ARRCPT, data::ARRCPT::F::CUSTOMERID}},
              data::JoinKind::Outer);
    view.join(data::JCHEADER::def(), data::JCHEADER::KeyJobID, {{&ARRCPT, data::ARRCPT::F::JobID}},
              data::JoinKind::Outer);
    view.setOrder(data::ARRCPT::KeyFPPosted);
    // The range narrows the key to the fiscal period, and the filter then picks the line's
    // receipts within it.
    view.setRange({data::FieldValue(static_cast<std::int64_t>(fiscalPeriod))});
    view.setFilter(data::filter::field(ARRCPT, "PostedJournalNo") == static_cast<std::int64_t>(lineRecordId));
    const data::ARRCPT::Record& receipt = session.rec<data::ARRCPT>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        JournalReceipt row;
        row.receiptNumber = receipt.ReceiptNumber;
        row.date = receipt.RECEIPTDATE;
        row.amount = receipt.Amount;
        row.checkNumber = receipt.CheckNumber.str();
        row.customerId = static_cast<std::uint32_t>(receipt.CUSTOMERID);
        row.customerName = session.rec<data::ARCUST>().CustomerName.str();
        row.jobId = receipt.JobID.str();
        row.jobName = session.rec<data::JCHEADER>().JobName.str();
        row.voided = receipt.VoidID != 0;
        receipts.push_back(std::move(row));
    }
    view.close();
    // The loop ends on a nonzero code, and RecordNotAvailable is the normal end of the rows;
    // another code from open or next goes back to the caller.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    for (JournalReceipt& row : receipts)
        row.attachments = journal_receipts_detail::hasAttachment(session, row.receiptNumber);
    return 0;
}

} // namespace corlane::cormisc
