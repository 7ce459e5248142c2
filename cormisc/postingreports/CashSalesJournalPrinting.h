#pragma once
// The printing of the cash sales journal onto its page (CashSalesJournalLayout.h): the sales and
// cash transfers that the running posting left unreported (CSH:Posted 2), register by register
// in ascending id and within a register by record id, each with its item lines (excluded lines
// left out, serial text under its line) and its totals and tenders, and marked reported
// (CSH:Posted 1); each register's totals; the grand totals when more than one register printed.
// PrintCSPosting and PrintCashSalesPostingReports share it.

#include "cordata/tables/CSDETAIL.h"
#include "framework/report/Report.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CashSalesJournalEntry {
    std::int32_t registerId = 0;
    std::int32_t recordId = 0;

    friend bool operator<(const CashSalesJournalEntry& a, const CashSalesJournalEntry& b)
    {
        return a.registerId != b.registerId ? a.registerId < b.registerId : a.recordId < b.recordId;
    }
};

// The lines a running posting wrote for the sales it moved, by sale id, each sale's in line order,
// as written: the posting holds them while nothing else writes the lines those sales have.
using CashSalesHeldLines = std::unordered_map<std::int32_t, std::vector<data::CSDETAIL::Record>>;

// The rows at CSH:Posted 2, sorted by register, then record id.
std::vector<CashSalesJournalEntry> selectCashSalesJournal(data::Session& session);

// Prints and marks every sale. A row that cannot be marked is named in a message (" Saving
// CSHeader") and keeps its mark; printing goes on. Answers the number of sales listed. The lines
// of a sale in `heldLines` are taken from there, those of any other sale from the table.
std::size_t printCashSalesJournal(report::Report& page, data::Session& session,
                                  const CashSalesHeldLines* heldLines = nullptr);

} // namespace corlane::cormisc
