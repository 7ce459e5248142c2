#pragma once
// The journal lines of the demonstration's payables that are written as rows rather than posted:
// what the invoice posting would have written for the part each invoice still owes.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Gives every invoice of the list its type, accounts and period where its row leaves them out,
// and writes its lines: the cost debited, the open amount credited to the trade or subcontracts
// payable account and the retention held to the retention payable account; a retention billing
// moves what it releases from retention payable to subcontracts payable. Runs after every row of
// the demonstration is in and before its balances are set. Answers 0 or the data layer's code.
int fillDemoPayablesLedger(data::Session& session);

} // namespace corlane::host
