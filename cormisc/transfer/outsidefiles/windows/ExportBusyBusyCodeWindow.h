#pragma once
// "Creating Files ...": the BusyBusy export. The window has no controls; it writes the files
// under the busy cursor and, with the upload on, sends them to the FTP site on a worker thread,
// closing once the last file has arrived. A failed write or upload is told and the window then
// closes, answering cancelled.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct BusyBusyModule;

// Loads `module` from the stored settings when it opens; an empty user becomes "anonymous" with
// the anonymous password there. True when the files were written and, with the upload on, sent.
bool ExportBusyBusyCodeWindow(data::Session& session, fw::WindowEnvironment& environment, BusyBusyModule& module);

} // namespace corlane::cormisc
