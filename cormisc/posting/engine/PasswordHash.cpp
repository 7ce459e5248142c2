/*
 * Turns a password into a salted, self-describing text and later tests a typed password against
 * it. hashPassword draws a new salt for each call, so the same password gives different stored
 * texts; passwordMatches reads the salt and the iteration count back from the stored text and
 * repeats the derivation with them. Both go through derive, which keeps letter case handling and
 * the wiping of the working copy in one place.
 */
#include "cormisc/posting/engine/PasswordHash.h"

#include "runtime/Strings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::string_view Scheme = "pbkdf2-sha256";
constexpr std::size_t SaltBytes = 16;
constexpr std::size_t HashBytes = 32;
// The longest form is 13 + 1 + 7 + 1 + 32 + 1 + 64 = 119 characters: scheme, count, salt and hash
// with their three separators. A larger salt or hash must still fit StoredPasswordWidth.
constexpr int MostIterations = 9999999; // seven digits keep the stored form within its field

using Bytes = std::vector<unsigned char>;

std::string toHex(const Bytes& bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0f];
    }
    return text;
}

std::optional<Bytes> fromHex(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // from_chars stops without an error at the first character it cannot use, so the end is
        // compared as well: "4g" would otherwise read as 4.
        const auto [end, error] = std::from_chars(text.data() + 2 * at, text.data() + 2 * at + 2, bytes[at], 16);
        if (error != std::errc() || end != text.data() + 2 * at + 2)
            return std::nullopt;
    }
    return bytes;
}

// The text that is hashed: upper-cased when the comparison ignores case.
std::string hashedText(std::string_view password, PasswordCase letterCase)
{
    return letterCase == PasswordCase::Insensitive ? upper(password) : std::string(password);
}

std::optional<Bytes> derive(std::string_view password, PasswordCase letterCase, const Bytes& salt, int iterations)
{
    std::string text = hashedText(password, letterCase);
    Bytes hash(HashBytes);
    const int done = PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()), salt.data(),
                                       static_cast<int>(salt.size()), iterations, EVP_sha256(),
                                       static_cast<int>(hash.size()), hash.data());
    // The copy is wiped before the result is looked at, so a failed derivation leaves no password
    // text in it either.
    wipePassword(text);
    if (done != 1)
        return std::nullopt;
    return hash;
}

struct StoredPassword {
    int iterations = 0;
    Bytes salt;
    Bytes hash;
};

// "scheme$iterations$salt$hash"; nothing for any other form.
std::optional<StoredPassword> parse(std::string_view stored)
{
    std::array<std::string_view, 4> parts;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        // The last part takes all that is left. A fifth part would therefore end up inside the
        // hash, where fromHex refuses its "$".
        const std::size_t end = part + 1 < parts.size() ? stored.find('$') : stored.size();
        if (end == std::string_view::npos)
            return std::nullopt;
        parts[part] = stored.substr(0, end);
        stored.remove_prefix(end == stored.size() ? end : end + 1);
    }
    if (parts[0] != Scheme)
        return std::nullopt;
    StoredPassword result;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), result.iterations);
    if (error != std::errc() || end != parts[1].data() + parts[1].size() || result.iterations < 1)
        return std::nullopt;
    std::optional<Bytes> salt = fromHex(parts[2]);
    std::optional<Bytes> hash = fromHex(parts[3]);
    // The hash length is fixed here because passwordMatches compares HashBytes bytes without
    // looking at the sizes again.
    if (!salt || !hash || salt->empty() || hash->size() != HashBytes)
        return std::nullopt;
    result.salt = std::move(*salt);
    result.hash = std::move(*hash);
    return result;
}

} // namespace

std::string hashPassword(std::string_view password, PasswordCase letterCase, int iterations)
{
    if (iterations < 1 || iterations > MostIterations)
        return {};
    Bytes salt(SaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return {};
    const std::optional<Bytes> hash = derive(password, letterCase, salt, iterations);
    if (!hash)
        return {};
    return std::string(Scheme) + "$" + std::to_string(iterations) + "$" + toHex(salt) + "$" + toHex(*hash);
}

bool passwordMatches(std::string_view stored, std::string_view typed, PasswordCase letterCase)
{
    const std::optional<StoredPassword> expected = parse(stored);
    if (!expected)
        return false;
    const std::optional<Bytes> hash = derive(typed, letterCase, expected->salt, expected->iterations);
    // A failed derivation counts as no match. CRYPTO_memcmp takes the same time wherever the first
    // difference lies.
    return hash && CRYPTO_memcmp(hash->data(), expected->hash.data(), HashBytes) == 0;
}

void wipePassword(std::string& text)
{
    // OPENSSL_cleanse is a write the compiler does not drop as useless. It must come before clear,
    // which sets the size to 0.
    if (!text.empty())
        OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

} // namespace corlane::cormisc
