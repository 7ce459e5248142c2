#pragma once
// ShellOpenFile: hands a document, a folder or a web address to the desktop, which opens it with
// the program the user chose for it, and explains a failure in words. The target goes over as an
// argument of the desktop opener, never through a shell, so a name from the data cannot become a
// command; under test the scripted opener records it and starts nothing.
//
// A failure is told the way the shell told it, by a result code of 32 or less: a local path
// that does not exist is "File not found" (2), or "Path not found" (3) when its folder is missing
// too, one that may not be read is 5, and a target the desktop would not take has "No program
// associated with this file" (31). The box has no caption and no icon; its text is the failure's
// text, a carriage return and line feed, and the target.

#include <string>
#include <string_view>

namespace corlane {
class MessagePort;
}

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class DesktopOpener;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// The result code of an open the desktop took: anything above 32 is success.
inline constexpr int ShellOpenSucceeded = 33;

// Hands `file` (clipped) to the desktop and answers the shell's result code.
int shellOpen(fw::DesktopOpener& desktop, std::string_view file);

// The explanation of a failed open by its result code; blank for a code that has none.
std::string_view shellOpenFailureText(int code);

void ShellOpenFile(fw::DesktopOpener& desktop, MessagePort& messages, std::string_view file);
// The same through the window's desktop opener and the session's message port.
void ShellOpenFile(data::Session& session, fw::WindowEnvironment& environment, std::string_view file);

} // namespace corlane::cormisc
