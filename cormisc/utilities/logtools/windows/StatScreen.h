#pragma once
// StatScreen ("Statistics", headed "Corlane Program Information"): where the program and the
// company's data live, what computer runs them, the main data files with their size and row
// count, the program files with their dates and the backups of the last thirty days, gathered
// once as the window opens; "&Print" prints the same page (PrintStatistics) through the
// previewer or the printer of `printer` (none: to its PDF alone). It only reads.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

int StatScreen(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
