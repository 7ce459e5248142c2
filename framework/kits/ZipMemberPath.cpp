/*
 * Turns the name of an archive member into a path under a target folder and creates the folders on
 * the way. prepareMemberPath first judges the name by its text alone, then walks its parts from
 * the top down, so each folder is checked or made before the next is looked at below it. The text
 * check and the walk split the name by different rules, which is why componentsOf takes a flag. A
 * refusal part way leaves the folders made so far on the disk and the caller's `memberPath`
 * unchanged.
 */
#include "framework/kits/ZipMemberPath.h"

#include "framework/kits/ZipError.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace corlane::kits {

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// The parts of a name between separators, without empty and "." parts.
std::vector<std::string_view> componentsOf(std::string_view name, bool backslashSeparates)
{
    // The parts are views into the characters of `name`, so these must outlive the result.
    std::vector<std::string_view> components;
    std::size_t start = 0;
    // The step at i == name.size() closes the last part, which no separator follows: "a//./b"
    // gives "a" and "b".
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const bool ends =
            i == name.size() || name[i] == '/' || (backslashSeparates && name[i] == '\\');
        if (!ends)
            continue;
        const std::string_view part = name.substr(start, i - start);
        if (!part.empty() && part != ".")
            components.push_back(part);
        start = i + 1;
    }
    return components;
}

bool hasDrive(std::string_view name)
{
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// Makes `folder` a real folder (not a link to one elsewhere); 0 or a ZipError code.
int ensureFolder(const std::filesystem::path& folder, std::string& errorText)
{
    struct stat status {};
    // lstat reports a link itself and not its target; with stat, a link to a folder would pass the
    // S_ISDIR test below.
    if (::lstat(folder.c_str(), &status) != 0) {
        // EEXIST means that something else made the entry since the lstat. In both cases the
        // second call looks at what now stands there, so a link or a plain file put in its place
        // is still refused.
        if (errno == ENOENT && (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST))
            return ensureFolder(folder, errorText);
        errorText = folder.string() + ": " + std::strerror(errno);
        return ZipError::CannotOpen;
    }
    if (S_ISLNK(status.st_mode)) {
        errorText = folder.string() + " is a symbolic link; extraction does not follow it";
        return ZipError::UnsafeMemberName;
    }
    if (!S_ISDIR(status.st_mode)) {
        errorText = folder.string() + " is not a folder";
        return ZipError::CannotOpen;
    }
    return 0;
}

} // namespace

bool isSafeMemberName(std::string_view name)
{
    if (name.empty() || isSeparator(name.front()) || hasDrive(name))
        return false;
    // Splitting at "\" as well finds the ".." in "a\..\b", which a split at "/" alone would take
    // for one harmless part.
    const std::vector<std::string_view> components = componentsOf(name, true);
    for (const std::string_view component : components) {
        if (component == "..")
            return false;
    }
    // A name made of "." parts only, such as "./.", has nothing left to extract to. Refusing it
    // also keeps `components.size() - 1` in prepareMemberPath from wrapping below zero.
    return !components.empty();
}

std::string unsafeMemberNameText(std::string_view name)
{
    return "the member name \"" + std::string(name) +
           "\" leads out of the folder it is extracted to";
}

int prepareMemberPath(const std::filesystem::path& folder, std::string_view name,
                      std::filesystem::path& memberPath, std::string& errorText)
{
    if (!isSafeMemberName(name)) {
        errorText = unsafeMemberNameText(name);
        return ZipError::UnsafeMemberName;
    }
    std::error_code error;
    // The target folder has to exist already. It may itself be a link to a folder, since
    // is_directory follows links; only the folders below it go through ensureFolder.
    if (!std::filesystem::is_directory(folder, error)) {
        errorText = folder.string() + " is not a folder";
        return ZipError::CannotOpen;
    }
    // Every part but the file's own name is a folder; a name ending in "/" names a folder.
    const std::vector<std::string_view> components = componentsOf(name, false);
    // "a/b/c.txt" has three parts, of which two are folders; in "a/b/" both parts are folders, and
    // no file name is added after the loop.
    const std::size_t folders = name.back() == '/' ? components.size() : components.size() - 1;
    std::filesystem::path path = folder;
    for (std::size_t i = 0; i < folders; ++i) {
        path /= std::string(components[i]);
        if (const int code = ensureFolder(path, errorText); code != 0)
            return code;
    }
    if (folders < components.size())
        path /= std::string(components.back());
    memberPath = path;
    return 0;
}

} // namespace corlane::kits
