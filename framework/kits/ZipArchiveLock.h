#pragma once
// The lock that writers of one zip archive take turns on: an exclusive flock on a file beside
// the archive (its name and ".lock"). The archive itself cannot carry the lock, because each
// change replaces it by a new file. The lock file stays, so that every writer locks the same
// file.

#include <filesystem>
#include <string>

namespace corlane::kits {

// The lock file of an archive.
std::filesystem::path zipArchiveLockFile(const std::filesystem::path& archive);

// Waits for the archive's lock and answers the descriptor that holds it (released by
// releaseZipArchiveLock or when the process ends); -1 when the lock file cannot be opened or
// locked, with the reason in `errorText`.
int takeZipArchiveLock(const std::filesystem::path& archive, std::string& errorText);

// Releases the lock held by `fd` and sets it to -1; nothing when it is -1.
void releaseZipArchiveLock(int& fd);

} // namespace corlane::kits
