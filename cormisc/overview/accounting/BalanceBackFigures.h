#pragma once
// The figures of the accounting overview: each control account's general-ledger balance beside
// the open total of the subsidiary ledger that feeds it, the per-account lists behind the
// receivable, payable and subcontract lines, and what the window hides or marks red.

#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// One line of the overview: control account text, the two totals and their difference.
struct BalanceBackLine {
    std::string description; // "(" + account + ") " + account description, or a "Multiple ..." text
    Decimal ledger;          // general-ledger total
    Decimal subsidiary;      // subsidiary-ledger total
    Decimal difference;
    bool hidden = false;     // the role's account is not set (or shares another line's account)
    bool differenceRed = false;
};

// A row of an expanded account list.
struct ExpandedAccountRow {
    std::string accountText; // "(" + account + ") " + description
    Decimal ledgerBalance;   // payables: sign reversed
    std::string subsidiaryKind;
    Decimal subsidiaryTotal;
    Decimal difference;
    std::string account;
};

struct BalanceBackFigures {
    BalanceBackLine arTrade, arRetention;
    Decimal glARTotal, arTotal;
    BalanceBackLine apTrade, apSubcontract, apRetention;
    Decimal glAPTotal, apTotal;
    BalanceBackLine jobIncome, labor, material, subcontract, equipment, general, burden;
    Decimal glJobCostTotal, jobCostTotal;
    std::vector<ExpandedAccountRow> expandedAR, expandedAP, expandedSP;
    bool expandARShown = false, expandAPShown = false, expandSPShown = false;
    // Some period after the current one holds activity: every tab-one figure is then historical.
    bool laterActivity = false;
    // The figures of a calculation that came to its end; a print has nothing before it.
    bool calculated = false;

    // The six job cost lines in the order of their cost types L, M, S, E, G, B.
    std::array<BalanceBackLine*, 6> jobCostLines() { return {&labor, &material, &subcontract, &equipment, &general, &burden}; }
    std::array<const BalanceBackLine*, 6> jobCostLines() const
    {
        return {&labor, &material, &subcontract, &equipment, &general, &burden};
    }
};

// What the figures are computed for: the window's selections.
struct BalanceBackSelection {
    std::uint32_t asOfPeriod = 0; // tab one
    int periodMode = 0;           // 0 as of FPTo, 1 FPTo alone, 2 FPFrom to FPTo (tab two)
    std::uint16_t fpFrom = 0;     // 0: the range has no start
    std::uint16_t fpTo = 0;
    std::int32_t asOfDate = 0;    // day number; 0: no cut-off date
};

// A voided receipt, the receipt that voids it and the period that void was posted in.
struct ReceiptVoid {
    std::int32_t voidedReceipt = 0;
    std::int32_t voidingReceipt = 0;
    int voidPeriod = 0;
};

} // namespace corlane::cormisc
