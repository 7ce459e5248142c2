/*
 * Derives the keys of one authorisation row, enciphers its card number for the batch row, and
 * turns the stored field into the masked text a posted row keeps. The installation value comes
 * from the key file and goes through cardNumberKeys, whose result both directions take. Since the
 * row's date and time are part of each key, deciphering needs exactly the values used when the row
 * was enciphered. The cipher travels as hexadecimal text, and anything that does not parse back is
 * masked without being deciphered.
 */
#include "cormisc/posting/sources/receivables/CardNumber.h"

#include "cordata/Globals.h"
#include "cormisc/frame/calculations/DesEncryption.h"
#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

namespace corlane::cormisc {

namespace {

constexpr std::size_t CardFieldWidth = 16;
constexpr std::size_t CardKeyWidth = 8;
constexpr std::uint8_t CardDesEncipher = 1;
constexpr std::uint8_t CardDesDecipher = 0;

// The first 8 bytes of SHA-256 over the installation value, the row's date and time and the
// key's number, each part closed by a NUL so that no two inputs run into each other.
std::string cardKeyBytes(std::string_view installationValue, Date date, Time time, char keyNumber)
{
    // The string is built with its own length, so the NULs are hashed too: date 12 with time 3 and
    // date 1 with time 23 give different inputs.
    std::string input(installationValue);
    input += '\0';
    input += std::to_string(date);
    input += '\0';
    input += std::to_string(time);
    input += '\0';
    input += keyNumber;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    const int done = EVP_Digest(input.data(), input.size(), digest.data(), &size, EVP_sha256(), nullptr);
    // Wiped before the result is tested, so that the installation value is also gone from this
    // buffer when the exception is thrown.
    OPENSSL_cleanse(input.data(), input.size());
    if (done != 1 || size < CardKeyWidth)
        throw std::runtime_error("the card-number key could not be made");
    std::string key(reinterpret_cast<const char*>(digest.data()), CardKeyWidth);
    OPENSSL_cleanse(digest.data(), digest.size());
    return key;
}

// Deletes the text's bytes before the memory is given back.
class WipedCardText {
public:
    explicit WipedCardText(std::string text) : text_(std::move(text)) {}
    ~WipedCardText() { OPENSSL_cleanse(text_.data(), text_.size()); }
    // Not copyable: a second holder would keep the text in memory after the first one wiped its
    // own.
    WipedCardText(const WipedCardText&) = delete;
    WipedCardText& operator=(const WipedCardText&) = delete;
    std::string& text() { return text_; }

private:
    std::string text_;
};

constexpr std::string_view HexDigits = "0123456789ABCDEF";

std::string cipherAsHex(std::string_view cipher)
{
    std::string hex;
    hex.reserve(cipher.size() * 2);
    for (const char byte : cipher) {
        // Plain char may be signed, and a byte such as 0xE7 would then shift to a negative index.
        // As unsigned it gives 14 and 7, written "E7".
        const auto value = static_cast<unsigned char>(byte);
        hex += HexDigits[value >> 4];
        hex += HexDigits[value & 0x0F];
    }
    return hex;
}

int hexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

// The cipher bytes of a stored field; none when the field is not the 32 hexadecimal digits of a
// cipher (a field written by hand, or cut), which can then only be masked.
std::optional<std::string> cipherFromHex(std::string_view hex)
{
    // The exact length also keeps hex[at + 1] below within the text.
    if (hex.size() != CardFieldWidth * 2)
        return std::nullopt;
    std::string cipher;
    cipher.reserve(hex.size() / 2);
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const int high = hexDigitValue(hex[at]);
        const int low = hexDigitValue(hex[at + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        cipher += static_cast<char>(high * 16 + low);
    }
    return cipher;
}

std::string_view clippedCardText(std::string_view text)
{
    // Only trailing blanks go; leading and inner ones count as characters. A text of blanks alone
    // becomes empty.
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

} // namespace

std::string cardNumberInstallationValue(const data::Globals& globals)
{
    return readCardNumberKey(std::filesystem::path(std::string(globals.INIPATH.clip())));
}

std::optional<CardNumberKeys> cardNumberKeys(std::string_view installationValue, Date date, Time time)
{
    // Clipping serves this test alone. The keys are made from the value as given, so trailing
    // blanks in it change them.
    if (clippedCardText(installationValue).empty())
        return std::nullopt;
    return CardNumberKeys{cardKeyBytes(installationValue, date, time, '1'),
                          cardKeyBytes(installationValue, date, time, '2'),
                          cardKeyBytes(installationValue, date, time, '3')};
}

std::string encipherCardNumber(const CardNumberKeys& keys, std::string_view clearNumber)
{
    WipedCardText padded(std::string(clearNumber.substr(0, CardFieldWidth)));
    // A shorter number is filled with blanks to 16 characters, two whole DES blocks; the masking
    // clips them off again after deciphering.
    padded.text().resize(CardFieldWidth, ' ');
    // The keys go in as key3, key2, key1 here and in keptCardNumber; changing the order in one
    // place alone would make stored numbers undecipherable.
    WipedCardText enciphered(DES_ENCRYPTION(padded.text(), keys.key3, keys.key2, CardDesEncipher, keys.key1));
    return cipherAsHex(std::string_view(enciphered.text()).substr(0, CardFieldWidth));
}

std::string maskedCardNumber(std::string_view number)
{
    // Clipped first, so that the four characters kept belong to the number and not to its padding:
    // 15 digits and a blank give 11 "x" and the last four digits.
    const std::string_view kept = clippedCardText(number);
    if (kept.size() <= 4)
        return std::string(kept.size(), 'x');
    return std::string(kept.size() - 4, 'x') + std::string(kept.substr(kept.size() - 4));
}

bool cardNumberDamaged(std::string_view stored)
{
    const std::string_view clipped = clippedCardText(stored);
    return !clipped.empty() && !cipherFromHex(clipped);
}

std::string keptCardNumber(std::uint8_t mode, std::string_view stored, const std::optional<CardNumberKeys>& keys)
{
    if (mode == 2)
        return maskedCardNumber(stored);
    if (mode > 2)
        return {};
    const std::optional<std::string> cipher = cipherFromHex(clippedCardText(stored));
    // The fixed 16 tells nothing about the number's real length. A blank field ends here too, as
    // it has no 32 digits.
    if (!keys || !cipher)
        return std::string(CardFieldWidth, 'x');
    WipedCardText clear(DES_ENCRYPTION(std::string_view(*cipher).substr(0, CardFieldWidth), keys->key3, keys->key2,
                                       CardDesDecipher, keys->key1));
    // Cuts a longer result to the field; the minimum keeps a shorter one from being filled up with
    // NULs, which the clipping of blanks would not remove.
    clear.text().resize(std::min(clear.text().size(), CardFieldWidth));
    return maskedCardNumber(clear.text());
}

} // namespace corlane::cormisc
