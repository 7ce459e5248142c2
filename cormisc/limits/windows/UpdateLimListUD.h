#pragma once
// UpdateLimListUD: the form of one user-defined-field condition of a report limit, a LIMLIST row
// of a user-defined kind. The user picks one of the kind's fifteen fields by its caption and types
// the filter value; OK stores the field's number and the value. BrowseLimListUD calls it with
// GLOBALREQUEST 1 (insert), 2 (change), 3 (delete) or 6 (view) and the row in the LIMLIST buffer;
// the list's JOBFIELD (limits table), DECIMALVARIABLE (limit id) and REPORTFILTER (kind) give a
// new row its owner. It answers in GLOBALRESPONSE.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void UpdateLimListUD(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
