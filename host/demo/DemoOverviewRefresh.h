#pragma once
// The company overview's figures of the demonstration's current period, computed by the
// overview's own calculation as its "Refresh Figures" computes them: the period's stored row, the
// statement's profit, and the customers' and vendors' aging flags that the receivables and
// payables overviews list by.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Runs inside the transaction of the company's making, after its balances are set. The program's
// context values the calculation reads (the current fiscal period, the statement setting, the
// whole company's scope) are those of the demonstration's setup while it runs and are given back
// after. Answers 0 or the data layer's code.
int fillDemoOverviewFigures(data::Session& session);

} // namespace corlane::host
