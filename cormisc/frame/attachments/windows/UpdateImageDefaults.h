#pragma once
// UpdateImageDefaults: the window "Attachment Defaults", opened by the attachments form's "Set
// Defaults". Its two options stand for the module values MOD:DEFAULTTYPE ("Default Attachment
// Type": Images I, PDF Files P, Document Files D, Spreadsheets S, All Files A) and
// MOD:DEFAULTCAPTION ("Caption Preference": System-Generated Description S, Attachment Filename
// F); a choice changes the value at once. OK writes both to "AttachmentType" and
// "AttachmentCaption" of CNSetup.ini; Cancel writes nothing, and the choice stays in the module
// values for the rest of the form's run. A value the options do not hold (blank before any
// attachments form loaded them) shows no option chosen. F10 presses OK. A user who may not change
// attachments (AttachmentRights.h) is told so, and the window does not open: false.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

bool UpdateImageDefaults(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
