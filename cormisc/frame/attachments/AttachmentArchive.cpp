/*
 * Changes an attachments archive or extracts one member through the zip kit. In both functions the
 * first lasting error code stops the remaining work, and errorText is written only on failure, so
 * it keeps its earlier content on success.
 */
#include "cormisc/frame/attachments/AttachmentArchive.h"

#include "framework/kits/ZipArchive.h"

namespace corlane::cormisc {

int changeAttachmentArchive(const std::filesystem::path& archive, const ArchiveChange& change,
                            std::string& errorText)
{
    kits::ZipArchive zip;
    int code = zip.open(archive, kits::ZipOpenMode::LockedUpdate);
    for (const ArchiveMember& addition : change.additions)
        if (code == 0)
            code = zip.addFile(addition.file, addition.member);
    // Removals run after the additions, so a name in both lists is added first and then removed.
    for (const std::string& removal : change.removals) {
        if (code != 0)
            break;
        code = zip.remove(removal);
        // Without this reset an absent member would end the loop and keep the archive from being
        // closed, losing the whole change.
        if (code == kits::ZipError::NoSuchMember)
            code = 0;
    }
    // The code from closing counts too, so a failure at this last step also reaches the caller
    // with its reason.
    if (code == 0)
        code = zip.close();
    if (code != 0)
        errorText = zip.lastError(); // the destructor discards the change
    return code;
}

int extractAttachmentMember(const std::filesystem::path& archive, std::string_view member,
                            const std::filesystem::path& folder, std::string& errorText)
{
    kits::ZipArchive zip;
    int code = zip.open(archive, kits::ZipOpenMode::Read);
    if (code == 0)
        code = zip.extract(member, folder);
    if (code != 0)
        errorText = zip.lastError();
    return code;
}

} // namespace corlane::cormisc
