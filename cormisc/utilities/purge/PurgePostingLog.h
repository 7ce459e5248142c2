#pragma once
// The history purge of the posting log: every row dated up to the cut-off date goes, except the
// instant-check rows ("C"). A posting that kept its merged PDF (its closing line "... Completed",
// or "Abandoned Posting") has the PDF taken out of its report archive: staged while the purge
// runs, put in place in the chosen folder under a readable name and dated like the row once the
// purge has committed, and only then removed from the archive; an archive left empty goes. The
// record id of every row read up to the cut-off becomes a line of the work file IMPORT.

#include "cormisc/utilities/purge/PurgeFrame.h"
#include "cormisc/utilities/purge/PurgePostingFiles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

class PurgePostingLog : public PurgeModule {
public:
    std::string_view name() const override { return "Posting Log"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Posting Log Detail Purge has been completed."; }
    std::string auditText(data::Session& session) const override;
    bool recordFileWork(PurgeRun& run) override;
    void ended(data::Session& session, PurgeOutcome outcome) override;

    // The PDFs a committed purge put in place in the folder.
    std::size_t placed() const { return placed_; }
    // The folder the PDFs went to, as the user gave it.
    const std::string& folder() const { return settings_.pdfFolder; }

private:
    struct ExtractedPdf {
        std::filesystem::path staged;
        std::filesystem::path final;
        std::filesystem::path archive;
        std::string member;
        Date date = 0;
        Time time = 0;
    };

    bool extract(PurgeRun& run, std::int32_t row);

    PurgeSettings settings_;
    std::unique_ptr<PurgeStagingRun> staging_;
    std::vector<ExtractedPdf> extracted_;
    std::vector<std::int32_t> readRows_;
    std::size_t placed_ = 0;
};

// The message a posting log purge that put PDFs in place ends with ("PDF Files Extracted").
std::string extractedPdfsText(std::size_t count, const std::string& folder);

} // namespace corlane::cormisc
