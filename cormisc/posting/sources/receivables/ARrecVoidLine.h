#pragma once
// The ledger lines of an AR receipt void, all of one shape: journal "C/R", the run's journal,
// period and label, the account after ValidateAccount, the side from the sign of the amount, no
// check, equipment or reference. writeReceiptVoidLine builds the line on the GLTRANS buffer over
// the line before (its record id and line number raised by one) and writes it; a line that
// could not be added is logged as "GLTrans Write Error" + the code + ", " + the tag and its
// suffix, and counts neither in the run's balance nor in GLBAL.

#include "cormisc/posting/engine/PostingRun.h"

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

struct ReceiptVoidLine {
    Decimal amount;                // signed: its sign chooses the side
    bool debitWhenPositive = true; // false: a positive amount is a credit
    std::string account;
    std::string accountLabel;      // what the account is for, named in validation messages
    std::string description;
    std::int32_t customerId = 0;
    // The job fields; a line without a job carries SubsidiaryID "N".
    std::string job;
    std::string costCode;
    std::string costType;
    std::string groupCode;
    std::string codeTypeGroup;
    std::string subsidiaryCode;
    Date transDate;
    std::string tag;               // "ARrecVoid17": the step tag of a failed insert
    std::string tagSuffix;         // what follows the tag in the message (".2", " - ARR:...")
    bool postsBalance = true;      // false: the line is only added (GLBAL and the balance untouched)
};

// Writes the line; answers the record id it took.
std::int32_t writeReceiptVoidLine(PostingRun& run, const ReceiptVoidLine& request);

// The job fields of a job line without cost code: cost code "0000000000", subsidiary code the
// job and the cost code.
void setJobWithoutCostCode(ReceiptVoidLine& line, std::string_view job);

} // namespace corlane::cormisc
