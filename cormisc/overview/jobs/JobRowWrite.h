#pragma once
// The one-job overview's writes to its job row. The overview keeps the job as it read it when it
// opened, while postings go on writing the job's cost and billing totals; so a write reads the
// row again inside one transaction and writes only the fields it owns, and every other column
// stays as the store holds it.

#include "cordata/tables/JCHEADER.h"
#include "runtime/MessagePort.h"

#include <functional>
#include <span>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Reads the job `jobId` again inside a transaction on JCHEADER, lets `set` change the row and
// writes only `fields`. Answers 0, or the code of the step that failed (the session's error text
// tells it); nothing is written then. The JCHEADER buffer holds the row as read and set.
int writeJobFields(data::Session& session, const std::string& jobId, std::span<const int> fields,
                   const std::function<void(data::JCHEADER::Record&)>& set);

// What the user is shown when a write of the job failed: the runtime's error text + " Saving JCHeader".
Message jobRowWriteFailure(data::Session& session);

} // namespace corlane::cormisc
