/*
 * Stages one account's file, and its dated copy where asked, in the target's own folder, then puts
 * both in place after the caller's go-ahead. stage() must succeed before put(); either the
 * replacement object or the temporary archive name marks what is still waiting. Staging is all or
 * nothing, so a failure of the copy also drops the main file. In put() the target decides the
 * result, and trouble with the old workbook or the archive copy is only reported.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationStagedFile.h"

#include "cormisc/postingreports/reconciliation/ReconciliationFileName.h"

#include "runtime/DescriptorIo.h"
#include "runtime/SharedFileModes.h"

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace corlane::cormisc {

namespace {

// The bank's files stay in the bank folder for the office to hand on: the owner's and the
// group's, never the world's.
constexpr mode_t StagedFileMode = SharedFileMode;
// An archive copy finds a free name within this many tries ("-2" ... "-99").
constexpr int StagedArchiveAttempts = 99;

std::string stagedCopyFailure(const std::error_code& error, const std::filesystem::path& file)
{
    return error.message() + " Copying File to " + file.string();
}

} // namespace

ReconciliationStagedFile::ReconciliationStagedFile(ReconciliationStagedPlaces places) : places_(std::move(places)) {}

ReconciliationStagedFile::~ReconciliationStagedFile()
{
    // The archive stage is a plain file on disk, so it has to be unlinked here if put() was never
    // reached.
    removeArchiveStage();
}

void ReconciliationStagedFile::removeArchiveStage()
{
    if (!archiveStage_.empty())
        ::unlink(archiveStage_.c_str());
    // Clearing the name makes a second call harmless and tells put() that no copy is waiting.
    archiveStage_.clear();
}

bool ReconciliationStagedFile::stage(std::string_view bytes, std::string& failure)
{
    staged_ = std::make_unique<FileReplacement>(places_.target);
    std::error_code error = staged_->create(StagedFileMode);
    if (!error)
        error = writeAll(staged_->descriptor(), bytes);
    if (error) {
        staged_.reset();
        failure = stagedCopyFailure(error, places_.target);
        return false;
    }
    if (!places_.archived)
        return true;

    // The archive copy waits under a temporary name in the same folder, so that putting it in
    // place is a link that cannot fail for want of space and cannot replace another file.
    std::string stage = (places_.target.parent_path() / ".reconciliation-XXXXXX").string();
    // mkstemp writes the chosen name over the X characters in this buffer, so the name is kept in
    // archiveStage_ only after the call.
    const int fd = ::mkstemp(stage.data());
    if (fd < 0) {
        failure = stagedCopyFailure(std::error_code(errno, std::generic_category()),
                              reconciliationArchiveName(places_.target.parent_path(), places_.date, places_.time));
        staged_.reset();
        return false;
    }
    archiveStage_ = stage;
    // mkstemp creates the file for its owner alone; the shared mode must be set explicitly.
    if (::fchmod(fd, StagedFileMode) != 0)
        error = std::error_code(errno, std::generic_category());
    if (!error)
        error = writeAll(fd, bytes);
    // The bytes are flushed now, so that a write error shows while the run can still refuse the
    // file, not after the target is in place.
    if (!error && ::fsync(fd) != 0)
        error = std::error_code(errno, std::generic_category());
    ::close(fd);
    if (error) {
        failure = stagedCopyFailure(
            error, reconciliationArchiveName(places_.target.parent_path(), places_.date, places_.time));
        removeArchiveStage();
        staged_.reset();
        return false;
    }
    return true;
}

bool ReconciliationStagedFile::put(std::vector<std::string>& failures)
{
    // Nothing is staged after a failed stage() or an earlier put(), so a repeated call changes
    // nothing.
    if (!staged_)
        return false;
    const std::error_code error = staged_->commit();
    staged_.reset();
    if (error) {
        failures.push_back(stagedCopyFailure(error, places_.target));
        // Without its target the archive copy would record a file that was never delivered, so it
        // goes too.
        removeArchiveStage();
        return false;
    }
    // The old workbook is removed only once the new file is in place; a failed commit leaves it
    // untouched.
    if (!places_.replacedWorkbook.empty()) {
        std::error_code removeError;
        std::filesystem::remove(places_.replacedWorkbook, removeError);
        if (removeError)
            failures.push_back(removeError.message() + " Removing File " + places_.replacedWorkbook.string());
    }
    if (archiveStage_.empty())
        return true;

    const std::filesystem::path folder = places_.target.parent_path();
    for (int attempt = 1; attempt <= StagedArchiveAttempts; ++attempt) {
        const std::filesystem::path name = reconciliationArchiveName(folder, places_.date, places_.time, attempt);
        // link gives the waiting file a second name, and removing the stage name afterwards leaves
        // the archive name as the only one. If the first name is taken, link fails with EEXIST and
        // attempt 2 asks for the next name.
        if (::link(archiveStage_.c_str(), name.c_str()) == 0) {
            archive_ = name;
            removeArchiveStage();
            return true;
        }
        // Only a taken name is worth another try; other errors would meet the next name as well.
        // The target is already in place, so the answer stays true.
        if (errno != EEXIST) {
            failures.push_back(stagedCopyFailure(std::error_code(errno, std::generic_category()), name));
            removeArchiveStage();
            return true;
        }
    }
    const std::filesystem::path last =
        reconciliationArchiveName(folder, places_.date, places_.time, StagedArchiveAttempts);
    failures.push_back(stagedCopyFailure(std::make_error_code(std::errc::file_exists), last));
    removeArchiveStage();
    return true;
}

} // namespace corlane::cormisc
