#pragma once
// The printing of the receipts journal onto its page (ReceiptsJournalLayout.h): the receipts
// that the running posting left unreported (ARR:Posted 2) in order of their payer's name, each
// marked reported (ARR:Posted 1) as it prints: a receipt applied to invoices with a line per
// invoice it paid (what it received, its discount or retention, what stays open on the invoice)
// and its closing band; a miscellaneous receipt in its own band; then the grand totals.
// PrintARRPost and PrintARReceiptPostingReports share it.

#include "cormisc/postingreports/ReceiptInvoiceFigures.h"
#include "framework/report/Report.h"
#include "runtime/MessagePort.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ReceiptsJournalEntry {
    std::string name;            // OQ:CUSTNAME: the customer's name, or the payer's (30 characters)
    int entryOrder = 0;          // in reading order, from 1
    std::int32_t receiptNumber = 0;
};

// The receipts at ARR:Posted 2, sorted by name alone (receipts of one name stay in reading order).
std::vector<ReceiptsJournalEntry> selectReceiptsJournal(data::Session& session);

// "Paid by Card: ****" the last four characters of the card number and "  Auth: " the code when
// the receipt has a check number and a card authorisation; "Paid by Check# " and the number
// when it has a check number alone; blank without a check number.
std::string receiptPaidByText(data::Session& session, std::int32_t receiptNumber, const std::string& checkNumber);

// Prints and marks every receipt, then GRANDTOTALS (zero totals when there is none). Answers the
// number of receipts listed. The figures of the invoices in `paid` (those the run paid, as it last
// wrote them) are taken from there; every other invoice is read.
std::size_t printReceiptsJournal(report::Report& page, data::Session& session,
                                 const ReceiptInvoicesPaid* paid = nullptr);

// The receipts reports' note when they print nothing: "Nothing to Print..." over the count of
// all the receipts.
Message receiptsNothingToPrint(data::Session& session);

} // namespace corlane::cormisc
