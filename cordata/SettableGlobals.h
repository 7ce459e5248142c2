#pragma once
// The globals that `corlane call` and the posting test cases may set before they call a
// procedure: every text, byte, long and decimal global of the program (Globals) and of the
// calling thread (ThreadGlobals), by the name the suite gives it. A name is matched without regard to case, with ":" or "_" between
// prefix and name alike (GLO:PRINTPREVIEW is GLO_PRINTPREVIEW).

#include <string>
#include <string_view>

namespace corlane::data {

struct Globals;
struct ThreadGlobals;

// Sets the global from its text. A value that the global cannot hold whole (a text longer than
// its width, a number out of its range, a decimal with more places or digits than it keeps) is
// refused rather than cut: false, with a text that names the global and what it takes.
bool setGlobal(Globals& globals, ThreadGlobals& thread, std::string_view name, std::string_view value,
               std::string& errorText);

} // namespace corlane::data
