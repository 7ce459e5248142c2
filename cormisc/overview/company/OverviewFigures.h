#pragma once
// The company overview's figures: what the live and the stored overview windows show, the graph
// window draws and the printed overview prints. One copy for the program (OverviewModule), written
// by the computation of OverviewComputation and read by whoever opens next.

#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// Which figures a computation makes: "R" receivables, "P" payables, else everything.
enum class OverviewScope { Everything, Receivables, Payables };

OverviewScope overviewScopeOf(std::string_view accountField);
bool scopeHasReceivables(OverviewScope scope);
bool scopeHasPayables(OverviewScope scope);

struct GraphPoint {
    int number = 0;
    std::string name;
    Decimal value;
};

struct OverviewFigures {
    // Receivables.
    Decimal CurrentARBalance;
    Decimal RetentionReceivable;
    Decimal TotalReceivables;
    Decimal MTDReceipts;
    Decimal MTDSales;
    Decimal YTDSales;
    Decimal ARAgingCurrent;
    std::array<Decimal, 5> ARAging;
    std::array<std::string, 5> AgingDesc;
    std::array<int, 5> AgingPeriodDays{};
    // Payables.
    Decimal CurrentAPBalance;
    Decimal CurrentRetention;
    Decimal CurrentTotal;
    Decimal APDiscount;
    Decimal AP1Week;
    Decimal AP2Weeks;
    Decimal AP3Weeks;
    Decimal APAgingCurrent;
    std::array<Decimal, 5> APAging;
    // Cash, cards, ratio, profit.
    Decimal CashBalance;
    Decimal CreditCardBalance;
    std::string Ratio;
    Decimal YTDProfit;
    std::uint32_t OverviewStatement = 0;
    // Jobs, payroll, equipment, purchase orders.
    Decimal TotalJobContracts;
    Decimal TotalBilled;
    Decimal TotalReceived;
    Decimal ToBeBilled;
    Decimal ToBeReceived;
    Decimal TotalJobCosts;
    Decimal TotalRetained;
    Decimal YTDPayroll;
    std::array<Decimal, 4> PayrollQuarters;
    Decimal EquipmentCosts;
    Decimal OpenPOs;

    // The receivables points of the graph: "Current" and the five buckets.
    std::vector<GraphPoint> ARGraphQueue;

    // Every amount to 0 but the profit; the ratio, statement and labels stay.
    void zeroAmounts();
};

} // namespace corlane::cormisc
