#pragma once
// The financial overview's figures and its six lists of graph points: one set for the program,
// written by the computation, shown by the financial overview window and printed by its report.
// Amounts keep two decimals; ratios and percentages are rounded to two decimals and hold any
// quotient.

#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The six cost types in their order: labor, material, subcontract, equipment, general, burden.
inline constexpr std::array<char, 6> OverviewCostTypes{'L', 'M', 'S', 'E', 'G', 'B'};
inline constexpr std::size_t OverviewCategorySlots = 25;

struct FinancialOverviewFigures {
    // Balance sheet (OTHERASSETS and OTHERLIABILITIES are printed and never computed).
    Decimal CURRENTASSETS, FIXEDASSETS, OTHERASSETS, TOTALASSETS;
    Decimal CURRENTLIABILITIES, LONGTERMLIABILITIES, OTHERLIABILITIES, TOTALLIABILITIES;
    Decimal EQUITY, LIABILITIESANDEQUITY;
    // Ratios.
    Decimal LIQUID1, LIQUID2, CL_EQUITY, LTL_EQUITY, TL_EQUITY;
    // Year-to-date income statement, with each amount's percentage of revenue.
    Decimal SALES, COSTS, INDIRECTCOSTS, GROSSPROFIT, GENADMIN, MISCELLANEOUS, OPERATINGPROFIT;
    Decimal OTHERINCOME, OTHEREXPENSE, PRETAXPROFIT, TAX, NETPROFIT;
    Decimal COSTPERCENT, INDIRECTCOSTSPERCENT, GROSSPROFITPERCENT, GENADMINPERCENT, MISCELLANEOUSPERCENT;
    Decimal OPERATINGPROFITPERCENT, OTHERINCOMEPERCENT, OTHEREXPENSEPERCENT, PRETAXPROFITPERCENT, TAXPERCENT;
    Decimal NETPROFITPERCENT;
    // Burden: the year-to-date cost of each cost type (OverviewCostTypes order), and indirect
    // costs and general and administrative costs as a percentage of each and of their sum.
    std::array<Decimal, 6> ytdCost{};
    std::array<Decimal, 6> indirectPercent{};
    std::array<Decimal, 6> genAdminPercent{};
    Decimal YTDTOTALCOSTS, ITOTAL, GATOTAL;
    // Active, open jobs.
    Decimal TOTALJOBORIGINALCONTRACTS, TOTALCHANGEORDERS, TOTALJOBCONTRACTS;
    Decimal TOTALPROJECTEDCOST, TOTALPROJECTEDPROFIT, TOTALPERCENTCOMPLETE, TOTALPROFITTODATE, TOTALPROFITRATE;
    Decimal TOTALBILLED, TOTALRECEIVED, TOTALRETAINED;
    std::array<Decimal, 6> jobCost{}; // TOTALLABOR ... TOTALBURDEN, in OverviewCostTypes order
    Decimal TOTALJOBCOSTS;
};

struct OverviewGraphPoint {
    int number = 0;
    Decimal value;
    std::string name;
};

enum class OverviewGraph {
    Assets,
    LiabilitiesAndEquity,
    IncomeStatement,
    Expenses,
    AnticipatedCostsAndProfit,
    JobCostByCostType,
};
inline constexpr std::size_t OverviewGraphCount = 6;

struct FinancialOverviewModule {
    FinancialOverviewFigures figures;
    std::array<std::vector<OverviewGraphPoint>, OverviewGraphCount> graphs;
    std::uint8_t includeGraphs = 0;
    Decimal ytdProfit; // the statement's year-to-date profit, a profit positive

    std::vector<OverviewGraphPoint>& graph(OverviewGraph which) { return graphs[static_cast<std::size_t>(which)]; }
    const std::vector<OverviewGraphPoint>& graph(OverviewGraph which) const
    {
        return graphs[static_cast<std::size_t>(which)];
    }
    // The window's close: the balance sheet's eight figures go back to 0.
    void clearBalanceSheet();
};

} // namespace corlane::cormisc
