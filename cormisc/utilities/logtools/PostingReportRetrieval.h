#pragma once
// The posting reports of tagged postings: each tagged row's merged report PDF is taken out of
// its "PLG" archive into the work folder, in ascending record id order; several are merged into
// the first (written through a temporary file, so the first stays whole after a failure). A
// posting without an archived report is passed over; none at all is told. Without tags the
// selected row stands in for this one action.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PostingReportRetrieval {
    // The file to open: the one report, or the first with the others merged into it; blank when
    // nothing is to be opened (no tag, no report).
    std::filesystem::path file;
    int found = 0;       // reports taken out of their archives
    bool merged = false; // all of them went into `file`
};

// The work folder of the posting log's windows: GLO:TEMPPATH, else the user's
// APPDATAFOLDER/Darnmoor. Made when missing.
std::filesystem::path postLogWorkFolder(data::Session& session);

// Takes out one row's archived report (the row in the POSTLOG buffer) into `folder`, removing an
// older file of that name first; the path, or blank when the archive holds none.
std::filesystem::path extractPostingReport(data::Session& session, const std::filesystem::path& folder);

// Tells the user, through the session's message port, when nothing is tagged or found, or a merge
// fails (after which the first report alone is the file).
PostingReportRetrieval retrieveTaggedPostingReports(data::Session& session, std::vector<std::int32_t> tagged,
                                                    std::optional<std::int32_t> selected);

} // namespace corlane::cormisc
