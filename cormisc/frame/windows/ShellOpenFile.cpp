/*
 * Opens a target through the desktop opener and turns a failure into a result code and a message
 * box. shellOpen() looks at a local path on disk first, because the opener itself answers only yes
 * or no and could not tell a missing file from a missing folder. ShellOpenFile() then looks up the
 * code's text and shows it with the target.
 */
#include "cormisc/frame/windows/ShellOpenFile.h"

#include "cordata/Session.h"
#include "framework/DesktopOpener.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

namespace corlane::cormisc {

namespace {

// Each of these codes has its text in the table of shellOpenFailureText(); a new one needs an
// entry there, or its failure is not shown.
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;

// A web address or another target with its scheme ("https://...", "mailto:..."), which the
// desktop resolves itself.
bool hasScheme(std::string_view target)
{
    const std::size_t colon = target.find(':');
    // A colon at index 1 is a drive letter, so "C:\docs" counts as a local path, while "mailto:"
    // has its colon at 6.
    if (colon == std::string_view::npos || colon < 2)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(target[i]);
        // A letter must come first; digits, plus, minus and dot may follow. A space before the
        // colon makes the target a local path.
        if (!(std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.') || (i == 0 && std::isalpha(c) == 0))
            return false;
    }
    return true;
}

// 0 when the local path exists, else the shell's code for what is missing.
int missingPathCode(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status))
        return 0;
    if (error == std::errc::permission_denied)
        return AccessDenied;
    // A bare name such as "list.csv" has no parent path, so the current folder is tested instead.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code folderError;
    // With an error code passed in, a folder that cannot be examined gives false, hence
    // PathNotFound, rather than an exception.
    return std::filesystem::is_directory(folder, folderError) ? FileNotFound : PathNotFound;
}

} // namespace

int shellOpen(fw::DesktopOpener& desktop, std::string_view file)
{
    const std::string target = clip(file);
    if (!hasScheme(target))
        if (const int missing = missingPathCode(target); missing != 0)
            return missing;
    return desktop.open(target) ? ShellOpenSucceeded : NoAssociation;
}

std::string_view shellOpenFailureText(int code)
{
    static constexpr std::array<std::pair<int, std::string_view>, 17> texts{{
        {0, "Out of memory or file is corrupt when running program"},
        {2, "File not found"},
        {3, "Path not found"},
        {5, "Sharing violation"},
        {6, "Data segment error"},
        {8, "Not enough memory to run program"},
        {10, "Incorrect Windows version"},
        {11, "Invalid program file.  Non Windows or corrupt .exe file"},
        {12, "Not a Windows program"},
        {13, "MS-DOS 4.0 program"},
        {14, "Unknown program type"},
        {15, "Can not run a real mode program"},
        {16, "This program is already running and can only have one instance running"},
        {19, "This is a compressed program file"},
        {20, "One or more run time libraries are missing or corrupt"},
        {21, "This program requires 32bit extension for Windows"},
        {31, "No program associated with this file"},
    }};
    for (const auto& [number, text] : texts)
        if (number == code)
            return text;
    // An unlisted code, such as 4, gets an empty text, which ShellOpenFile() takes as nothing to
    // show.
    return {};
}

void ShellOpenFile(fw::DesktopOpener& desktop, MessagePort& messages, std::string_view file)
{
    const int result = shellOpen(desktop, file);
    if (result > 32)
        return;
    const std::string_view text = shellOpenFailureText(result);
    if (text.empty())
        return;
    Message failure;
    failure.text = std::string(text) + "\r\n" + clip(file);
    failure.caption.clear();
    failure.icon = MessageIcon::None;
    failure.buttons = "&OK";
    messages.ask(failure);
}

void ShellOpenFile(data::Session& session, fw::WindowEnvironment& environment, std::string_view file)
{
    ShellOpenFile(environment.desktop(), session.context().messages(), file);
}

} // namespace corlane::cormisc
