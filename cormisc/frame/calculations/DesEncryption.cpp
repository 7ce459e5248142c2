#include "cormisc/frame/calculations/DesEncryption.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::size_t ResultSize = 100;
constexpr std::size_t BlockSize = 8;
constexpr std::size_t KeySize = 8;
// Whole blocks that fit the result.
constexpr std::size_t MostBytes = ResultSize / BlockSize * BlockSize;
constexpr std::uint8_t Encipher = 1;

[[noreturn]] void cipherFailed(const char* step)
{
    std::array<char, 256> reason{};
    ERR_error_string_n(ERR_get_error(), reason.data(), reason.size());
    throw std::runtime_error(std::string("the triple-DES cipher failed at ") + step + ": " + reason.data());
}

// The bytes up to the last non-blank one, rounded up to whole blocks of `padded`, at most 96.
std::size_t workedBytes(std::string_view padded)
{
    const std::size_t last = padded.find_last_not_of(' ');
    const std::size_t used = last == std::string_view::npos ? 0 : last + 1;
    return std::min((used + BlockSize - 1) / BlockSize * BlockSize, MostBytes);
}

// K1, K2 and K3 in the order the cipher library takes a three-key schedule.
std::array<unsigned char, 3 * KeySize> keySchedule(std::string_view key1, std::string_view key2,
                                                    std::string_view key3)
{
    std::array<unsigned char, 3 * KeySize> keys{};
    keys.fill(' ');
    std::size_t at = 0;
    for (const std::string_view key : {key1, key2, key3}) {
        for (std::size_t i = 0; i < KeySize && i < key.size(); ++i)
            keys[at + i] = static_cast<unsigned char>(key[i]);
        at += KeySize;
    }
    return keys;
}

// The blocks of `text` through the cipher into `result` at the same positions.
void runBlocks(const std::string& text, std::size_t bytes, const std::array<unsigned char, 3 * KeySize>& keys,
               bool encipher, std::string& result)
{
    if (bytes == 0)
        return;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context)
        cipherFailed("EVP_CIPHER_CTX_new");
    if (EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, keys.data(), nullptr, encipher ? 1 : 0) != 1)
        cipherFailed("EVP_CipherInit_ex");
    // Whole blocks only: no padding is added or expected.
    if (EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        cipherFailed("EVP_CIPHER_CTX_set_padding");
    int written = 0;
    if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(result.data()), &written,
                         reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(bytes)) != 1 ||
        static_cast<std::size_t>(written) != bytes)
        cipherFailed("EVP_CipherUpdate");
    int rest = 0;
    if (EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(result.data()) + written, &rest) != 1 ||
        rest != 0)
        cipherFailed("EVP_CipherFinal_ex");
}

} // namespace

std::string DES_ENCRYPTION(std::string_view data, std::string_view key3, std::string_view key2, std::uint8_t mode,
                           std::string_view key1)
{
    // The data blank-filled to the result's size; its last partial block takes the blanks.
    std::string text(data.substr(0, std::min(data.size(), ResultSize)));
    text.resize(ResultSize, ' ');
    std::string result(ResultSize, ' ');
    runBlocks(text, workedBytes(text), keySchedule(key1, key2, key3), mode == Encipher, result);
    return result;
}

} // namespace corlane::cormisc
