#pragma once
// The setup's last journal number, the counter the postings number their journals from, set to
// the highest journal the demonstration's ledger holds, as the postings leave it after theirs.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Runs after every journal line of the demonstration is in. Answers 0 or the data layer's code.
int fillDemoJournalCounter(data::Session& session);

} // namespace corlane::host
