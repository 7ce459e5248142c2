/*
 * Turns a mail password into its stored text and back. protectMailPassword takes the key from the
 * key file, creating one when none can be read, enciphers under a new random nonce and puts the
 * base64 of nonce, cipher text and tag behind the prefix. openMailPassword reverses these steps
 * but never creates a key, since a new key could not open an old value. In both directions an
 * empty optional means failure, while an empty string is a blank password.
 */
#include "cormisc/organiser/MailPassword.h"

#include "runtime/Strings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::string_view Prefix = "AESGCM:";
// AES-256 takes a 32-byte key; GCM takes a 12-byte nonce by default and gives a tag of at most 16
// bytes. Values already stored depend on these sizes.
constexpr std::size_t KeyBytes = 32;
constexpr std::size_t NonceBytes = 12;
constexpr std::size_t TagBytes = 16;
using Key = std::array<unsigned char, KeyBytes>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Key> readKey(const std::filesystem::path& keyFile)
{
    std::ifstream in(keyFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A missing or unreadable file gives no bytes and so ends here too, like one that is cut short
    // or too long.
    if (bytes.size() != KeyBytes)
        return std::nullopt;
    Key key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

// A new key, written whole into a file that only its owner may read, or none.
std::optional<Key> createKey(const std::filesystem::path& keyFile)
{
    // The error is not looked at: without the folder the open below fails and no key is returned.
    std::error_code error;
    std::filesystem::create_directories(keyFile.parent_path(), error);
    ::chmod(keyFile.parent_path().c_str(), 0700);
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        return std::nullopt;
    // The key is written under a second name and then linked into place, because link fails when
    // the key file exists, whereas a rename would replace a key that stored values still need.
    const std::filesystem::path part = keyFile.string() + ".part";
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return std::nullopt;
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    const bool closed = ::close(fd) == 0;
    // Two programs creating the key at once: the first one's stays, the second reads it.
    if (!written || !closed || ::link(part.c_str(), keyFile.c_str()) != 0) {
        ::unlink(part.c_str());
        // A key file of the wrong length is not replaced either: the link fails on it, this second
        // read gives none, and protectMailPassword returns nothing.
        return readKey(keyFile);
    }
    ::unlink(part.c_str());
    return key;
}

std::string base64(const std::vector<unsigned char>& bytes)
{
    // Four characters for every three bytes begun, plus the zero byte EVP_EncodeBlock appends: 36
    // bytes need 48 + 1. The returned length leaves that byte out, so the resize drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::vector<unsigned char>> unbase64(std::string_view text)
{
    if (text.empty() || text.size() % 4 != 0)
        return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts the bytes that padding stands for: 52 characters ending in "==" give
    // 39, of which 37 are real. Left in, the extra bytes would shift the tag, which is taken from
    // the end.
    std::size_t padding = 0;
    for (std::size_t at = text.size(); at > 0 && text[at - 1] == '='; --at)
        ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

} // namespace

std::filesystem::path mailPasswordKeyFile()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0')
        return std::filesystem::path(config) / "corlane" / "MailPassword.key";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "corlane" / "MailPassword.key";
}

bool isProtectedMailPassword(std::string_view stored)
{
    return clip(stored).substr(0, Prefix.size()) == Prefix;
}

std::optional<std::string> protectMailPassword(std::string_view password, const std::filesystem::path& keyFile)
{
    if (clip(password).empty())
        return std::string();
    std::optional<Key> key = readKey(keyFile);
    if (!key)
        key = createKey(keyFile);
    if (!key)
        return std::nullopt;
    // The layout is nonce, cipher text, tag. GCM cipher text is as long as the password, so the
    // tag's place is known beforehand. The password goes in unclipped and comes back with its
    // blanks.
    std::vector<unsigned char> out(NonceBytes + password.size() + TagBytes);
    if (RAND_bytes(out.data(), static_cast<int>(NonceBytes)) != 1)
        return std::nullopt;
    Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int final = 0;
    if (!cipher || EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key->data(), out.data()) != 1 ||
        EVP_EncryptUpdate(cipher.get(), out.data() + NonceBytes, &length,
                          reinterpret_cast<const unsigned char*>(password.data()),
                          static_cast<int>(password.size())) != 1 ||
        EVP_EncryptFinal_ex(cipher.get(), out.data() + NonceBytes + length, &final) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagBytes),
                            out.data() + NonceBytes + password.size()) != 1)
        return std::nullopt;
    return std::string(Prefix) + base64(out);
}

std::optional<std::string> openMailPassword(std::string_view stored, const std::filesystem::path& keyFile)
{
    const std::string value = clip(stored);
    if (!isProtectedMailPassword(value))
        return value;
    const std::optional<std::vector<unsigned char>> bytes = unbase64(value.substr(Prefix.size()));
    const std::optional<Key> key = readKey(keyFile);
    // The shortest value that can be split is 28 bytes, a nonce and a tag around no text.
    if (!bytes || !key || bytes->size() < NonceBytes + TagBytes)
        return std::nullopt;
    const std::size_t textBytes = bytes->size() - NonceBytes - TagBytes;
    std::string password(textBytes, '\0');
    std::vector<unsigned char> tag(bytes->end() - TagBytes, bytes->end());
    Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int final = 0;
    // The tag has to be set before EVP_DecryptFinal_ex, which compares it and fails on a wrong key
    // or a changed value. Until then the deciphered text is unverified, so it is returned only
    // after that call succeeds.
    if (!cipher || EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key->data(), bytes->data()) != 1 ||
        EVP_DecryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(password.data()), &length,
                          bytes->data() + NonceBytes, static_cast<int>(textBytes)) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagBytes), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(cipher.get(), reinterpret_cast<unsigned char*>(password.data()) + length, &final) != 1)
        return std::nullopt;
    return password;
}

} // namespace corlane::cormisc
