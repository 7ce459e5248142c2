#pragma once
// The names an account reconciliation file is written under: the layout's file name, checked
// so that nothing it leads to lies outside its own folder; the dated archive copy beside a text
// file; the workbook names of a spreadsheet layout.

#include "runtime/Dates.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// Why a layout's file name cannot be written to, or nothing when it can: it must be a full
// name ("/" first) of a file in a folder, and no part of it, split at "/" or "\", may be "..".
std::optional<std::string> reconciliationFileNameProblem(std::string_view fileName);

// The workbook name of a spreadsheet layout without its extension: the name cut before the
// last "." of its last part (a dot that begins that part is not an extension).
std::string reconciliationWorkbookBase(std::string_view fileName);

// The archive copy's name in `folder`: the date as yyyymmdd, the time as hhmm and ".txt";
// `attempt` 2, 3 ... adds "-2", "-3" ... for a name an earlier copy already has.
std::filesystem::path reconciliationArchiveName(const std::filesystem::path& folder, Date date, Time time,
                                                int attempt = 1);

} // namespace corlane::cormisc
