#pragma once
// The payee's fields of a NACHA entry detail record, checked before the entry is built, so that
// a bank file carries each value as the payee's rows hold it or not at all: no account number is
// cut to fit, no check digit is made up for a routing number that has a wrong one, no character
// is dropped or turned into another. The AP check run's EFT entries and the payroll check run's
// direct-deposit entries both pass here; an entry refused is an error of the run, which only the
// override then finishes.
//
// A bank file holds the printable ASCII characters (blank to "~"). A text (a name, an
// identification) is folded to them where the fold is unambiguous: a Latin letter with a
// diacritic to its base letter ("é" to "e", "ñ" to "n", "ø" to "o"), a ligature to its letters
// ("ß" to "ss", "æ" to "ae", "œ" to "oe"), a combining accent after a letter dropped. Any other
// character (a line break, a tab, "€", "ð", "北") refuses the field; so does any character but
// printable ASCII in an account number, and anything but the nine digits of a routing number
// whose ninth is its check digit.

#include "cormisc/posting/engine/NachaRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// How the run log names each field of the payee's rows ("PRDD:RoutingNumber" ...).
struct NachaEntryFieldNames {
    std::string_view routing;
    std::string_view account;
    std::string_view identification;
    std::string_view name;
};

// Checks the routing number, the account number, the identification and the receiver's name of
// `entry` as the payee's rows give them (untrimmed, uncut), and leaves them as the record is to
// carry them: the routing number's nine digits, the account number and the texts without their
// leading and trailing blanks, the texts folded. Answers nothing when the entry can go to the
// bank; otherwise why it cannot, naming the first field refused with its value as the run log
// shows it: "PRDD:RoutingNumber 071000014 has a wrong check digit".
std::optional<std::string> nachaEntryRefusal(NachaEntry& entry, const NachaEntryFieldNames& names);

// How the run log names the names of the file header and the batch header.
struct NachaHeaderFieldNames {
    std::string_view destinationName;
    std::string_view originName;
    std::string_view companyName;
};

// Folds the destination and origin names of the file header and the company name of the batch
// header as the entries' texts are folded, in place; answers why the file cannot go to the bank
// when one of them holds a character without a fold, naming the field and its value.
std::optional<std::string> nachaHeaderRefusal(NachaFileHeader& header, NachaBatchHeader& batch,
                                              const NachaHeaderFieldNames& names);

// The text folded to the bank's characters; nothing when a character of it has no such fold.
std::optional<std::string> nachaFoldedText(std::string_view text);

// Whether the routing number's nine digits end in their check digit.
bool nachaRoutingNumberHolds(std::string_view routing);

// The text as a run-log line can show it: a line break as "[line break]", another control
// character as "[U+0009]".
std::string nachaShownText(std::string_view text);

} // namespace corlane::cormisc
