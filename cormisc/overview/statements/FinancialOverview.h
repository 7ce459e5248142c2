#pragma once
// ComputeFinancialOverview: the financial overview of one statement layout for the current
// fiscal period. The statement's lines are built and summed by the statement build (so totaling
// lines follow their members wherever they stand); the layout's 25 category slots pick the lines
// that stand for Current Assets, Revenue, Net Profit and the other categories. The active, open
// jobs add their contracts, billings and costs, with each cost line's projected cost from the job
// cost library. Ratios and percentages of a zero base are 0.
//
// The company's copy of the slots (SYSTEMS) takes the statement's slots when the statement is on
// file; only those 25 columns are written, and only when they changed. A statement that is not on
// file is computed on the company's copy, which is left as it is.

#include "cormisc/overview/statements/FinancialOverviewFigures.h"
#include "cormisc/overview/statements/OverUnderBillings.h"

#include <array>
#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

using OverviewSlots = std::array<std::uint16_t, OverviewCategorySlots>;

struct FinancialOverviewResult {
    int code = 0;              // 0, or the data layer's error code of a read that failed
    std::string savingProblem; // the company's copy of the slots could not be written
};

FinancialOverviewResult ComputeFinancialOverview(data::Session& session, std::uint16_t statementId,
                                                 const CostLineCalculation& calculate,
                                                 FinancialOverviewModule& module);

// The 25 slots of the statement, or nothing when the statement is not on file. 0, or the error
// code of the read.
int readStatementSlots(data::Session& session, std::uint16_t statementId, bool& found, OverviewSlots& slotLines);

} // namespace corlane::cormisc
