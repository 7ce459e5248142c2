/*
 * Rebuilds a damaged zip archive from the members whose data can still be read. repairZipArchive
 * takes the archive's lock, collects the members in memory through the archive's directory or,
 * when that cannot be read, by scanning the raw bytes for local headers, and hands them to
 * zipRepairWrite. That writes a second file beside the archive and renames it over the old one as
 * its last step, so a failure before then leaves the archive alone. The lock is held from before
 * the first read until after the rename, and each way out in between releases it.
 */
#include "framework/kits/ZipRepair.h"

#include "framework/kits/ZipArchive.h"
#include "framework/kits/ZipArchiveLock.h"
#include "framework/kits/ZipError.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace corlane::kits {

namespace fs = std::filesystem;

namespace {

struct RecoveredMember {
    std::string name;
    std::string bytes;
};

// Reads `width` bytes, lowest first, by starting at the highest: the bytes 50 4B give 0x4B, then
// 0x4B50. The index is not checked, so the caller makes sure that `at + width` lies within the
// data.
std::uint32_t zipRepairLe(const std::string& data, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
    return value;
}

// Inflates raw deflate data from `at`; answers the bytes used, 0 when the stream is broken.
std::size_t zipRepairInflate(const std::string& data, std::size_t at, std::string& out)
{
    z_stream stream{};
    // Negative window bits tell zlib to expect raw deflate data, without the zlib header and
    // checksum, which is how zip stores it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return 0;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + at));
    stream.avail_in = static_cast<uInt>(data.size() - at);
    char buffer[65536];
    int status = Z_OK;
    // Each round empties the buffer into `out`. A stream cut short ends the loop as well, because
    // inflate answers Z_BUF_ERROR once it can make no progress; `out` then holds a partial result,
    // and the answer 0 tells the caller not to use it.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    const std::size_t used = stream.total_in;
    inflateEnd(&stream);
    return status == Z_STREAM_END ? used : 0;
}

// Names of folders end in "/" and fail here. Both callers leave them out of `dropped` too, so a
// folder entry is neither kept nor reported.
bool zipRepairSafeName(const std::string& name)
{
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos && name.back() != '/';
}

// The members found by their local headers, in file order; unreadable ones go to `dropped`.
std::vector<RecoveredMember> membersByLocalHeaders(const std::string& data, std::vector<std::string>& dropped)
{
    std::vector<RecoveredMember> found;
    std::size_t at = data.find("PK\x03\x04", 0, 4);
    // The fixed part of a local header is 30 bytes long, so this bound covers all the field reads
    // below.
    while (at != std::string::npos && at + 30 <= data.size()) {
        const std::uint32_t flags = zipRepairLe(data, at + 6, 2);
        const std::uint32_t method = zipRepairLe(data, at + 8, 2);
        const std::uint32_t crc = zipRepairLe(data, at + 14, 4);
        const std::uint32_t packed = zipRepairLe(data, at + 18, 4);
        const std::uint32_t nameLength = zipRepairLe(data, at + 26, 2);
        const std::uint32_t extraLength = zipRepairLe(data, at + 28, 2);
        // The data follows the name and the extra field: a header at 0 with a 5 byte name and no
        // extra field has its data at 35.
        const std::size_t start = at + 30 + nameLength + extraLength;
        if (start > data.size())
            break;
        RecoveredMember member{data.substr(at + 30, nameLength), {}};
        // Bit 3 says that the CRC and the sizes come after the data, in a descriptor, and not in
        // the header.
        const bool described = (flags & 8U) != 0;
        bool sound = (flags & 1U) == 0; // an enciphered member cannot be read here
        std::size_t used = 0;
        // A deflate stream marks its own end, so its packed size is not needed. A stored member
        // has only the header's size to go by and is not read when that size is left to the
        // descriptor.
        if (sound && method == 8)
            used = zipRepairInflate(data, start, member.bytes);
        else if (sound && method == 0 && !described && start + packed <= data.size()) {
            member.bytes = data.substr(start, packed);
            used = packed;
        }
        // Zero bytes used normally means failure; the exception is an empty stored member, which
        // has no data to use.
        sound = sound && (used > 0 || (method == 0 && packed == 0 && !described));
        std::uint32_t expected = crc;
        // The descriptor's signature is optional, and the CRC is its first field after it. The 12
        // bytes asked for cover the read in both forms, as the CRC ends at byte 8 at the latest.
        if (sound && described && start + used + 12 <= data.size()) {
            const std::size_t descriptor = start + used;
            const bool signature = data.compare(descriptor, 4, "PK\x07\x08", 4) == 0;
            expected = zipRepairLe(data, descriptor + (signature ? 4 : 0), 4);
        }
        const auto actual = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(member.bytes.data()), static_cast<uInt>(member.bytes.size())));
        if (sound && actual == expected && zipRepairSafeName(member.name))
            found.push_back(std::move(member));
        else if (!member.name.empty() && member.name.back() != '/')
            dropped.push_back(member.name);
        // Going on behind the data that was used keeps a zip stored inside this one from having
        // its own headers taken for members here. With data at 35 and 10 bytes used, the search
        // resumes at 45; when nothing was used, it resumes at 35.
        at = data.find("PK\x03\x04", start + (used > 0 ? used : 0), 4);
    }
    return found;
}

