#pragma once
// LimitPrintNotes: the "Print Notes" window: which notes of the owner print (the highlighted
// one, all, the tagged ones, or those of a range of dates), kept for the next opening; Print
// runs PrintNotes with the hand-over values as the caller left them and closes the window.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// Without a printer port (a program without windows for reports) the report writes its PDF only.
void LimitPrintNotes(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer = nullptr);

} // namespace corlane::cormisc
