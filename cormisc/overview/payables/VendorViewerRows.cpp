/*
 * Reads the vendor's open-invoice rows and writes the vendor's attachments flag. The read walks
 * the invoices through the session's shared table and hands its rows over only when the walk
 * reaches its end. The write runs in its own transaction and commits only if the stored flag
 * differs from the one given.
 */
#include "cormisc/overview/payables/VendorViewerRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "cormisc/overview/payables/VendorAgingFigures.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

int loadVendorOpenInvoices(data::Session& session, std::uint32_t vendorId, std::vector<VendorOpenInvoiceRow>& rows)
{
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    std::vector<VendorOpenInvoiceRow> read;
    invoices.clear();
    invoices.rec().VendorID = vendorId;
    // The prefix of 1 holds the walk to the key's first part, the vendor, so the rows come in the
    // order of the rest of the key.
    int code = invoices.setPrefix(data::APINV::KeyVendorInvoiceNo, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        if (invoice.Posted == 0 || clip(invoice.PayStatusFlag.str()) == "P")
            continue;
        // The values are matched to VendorOpenInvoiceRow by position. Four amounts stand side by
        // side, so a swapped pair would still compile.
        read.push_back({invoice.InvoiceID, clip(invoice.InvoiceNo.str()), invoice.INVOICEDATE, invoice.DueDate,
                        invoice.ApprovedAmount, vendorInvoiceOpenAmount(invoice), invoice.Retention,
                        payablesOpenRetention(invoice), payablesAttachmentIcon(invoice.Attachments)});
    }
    // The loop ends only on a nonzero code, and RecordNotAvailable is the one that means every
    // invoice was read.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    rows = std::move(read);
    return 0;
}

int writeVendorAttachmentsFlag(data::Session& session, std::uint32_t vendorId, std::uint8_t attachments)
{
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    data::Transaction transaction(session);
    if (const int code = transaction.begin(5, {&data::APVENDOR::def()}); code != 0)
        return code;
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(vendorId);
    if (const int code = vendors.tryFetch(data::APVENDOR::KeyVendorID); code != 0)
        return code;
    // The fetch runs inside the transaction, so the comparison uses the value read there.
    if (vendors.rec().Attachments == attachments)
        return 0; // nothing to write; the transaction rolls back as it goes
    vendors.rec().Attachments = attachments;
    // Naming the single column keeps the other fields of the fetched record out of the update.
    static constexpr std::array<int, 1> Field = {data::APVENDOR::F::Attachments};
    if (const int code = vendors.tryUpdateFields(Field); code != 0)
        return code;
    return transaction.commit();
}

} // namespace corlane::cormisc
