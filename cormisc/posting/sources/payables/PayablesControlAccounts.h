#pragma once
// The closing lines of a payables run: the accounts they are written on and the fields every one
// of them carries.

#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/FixedText.h"

#include <string>

namespace corlane::cormisc {

// A company account checked as a line's account is (`context` names it in the error): itself,
// or the Missing Accounts account with its error.
String<12> validatedControlAccount(PostingRun& run, const FixedText& account, const char* context);

// A payables account that must be in GLMASTER; else the Missing Accounts account, with a read
// error logged under `tag`.
String<12> payablesControlAccount(PostingRun& run, const FixedText& account, const char* tag);

// Stamps a closing line of the "A/P" journal: the run's period, its effective date, today and now,
// posted, not cleared, `description`, and the subsidiary "N" when `subsidiaryN`.
void stampPayablesClosingLine(PostingRun& run, data::GLTRANS::Record& line, const std::string& description,
                              bool subsidiaryN);

} // namespace corlane::cormisc
