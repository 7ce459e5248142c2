#pragma once
// The card number of a card authorisation. A batch authorisation (CSAUTHB) holds the number
// enciphered with triple DES under three keys made for that row from its date, its time and the
// installation's card-number value, the cipher's 16 bytes written as 32 hexadecimal digits; the
// posted authorisation (CSAUTH) keeps only "x" for every character but the last four.
//
// The installation's value is the key file beside the installation's settings (INIPATH,
// CardNumberKeyFile.h): a setting of the installation, never a value of the program or of a row,
// and never in CNSetup.ini. The clear number lives only inside keptCardNumber and is wiped
// before it returns.

#include "runtime/Dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::data {
struct Globals;
}

namespace corlane::cormisc {

// The three 8-byte keys of one authorisation row.
struct CardNumberKeys {
    std::string key1;
    std::string key2;
    std::string key3;
};

// The installation's card-number value; blank when it is not set.
std::string cardNumberInstallationValue(const data::Globals& globals);

// The keys of the row written on `date` at `time`; none when the installation value is blank.
std::optional<CardNumberKeys> cardNumberKeys(std::string_view installationValue, Date date, Time time);

// The clear card number enciphered as a batch authorisation stores it (at most 16 characters of
// the number taken; the 16 cipher bytes as 32 hexadecimal digits).
std::string encipherCardNumber(const CardNumberKeys& keys, std::string_view clearNumber);

// What a posted authorisation keeps of the batch row's card number `stored`, by the company's
// card-number mode:
//   0, 1  deciphered under `keys`, then "x" for every character but the last four; a number of
//         four characters or fewer is all "x"; without keys (no installation value), or when the
//         field is not a cipher in hexadecimal, one "x" for every enciphered character
//   2     the stored field, which this mode does not encipher, masked the same way: a card
//         number is never kept whole in a posted row
//   other blank
std::string keptCardNumber(std::uint8_t mode, std::string_view stored, const std::optional<CardNumberKeys>& keys);

// Whether the stored field of a mode 0 or 1 row is a cipher that can be deciphered: its 32
// hexadecimal digits. A blank field holds no number; any other field is damaged.
bool cardNumberDamaged(std::string_view stored);

// "x" for all but the last four characters of `number` (all of them when it has four or fewer).
std::string maskedCardNumber(std::string_view number);

} // namespace corlane::cormisc
