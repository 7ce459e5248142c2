#pragma once
// BrowseNote: the notes of one owner, newest first, with Add, Change and Delete through
// UpdateNotes, tags (kept in TAGQUE2 for the print), Print through LimitPrintNotes and Send to.
// Outside callers name the owner through JOBFIELD and REPORTFILTER (the id in its first 15
// characters, the window's caption from its 16th); this library's callers hand the owner
// directly, so that an id of up to 20 characters (a job's cost code) is kept whole. The window
// keeps its owner and its tags from its opening and sets the hand-over globals again just
// before each call, so another window writing them meanwhile changes nothing here.

#include "cormisc/organiser/NoteOwner.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// `printer` is handed to the print window (none: the report writes its PDF only) and, with
// `procedures` (for the e-mail composer), to the send-to window.
void BrowseNote(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer = nullptr,
                const fw::ProcedureRegistry* procedures = nullptr);
void BrowseNote(data::Session& session, fw::WindowEnvironment& environment, const NoteOwner& owner,
                fw::ReportPrintPort* printer = nullptr, const fw::ProcedureRegistry* procedures = nullptr);

} // namespace corlane::cormisc
