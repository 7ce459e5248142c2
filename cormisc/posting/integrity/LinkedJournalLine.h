#pragma once
// The reads of the general-ledger journal that the data integrity test's groups share: the
// newest line that points to an AP invoice, an AR invoice or a payroll check.

#include "cordata/tables/GLTRANS.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The field of a journal line that points to the record of a group.
using JournalLink = std::int32_t data::GLTRANS::Record::*;
// Lines a search passes over.
using PassedOverLine = bool (*)(const data::GLTRANS::Record& line);

// The line with the highest id in `link`, read backwards by `key` (the key on that id) and
// passing over the lines `passOver` names (null: none). A line with id 0 points to nothing, so
// the search ends there as at the start of the key. Answers 0 with the line in the GLTRANS
// buffer, 33 when no line is left, or the error code of a failed read.
int newestLinkedLine(data::Session& session, int key, JournalLink link, PassedOverLine passOver = nullptr);

// The line of an instant check: its description, leading blanks removed, begins with
// "Instant Check".
bool isInstantCheckLine(const data::GLTRANS::Record& line);

} // namespace corlane::cormisc
