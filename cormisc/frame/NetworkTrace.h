#pragma once
// The network kit's identification lines in the debug trace. They are written only when the
// command line asks for the kit's logging ("/nettalklog", "/nettalklogerrors", "/neterrors" or
// "/netall") and does not forbid it ("/netnolog"): four lines when the library loads, three
// ending with the closing line when it unloads.

#include <string>
#include <vector>

namespace corlane::cormisc {

class DebugTrace;

// Whether the program's arguments ask for the network trace.
bool networkTraceWanted(const std::vector<std::string>& commandLine);

void writeNetworkLoadLines(DebugTrace& trace);
void writeNetworkUnloadLines(DebugTrace& trace);

} // namespace corlane::cormisc
