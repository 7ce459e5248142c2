#pragma once
// OverviewCalc: computes the company overview's figures for a fiscal period and stores them as
// the period's snapshot (mode "Overview"), or the profit of a statement alone (mode "Profit"),
// in one transaction: every stored row and aging flag of a run, or none of them.

#include "cormisc/overview/company/OverviewFigures.h"

#include <cstdint>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// How a run ended.
enum class OverviewCalcResult {
    Stored,        // committed
    RefusedMode,   // an unknown mode: nothing taken or stamped
    TablesInUse,   // another station holds the tables: nothing computed or written
    Failed,        // a read or write failed: rolled back
};

// The run of OverviewCalc; the figures are the program's dashboard figures. Messages go through
// the session's message port.
OverviewCalcResult OverviewCalc(data::Session& session, OverviewFigures& figures, std::string_view fiscalPeriod,
                                std::string_view statementId, std::string_view mode);

// What a run of mode "Overview" computes and stores, inside the caller's transaction (which holds
// the company's tables): the profit of the statement the run resolves from `statement` (0: the
// stored or first one) with its OVPROFIT row, the period's figures with its OVDATA row, and the
// customers' and vendors' aging flags. Answers 0 or the error code of the read or write that
// failed, which the caller rolls back.
int computeAndStoreOverview(data::Session& session, OverviewFigures& figures, int fiscalPeriod,
                            std::uint32_t statement, OverviewScope scope);

} // namespace corlane::cormisc
