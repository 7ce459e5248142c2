#pragma once
// The rows one tab of the posting log browser lists, read from POSTLOG in the tab's order, with
// the look-ups of PLDDEP (direct-deposit lines) and GLTRANS (an instant check posted) that the
// rows show. The tags are the browser's own list of ids.

#include "cormisc/utilities/logtools/PostLogRows.h"

#include <cstdint>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The look-ups over the session's PLDDEP and GLTRANS (both made ready for use).
PostLogLookups postLogLookups(data::Session& session);

// Whether the signed-on user may see payroll postings.
bool userViewsPayrollPostings(data::Session& session);

// Whether the user may open the direct-deposit lines of the row: a payroll posting's only with
// the right to see payroll postings.
bool userMayOpenDirectDeposit(data::Session& session, const data::POSTLOG::Record& row);

// The tab's rows: newest first (date, then time, descending) but the purges, which keep the
// table's order; the tags mark their rows.
std::vector<PostLogListRow> postLogTabRows(data::Session& session, PostLogTab tab,
                                           const std::vector<std::int32_t>& tags);

} // namespace corlane::cormisc
