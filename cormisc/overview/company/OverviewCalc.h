#pragma once
// OverviewCalc: computes the company overview's figures for a fiscal period and stores them as
// the period's snapshot (mode "Overview"), or the profit of a statement alone (mode "Profit"),
// in one transaction: every stored row and aging flag of a run, or none of them.

#include "cormisc/overview/company/OverviewFigures.h"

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

} // namespace corlane::cormisc
