#include "cordata/CompanyPaths.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "runtime/Strings.h"

#include <optional>

namespace corlane::data {

namespace fs = std::filesystem;

namespace {

// The folder's name without a closing separator, "." and ".." resolved.
fs::path normalFolder(const fs::path& folder)
{
    fs::path normal = folder.lexically_normal();
    if (normal.has_relative_path() && !normal.has_filename())
        normal = normal.parent_path();
    return normal;
}

// `path` relative to `folder` when it is a full name that lies inside it; nothing otherwise.
std::optional<fs::path> insideOf(const fs::path& path, const fs::path& folder)
{
    if (folder.empty() || !path.is_absolute() || !folder.is_absolute())
        return std::nullopt;
    const fs::path base = normalFolder(folder);
    const fs::path normal = path.lexically_normal();
    auto part = normal.begin();
    for (auto basePart = base.begin(); basePart != base.end(); ++basePart, ++part)
        if (part == normal.end() || *part != *basePart)
            return std::nullopt;
    fs::path rest;
    for (; part != normal.end(); ++part)
        if (!part->empty())
            rest /= *part;
    return rest.empty() ? fs::path(".") : rest;
}

} // namespace

std::string storedCompanyPath(const fs::path& dataFolder, const fs::path& path)
{
    if (const std::optional<fs::path> inside = insideOf(path, dataFolder))
        return inside->generic_string();
    return path.string();
}

fs::path companyPathOf(std::string_view stored, const fs::path& dataFolder, const fs::path& storedIn)
{
    const fs::path name(clip(stored));
    if (name.empty())
        return {};
    // A relative name keeps its ".." parts, so that whoever checks where a name leads still
    // sees them.
    if (name.is_relative())
        return normalFolder(dataFolder) / name;
    if (const std::optional<fs::path> inside = insideOf(name, storedIn))
        return *inside == "." ? normalFolder(dataFolder) : normalFolder(dataFolder) / *inside;
    return name;
}

fs::path companyPathOf(Session& session, std::string_view stored)
{
    return companyPathOf(stored, fs::path(std::string(session.globals().DATAPATH.clip())),
                         session.company().storedPathsFolder());
}

} // namespace corlane::data
