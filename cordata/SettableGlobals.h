#pragma once
// The globals by name, as `corlane call` and the posting test cases set them before they call a
// procedure, and as `call` prints them after it: every global of the program (Globals) and of the
// calling thread (ThreadGlobals), by the name the suite gives it. Every text, byte, long and
// decimal global can be set but USERID, whose user's rights a call works with (the program sets
// it from the user it opened the company as); the global queues, ACCNUMLEN and GLO_INCREMENT are
// only printed. A
// name is matched without regard to case, with ":" or "_" between prefix and name alike
// (GLO:PRINTPREVIEW is GLO_PRINTPREVIEW).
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

// The global's value in printed lines, each ending in a new line: "NAME = VALUE" (a text in
// double quotes, ACCNUMLEN as "4 2 2"), a queue as "NAME: N entries" and then one line per entry
// with its fields ("  1: id=17"). NAME is the global's own spelling. False, with a text, when no
// global has the name.
bool printGlobal(const Globals& globals, const ThreadGlobals& thread, std::string_view name, std::string& printed,
                 std::string& errorText);

} // namespace corlane::data
