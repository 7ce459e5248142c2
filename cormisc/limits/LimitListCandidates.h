#pragma once
// What DuplicateLimList offers: every report limit, in any area's limits table, whose selection
// option for a record kind says "a list" (the value 2), so that its list of that kind can be
// copied; and the LIMLIST entries of one such limit with their descriptions. Reads only; the
// record buffers of the scanned limits tables hold the caller's rows again afterwards.
//
// The limits tables and the record tables are reached by name through the dictionary: the
// options stand at the byte offsets the limits tables keep them at, so a table that does not
// declare an option (or is not declared at all) offers nothing.

#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A limits table's selection option: at a byte offset of its row, or (where the table's layout
// is not fixed by offsets) by the field's name.
struct LimitOption {
    int offset = -1;
    std::string_view field;
};

// One limits table scanned for a kind.
struct CandidateSource {
    std::string_view table;     // as the dictionary names it: "APLIMITS"
    std::string_view limitFile; // LL:LimitFile of its lists: "APLimits"
    std::vector<LimitOption> options; // any of them 2 makes a row a candidate
    std::string_view reportPrefix;    // the report name must begin so ("IN", "PO"); blank: any
};

// The tables scanned for the kind (a LL:LimitType code), in the order they are scanned; none for
// a kind without a rule.
std::vector<CandidateSource> candidateSources(std::string_view kind);

// The icon of the window by the caller's limits table (JOBFIELD) and the kind; blank keeps the
// window's own.
std::string duplicateListIcon(std::string_view limitsTable, std::string_view kind);

struct LimitListCandidate {
    String<20> report;
    String<30> reportTitle;
    String<3> userId;
    String<20> limitFile;
    std::uint32_t limitId = 0;
    String<20> limitType;
};

struct LimitCandidateEntry {
    String<30> id; // the number in digits, or the text value
    String<50> description;
};

// Appends the candidates of the kind to `candidates`, table by table in the rule's order, each
// table in its stored order.
void fillLimitListCandidates(data::Session& session, std::string_view kind, Queue<LimitListCandidate>& candidates);

// The LIMLIST rows of the candidate's list, ordered by number for the kinds kept as numbers that
// the list shows as such, else by text, each with the description of its record.
std::vector<LimitCandidateEntry> limitListEntries(data::Session& session, const LimitListCandidate& candidate);

} // namespace corlane::cormisc
