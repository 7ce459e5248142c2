/*
 * Clears one folder of the report engine's page files. removeTempFiles checks the folder, asks the
 * user, and only after a yes lists the files through reportTempFiles, which takes the names
 * reportTempFileName accepts; it then unlinks them one by one. A file that cannot be removed does
 * not stop the run: such files are gathered, named in the closing message and answered to the
 * caller.
 */
#include "cormisc/utilities/logtools/TempFileRemoval.h"

#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

void tempFilesMessage(MessagePort& messages, std::string text, const char* caption, MessageIcon icon)
{
    Message message;
    message.text = std::move(text);
    message.caption = caption;
    message.icon = icon;
    messages.ask(message);
}

} // namespace

bool reportTempFileName(std::string_view name)
{
    // Twelve characters are the least: eight digits and the four of the extension. Longer runs of
    // digits and ".WMF" in capitals match too, while "page0001.wmf" fails on its letters.
    if (name.size() < 12 || lower(name.substr(name.size() - 4)) != ".wmf")
        return false;
    const std::string_view digits = name.substr(0, name.size() - 4);
    return digits.size() >= 8 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::vector<fs::path> reportTempFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    // An error ends the walk, and the files found so far are still answered; a folder that cannot
    // be opened gives an empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (!reportTempFileName(name.string()))
            continue;
        std::error_code kind;
        if (fs::is_regular_file(fs::symlink_status(it->path(), kind)))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> removeTempFiles(MessagePort& messages, std::string_view folder, std::string_view productName,
                                      UtilityProgress& progress)
{
    const std::string named = clip(folder);
    if (named.empty()) {
        tempFilesMessage(messages, "Please name the folder to remove the temporary files from.", "No Folder",
                         MessageIcon::Information);
        return {};
    }
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(named, error))) {
        tempFilesMessage(messages, "The folder " + named + " does not exist.", "Folder Not Found",
                         MessageIcon::Information);
        return {};
    }
    Message question;
    question.text = "This will delete all temporary " + clip(productName) +
                    " files from the specified folder.  Do you wish to proceed?";
    question.caption = "Delete Temporary Files in Folder?";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    // "No" is the default button; buttons count from 1, so only an answer of 1, "Yes", goes on.
    question.defaultButton = 2;
    if (messages.ask(question) != 1)
        return {};
    const std::vector<fs::path> files = reportTempFiles(named);
    progress.start(static_cast<std::int64_t>(files.size()));
    std::vector<fs::path> left;
    for (const fs::path& file : files) {
        progress.step();
        // unlink removes the name itself: a link put in its place meanwhile is never followed.
        if (::unlink(file.c_str()) != 0)
            left.push_back(file);
    }
    std::string text = "Finished";
    if (!left.empty()) {
        // "|" breaks the line. With 12 files left the text gives the number 12 but names only the
        // first ten.
        text += "||" + std::to_string(left.size()) + " file(s) could not be removed:";
        for (std::size_t i = 0; i < left.size() && i < 10; ++i)
            text += "|" + left[i].filename().string();
    }
    tempFilesMessage(messages, text, "", MessageIcon::None);
    return left;
}

} // namespace corlane::cormisc
