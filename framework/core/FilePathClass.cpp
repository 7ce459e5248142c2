/*
 * Splits a path into four parts, keeps a bit for each part present, and joins the parts again on
 * request. setPath() peels the text from both ends: drive first, then everything to the last
 * separator, then the extension, and what remains is the name. The single setters replace one part
 * and its bit; those that check the form do so before storing, so a refusal leaves the object as
 * it was.
 */
#include "framework/core/FilePathClass.h"

#include "runtime/Utf8.h"

#include <cctype>

namespace corlane::fw {

namespace {

constexpr int PathWidth = 260;
constexpr int MergedWidth = 259;
constexpr int DriveWidth = 2;
constexpr int PartWidth = 255;
constexpr char Separator = '\\';

// Drops blanks only, not tabs; text of nothing but blanks gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string cut(std::string_view text, int width)
{
    return std::string(firstCharacters(text, width));
}

bool isDrive(std::string_view text)
{
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) != 0 && text[1] == ':';
}

// Reads the first and last characters, so the text must not be empty; callers test that first. A
// lone "\" passes.
bool isDirectoryForm(std::string_view text)
{
    return (text.front() == '.' || text.front() == Separator) && text.back() == Separator;
}

} // namespace

void FilePathClass::clear()
{
    flags_ = 0;
    drive_.clear();
    directory_.clear();
    name_.clear();
    extension_.clear();
}

// "C:\Data\Report.pdf" splits into "C:", "\Data\", "Report" and ".pdf", with flags 16 + 8 + 4 + 2
// = 30.
std::uint16_t FilePathClass::setPath(std::string_view path, std::uint8_t isFolder)
{
    // The text is copied before clear() empties the parts, so the path may be a view of one of
    // them.
    std::string rest = cut(trimmed(path), PathWidth);
    // The closing separator makes the split below put the last folder into the directory rather
    // than the name.
    if (isFolder != 0 && !rest.empty() && rest.back() != Separator)
        rest += Separator;
    clear();
    // Tested on the whole text before it is taken apart. The single setters leave this bit as it
    // is.
    if (rest.find_first_of("*?") != std::string::npos)
        flags_ |= Wildcards;
    if (isDrive(rest)) {
        drive_ = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    const std::size_t lastSeparator = rest.rfind(Separator);
    if (lastSeparator != std::string::npos) {
        directory_ = rest.substr(0, lastSeparator + 1);
        rest.erase(0, lastSeparator + 1);
    }
    // "." and ".." name folders, not files.
    if (rest == "." || rest == "..") {
        directory_ += rest;
        rest.clear();
    }
    // The last dot decides: "a.tar.gz" gives the name "a.tar" and extension ".gz", while
    // ".profile" is all extension with no name.
    const std::size_t dot = rest.rfind('.');
    if (dot != std::string::npos) {
        extension_ = cut(std::string_view(rest).substr(dot), PartWidth);
        rest.erase(dot);
    }
    name_ = cut(rest, PartWidth);
    directory_ = cut(directory_, PartWidth);
    setFlag(Drive, !drive_.empty());
    setFlag(Directory, !directory_.empty());
    setFlag(FileName, !name_.empty());
    setFlag(Extension, !extension_.empty());
    // Closes a directory that ended in "." or "..": "\Data\.." becomes "\Data\..\".
    if (!directory_.empty() && directory_.back() != Separator)
        directory_ += Separator;
    return flags_;
}

std::string FilePathClass::getPath() const
{
    return cut(drive_ + directory_ + name_ + extension_, MergedWidth);
}

std::uint8_t FilePathClass::setDrive(std::string_view drive)
{
    if (trimmed(drive).empty()) {
        drive_.clear();
        setFlag(Drive, false);
        return Stored;
    }
    // Tests the text as given, so a blank before the letter is refused; anything after the colon
    // is ignored.
    if (!isDrive(drive))
        return Refused;
    drive_ = std::string(drive.substr(0, DriveWidth));
    setFlag(Drive, true);
    return Stored;
}

std::uint8_t FilePathClass::setDirectory(std::string_view directory)
{
    const std::string_view text = trimmed(directory);
    if (!text.empty() && !isDirectoryForm(text))
        return Refused;
    directory_ = cut(text, PartWidth);
    setFlag(Directory, !directory_.empty());
    return Stored;
}

void FilePathClass::setName(std::string_view name)
{
    name_ = cut(trimmed(name), PartWidth);
    setFlag(FileName, !name_.empty());
}

std::uint8_t FilePathClass::setExtension(std::string_view extension)
{
    const std::string_view text = trimmed(extension);
    if (!text.empty() && text.front() != '.')
        return Refused;
    extension_ = cut(text, PartWidth);
    setFlag(Extension, !extension_.empty());
    return Stored;
}

void FilePathClass::setFlag(std::uint16_t flag, bool present)
{
    // Changes just the given bit, so the other parts' flags survive.
    if (present)
        flags_ |= flag;
    else
        flags_ &= static_cast<std::uint16_t>(~flag);
}

} // namespace corlane::fw
