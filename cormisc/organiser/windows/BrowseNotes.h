#pragma once
// BrowseNotes: the simple notes list, with the highlighted note's full text, a note-type option
// and a drop list of customers. It opens listing every note; a note type limits the list to the
// notes of its kind, and a customer chosen under Customer Notes to that customer's notes.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void BrowseNotes(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
