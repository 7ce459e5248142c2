/*
 * Finds a training video in the queue by name and opens it through the desktop, from a local file
 * when there is one and otherwise from a small HTML page that embeds it. The settings decide both
 * the folder searched and the address the page points to. The page is built as lines in memory,
 * then written to a temporary file in a folder only the user can enter, and renamed to its final
 * name. Failures along the way come back as empty values, not as exceptions, and a page that could
 * not be written is not opened.
 */
#include "cormisc/organiser/TrainingVideos.h"

#include "cordata/Globals.h"
#include "framework/DesktopOpener.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

// Covers both kinds of quote as well as the angle brackets and the ampersand, so the result can
// stand inside a quoted attribute as well as in an element's text.
std::string htmlEscaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// Letters, digits and "-_.~" stand as they are; every other byte becomes %XX.
std::string urlEncoded(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because the shift below is an index into `hex`; a negative
    // char would index before its start. A blank, byte 32, gives 2 and 0: "%20".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The user's own folder for pages, made readable by the user only: TMPDIR (else /tmp), then
// "corlane-training-" and the user's id number.
fs::path privatePageFolder()
{
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error)
        base = "/tmp";
    const fs::path folder = base / ("corlane-training-" + std::to_string(::getuid()));
    // A folder that already exists is no failure, since later calls use the same one; whether it
    // is fit for use is decided by the checks below. They use lstat, which looks at the name
    // itself, so a symbolic link is refused even when it leads to a proper folder.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat status{};
    // A folder someone else made under the name, or one others may enter, is not used.
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 077) != 0)
        return {};
    return folder;
}

} // namespace

TrainingSettings readTrainingSettings(const data::Globals& globals)
{
    IniFile settings(fs::path(globals.INIPATH.str()) / "CNSetup.ini");
    TrainingSettings result;
    const std::string folder = settings.get(TrainingSection, TrainingFolderKey, "");
    std::error_code error;
    result.videoFolder = folder.empty() ? fs::current_path(error) / "training" : fs::path(folder);
    result.serviceAddress = settings.get(TrainingSection, TrainingServiceKey, DefaultTrainingService);
    // The default given to `get` is not enough for a key that is present but blank, so an empty
    // address is replaced here too.
    if (result.serviceAddress.empty())
        result.serviceAddress = DefaultTrainingService;
    return result;
}

std::optional<data::TrainingVideoEntry> findTrainingVideo(const Queue<data::TrainingVideoEntry>& queue,
                                                          std::string_view name)
{
    // Putting the name into a text of the same width as the queue's gives both sides the same
    // cutting and padding before they are compared. The first entry that matches is answered.
    String<15> wanted;
    wanted = name;
    for (const data::TrainingVideoEntry& entry : queue.entries())
        if (entry.videoName == wanted)
            return entry;
    return std::nullopt;
}

std::optional<fs::path> localTrainingCopy(const fs::path& folder, std::string_view name)
{
    const std::string clipped = clip(name);
    // The name becomes part of a path, so one that could lead out of `folder` is turned away
    // before the path is built.
    if (clipped.empty() || clipped.find('/') != std::string::npos || clipped.find('\\') != std::string::npos ||
        clipped.find("..") != std::string::npos)
        return std::nullopt;
    const fs::path copy = folder / (clipped + ".mp4");
    // With an error code the check does not throw: a folder that is missing or cannot be read
    // simply means no local copy, and the caller goes on to the embedded page.
    std::error_code error;
    if (!fs::is_regular_file(copy, error))
        return std::nullopt;
    return copy;
}

std::vector<std::string> trainingPageLines(const data::TrainingVideoEntry& entry, std::string_view serviceAddress)
{
    std::string title = entry.title.padded();
    // The first four characters of the title field are left out and up to 46 after them are kept.
    // The size test matters because substr throws when its start lies past the end.
    title = title.size() > 4 ? corlane::clip(title.substr(4, 46)) : std::string();
    std::string address(serviceAddress);
    // Trailing slashes are removed so that exactly one stands before "embed", however the address
    // was typed in the settings.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    // The id is encoded here for the address; the whole address is escaped again for HTML below,
    // where its "&" becomes "&amp;" and the browser turns it back.
    const std::string source = address + "/embed/" + urlEncoded(clip(entry.hostVideoId)) + "?rel=0&autoplay=1";
    return {
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"",
        "\"http://www.w3.org/TR/html4/loose.dtd\">",
        "<html>",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
        "<title>" + htmlEscaped(title) + "</title>",
        "</head>",
        "<body>",
        "<iframe width=\"1200\" height=\"674\" src=\"" + htmlEscaped(source) +
            "\" frameborder=\"0\" allowfullscreen></iframe>",
        "</body>",
        "</html>",
    };
}

fs::path writeTrainingPage(const std::vector<std::string>& lines)
{
    const fs::path folder = privatePageFolder();
    if (folder.empty())
        return {};
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    const fs::path page = folder / "PlayVideo.htm";
    // The temporary file lies in the same folder as the page because a rename replaces its target
    // in one step only within one file system. mkstemp overwrites the six X's in `work` with a
    // unique ending, so `work` must be writable and holds the real name afterwards.
    std::string work = (folder / "PlayVideo.XXXXXX").string();
    const int descriptor = ::mkstemp(work.data());
    if (descriptor < 0)
        return {};
    // A short write counts as a failure, so a page that is cut off is removed and not renamed into
    // place.
    const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(descriptor) == 0;
    // Renamed into place, so a reader never meets half a page.
    if (!written || !closed || std::rename(work.c_str(), page.c_str()) != 0) {
        std::remove(work.c_str());
        return {};
    }
    return page;
}

std::string PLAYTRAINING(std::string_view name, const data::Globals& globals, MessagePort& messages,
                         fw::DesktopOpener& desktop)
{
    const std::optional<data::TrainingVideoEntry> entry = findTrainingVideo(globals.TRAININGQUEUE, name);
    if (!entry) {
        messages.ask({"This training video could not be found. Please contact |your Darnmoor Support team for "
                      "assistance.",
                      "Video Not Found", MessageIcon::Information});
        return {};
    }
    const TrainingSettings settings = readTrainingSettings(globals);
    // Uses the name held in the queue entry, not the caller's `name`, which may be longer than the
    // 15 characters that were matched.
    if (const auto copy = localTrainingCopy(settings.videoFolder, entry->videoName.clip())) {
        desktop.open(copy->string());
    } else {
        const fs::path page = writeTrainingPage(trainingPageLines(*entry, settings.serviceAddress));
        if (!page.empty())
            desktop.open(page.string());
    }
    // The id is answered whichever way the video was opened, and also when the page could not be
    // written, so it does not tell the caller that something is playing.
    return entry->hostVideoId.str();
}

} // namespace corlane::cormisc
