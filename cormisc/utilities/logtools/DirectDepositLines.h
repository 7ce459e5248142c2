#pragma once
// The direct-deposit (ACH) or EFT lines a check posting left in PLDDEP: the change stamp of the
// line form, a line padded to its 94 characters, and the export of one posting's lines to the
// file the user names. The export writes a private work file of its own (never the check
// postings' shared "Post2.txt"), readable by its owner only, and renames it into place whole:
// after any failure nothing is placed. The current folder never changes.

#include "cordata/tables/PLDDEP.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr int DirectDepositLineLength = 94;

// "Last modified 06/03/27 by user DEM." or, for a line never changed, "This line item has not
// been modified since the original check posting."
std::string directDepositStampText(const data::PLDDEP::Record& line);

// The line form's "&OK": a line whose text differs from the text it opened with gets today's
// date and the user's id.
void stampDirectDepositChange(data::PLDDEP::Record& line, std::string_view openedText, Date today,
                              std::string_view userId);

// The line as the bank receives it: exactly 94 characters, padded with blanks.
std::string directDepositLine(std::string_view text);

// The posting's lines in the order they were added.
std::vector<data::PLDDEP::Record> directDepositLines(data::Session& session, std::string_view confirmationNo);

// Writes the posting's lines to `target` (CR LF after each). True when the file was placed;
// otherwise the user was told, as of a failure (the runtime's text of the failed file
// operation's error, "Path Not Found", and " Creating File", " Adding Post2" or " Copying
// File"), and nothing was placed.
bool exportDirectDepositLines(data::Session& session, std::string_view confirmationNo,
                              const std::filesystem::path& target);

// The folder the export's file dialog opens in: SYS:ACHExportPath, blank for the current one.
std::filesystem::path directDepositExportFolder(data::Session& session);

} // namespace corlane::cormisc
