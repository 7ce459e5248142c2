#pragma once
// ImportData: the window "Import Data". The user picks an import source (JCLIMITS rows under
// "Standard Import"), previews the rows of its file in a grid and imports them into the
// company's tables in one transaction. Called with GLOBALREQUEST as its caller left it; a
// request of 6 (view) lists and previews the sources but cannot change them or import. When the
// JCLIMITS buffer holds a source (`call IMPORTDATA --row JCLIMITS:<id>`), that source is the
// one selected when the window opens.

#include <iosfwd>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
class WindowEnvironment;
}

namespace corlane::cormisc {

void ImportData(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// How `call` works the window with nobody at it: Preview, then Import when rows were read,
// with the counts printed to `out`; then the window is closed. A file that cannot be read or
// rows that were not saved make ImportData end with fw::ProcedureFailed (status 3 of `call`).
void importDataUnattended(fw::WindowBase& window, std::ostream& out);

} // namespace corlane::cormisc
