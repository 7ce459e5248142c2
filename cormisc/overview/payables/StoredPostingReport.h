#pragma once
// The posting reports stored with a journal (VIEWPOSTINGREPORTS): the posting's merged PDF, kept
// in the posting-log archive named after the posting's closing log row, is extracted into a
// folder of the user's own, from which it is opened.

#include <cstdint>
#include <filesystem>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* ViewPostingReportsProcedure = "VIEWPOSTINGREPORTS";
inline constexpr const char* PostingReportsNotFoundCaption = "Posting Reports Not Found";
inline constexpr const char* PostingReportsNotFoundText = "No posting report information was found for this posting.";

// The user's folder the reports are extracted into: APPDATAFOLDER, "Darnmoor", "Posting
// Reports", readable by the user alone; created when missing.
std::filesystem::path postingReportFolder(data::Session& session);

// Extracts the journal's merged PDF into `folder` and answers its path in `pdf`; false when no
// posting-log row carries the journal or no archive of its rows holds the PDF. The rows of the
// journal are tried from the last (the closing row) back to the first. A copy left there by an
// earlier call is removed first, so it is never opened in place of the stored one. PDFFILENAME
// gets the member's name.
bool extractStoredPostingReport(data::Session& session, std::int64_t journalNo, const std::filesystem::path& folder,
                                std::filesystem::path& pdf);

} // namespace corlane::cormisc
