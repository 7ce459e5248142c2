/*
 * Turns bytes into SHA-256 hex text through OpenSSL. fileDigest loads the whole file into memory
 * and passes it to digestOf, so a file and a string with the same bytes give the same text.
 */
#include "cormisc/posting/runfiles/FileDigest.h"

#include "runtime/DescriptorIo.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace corlane::cormisc {

std::string digestOf(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int at = 0; at < length; ++at) {
        // The high half of the byte comes first: 0xa7 is written as "a7".
        text += Digits[digest[at] >> 4];
        text += Digits[digest[at] & 0x0f];
    }
    return text;
}

std::optional<std::string> fileDigest(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    const std::error_code error = readAll(fd, bytes);
    ::close(fd);
    // Tested after the close, so the descriptor is released on failure too, and a partly read file
    // gets no digest.
    if (error)
        return std::nullopt;
    return digestOf(bytes);
}

} // namespace corlane::cormisc
