/*
 * Turns members into the file names of a generation and back, and compares names and folders
 * without regard to letter case. It works on text alone and never looks at the disk.
 * plainCopyName() and memberOfPlainCopy() must change together, since the second rebuilds the
 * extension that the first drops.
 */
#include "cormisc/backup/BackupNames.h"
#include "runtime/Strings.h"

#include <cctype>

namespace corlane::cormisc::backup {

namespace {

constexpr std::string_view ReportExtension = ".rpt";
constexpr std::string_view ReportCopyPrefix = "rpt_";
constexpr std::string_view SqliteExtension = ".sqlite";


// Normalises by text only: "Backups/./" and "backups" both give "BACKUPS", while a relative and an
// absolute path to one folder stay different. A lone "/" is kept.
std::string folderKey(const std::filesystem::path& folder)
{
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

bool startsWithNoCase(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    // The casts are needed because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < start.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
            return false;
    return true;
}

bool endsWithNoCase(std::string_view text, std::string_view end)
{
    // The size test must come first, or the subtraction would wrap around.
    return text.size() >= end.size() && startsWithNoCase(text.substr(text.size() - end.size()), end);
}

std::string generationText(int number)
{
    std::string text = std::to_string(number);
    while (text.size() < 3)
        text.insert(text.begin(), '0');
    return text;
}

// Tests the form alone, so "000" and "999" pass too.
bool isGenerationNumber(std::string_view extension)
{
    if (extension.size() != 3)
        return false;
    for (char c : extension)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string archiveName(std::string_view generation)
{
    return std::string(ArchivePrefix) + std::string(generation);
}

std::string plainCopyName(std::string_view member, std::string_view generation)
{
    const std::size_t dot = member.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? member : member.substr(0, dot);
    // The prefix keeps a report apart from a store of the same stem: without it "Journal.rpt" and
    // "Journal.sqlite" would both become "Journal.004".
    if (endsWithNoCase(member, ReportExtension))
        return std::string(ReportCopyPrefix) + std::string(stem) + "." + std::string(generation);
    return std::string(stem) + "." + std::string(generation);
}

std::string memberOfPlainCopy(std::string_view copy, std::string_view generation)
{
    const std::size_t dot = copy.rfind('.');
    if (dot == std::string_view::npos || copy.substr(dot + 1) != generation)
        return {};
    std::string stem(copy.substr(0, dot));
    if (stem.size() > ReportCopyPrefix.size() && endsWithNoCase(stem.substr(0, 4), ReportCopyPrefix))
        return stem.substr(ReportCopyPrefix.size()) + std::string(ReportExtension);
    // The extension is lost in the copy's name, so these three stems, matched with exact case,
    // mark the stores; the remaining names become .tps files.
    if (stem == "Corlane" || stem == "Journal" || stem == "Installation")
        return stem + std::string(SqliteExtension);
    return stem + ".tps";
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    return folderKey(a) == folderKey(b);
}

std::filesystem::path safetyFolder(const std::filesystem::path& dataFolder)
{
    return dataFolder / SafetyFolderName;
}

} // namespace corlane::cormisc::backup
