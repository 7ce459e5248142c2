#pragma once
// UpdateExpire: the form of one document expiration. The vendor and employee windows place the
// owner's id in the EXPIRE buffer before an insert and set DECIMALVARIABLE to 33.3 for an
// employee's document (consumed here); OK with a blank document type saves nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void UpdateExpire(data::Session& session, fw::WindowEnvironment& environment);

// BrowseExpire: every expiration of every owner, by its number; Add, Change and Delete through
// UpdateExpire.
void BrowseExpire(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
