#pragma once
// The records that open a NACHA file of 94-character records: the file header (type 1), the
// batch header (type 5) and the entry detail (type 6). The writer takes the values as the bank
// expects them and places them; what they are is the caller's (the AP check run's EFT payments,
// a payroll run's direct deposits). NachaControlRecords.h closes the file.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

struct NachaFileHeader {
    std::string immediateDestination; // right-justified in 10
    std::string immediateOrigin;      // right-justified in 10
    Date creationDate = 0;
    Time creationTime = 0;
    std::string destinationName; // 23
    std::string originName;      // 23
    std::string referenceCode;   // right-justified in 8
};

struct NachaBatchHeader {
    std::string serviceClass;      // "200" mixed, "220" credits only
    std::string companyName;       // 16
    std::string discretionaryData; // clipped, right-justified in 20
    std::string companyIdPrefix;   // its first character
    std::string companyId;         // its last nine characters, right-justified
    std::string entryClass;        // "CCD", "PPD"
    std::string entryDescription;  // 10: "Payables"
    Date descriptiveDate = 0;      // as mmddyy
    Date effectiveDate = 0;        // as yymmdd
    std::string originatingBank;   // 8
    std::string batchNumber = "0000001";
};

struct NachaEntry {
    std::string transactionCode;  // two digits: 22 checking credit, 23 its prenote, 27 debit ...
    // The writer writes its first eight digits and their check digit: a payee's routing number
    // has been checked whole first (nachaEntryRefusal), so the digit is the one it holds; an
    // originating bank's eight digits get theirs.
    std::string receivingRouting;
    std::string accountNumber;    // 17
    Decimal amount;               // in currency units; written in cents
    std::string identification;   // 15
    std::string receiverName;     // 22
    std::string discretionaryData; // 2
    bool hasAddenda = false;
    std::string originatingBank;  // 8
};

// The check digit of a routing number's first eight characters, weighted 3, 7, 1 from the left
// (a character that is not a digit counts 0): the digit that brings the sum to a multiple of ten.
char nachaCheckDigit(std::string_view routing);

// The first eight characters of a routing number read as a number (what the entry hash adds).
long long nachaRoutingValue(std::string_view routing);

// The amount in cents as the entry's ten digits, or nullopt when it is negative or does not fit.
std::optional<std::string> nachaEntryAmount(const Decimal& amount);

std::string nachaFileHeaderRecord(const NachaFileHeader& header);
std::string nachaBatchHeaderRecord(const NachaBatchHeader& header);
// Positions 1 to 87 of an entry detail record: everything but the trace sequence number. The
// amount must fit (nachaEntryAmount).
std::string nachaEntryBody(const NachaEntry& entry);
// The whole entry: its body and the trace sequence number, seven digits.
std::string nachaEntryRecord(std::string_view body, long long traceSequence);

} // namespace corlane::cormisc
