#pragma once
// The stored posting-report PDF of a journal (VIEWPOSTINGREPORTS, standing in for the payables
// overview's viewer): the posting log row of the journal number in DECIMALVARIABLE names the
// merged PDF kept in its "PLG" archive, which is copied out into the user's folder
// APPDATAFOLDER/Darnmoor for opening.

#include <filesystem>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* ViewPostingReportsName = "VIEWPOSTINGREPORTS";

// The extracted PDF of the journal's posting, in `pdf`; false when the posting log holds no
// report of it (no row, no archive or no member), with nothing written.
bool extractJournalPostingReport(data::Session& session, std::int64_t journalNo, std::filesystem::path& pdf);

} // namespace corlane::cormisc
