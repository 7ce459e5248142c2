#pragma once
// The field editors that forms and reports call to edit or format one value. None opens a
// window or reads a table.
//
// The text editors take the caller's field itself and answer a text of the same width, so the
// caller stores the answer back into the field; a text that does not fit the width is cut.

#include "cordata/Globals.h"
#include "runtime/Dates.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc {

// The date after a shortcut key in a date field; `keyCode` is the key's code as decimal text
// (Windows virtual-key code, +256 with Shift); `today` is the day number of today.
Date EDITDATE(Date date, std::string_view keyCode, Date today);

// The spreadsheet column letters of column `column` (1 "A", 27 "AA", 255 "IU"); blank for 0.
String<3> GETCOLUMNNAME(std::uint8_t column);

// By `mode`: "Amount" formats `amount` in the company's currency `currency` (GLO:CURRENCY),
// left-aligned; "Token" rewrites the caller's dollar picture `picture` ("@n$-14.2b") for that
// currency, blank when the caller is to keep its own. Any other mode answers blank.
String<20> EDITCURRENCY(double amount, std::string_view mode, std::string_view picture, std::uint8_t currency);

// A numeric account number padded with zeros or cut to the length of the account segments
// (ACCNUMLEN); sets ACCOUNTFIELD to a changed number, and to a text that is not a number.
FixedText EDITACCOUNTNUM(const FixedText& account, data::Globals& globals);

// A phone number in the suite's layout ("(800) 356-9377", "555-1234"), keypad letters turned
// into digits; a number of another shape comes back as it was.
FixedText EDITPHONENUM(const FixedText& phone);

// A nine-character zip code with its hyphen: "12345-6789".
FixedText EDITZIPCODE(const FixedText& zip);

// A cost code padded with zeros on the right, or cut, to `costCodeLength` (COSTCODELEN).
FixedText EDITCOSTCODE(const FixedText& code, std::uint8_t costCodeLength);

} // namespace corlane::cormisc
