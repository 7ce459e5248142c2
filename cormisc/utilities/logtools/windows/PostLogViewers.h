#pragma once
// ViewPostLog and ViewBackupRestore: one posting log row (left in the POSTLOG buffer by the
// caller, the request in GLOBALREQUEST) in read-only fields, with the notes kept for its
// confirmation number, edited through UpdateNotes unless the request is a view, and sent on
// through the send-to window. The posting viewer also opens the row's archived report PDF.
// Neither changes the row.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int ViewPostLog(data::Session& session, fw::WindowEnvironment& environment);
int ViewBackupRestore(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
