#pragma once
// ReportPageFileName: names and creates the temporary file of one report page, for a report
// engine that writes its pages to files. The name is the temporary folder, the last four digits
// of the runtime's clock (hundredths of a second since midnight) and the page number as four
// digits, with ".wmf": at clock 4512345, page 3, "23450003.wmf". Pages named within the same
// hundredth differ by their numbers; naming a page again at a clock with the same last four
// digits gives the same name, and the file is created again, empty.

#include "runtime/Dates.h"

#include <filesystem>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The name of the page's file in `folder`. Page numbers above 9999 keep all their digits.
std::filesystem::path reportPageFilePath(const std::filesystem::path& folder, Time clock, int page);

// Creates the page's file in `folder`, empty (replacing one of that name), and answers its full
// name; blank when the file cannot be created.
std::string ReportPageFileName(const std::filesystem::path& folder, Time clock, int page);
// The same in the system's temporary folder, at the clock of the session's runtime.
std::string ReportPageFileName(data::Session& session, int page);

} // namespace corlane::cormisc
