#pragma once
// RemoveTempFiles' batch side: the report engine's page files ("23450003.wmf": eight digits and
// ".wmf", as ReportPageFileName names them) removed from the folder the user names. A blank
// folder is refused; the folder is never walked into, links are never followed (a link is
// neither removed nor read), and files that could not be removed are reported.

#include "cormisc/utilities/UtilityProgress.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane {
class MessagePort;
}

namespace corlane::cormisc {

// Whether a file name is one of the report engine's page files.
bool reportTempFileName(std::string_view name);

// The page files in the folder, in name order (regular files only, links left out).
std::vector<std::filesystem::path> reportTempFiles(const std::filesystem::path& folder);

// Removes them after the question; answers the files left behind (empty when all went or the
// user said no). Tells "Finished" after a run, or why nothing ran.
std::vector<std::filesystem::path> removeTempFiles(MessagePort& messages, std::string_view folder,
                                                   std::string_view productName, UtilityProgress& progress);

} // namespace corlane::cormisc
