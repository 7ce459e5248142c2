#pragma once
// The files of the posting log purge. While the purge runs, each posting's PDF is taken out of
// its report archive into a staging folder of the run (in the data folder's "PurgeStaging");
// nothing the user sees changes. After the commit the staged PDFs are put in place in the chosen
// folder under their readable names, dated like their posting log rows, and only then are the
// members removed from the archives (an archive left empty goes). A run that rolled back leaves
// its staged files without any PURGEFILE row, and the next clean-up removes them; a staging
// folder whose run is still going (its lock held) is left alone.

#include "cordata/tables/PURGEFILE.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The readable name of a posting's PDF, without folder and ".pdf": "Abandoned Posting" and the
// confirmation number for an abandoned posting; else the source name of the closing line
// ("0012  A/P Invoice Posting Completed" gives "AP Invoice Posting"), a blank and the number.
// Separators and characters a file name cannot hold are left out.
std::string postingPdfReadableName(std::string_view text, std::string_view confirmation);

// Whether a posting log row's text names a posting that kept its PDF.
bool postingRowHasPdf(std::string_view text);

// The staging folder of one purge run, made and locked while the object lives.
class PurgeStagingRun {
public:
    explicit PurgeStagingRun(const std::filesystem::path& dataFolder);
    ~PurgeStagingRun();
    PurgeStagingRun(const PurgeStagingRun&) = delete;
    PurgeStagingRun& operator=(const PurgeStagingRun&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int lock_ = -1;
};

// "P": the staged PDF put in place and dated; a text saying why on failure.
std::string placeStagedPdf(const data::PURGEFILE::Record& step);
// "M": the member removed from its archive; a text saying why on failure.
std::string removePostingMember(const data::PURGEFILE::Record& step);
// Removes the staging folders of runs that are over and that no "P" row still needs.
void clearPurgeStaging(const std::filesystem::path& dataFolder, const std::vector<data::PURGEFILE::Record>& owed);

} // namespace corlane::cormisc
