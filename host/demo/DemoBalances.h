#pragma once
// The balances of the demonstration company, set from its journal rather than kept as rows of
// their own, so that a line added to the demonstration's journal needs no balance to be changed
// by hand.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Gives every account of the chart a balance row for every fiscal period, as the postings need
// them: the period's activity (debits less credits) in the journal and the running balance up
// to it. Rows that exist are set, missing ones added with the next record ids. Works inside the
// caller's transaction; answers 0 or the data layer's error code.
int fillDemoBalances(data::Session& session);

} // namespace corlane::host
