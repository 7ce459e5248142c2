#pragma once
// ConvertToBlob: every attachment (IMAGES) and every posting report (POSTLOG) still kept as a
// member of its zip archive in the data folder ("Doc" or "PLG", the first six of the row id's
// eight digits, ".tps") is read from the archive into the BLOB of its own row. The archives are
// only read. The run takes both tables in one transaction (or stops with the "in use" message)
// and needs the restore right; documents that could not be moved are reported by row.

#include "cormisc/utilities/UtilityProgress.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* ConvertCaption = "Converting Images for SQL Storage";

class AttachmentConversionRun {
public:
    explicit AttachmentConversionRun(data::Session& session) : session_(session) {}

    // False when nothing was saved (no right, tables in use, the commit failed).
    bool run();
    UtilityProgress& progress() { return progress_; }
    int moved() const { return moved_; }
    // "Images 12: 00000012.pdf in Doc000000.tps": the documents left in their archives.
    const std::vector<std::string>& notMoved() const { return notMoved_; }

private:
    void convertImages();
    void convertPostingReports();
    // Reads the member into `bytes`: 1 read, 0 no archive or no member, -1 a damaged one.
    int readMember(const std::string& archiveName, const std::string& member, std::string& bytes);

    data::Session& session_;
    UtilityProgress progress_;
    int moved_ = 0;
    bool failed_ = false;
    std::vector<std::string> notMoved_;
};

} // namespace corlane::cormisc
