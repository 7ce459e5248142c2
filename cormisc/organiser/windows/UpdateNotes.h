#pragma once
// UpdateNotes: the form of one note. For a new note (GLOBALREQUEST 1) JOBFIELD holds the owner's
// kind and REPORTFILTER the owner's id (its first 20 characters); for change, delete and view
// the caller leaves the note in the NOTES buffer. The form offers the special behaviours of the
// owner's kind, stores their letters with the note, and refuses a note with no date, subject or
// text silently (the focus goes to the date).

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void UpdateNotes(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
