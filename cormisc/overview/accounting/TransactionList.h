#pragma once
// The transaction list (OVGLTrans): every general-ledger line of one fiscal period, or in the
// sales-only mode the lines on sales accounts, with a running balance of debits minus credits
// down the list and the postings whose lines do not add up to zero.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct TransactionListRow {
    std::int32_t recordId = 0;
    std::int32_t fiscalPeriod = 0;
    std::string fiscalPeriodLabel; // 5
    Date transDate = 0;
    std::string journalId; // 3
    std::int64_t journalNo = 0;
    std::string account;        // 12
    std::string subsidiaryCode; // 24
    Decimal debit;
    Decimal credit;
    Decimal runningBalance;
    // 1 on a row whose next row belongs to another posting.
    std::uint8_t outBalance = 0;
    std::string accountType; // of the line's account
};

// The lines of `period` in the order of the period key, each with its debit or credit (a line
// whose side is neither 'D' nor 'C' shows neither); only lines on accounts of type 'S' when
// `salesOnly`. Answers 0 or the read's error code (the rows then as far as they were read).
int loadTransactionList(data::Session& session, std::uint16_t period, bool salesOnly,
                        std::vector<TransactionListRow>& rows);

// The running balance and the posting marks over the rows in the order they have now.
void markTransactionList(std::vector<TransactionListRow>& rows);

// The out-of-balance scan over rows in record-number order: a posting is a run of consecutive
// rows of one journal id and number; every posting whose lines do not come to zero is listed
// with its last row and its balance.
Message outOfBalanceMessage(const std::vector<TransactionListRow>& rows);

// The row (from 0) whose record number is `recordId`; none when the list has no such row.
std::optional<std::size_t> findRecordNumber(const std::vector<TransactionListRow>& rows, std::int32_t recordId);
Message recordNotFoundMessage(std::int32_t recordId);

} // namespace corlane::cormisc
