#pragma once
// The general-ledger lines the cash windows list: one account's lines of one fiscal period (or
// of all), newest record first, with the totals of their debits and credits (voided lines
// counted like the others); every general-journal line of the ledger, newest journal first;
// one account's balance rows, latest period first; and the fiscal period choices. Each line
// carries its readable description (GLTRANSDESCRIPTION).

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CashTransactionRow {
    bool voided = false;
    Date date = 0;
    std::string periodLabel;
    std::string journalId;
    Decimal journalNo;
    Decimal lineNo;
    std::string description;
    std::string checkNo;
    Decimal debit;  // the amount of a 'D' line, else 0
    Decimal credit; // the amount of a 'C' line, else 0
    std::int32_t recordId = 0;
    std::string account;
    int period = 0;
};

struct CashTransactionList {
    std::vector<CashTransactionRow> rows;
    Decimal debits;
    Decimal credits;
};

struct FiscalPeriodChoice {
    std::string text; // "All Fiscal Periods", "(37) JAN24"
    int period = 0;   // 0: all periods
};

struct AccountBalanceRow {
    int period = 0;
    std::string description;
    Decimal balance;
    Decimal runningBalance;
};

// 0, or the error code of the read that failed (the list is then left as it was).
int listAccountTransactions(data::Session& session, const std::string& account, int period, CashTransactionList& list);
int listGeneralJournalLines(data::Session& session, CashTransactionList& list);
int listFiscalPeriodChoices(data::Session& session, std::vector<FiscalPeriodChoice>& choices);
int listAccountBalances(data::Session& session, const std::string& account, std::vector<AccountBalanceRow>& rows);

} // namespace corlane::cormisc
