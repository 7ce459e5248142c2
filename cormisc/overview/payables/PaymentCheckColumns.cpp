/*
 * Works out two texts and figures for a payment that need other tables: the full amount of its
 * check and its co-payee. Both borrow the session's shared table buffers, so each buffer is copied
 * before use and put back afterwards. The check amount takes two passes, first collecting the
 * check's payments and then testing the invoice of each one.
 */
#include "cormisc/overview/payables/PaymentCheckColumns.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <vector>

namespace corlane::cormisc {

namespace {

// Whether the invoice is on file and is the vendor's; the invoice buffer is put back.
bool paymentCheckInvoiceOfVendor(data::Session& session, std::uint32_t invoiceId, std::int32_t vendorId)
{
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    // This copy is restored whether or not the invoice is found, so callers keep the invoice they
    // had loaded.
    const data::APINV::Record kept = invoices.rec();
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    const bool ours = invoices.tryFetch(data::APINV::KeyInvoiceID) == 0 && static_cast<std::int32_t>(invoices.rec().VendorID) == vendorId;
    invoices.rec() = kept;
    return ours;
}

} // namespace

Decimal fullCheckAmount(data::Session& session, const std::string& checkNo, std::int32_t journalNo,
                        std::int32_t vendorId)
{
    if (clip(checkNo).empty())
        return {};
    data::Table<data::APINVPMT>& payments = readyTable<data::APINVPMT>(session);
    const data::APINVPMT::Record kept = payments.rec();
    struct Paid {
        std::uint32_t invoiceId;
        Decimal amount;
    };
    std::vector<Paid> onCheck;
    payments.clear();
    payments.rec().CheckNo = checkNo;
    // The prefix covers the check number alone. The same number may occur in another payment
    // journal, so the journal is compared row by row in the loop.
    int code = payments.setPrefix(data::APINVPMT::KeyCheckNumber, 1);
    while (code == 0 && payments.tryNext() == 0) {
        const data::APINVPMT::Record& payment = payments.rec();
        if (payment.PaidJournalNo == journalNo)
            onCheck.push_back({payment.InvoiceID, payment.AMOUNTPAID + payment.RETENTIONPAID});
    }
    payments.rec() = kept;
    Decimal total;
    // With 500 plus 50 retention on one invoice of the vendor and 200 on another, the total is
    // 750. Payments on another vendor's invoices add nothing.
    for (const Paid& paid : onCheck)
        if (paymentCheckInvoiceOfVendor(session, paid.invoiceId, vendorId))
            total += paid.amount;
    return total;
}

std::string coPayeeText(data::Session& session, std::int32_t coPayee)
{
    if (coPayee == 0)
        return {};
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    const data::APVENDOR::Record kept = vendors.rec();
    vendors.clear();
    vendors.rec().VendorID = coPayee;
    std::string text;
    // A failed fetch leaves the text blank, and the buffer is still restored below.
    if (vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0)
        text = "(" + std::to_string(coPayee) + ") " + clip(vendors.rec().VendorName.str());
    vendors.rec() = kept;
    return text;
}

} // namespace corlane::cormisc
