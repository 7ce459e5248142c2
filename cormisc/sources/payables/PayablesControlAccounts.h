#pragma once
// The accounts the closing lines of a payables run are written on.

#include "cormisc/posting/PostingRun.h"
#include "runtime/FixedText.h"

namespace corlane::cormisc {

// A company account checked as a line's account is (`context` names it in the error): itself,
// or the Missing Accounts account with its error.
String<12> validatedControlAccount(PostingRun& run, const FixedText& account, const char* context);

// A payables account that must be in GLMASTER; else the Missing Accounts account, with a read
// error logged under `tag`.
String<12> payablesControlAccount(PostingRun& run, const FixedText& account, const char* tag);

} // namespace corlane::cormisc
