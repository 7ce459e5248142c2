#pragma once
// The texts the AP invoice viewer works out from the invoice and its rows: the void line, the
// distribution of a line, a retention payment invoice's status and the two amounts of a payment
// row.

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "runtime/Decimal.h"

#include <string>

namespace corlane::cormisc {

// Blank for an invoice that is not voided; "This Invoice Voids a Prior Invoice (reference #N)."
// for the void of an earlier one; else "This Invoice was Voided." with its reason, cut to 50.
std::string invoiceVoidMessage(const data::APINV::Record& invoice);

// "Account 5000", "Job 1001, Code 0100-M, CO 3", "Inv. Item PIPE-2", "Equip. T-12, Code FUEL".
std::string invoiceLineDistribution(const data::APDETAIL::Record& line);

// "Open", "Selected", "Paid"; any other status as it is stored.
std::string retentionInvoiceStatus(const std::string& payStatus);

// A payment row's columns: a posted payment shows its check and the amount paid, a selection
// "Selected" and the amount selected.
struct PaymentRowAmounts {
    std::string checkNo;
    Decimal selected;
    Decimal paid;
};
PaymentRowAmounts paymentRowAmounts(const data::APINVPMT::Record& payment);

// The payment list's totals over all the invoice's payment rows.
struct PaymentTotals {
    Decimal retentionPaid; // every row's retention paid
    Decimal selected;      // amount and retention of the rows not yet posted
    // "Totals:" under Amount Paid: the invoice's payments and the retention paid of the posted rows.
    Decimal postedRetention;
};
void addPaymentToTotals(PaymentTotals& totals, const data::APINVPMT::Record& payment);

} // namespace corlane::cormisc
