#pragma once
// A zip archive on disk, whatever its extension ("PLG000123.tps" and "Doc000012.tps" are zip
// archives): members added from files or bytes, listed, extracted to a folder or to bytes,
// removed; the archive's comment and the compression level of new members. Changes are
// written by close(), through a temporary file that libzip renames over the archive, so the
// archive is the old one or the whole new one; a failed close leaves the old archive as it
// was. Every call answers 0 or a ZipError code and keeps the reason in lastError(); no call
// throws.

#include "framework/kits/ZipError.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_source;

namespace corlane::kits {

struct ZipMember {
    std::string name;
    std::uint64_t size = 0;            // bytes once extracted
    std::chrono::sys_seconds modified; // the member's date and time
};

// Called after each member is written by close() or extracted by extractAll(): the member's
// name, the number of members done so far (counting this one) and the number in all. It must
// not throw.
using ZipProgress =
    std::function<void(const std::string& member, std::size_t done, std::size_t total)>;

enum class ZipOpenMode {
    Read,   // an existing archive, for listing and extracting
    Update, // an existing archive, or a new one when the file is missing
    // As Update, for an archive that other threads and processes change too (the attachments'
    // archives, the posting log's): open() waits for the archive's lock and the object holds it
    // until close() has replaced the archive or the object is destroyed, so changes take turns
    // and none is lost. The lock is a file beside the archive, its name and ".lock"; it stays.
    // Such an archive is shared by the office: it and its lock are written with SharedFileMode
    // (the owner's and the group's, runtime/SharedFileModes.h), whatever the umask.
    LockedUpdate,
};

class ZipArchive {
public:
    ZipArchive();
    ~ZipArchive(); // discards changes that were not closed
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    int open(const std::filesystem::path& archive, ZipOpenMode mode);

    // Adds the file under `memberName` (its bare file name when empty), replacing a member of
    // that name. The file is read when the archive is closed, so it must stay until then.
    int addFile(const std::filesystem::path& file, std::string_view memberName = {});

    // Adds the bytes (copied) under `memberName`, replacing a member of that name.
    int addBytes(std::string_view memberName, std::string_view bytes);

    int remove(std::string_view memberName);

    // The members in the archive's order, with the changes made since open().
    int members(std::vector<ZipMember>& list);

    // Writes the member into `folder` (which must exist) under its name, replacing a file of
    // that name; the file appears whole or not at all. Refuses a name that leads out of the
    // folder and a member that is a symbolic link.
    int extract(std::string_view memberName, const std::filesystem::path& folder);

    // The member's bytes; empty after a failure.
    int extractToBytes(std::string_view memberName, std::string& bytes);

    // Extracts every member into `folder`; when any member's name leads out of the folder or
    // the member is a symbolic link, refuses before writing anything.
    int extractAll(const std::filesystem::path& folder);

    int setComment(std::string_view comment);

    // The compression level of members added from now on: 0 stores them uncompressed, 1 is
    // the fastest and 9 the smallest; before a call, libzip's default applies.
    int setCompressionLevel(int level);

    void setProgress(ZipProgress progress) { progress_ = std::move(progress); }

    // Writes the changes and closes the archive. After a failure the archive on disk is as it
    // was before open(), the changes are lost and the object is closed. An archive left without
    // members is removed from the disk (libzip writes no empty archive).
    int close();

    // The reason for the last call's failure; empty after a call that succeeded.
    const std::string& lastError() const { return lastError_; }

private:
    int fail(int code, std::string message);
    int failFromLibrary(std::string_view subject);
    int addSource(const std::string& name, zip_source* source);
    int writable();
    int writeAndClose(zip* closing);
    int locate(std::string_view memberName, std::uint64_t& index);
    int refuseLink(std::uint64_t index, std::string_view memberName);
    int extractIndex(std::uint64_t index, const std::string& name,
                     const std::filesystem::path& folder);
    int readMember(std::uint64_t index, std::string_view name,
                   const std::function<int(std::string_view chunk)>& consume);

    zip* archive_ = nullptr;
    std::filesystem::path path_;
    ZipOpenMode mode_ = ZipOpenMode::Read;
    int level_ = -1; // -1: libzip's default
    ZipProgress progress_;
    std::string lastError_;
    int lockFd_ = -1; // the lock file held since a LockedUpdate open(); -1 when none
};

} // namespace corlane::kits
