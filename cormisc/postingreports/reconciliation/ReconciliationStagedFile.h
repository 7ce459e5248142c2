#pragma once
// One account reconciliation file between the check register that wrote it and the commit of
// the run: the file waits beside its final name (readable by its owner only) and, for a text
// file, so does its archive copy. put() puts the file in place whole, leaves the archive copy
// under a name of its own (never over an earlier copy) and removes an older workbook of the
// other format; a staged file that is never put leaves nothing behind.

#include "runtime/Dates.h"
#include "runtime/FileReplacement.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

struct ReconciliationStagedPlaces {
    std::filesystem::path target;      // the file the bank receives
    bool archived = false;             // a text file: a dated copy beside it
    Date date = 0;                     // the archive copy's date and time
    Time time = 0;
    std::filesystem::path replacedWorkbook; // a workbook of the other format to remove; empty: none
};

class ReconciliationStagedFile {
public:
    explicit ReconciliationStagedFile(ReconciliationStagedPlaces places);
    ~ReconciliationStagedFile();
    ReconciliationStagedFile(const ReconciliationStagedFile&) = delete;
    ReconciliationStagedFile& operator=(const ReconciliationStagedFile&) = delete;

    const std::filesystem::path& target() const { return places_.target; }

    // Writes `bytes` beside the target (and the archive copy's). False with the failure's text,
    // which names the file, in `failure`.
    bool stage(std::string_view bytes, std::string& failure);
    // Puts the staged file in place and the archive copy beside it. Each failure's text, naming
    // its file, goes to `failures`; true when the target is in place.
    bool put(std::vector<std::string>& failures);
    // The archive copy's name once put() left it there.
    const std::filesystem::path& archive() const { return archive_; }

private:
    void removeArchiveStage();

    ReconciliationStagedPlaces places_;
    std::unique_ptr<FileReplacement> staged_;
    std::string archiveStage_; // the archive copy's bytes, waiting in the target's folder
    std::filesystem::path archive_;
};

} // namespace corlane::cormisc
