#pragma once
// The two small exported functions of the reconciliation layouts: the test of a layout's file
// name before the setup form stores it, and the removal of a text's first line break.

#include <string>
#include <string_view>

namespace corlane::cormisc {

// Tests the full name of a layout's export file: "Invalid" (no folder part, not a full name, a
// part that leads out of its folder), "BadFolder" (its folder does not exist), "AddExtension"
// (the file part has no "." and is not a folder: the form adds the file kind's extension),
// "NoFilename" (the name is an existing folder), or an empty text for a good name. A name that
// reconciliationFileNameProblem (ReconciliationFileName.h) refuses is never answered good. The
// folders are looked at, never entered: the process's current folder does not change.
std::string TESTACCOUNTRECONCILIATIONSETUP(std::string_view fileName);

// `text` without trailing blanks and without its first CR LF pair; a lone CR or LF and later
// pairs stay.
std::string STRIPCRLF(std::string_view text);

} // namespace corlane::cormisc
