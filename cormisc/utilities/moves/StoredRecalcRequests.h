#pragma once
// The recalculation requests of single journal line changes, kept in the company store: a
// change's requests are written in the transaction that saves the changed line, so that the two
// commit together; the transaction list rebuilds what every kept request names when it closes,
// and the list or the move window does so when it opens, for requests a stopped program left.

#include "cormisc/utilities/moves/TransactionForm.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Adds `change` to `into`: the flags or'ed, each job of its queue once.
void mergeRecalculationRequests(RecalculationRequests& into, const RecalculationRequests& change);

// Writes `change` into the store, inside the caller's transaction; false after a failed insert
// (the runtime's error is set).
bool storeRecalculationRequests(data::Session& session, const RecalculationRequests& change);

// Saves a changed journal line and its requests in one transaction; false, after telling the
// user, when the line is gone or a write fails (nothing is saved).
bool saveTransactionLine(data::Session& session, const data::GLTRANS::Record& changed,
                         const RecalculationRequests& change);

// Rebuilds what `pending` and the kept requests name, then empties the store and `pending`'s job
// queue (its flags stay, as what was asked); false, after telling the user, when the rebuild did
// not save (the requests are kept for the next time).
bool runRecalculationRequests(data::Session& session, RecalculationRequests& pending);

} // namespace corlane::cormisc
