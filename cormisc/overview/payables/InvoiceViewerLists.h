#pragma once
// The rows of the AP invoice viewer's lists: the invoice's distribution lines with their
// distribution text, and its payment rows with the payment totals.

#include "cormisc/overview/payables/InvoiceViewerTexts.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct InvoiceLineRow {
    std::uint32_t detailId = 0;
    Decimal quantity;
    Decimal unitCost;
    Decimal amount;
    Decimal tax;
    Decimal shipping;
    Decimal total;
    std::string distribution;
    std::string description;
};

struct InvoicePaymentRow {
    std::uint32_t recordId = 0;
    Date paidDate = 0;
    std::string checkNo;
    std::string fiscalLabel;
    std::string checkingAccount;
    std::string cleared; // "No", "Yes" or the day the check cleared (paymentClearedText)
    Decimal selected;
    Decimal paid;
    Decimal fullCheck;   // the whole check the payment went out on (fullCheckAmount)
    std::string coPayee; // the check's co-payee (coPayeeText)
};

// A line of another invoice that reconciled this invoice's retention, with that invoice.
struct RetentionInvoiceRow {
    std::uint32_t detailId = 0;
    std::uint32_t invoiceId = 0;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Date dueDate = 0;
    Decimal reconciled;
    std::string status;
    Date paidDate = 0;
    std::string checkNo;
};

// The invoice's lines in key order; the read's error code, `rows` left as they were.
int loadInvoiceLines(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceLineRow>& rows);
// The payment rows of the invoice of the vendor `vendorId` and their totals; the read's error
// code, both left as they were.
int loadInvoicePayments(data::Session& session, std::uint32_t invoiceId, std::int32_t vendorId,
                        std::vector<InvoicePaymentRow>& rows, PaymentTotals& totals);

// The lines that reconciled the invoice's retention and their total; the read's error code, both
// left as they were on a failure.
int loadRetentionInvoices(data::Session& session, std::uint32_t invoiceId, std::vector<RetentionInvoiceRow>& rows,
                          Decimal& total);

} // namespace corlane::cormisc
