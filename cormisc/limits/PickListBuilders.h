#pragma once
// The Available Records of the limit list editor, built from each kind's source table, and the
// description of a stored value when it is loaded into the Included Records.

#include "cormisc/limits/LimitFilterFlags.h"
#include "cormisc/limits/LimitListEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct LimitListKind;

// A name kept as "Smith;John" in the order it is read: "John Smith". A name without a
// semicolon, or beginning with one, stays as it is.
std::string nameInDisplayOrder(std::string_view name);

// Reads the kind's source table whole, in stored order, and answers one entry per record that
// the filters let through (the kind's FillPickList... builder, before it sorts). A kind that is
// not one of the twenty answers no entry. A read error is reported through the session's error
// handler and ends the reading.
std::vector<LimitListEntry> buildPickList(data::Session& session, const LimitListKind& kind,
                                          const LimitFilterFlags& flags);

// Fills the description, sort text and status colours of an Included entry whose id (and, for a
// numeric kind, number) came from a stored row, by reading its record; a record that is gone
// leaves them as they are (the cost categories say "Code Not In Dictionary").
void describeIncludedEntry(data::Session& session, const LimitListKind& kind, LimitListEntry& entry);

} // namespace corlane::cormisc
