#pragma once
// A file that appears whole or not at all: it is written beside its final name and renamed over
// it on commit, so readers see the old file or the complete new one. Dropped without a commit,
// the half-written file is removed and the old file stays as it was.

#include <cstdio>
#include <filesystem>
#include <string>

namespace corlane::kits {

class PendingFile {
public:
    explicit PendingFile(std::filesystem::path target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the temporary file in the target's folder, with the mode of the file it will
    // replace (else the mode a new file gets). 0, or the errno of the failure.
    int create();

    // The stream to write to, between create() and commit().
    std::FILE* stream() const { return stream_; }

    // Flushes the bytes to the disk and renames the file into place. 0, or the errno of the
    // failure (the temporary file is then removed and the target left as it was).
    int commit();

private:
    void abandon();

    std::filesystem::path target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
};

} // namespace corlane::kits
