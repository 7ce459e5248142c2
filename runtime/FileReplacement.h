#pragma once
// Writing a file whole: the new contents go to a temporary file beside the target, are flushed
// to the disk and renamed over the target, so readers see the old file or the complete new one.
// A failed or abandoned write leaves the old file as it was and no temporary file behind.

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
    // file only its owner may read), else the mode of the file it replaces, else the mode a new
    // file gets under the process's umask.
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

} // namespace corlane
