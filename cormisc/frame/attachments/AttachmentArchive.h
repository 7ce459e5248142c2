#pragma once
// One change of an attachments archive: members added from disk files and members removed,
// made under the archive's lock and written as a whole new archive, so that stations storing
// into the same archive take turns and a failed write leaves the archive as it was.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

struct ArchiveMember {
    std::filesystem::path file; // read when the archive is written
    std::string member;
};

struct ArchiveChange {
    std::vector<ArchiveMember> additions; // each replaces a member of its name
    std::vector<std::string> removals;    // a member the archive does not hold is passed over
};

// 0, or the zip kit's error code with the reason in `errorText`; the archive is then unchanged.
int changeAttachmentArchive(const std::filesystem::path& archive, const ArchiveChange& change,
                            std::string& errorText);

// The member written into `folder` under its name. 0; NoSuchMember (the zip kit's 9) when the
// archive or the member is missing; any other code, with the reason in `errorText`, when the
// archive is damaged or cannot be read. No file is written unless 0 is answered.
int extractAttachmentMember(const std::filesystem::path& archive, std::string_view member,
                            const std::filesystem::path& folder, std::string& errorText);

} // namespace corlane::cormisc
