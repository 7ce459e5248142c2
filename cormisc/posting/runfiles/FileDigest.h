#pragma once
// The SHA-256 digest of a file's bytes, as 64 lower-case hexadecimal digits: what a posting
// records of each file it stages, so that the file put in place later is known to be the one
// the posting wrote, byte for byte.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

std::string digestOf(std::string_view bytes);

// The digest of the file's contents; nothing when it cannot be read (a missing file included).
std::optional<std::string> fileDigest(const std::filesystem::path& file);

} // namespace corlane::cormisc
