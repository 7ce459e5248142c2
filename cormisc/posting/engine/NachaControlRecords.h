#pragma once
// The records that complete a NACHA file of 94-character records once its entries are written:
// the batch control record (type 8), the file control record (type 9) and the filler records
// of "9"s that make the file a whole number of blocks of ten records. The file holds one batch:
// file header, batch header, the entries and addenda, batch control, file control.

#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

inline constexpr int NachaRecordLength = 94;

// What the check posting counted while it wrote the entries.
struct NachaBatchTotals {
    std::string serviceClass;    // three digits: 200 mixed, 220 credits, 225 debits
    std::int64_t entryCount = 0; // entry and addenda records
    Decimal entryHash;           // the sum of the receiving banks' routing numbers
    Decimal totalDebit;          // in currency units
    Decimal totalCredit;
    std::string companyIdPrefix; // its first character is used
    std::string companyId;       // without punctuation; its last nine characters, right-justified
    std::string originDfi;       // the originating bank; its first eight characters are used
};

// Why the totals cannot be written into the records (a count or an amount wider than its
// field, a negative one), or nullopt when they can. A file whose figures are cut would be
// refused by the bank or, worse, pay the wrong amounts.
std::optional<std::string> nachaTotalsProblem(const NachaBatchTotals& totals);

// The entry hash as the records hold it: its digits zero-filled on the left, the last ten.
std::string nachaEntryHash(const Decimal& entryHash);

// Record type 8; in capitals when `upperCase`. The totals must have passed nachaTotalsProblem.
std::string nachaBatchControlRecord(const NachaBatchTotals& totals, bool upperCase);

// The blocks of ten records that the file fills: (entries + 4) / 10, rounded up.
std::int64_t nachaBlockCount(std::int64_t entryCount);

// Record type 9 for a file of `blockCount` blocks.
std::string nachaFileControlRecord(const NachaBatchTotals& totals, std::int64_t blockCount);

// The "9" records that fill the last block of a file of entryCount + 4 records.
std::vector<std::string> nachaFillerRecords(std::int64_t entryCount);

} // namespace corlane::cormisc
