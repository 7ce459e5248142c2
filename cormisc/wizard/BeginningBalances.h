#pragma once
// The beginning balances step: which accounts' targets differ from their balances, the checks
// before the targets are posted (balanced, AP and AR equal to the open invoices, something to
// post), and the targets set to 0 once posted.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// True when an account's target differs from its current balance, so that there is something
// the step would post.
bool BeginningBalancesChanged(data::Session& session);

// The checks on Next before the posting: false, after telling the user why ("Unbalanced
// Transaction", "A/P Out of Balance", "A/R Out of Balance", "Nothing to Post"), when the
// targets may not be posted.
bool CheckBeginningBalances(data::Session& session);

// Sets every target other than 0 to 0, in one transaction; false, after telling the user,
// when GLMASTER is in use or a write fails (nothing is then changed).
bool ClearTargetBalances(data::Session& session);

} // namespace corlane::cormisc
