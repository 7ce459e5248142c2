#pragma once
// The general-ledger lines of the AR receipt posting, built one after the other in the GLTRANS
// buffer: every line carries the journal code "C/R", the run's journal number, period and label,
// today and now as posting date and time, the user, posted 1 and cleared 'N'; a field the line
// does not set is blank or 0, and a line without a job has subsidiary 'N'.
//
// A line takes the record id and line number after the last line written. It counts in the
// run's balance and in GLBAL only once it is in the ledger: a line that could not be added is
// logged ("GLTrans Write Error", the code and the line's tag) and counts nowhere.

#include "cormisc/posting/engine/PostingRun.h"

#include "runtime/FixedText.h"

#include <string_view>

namespace corlane::cormisc {

// Clears the line in the GLTRANS buffer but for its record id, line number and journal number,
// and fills what every receipt line takes from the run.
void primeReceiptLine(PostingRun& run);

// The line's account: `account` checked by ValidateAccount under `label` (which may replace it).
void setReceiptLineAccount(PostingRun& run, const FixedText& account, std::string_view label);

// Adds the line over the last one written. `failure` follows the code in the run-log line
// (", ARrecPosting12 - ARR:ReceiptNumber=5 (2)"), `tag` names the step. Answers 0 or the
// insert's error code.
int writeReceiptLine(PostingRun& run, std::string_view failure, std::string_view tag);

} // namespace corlane::cormisc
