/*
 * Collects a job's receipts by walking its invoice applications and merging those of one receipt
 * into one row, then lets a header-click state order the rows. listJobReceipts reads the tables;
 * JobReceiptSort touches no data and only remembers the column, the direction and the header
 * texts. A click changes that state alone, so sort has to be called afterwards for the rows to
 * follow.
 */
#include "cormisc/overview/receivables/JobReceiptRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/overview/common/OwnerAttachments.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace job_receipt_rows_detail {

constexpr std::array<const char*, 4> JobReceiptHeaders = {"Receipt #", "Date", "Amount", "Check Number"};

// Fetches by receipt number through the table's own buffer and copies the record out only on
// success; on failure `receipt` keeps what the caller put in it.
int receiptOfLink(data::Session& session, std::uint32_t number, data::ARRCPT::Record& receipt)
{
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    receipts.clear();
    receipts.rec().ReceiptNumber = static_cast<std::int32_t>(number);
    const int code = receipts.tryFetch(data::ARRCPT::KeyReceiptNumber);
    if (code == 0)
        receipt = receipts.rec();
    return code;
}

} // namespace job_receipt_rows_detail

int listJobReceipts(data::Session& session, const std::string& jobId, std::vector<ReceiptByJobRow>& rows)
{
    using namespace job_receipt_rows_detail;
    rows.clear();
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(session);
    links.clear();
    links.rec().JobID = jobId;
    int code = links.setPrefix(data::ARINVREC::KeyJobID, 1);
    while (code == 0 && (code = links.tryNext()) == 0) {
        // Copied, so the link's values do not depend on the table's buffer while the receipt and
        // attachments are read.
        const data::ARINVREC::Record link = links.rec();
        // Applications of one receipt need not be adjacent in the job key. Receipt 7 for 100.00,
        // receipt 9 for 50.00 and receipt 7 for 25.00 become two rows: 7 with 125.00, then 9 with
        // 50.00.
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const ReceiptByJobRow& row) {
            return row.number == static_cast<std::int32_t>(link.ReceiptNumber);
        });
        if (found != rows.end()) {
            found->amount += link.AmountReceived;
            continue;
        }
        data::ARRCPT::Record receipt{};
        if (receiptOfLink(session, link.ReceiptNumber, receipt) != 0)
            continue; // a link without its receipt is not a row of the view
        ReceiptByJobRow row;
        row.number = receipt.ReceiptNumber;
        row.voided = receipt.VoidID != 0;
        row.date = receipt.RECEIPTDATE;
        // The amount applied by this link, not the receipt's own total.
        row.amount = link.AmountReceived;
        row.check = clip(receipt.CheckNumber.str());
        row.attachments = ownerHasAttachments(session, AttachmentOwner{"ARRcpt", receipt.ReceiptNumber, {}, {}});
        rows.push_back(row);
    }
    // Running out of records is the normal end of the walk and counts as success.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

JobReceiptSort::JobReceiptSort()
{
    reset();
}

void JobReceiptSort::reset()
{
    for (std::size_t i = 0; i < headers_.size(); ++i)
        headers_[i] = job_receipt_rows_detail::JobReceiptHeaders[i];
    column_ = 0;
    descending_ = false;
}

void JobReceiptSort::click(int column)
{
    if (column < 0 || column > 3)
        return;
    const std::string& current = headers_[static_cast<std::size_t>(column)];
    // Read before the headers are reset below, since the mark is the only thing consulted for the
    // direction. The size test keeps size() - 3 from wrapping round on a short text.
    const bool wasAscending = current.size() >= 3 && current.substr(current.size() - 3) == "[+]";
    for (std::size_t i = 0; i < headers_.size(); ++i)
        headers_[i] = job_receipt_rows_detail::JobReceiptHeaders[i];
    column_ = column;
    // Clicking "Date" three times gives "Date[+]", "Date[-]" and "Date[+]". After a reset the
    // receipt-number order carries no mark, so a first click on "Receipt #" stays ascending.
    descending_ = wasAscending;
    headers_[static_cast<std::size_t>(column)] += descending_ ? "[-]" : "[+]";
}

void JobReceiptSort::sort(std::vector<ReceiptByJobRow>& rows) const
{
    const auto less = [this](const ReceiptByJobRow& a, const ReceiptByJobRow& b) {
        switch (column_) {
        case 1:
            return a.date < b.date;
        case 2:
            return a.amount < b.amount;
        case 3:
            return a.check < b.check;
        default:
            return a.number < b.number;
        }
    };
    // Descending swaps the arguments instead of negating the result: equal rows then still compare
    // as not less, which std::stable_sort requires, and they keep their previous order.
    std::stable_sort(rows.begin(), rows.end(), [&](const ReceiptByJobRow& a, const ReceiptByJobRow& b) {
        return descending_ ? less(b, a) : less(a, b);
    });
}

} // namespace corlane::cormisc
