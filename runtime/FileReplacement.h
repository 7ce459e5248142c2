#pragma once
// Writing a file whole: the new contents go to a temporary file beside the target, are flushed
// to the disk and renamed over the target, so readers see the old file or the complete new one.
// A failed or abandoned write leaves the old file as it was and no temporary file behind.
//
// The temporary file (".Jobs.csv.staged-Ab12Cd" for "Jobs.csv") is locked by its writer for as
// long as it exists. A writer killed before its end leaves it, unlocked, since the lock goes
// with the process: the next write of the same target removes such files, and so does
// removeAbandonedReplacementsIn() for a whole folder (a company's folders when it opens). A
// temporary file whose writer is alive, in this process or another, is never removed.

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace corlane {

class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target);
    // Abandons a write that was not committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const std::filesystem::path& target() const { return target_; }

    // Creates the temporary file in the target's folder. It gets `mode` when given (0600 for a
    // file only its owner may read), else the mode of the file it replaces, else SharedFileMode
    // (the owner and the office's group, whatever the umask: runtime/SharedFileModes.h).
    std::error_code create(std::optional<mode_t> mode = std::nullopt);
    // The temporary file's descriptor between create() and commit(); -1 outside.
    int descriptor() const { return fd_; }
    // A stdio stream over the temporary file, for writers that want one; opened at the first
    // call. nullptr outside create() and commit(), or when the stream cannot be opened.
    std::FILE* stream();

    // Flushes the contents to the disk and renames the file over the target. On a failure the
    // temporary file is removed and the target stays as it was. Without create(): EBADF.
    std::error_code commit();
    // Removes the temporary file; the target stays as it was.
    void abandon();

private:
    std::error_code closeTemporary();

    std::filesystem::path target_;
    std::string temporary_;
    int fd_ = -1;
    std::FILE* stream_ = nullptr;
};

// The temporary files of abandoned writes in `folder` (not in its subfolders) removed; answers
// how many went.
int removeAbandonedReplacementsIn(const std::filesystem::path& folder);

} // namespace corlane
