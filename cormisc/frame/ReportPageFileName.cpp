/*
 * Builds a page file's path from the clock and the page number and creates the file there. The
 * session overload finds the folder and clock, then hands over to the folder overload; a missing
 * temporary folder or a failed creation comes back as an empty string.
 */
#include "cormisc/frame/ReportPageFileName.h"

#include "cordata/Session.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace corlane::cormisc {

std::filesystem::path reportPageFilePath(const std::filesystem::path& folder, Time clock, int page)
{
    char name[32];
    // The widths are minimums: page 12345 keeps five digits, and a negative page counts as 0. Even
    // a ten-digit page number fits the buffer.
    std::snprintf(name, sizeof name, "%04d%04d.wmf", static_cast<int>(clock % 10000), std::max(page, 0));
    return folder / name;
}

std::string ReportPageFileName(const std::filesystem::path& folder, Time clock, int page)
{
    const std::filesystem::path file = reportPageFilePath(folder, clock, page);
    std::ofstream created(file, std::ios::binary | std::ios::trunc);
    if (!created)
        return {};
    created.close();
    // Closing can fail as well, so the stream's state is tested a second time.
    return created ? file.string() : std::string();
}

std::string ReportPageFileName(data::Session& session, int page)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    return ReportPageFileName(folder, session.context().clock(), page);
}

} // namespace corlane::cormisc
