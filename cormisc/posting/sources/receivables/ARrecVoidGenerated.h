#pragma once
// The generated invoices among a voided receipt's applications. When a receipt posting met an
// invoice with a prepaid amount, it posted a generated invoice of the negative amount (a copy of
// the invoice, same number and customer, under the run's journal), raised the invoice's
// application by the prepaid amount and applied the generated invoice by an application of its
// own. Voiding the receipt reverses both applications like any other; what is left is undone
// here: the generated invoice is voided as an invoice void voids it (the void invoice posted on
// the run's lines), and the invoice gets its prepaid amount back, so that the receipt's void
// leaves the books, the customer and the invoice as they were before the posting.

#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct ReceivablesWork;

// One generated invoice of a receipt and the invoice whose prepaid amount it carried.
struct GeneratedInvoicePair {
    std::uint32_t generatedId = 0;
    std::uint32_t customerId = 0;      // the generated invoice's customer
    std::uint32_t generatedLinkId = 0; // the generated invoice's application
    std::uint32_t originalId = 0;
    std::uint32_t originalLinkId = 0;  // the invoice's application, raised by the prepaid amount
    Decimal prepaid;                   // the prepaid amount (minus the generated amount)
    Decimal raised;                    // what the invoice's application grew by
};

// The pairs among the applications `linkIds` of one receipt. A generated invoice is recognised
// by its application: one applying the whole amount of a posted, unvoided invoice posted under
// the journal the application names, with nothing else applied; its invoice is the application
// of the same receipt to the invoice of the same number, customer and job, an older one whose
// prepaid amount is spent.
std::vector<GeneratedInvoicePair> findGeneratedInvoices(PostingRun& run, const std::vector<std::uint32_t>& linkIds);

// Voids the generated invoice of `pair` (posting its void invoice and the closing lines of that
// posting on the run's lines), then gives the prepaid amount back to the invoice. The receipt
// posting left the customer's balance and sales alone when it posted the generated invoice, so
// its void leaves them alone too. A refused void gives nothing back. Answers the stop code of
// the invoice posting (0: go on).
int voidGeneratedInvoice(PostingRun& run, ReceivablesWork& work, const GeneratedInvoicePair& pair,
                         const std::string& voidText, bool& voided);

} // namespace corlane::cormisc
