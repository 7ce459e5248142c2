#pragma once
// SENDVIAEMAILCLIENT: hands one new message to the user's outside mail program. It writes the
// hand-off file "EmailClient.txt" in the user's work folder (APPDATAFOLDER/Darnmoor): ten lines
// with the company, the recipient and the user's message text, each ended by CR LF, written as
// they are without escaping (the program reads them so). The file is first written whole into
// a work file of the user's own beside it, then put in place, so two stations never share a
// work file and the program never reads half a file. The program is the one CNSetup.ini names
// (section "Email", "EmailClientProgram", an absolute path); it is started with the hand-off
// file as its one argument, never through a shell.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The ten lines of the hand-off file, each ended by CR LF.
std::string emailClientHandOffText(std::string_view company, std::string_view address, std::string_view name,
                                   std::string_view signature);

// Starts `program` with `arguments`, not waiting for it; false when it cannot be started.
using ProgramStarter = std::function<bool(const std::filesystem::path& program, const std::vector<std::string>& arguments)>;

// The hand-off file of the user whose work folder APPDATAFOLDER names.
std::filesystem::path emailClientHandOffFile(data::Session& session);

// The whole hand-off: the file written and put in place, then the program started. Every
// failure is told to the user ("Error Encountered") and answers false.
bool SENDVIAEMAILCLIENT(data::Session& session, std::string_view address, std::string_view name,
                        const ProgramStarter& start);

// Starts a program detached from this one, with an argument list.
bool startDetachedProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

} // namespace corlane::cormisc
