#pragma once
// The right that the tools which replace stored documents or files need (the conversion of
// attachments into their rows, the repair of a document archive, the restore of a batch backup):
// the user's "restore data" right of USERFILE.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// True when the signed-on user holds the right; otherwise tells the user, under `caption`.
bool userMayRestore(data::Session& session, const char* caption);

} // namespace corlane::cormisc
