#pragma once
// The receipts of a journal (OVBrowseARRcpt): the accounts-receivable receipts that one
// cash-receipts general-ledger line deposited, each with its customer and job, and marks for a
// voided receipt and for a receipt with attachments.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JournalReceipt {
    std::int32_t receiptNumber = 0;
    Date date = 0;
    Decimal amount;
    std::string checkNumber;
    std::uint32_t customerId = 0;
    std::string customerName;
    std::string jobId;
    std::string jobName;
    bool voided = false;
    bool attachments = false;
};

// The receipts posted in the line's fiscal period whose deposit line is the line (by its record
// id), in the order of the posting-period key. Answers 0 or the read's error code.
int loadJournalReceipts(data::Session& session, std::uint16_t fiscalPeriod, std::int32_t lineRecordId,
                        std::vector<JournalReceipt>& receipts);

} // namespace corlane::cormisc
