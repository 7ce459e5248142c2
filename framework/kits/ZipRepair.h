#pragma once
// The repair of a damaged zip archive in place: every member that can still be read whole (its
// data passing its CRC) is copied into a new archive, which then replaces the old one by rename,
// all under the archive's lock (ZipArchiveLock.h), so no writer's change is lost between the read
// and the rename. An archive whose central directory is lost is read by its members' local
// headers. When no member can be read, or the new archive cannot be written, the archive stays
// byte for byte as it was.

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::kits {

struct ZipRepairResult {
    std::vector<std::string> kept;    // members copied into the new archive, in their order
    std::vector<std::string> dropped; // members found but unreadable
    std::string error;                // the reason of a failed repair
};

// 0 when the archive was rewritten with the readable members; otherwise a negative error
// number (-ZipError code) and the archive as it was.
int repairZipArchive(const std::filesystem::path& archive, ZipRepairResult& result);

} // namespace corlane::kits
