#pragma once
// ConfirmPosting: the window "P/R Posting Achieved", which a payroll posting of another library
// opens once its run has gone through, to ask whether the posting stands. "&Finish" sets the
// posting module's end state byte to "F", "&Undo" to "U"; closing the window with its close box
// leaves the byte as it was. The caller reads its answer from the byte; nothing else is read or
// written.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct PostingModule;

void ConfirmPosting(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module);

} // namespace corlane::cormisc
