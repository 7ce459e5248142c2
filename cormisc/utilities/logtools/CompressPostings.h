#pragma once
// CompressPostings: the posting reports that POSTLOG rows keep in their BLOB as a bare PDF are
// replaced by a zip archive of it (the member "<confirmation>.pdf", level 5, the comment
// "Posting Report"); a BLOB that already holds a readable archive is left alone, so a second run
// changes nothing. The run takes POSTLOG in one transaction or stops with the "in use" message;
// its work files live in a private folder of its own, removed when it ends.

#include "cormisc/utilities/UtilityProgress.h"

#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* PostingReportComment = "Posting Report";
inline constexpr int PostingReportLevel = 5;

// Whether the bytes are a zip archive whose members are all readable and none leads out of its
// folder. `workFile` is where the bytes are put to be read; it is removed again.
bool blobIsSoundArchive(std::string_view bytes, const std::string& workFile);

class CompressPostingsRun {
public:
    explicit CompressPostingsRun(data::Session& session) : session_(session) {}

    // False when nothing was saved (POSTLOG in use, the commit failed).
    bool run();
    UtilityProgress& progress() { return progress_; }
    int compressed() const { return compressed_; }

private:
    data::Session& session_;
    UtilityProgress progress_;
    int compressed_ = 0;
};

} // namespace corlane::cormisc
