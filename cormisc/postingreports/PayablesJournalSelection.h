#pragma once
// The invoices a payables posting journal lists: those the running posting stored under its
// journal and left unreported (API:Posted 2), or, for a reprint (POSTTYPE 0), every invoice of
// the journal the caller names in GLOBALREPORTLIMIT. Each selected invoice is marked reported
// (API:Posted 1) as it is taken, and comes with its vendor's name and its own batch's line.

#include "cordata/tables/APINV.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayablesJournalEntry {
    // The invoice's row as the selection read and marked it, when its mark was written: the
    // report prints it without reading it again. A posting's journal reads only the fields it
    // prints (PayablesJournalReport), the others as clear() leaves them; a reprint whole rows.
    std::optional<data::APINV::Record> invoice;
    std::string vendorName;       // PQVENDORNAME: the first 20 characters of the vendor's name
    std::uint32_t vendorId = 0;   // PQVENDORID
    std::int64_t entryOrder = 0;  // PQENTRYORDER: 1 for the first invoice read
    std::uint32_t invoiceId = 0;  // PQINVREFERENCE
    std::string batchId;          // PQBATCHID
    std::string batchDescription; // PQBATCHDESCRIPTION: "Batch (12) Week 14"
};

// The invoices of `journal`: with `reprint` every one, else those still at API:Posted 2. Each
// is set to 1; a failed write shows the runtime's error text with " Saving APInv" and the
// invoice is listed all the same.
std::vector<PayablesJournalEntry> selectPayablesJournal(data::Session& session, std::int64_t journal, bool reprint);

// SYS:APJournalOrder: "E" by invoice id, "V" by the vendor name's 20 characters, any other
// value by vendor id; entries that compare equal keep their reading order.
void orderPayablesJournal(std::vector<PayablesJournalEntry>& entries, const std::string& order);

// The journal of the last GLTRANS row written (in record order); 0 without one.
std::int64_t lastWrittenJournalNo(data::Session& session);

} // namespace corlane::cormisc