// The members as the archive's directory gives them, when it can be read.
bool membersByDirectory(const fs::path& archive, std::vector<RecoveredMember>& found, std::vector<std::string>& dropped)
{
    ZipArchive zip;
    std::vector<ZipMember> listed;
    // A failure here returns before either list is touched, so the caller can go on to fill them
    // from the local headers.
    if (zip.open(archive, ZipOpenMode::Read) != 0 || zip.members(listed) != 0)
        return false;
    for (const ZipMember& one : listed) {
        RecoveredMember member{one.name, {}};
        if (zipRepairSafeName(one.name) && zip.extractToBytes(one.name, member.bytes) == 0)
            found.push_back(std::move(member));
        else if (!one.name.empty() && one.name.back() != '/')
            dropped.push_back(one.name);
    }
    return true;
}

int zipRepairWrite(const fs::path& archive, const std::vector<RecoveredMember>& members, std::string& error)
{
    fs::path fresh = archive;
    fresh += ".repair";
    std::error_code ignored;
    // Removes what an interrupted repair may have left under this name, so that its members do not
    // mix with the new ones.
    fs::remove(fresh, ignored);
    ZipArchive zip;
    int code = zip.open(fresh, ZipOpenMode::Update);
    // The first member that cannot be added ends the loop and skips the close, and the whole new
    // file is given up.
    for (std::size_t i = 0; code == 0 && i < members.size(); ++i)
        code = zip.addBytes(members[i].name, members[i].bytes);
    if (code == 0)
        code = zip.close();
    if (code != 0) {
        error = zip.lastError();
        fs::remove(fresh, ignored);
        return code;
    }
    // The new archive keeps the old one's permissions (an office shares its archives by group).
    const fs::perms permissions = fs::status(archive, ignored).permissions();
    // Set before the rename, so that the archive does not appear under its own name with other
    // permissions first. A failure here does not stop the repair.
    fs::permissions(fresh, permissions, ignored);
    std::error_code renamed;
    // The new file lies in the same folder as the old one, so the rename replaces it in one step,
    // and a reader opening the archive finds either the old or the new file whole.
    fs::rename(fresh, archive, renamed);
    if (renamed) {
        error = renamed.message();
        fs::remove(fresh, ignored);
        return ZipError::CannotWrite;
    }
    return 0;
}

} // namespace

int repairZipArchive(const fs::path& archive, ZipRepairResult& result)
{
    // A result used for an earlier repair would otherwise keep its old names, since the lists are
    // only appended to.
    result = {};
    std::string lockError;
    int lock = takeZipArchiveLock(archive, lockError);
    if (lock < 0) {
        result.error = lockError;
        return -ZipError::CannotOpen;
    }
    std::vector<RecoveredMember> found;
    if (!membersByDirectory(archive, found, result.dropped)) {
        std::ifstream in(archive, std::ios::binary);
        const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that could not be opened has its fail bit set without the end-of-file bit, which
        // is the case caught here.
        if (!in.good() && !in.eof()) {
            releaseZipArchiveLock(lock);
            result.error = "the archive cannot be read";
            return -ZipError::CannotOpen;
        }
        found = membersByLocalHeaders(data, result.dropped);
    }
    // Checked before anything is written, so an archive is not replaced by an empty one.
    if (found.empty()) {
        releaseZipArchiveLock(lock);
        result.error = "no member of the archive can be read";
        return -ZipError::NotAZipArchive;
    }
    const int code = zipRepairWrite(archive, found, result.error);
    releaseZipArchiveLock(lock);
    if (code != 0)
        return -code;
    // The names are moved out only now, because zipRepairWrite still needed them. `kept` therefore
    // stays empty after a failed repair, while `dropped` may already be filled.
    for (RecoveredMember& member : found)
        result.kept.push_back(std::move(member.name));
    return 0;
}

} // namespace corlane::kits
