#pragma once
// The invoices a receivables invoice journal lists: those the running posting stored and left
// unreported (ARI:Posted 2). Each is marked reported (ARI:Posted 1) as it is taken, whether or
// not it prints later, and comes with the first 30 characters of its customer's name.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ReceivablesJournalEntry {
    std::uint32_t invoiceId = 0;  // IQ:INVOICEID
    std::uint8_t invoiceType = 0; // IQ:INVOICETYPE: 0, 1 trade; 2 progress; 3 retention billing
    std::string customerName;     // IQ:CUSTOMERNAME
    std::int64_t entryOrder = 0;  // IQ:ENTRYORDER, from 1
};

struct ReceivablesJournalSelection {
    std::vector<ReceivablesJournalEntry> entries;
    bool trade = false;    // an invoice of type 0 or 1
    bool progress = false; // a progress or retention billing
    // The failures met while collecting, each the runtime's error text and what failed
    // (" - ARInv Write Error01", " - ARCust Error02").
    std::vector<std::string> failures;
};

ReceivablesJournalSelection selectReceivablesJournal(data::Session& session);

// By type, then by customer name when `printOrder` is "C", else in the order read; entries
// that compare equal keep their reading order.
void orderReceivablesJournal(std::vector<ReceivablesJournalEntry>& entries, const std::string& printOrder);

} // namespace corlane::cormisc
