#pragma once
// Archives built byte by byte or through libzip directly, for the cases the kit itself refuses
// to write (member names leading out of a folder, symbolic links), and readers of what an
// archive stores (its comment, each member's compression).

#include "support/FileBytes.h"

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace corlane::kits::testing {

struct CraftedMember {
    std::string name;
    std::string bytes;
    bool symbolicLink = false;
};

inline void writeCraftedZip(const std::filesystem::path& file,
                            const std::vector<CraftedMember>& members)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot create the crafted archive");
    for (const CraftedMember& member : members) {
        zip_source_t* source =
            zip_source_buffer(archive, member.bytes.data(), member.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, member.name.c_str(), source, 0);
        if (index < 0)
            throw std::runtime_error("cannot add " + member.name);
        if (member.symbolicLink) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write the crafted archive");
}

inline std::string archiveCommentOf(const std::filesystem::path& file)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot open " + file.string());
    int length = 0;
    const char* comment = zip_get_archive_comment(archive, &length, 0);
    std::string text =
        comment != nullptr ? std::string(comment, static_cast<std::size_t>(length)) : "";
    zip_discard(archive);
    return text;
}

// How a member is stored, from its central directory entry: the compression method (0 stored,
// 8 deflated) and the deflate option of the general purpose flags (0 normal, 1 maximum,
// 2 fast, 3 super fast).
struct StoredCompression {
    int method = -1;
    int deflateOption = -1;
    bool operator==(const StoredCompression&) const = default;
};

inline std::map<std::string, StoredCompression>
storedCompressionOf(const std::filesystem::path& file)
{
    const std::string bytes = testsupport::readBytes(file);
    const auto u16 = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) |
                                (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    std::map<std::string, StoredCompression> members;
    const std::string signature("PK\x01\x02", 4);
    for (std::size_t at = bytes.find(signature); at != std::string::npos;
         at = bytes.find(signature, at + 4)) {
        const auto nameLength = static_cast<std::size_t>(u16(at + 28));
        members[bytes.substr(at + 46, nameLength)] = {u16(at + 10), (u16(at + 8) >> 1) & 3};
    }
    return members;
}

} // namespace corlane::kits::testing
