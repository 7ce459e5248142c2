/*
 * Gathers what is shown of one receipt and writes back its attachments flag. The invoice list
 * walks the receipt's applications and fetches the invoice of each, handing over rows and total
 * together at the end. The journal number and name are plain lookups without messages, and the
 * flag is written in a transaction of its own.
 */
#include "cormisc/overview/receivables/ReceivableReceiptViewer.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <span>

namespace corlane::cormisc {

int listReceiptInvoices(data::Session& session, std::int32_t receiptNumber, std::vector<ReceiptInvoiceLine>& rows,
                        Decimal& reconciled)
{
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(session);
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    // Rows and total are built aside and handed over after the walk has ended normally, so a
    // failure half way cannot leave a partial list with the caller.
    std::vector<ReceiptInvoiceLine> read;
    Decimal total;
    links.clear();
    links.rec().ReceiptNumber = static_cast<std::uint32_t>(receiptNumber);
    int code = links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
    while (code == 0 && (code = links.tryNext()) == 0) {
        const data::ARINVREC::Record link = links.rec();
        ReceiptInvoiceLine line;
        line.invoiceId = link.InvoiceID;
        line.reconciled = link.AmountReceived - link.RetentionReceived;
        line.retention = link.RetentionReceived;
        line.recordId = link.RECORDID;
        invoices.clear();
        invoices.rec().InvoiceID = link.InvoiceID;
        const int found = invoices.tryFetch(data::ARINV::KeyInvoiceID);
        if (found != 0 && found != data::ErrorCode::RecordNotAvailable)
            return found;
        if (found == 0) {
            line.invoiceNo = clip(invoices.rec().InvoiceNo.str());
            line.invoiceDate = invoices.rec().InvoiceDate;
            line.invoiceAmount = invoices.rec().Amount;
        }
        // Adds the full amount received, retention included. An application of 500 with 50
        // retention shows 450 and 50 in its row and adds 500 here.
        total += link.AmountReceived;
        read.push_back(line);
    }
    // The loop ends only on a nonzero code, so "no more rows" is the one successful way out, also
    // for a receipt without applications, which gives an empty list and 0.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    rows = std::move(read);
    reconciled = total;
    return 0;
}

std::int32_t receiptJournalNumber(data::Session& session, std::int32_t ledgerRecordId)
{
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().RecordID = ledgerRecordId;
    // A failed read answers 0 as well, so 0 does not prove that the line is gone.
    if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
        return 0;
    return static_cast<std::int32_t>(lines.rec().JournalNo.toInt());
}

std::string receiptCustomerName(const data::ARRCPT::Record& receipt, const data::ARCUST::Record& customer)
{
    // The caller must have loaded `customer` for this receipt; the two ids are not compared here.
    const std::string name = receipt.CUSTOMERID != 0 ? customer.CustomerName.str() : receipt.PayerName.str();
    return clip(sub(clip(name), 1, 60));
}

ReceiptFlagWrite writeReceiptAttachmentsFlag(data::Session& session, std::int32_t receiptNumber,
                                             std::uint8_t attachments)
{
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    data::Transaction transaction(session);
    if (transaction.begin(5, {&data::ARRCPT::def()}) != 0)
        return ReceiptFlagWrite::Failed;
    receipts.clear();
    receipts.rec().ReceiptNumber = receiptNumber;
    if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0)
        return ReceiptFlagWrite::Failed;
    // Compared with the row just read inside the transaction. When equal, it returns without a
    // commit, as nothing was changed.
    if (receipts.rec().Attachments == attachments)
        return ReceiptFlagWrite::Unchanged;
    receipts.rec().Attachments = attachments;
    const int field = data::ARRCPT::F::Attachments;
    // The order matters: the commit is reached only if the update succeeded.
    if (receipts.tryUpdateFields(std::span<const int>(&field, 1)) != 0 || transaction.commit() != 0)
        return ReceiptFlagWrite::Failed;
    return ReceiptFlagWrite::Written;
}

} // namespace corlane::cormisc
