/*
 * Checks the file name of a reconciliation layout and derives the workbook and archive names from
 * such names. The functions share no state and work on the text alone: none of them looks at the
 * disk.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationFileName.h"

#include "runtime/Strings.h"

#include <cstdio>

namespace corlane::cormisc {

namespace {

bool isFileNameSeparator(char c) { return c == '/' || c == '\\'; }

} // namespace

std::optional<std::string> reconciliationFileNameProblem(std::string_view fileName)
{
    const std::string name = clip(fileName);
    if (name.empty() || name.front() != '/')
        return "is not a full file name with its folder";
    if (isFileNameSeparator(name.back()))
        return "names a folder, not a file";
    std::size_t start = 0;
    // Walks the parts between separators: "/a/../b" gives "", "a", ".." and "b", and is refused at
    // the third. Both separators split, so "/a\..\b" is refused too, while "/a/..b" passes because
    // its part is longer than two characters.
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isFileNameSeparator(name[end]))
            ++end;
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return "leads out of its folder";
        start = end + 1;
    }
    const std::size_t lastSeparator = name.find_last_of("/\\");
    if (name.compare(lastSeparator + 1, std::string::npos, ".") == 0)
        return "names a folder, not a file";
    return std::nullopt;
}

std::string reconciliationWorkbookBase(std::string_view fileName)
{
    std::string name = clip(fileName);
    const std::size_t lastSeparator = name.find_last_of("/\\");
    const std::size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::size_t dot = name.find_last_of('.');
    // A dot in a folder name lies before `nameStart` and is left alone: "/a.b/file" stays whole,
    // "/a/file.xls" becomes "/a/file".
    if (dot != std::string::npos && dot > nameStart)
        name.resize(dot);
    return name;
}

std::filesystem::path reconciliationArchiveName(const std::filesystem::path& folder, Date date, Time time, int attempt)
{
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d", yearOf(date) % 10000, monthOf(date), dayOf(date),
                  hoursOf(time), minutesOf(time));
    std::string name = stamp;
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return folder / (name + ".txt");
}

} // namespace corlane::cormisc
