// The field editors: date shortcut keys, column letters, currency amounts and pictures, account
// numbers, phone numbers, zip codes and cost codes.

#include "cormisc/frame/editors/FieldEditors.h"

#include "cordata/Globals.h"
#include "framework/KeyCodes.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// ---- EDITDATE -------------------------------------------------------------------------------

struct DateShortcutCase {
    // Decimal key code held as text, the form EDITDATE takes; trailing blanks are allowed.
    std::string keyCode;
    Date date;
    Date expected;
    const char* why;
};

// Takes the year first so that the tables read in calendar order, while makeDate wants month, day,
// year: editorDate(2024, 5, 15) calls makeDate(5, 15, 2024).
Date editorDate(int year, int month, int day)
{
    return makeDate(month, day, year);
}

TEST(EditDate, EveryShortcutKeyMovesTheDate)
{
    // A date in the middle of both its week and its month, so that W, K, M and H each land on a
    // different day: the 12th, 18th, 1st and 31st.
    const Date wednesday = editorDate(2024, 5, 15);
    const Date today = editorDate(2021, 8, 9);
    // The W and K rows rest on this weekday: three days back from the 15th is Sunday the 12th,
    // three days on is Saturday the 18th. If it fails, those expectations mean nothing, so the
    // test stops.
    ASSERT_EQ(weekdayOf(wednesday), 3);
    // The Shift rows are the plain code plus 256: 187 becomes 443 and 189 becomes 445. T with
    // Shift, 84 + 256 = 340, is not accepted, so Shift cannot simply be stripped from a code. A
    // code that matches no shortcut gives the date back unchanged, and "1077" shows that the whole
    // code must match, not just its first digits.
    const std::vector<DateShortcutCase> cases{
        {"107", wednesday, editorDate(2024, 5, 16), "keypad plus"},
        {"187", wednesday, editorDate(2024, 5, 16), "the equals key"},
        {"443", wednesday, editorDate(2024, 5, 16), "Shift with the equals key"},
        {"109", wednesday, editorDate(2024, 5, 14), "keypad minus"},
        {"189", wednesday, editorDate(2024, 5, 14), "the minus key"},
        {"445", wednesday, editorDate(2024, 5, 14), "Shift with the minus key"},
        {"84", wednesday, today, "T"},
        {"87", wednesday, editorDate(2024, 5, 12), "W: Sunday of the week"},
        {"75", wednesday, editorDate(2024, 5, 18), "K: Saturday of the week"},
        {"77", wednesday, editorDate(2024, 5, 1), "M"},
        {"72", wednesday, editorDate(2024, 5, 31), "H"},
        {"89", wednesday, editorDate(2024, 1, 1), "Y"},
        {"219", wednesday, editorDate(2024, 5, 8), "["},
        {"221", wednesday, editorDate(2024, 5, 22), "]"},
        {"186", wednesday, editorDate(2024, 4, 15), ";"},
        {"222", wednesday, editorDate(2024, 6, 15), "'"},
        {"84 ", wednesday, today, "a code from a padded field"},
        {"340", wednesday, wednesday, "Shift+T is no shortcut"},
        {"65", wednesday, wednesday, "A is no shortcut"},
        {"", wednesday, wednesday, "no code"},
        {"T", wednesday, wednesday, "a letter is not a code"},
        {"1077", wednesday, wednesday, "digits beyond a code"},
    };
    for (const DateShortcutCase& c : cases)
        EXPECT_EQ(EDITDATE(c.date, c.keyCode, today), c.expected) << c.why << " (" << c.keyCode << ")";
}

TEST(EditDate, MonthAndWeekEdges)
{
    const Date today = editorDate(2021, 8, 9);
    // A month step keeps the day number and lets it run over a short month. From 31 January, 31
    // February is two days past the 29th in 2024, so 2 March, and three past the 28th in 2023, so
    // 3 March. W and K leave a date alone that already is the Sunday or Saturday. The blank date,
    // 0, stays blank for H, M and Y; only T fills it, as it needs no starting date. December 9999
    // must find its last day although no month follows it in the calendar.
    const std::vector<DateShortcutCase> cases{
        {"72", editorDate(2023, 12, 10), editorDate(2023, 12, 31), "H in December: the next month is in the next year"},
        {"72", editorDate(2024, 2, 3), editorDate(2024, 2, 29), "H in a leap February"},
        {"72", editorDate(2023, 2, 3), editorDate(2023, 2, 28), "H in a common February"},
        {"72", editorDate(9999, 12, 5), editorDate(9999, 12, 31), "H in the calendar's last month"},
        {"222", editorDate(2024, 1, 31), editorDate(2024, 3, 2), "' on 31 January of a leap year"},
        {"222", editorDate(2023, 1, 31), editorDate(2023, 3, 3), "' on 31 January of a common year"},
        {"222", editorDate(2023, 12, 15), editorDate(2024, 1, 15), "' in December"},
        {"186", editorDate(2024, 1, 15), editorDate(2023, 12, 15), "; in January"},
        {"186", editorDate(2023, 3, 31), editorDate(2023, 3, 3), "; on 31 March: 31 February runs on"},
        {"87", editorDate(2024, 5, 12), editorDate(2024, 5, 12), "W on a Sunday"},
        {"75", editorDate(2024, 5, 18), editorDate(2024, 5, 18), "K on a Saturday"},
        {"87", editorDate(2024, 5, 18), editorDate(2024, 5, 12), "W on a Saturday"},
        {"75", editorDate(2024, 5, 12), editorDate(2024, 5, 18), "K on a Sunday"},
        {"89", editorDate(2024, 1, 1), editorDate(2024, 1, 1), "Y on 1 January"},
        {"72", 0, 0, "H on a blank date"},
        {"77", 0, 0, "M on a blank date"},
        {"89", 0, 0, "Y on a blank date"},
        {"84", 0, today, "T on a blank date"},
    };
    for (const DateShortcutCase& c : cases)
        EXPECT_EQ(EDITDATE(c.date, c.keyCode, today), c.expected) << c.why;
}

// What a form passes: the runtime code of the pressed key, as text.
TEST(EditDate, KeysPressedInAFormReachTheirShortcuts)
{
    // Pairs a Qt key and its modifiers with the resulting date, so the mapping to a key code and
    // the shortcut are tested as one chain.
    struct DateKeyPressCase {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        Date expected;
    };
    const Date date = editorDate(2024, 5, 15);
    // Plus typed with Shift and the bare equals key both move one day on, and the underscore works
    // as Shift with the minus key. Dates count days, so the expected values are plain sums.
    const std::vector<DateKeyPressCase> cases{
        {Qt::Key_Plus, Qt::KeypadModifier, date + 1},
        {Qt::Key_Plus, Qt::ShiftModifier, date + 1},
        {Qt::Key_Equal, Qt::NoModifier, date + 1},
        {Qt::Key_Minus, Qt::KeypadModifier, date - 1},
        {Qt::Key_Underscore, Qt::ShiftModifier, date - 1},
        {Qt::Key_BracketRight, Qt::NoModifier, date + 7},
        {Qt::Key_Apostrophe, Qt::NoModifier, editorDate(2024, 6, 15)},
        {Qt::Key_T, Qt::ShiftModifier, date},
    };
    for (const DateKeyPressCase& c : cases) {
        const std::string code = std::to_string(fw::runtimeKeyCode(c.qtKey, c.modifiers));
        // Today is passed as 0, so if Shift+T were wrongly taken for T, the last row would answer
        // a blank date instead of keeping its own.
        EXPECT_EQ(EDITDATE(date, code, 0), c.expected) << "key code " << code;
    }
}

// ---- GETCOLUMNNAME --------------------------------------------------------------------------

TEST(GetColumnName, ColumnNumbersBecomeSpreadsheetLetters)
{
    // Letters count from 1 to 26 with no zero, which makes the multiples of 26 the edge: 52 is 1 *
    // 26 + 26, so AZ, not B with something after it. 53 is 2 * 26 + 1, so BA, and 255 is 9 * 26 +
    // 21, so IU. Column 0 has no letters.
    const std::vector<std::pair<int, std::string>> cases{
        {0, ""}, {1, "A"}, {2, "B"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {78, "BZ"}, {79, "CA"}, {255, "IU"},
    };
    // The parameter is a byte, so 255 is the last column that can be asked for.
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(GETCOLUMNNAME(static_cast<std::uint8_t>(column)).str(), letters) << "column " << column;
}

// ---- EDITCURRENCY ---------------------------------------------------------------------------

struct CurrencyAmountCase {
    // The company's currency number, narrowed to a byte at the call; 0 to 8 have a layout and the
    // other numbers tested answer blank.
    int currency;
    double amount;
    // Expected text without the trailing blanks of the field.
    std::string text;
};

TEST(EditCurrency, AmountsShowInTheCompanysCurrencyLeftAligned)
{
    // The symbol comes before the sign, as in $-1,234.50, and currency 1 shows none. Currencies 4
    // and 5 have no decimal places: 1234.5 rounds to 1,235 but 1234.49 to 1,234. Currency 7 swaps
    // the separators, with points between thousands and a comma before the decimals.
    const std::vector<CurrencyAmountCase> cases{
        {0, -1234.5, "$-1,234.50"},
        {0, 1234.5, "$1,234.50"},
        {0, 0, "$0.00"},
        {1, -1234.5, "-1,234.50"},
        {2, -1234.5, "€-1,234.50"},
        {3, 1234.5, "£1,234.50"},
        {4, -1234.5, "P -1,235"}, // whole units, rounded half away from zero
        {4, 1234.49, "P 1,234"},
        {5, 1234.5, "R1,235"},
        {6, -1234.5, "NGN-1,234.50"},
        {7, -1234.5, "DZ -1.234,50"},
        {7, 1234567890.12, "DZ 1.234.567.890,12"},
        {8, 1234.5, "CFA1,234.50"},
        {9, 1234.5, ""},
        {255, 1234.5, ""},
    };
    // The picture argument is left blank here, since this mode takes its layout from the currency
    // alone.
    for (const CurrencyAmountCase& c : cases)
        EXPECT_EQ(EDITCURRENCY(c.amount, "Amount", "", static_cast<std::uint8_t>(c.currency)).str(), c.text)
            << "currency " << c.currency << ", amount " << c.amount;
}

// The text holds twenty characters; an amount whose text is longer shows as an overflow
// rather than losing its last digits.
TEST(EditCurrency, AmountsTooWideForTheTextShowAsOverflow)
{
    const std::string overflow20(20, '#');
    const std::vector<CurrencyAmountCase> cases{
        {7, 9999999999.99, "DZ 9.999.999.999,99"},
        {7, -9999999999.99, "DZ -9.999.999.999,99"},
        {7, 12345678901.23, "DZ 12.345.678.901,23"}, // exactly twenty
        {7, -12345678901.23, overflow20},
        {4, 10000000000000.0, "P 10,000,000,000,000"},
        {4, -10000000000000.0, overflow20},
        {5, -100000000000000.0, overflow20},
        {0, 1e20, std::string(19, '#')}, // beyond the picture itself
        {0, std::numeric_limits<double>::quiet_NaN(), std::string(19, '#')},
        {7, std::numeric_limits<double>::infinity(), overflow20},
    };
    for (const CurrencyAmountCase& c : cases)
        EXPECT_EQ(EDITCURRENCY(c.amount, "Amount", "", static_cast<std::uint8_t>(c.currency)).str(), c.text)
            << "currency " << c.currency << ", amount " << c.amount;
}

struct CurrencyTokenCase {
    int currency;
    std::string picture;
    // The rewritten picture has no leading @ and is in lower case; it is blank where the currency
    // gives no rewriting.
    std::string rewritten;
};

TEST(EditCurrency, TokenRewritesTheCallersDollarPicture)
{
    // Traced for currency 7: "@n$-14.2b" loses its @, the $ becomes the quoted symbol ~DZ ~, the
    // point becomes ` for a decimal comma, and the b is kept at the end. Currencies 4 and 5 drop
    // the ".2" instead. Currency 0 answers blank, as does the unknown 9. In the last row, ten
    // characters of "-123456789012.2" leave "-123456789", so the decimals go too, but the b is
    // still added.
    const std::vector<CurrencyTokenCase> cases{
        {0, "@n$-14.2b", ""},
        {1, "@n$-14.2b", "n-14.2b"},
        {2, "@n$-14.2b", "n~€~-14.2b"},
        {3, "@n$-14.2b", "n~£~-14.2b"},
        {4, "@n$-14.2b", "n~P ~-14b"},
        {5, "@n$-14.2b", "n~R~-14b"},
        {6, "@n$-14.2b", "n~NGN~-14.2b"},
        {7, "@n$-14.2b", "n~DZ ~-14`2b"},
        {8, "@n$-14.2b", "n~CFA~-14.2b"},
        {9, "@n$-14.2b", ""},
        {2, "@N$-14.2B", "n~€~-14.2b"},
        {6, "@n$-14.2", "n~NGN~-14.2"},         // no blank-if-zero: nothing appended
        {7, "@n$-14.2       ", "n~DZ ~-14`2"},  // a picture kept in a wider field
        {4, "@n$15", "n~P ~15"},                // no places to cut
        {7, "@n$15", "n~DZ ~15"},
        {3, "@n$-123456789012.2b", "n~£~-123456789b"}, // the number part holds ten characters
    };
    for (const CurrencyTokenCase& c : cases)
        EXPECT_EQ(EDITCURRENCY(0, "Token", c.picture, static_cast<std::uint8_t>(c.currency)).str(), c.rewritten)
            << "currency " << c.currency << ", picture " << c.picture;
}

// What the caller does with the rewritten picture: format its amounts with it.
TEST(EditCurrency, RewrittenPicturesFormatAmounts)
{
    // These are the same texts that the Amount mode gives, except that zero comes out blank under
    // currency 7 because the b survives the rewriting.
    const std::vector<CurrencyAmountCase> cases{
        {1, -1234.5, "-1,234.50"},     {2, -1234.5, "€-1,234.50"}, {3, -1234.5, "£-1,234.50"},
        {4, -1234.5, "P -1,235"},      {5, -1234.5, "R-1,235"},    {6, -1234.5, "NGN-1,234.50"},
        {7, -1234.5, "DZ -1.234,50"},  {8, -1234.5, "CFA-1,234.50"},
        {7, 0, ""}, // blank when zero
    };
    for (const CurrencyAmountCase& c : cases) {
        const std::string picture = EDITCURRENCY(0, "Token", "@n$-14.2b", static_cast<std::uint8_t>(c.currency)).str();
        // The amount is kept to two places, so rounding to whole units is left to the picture:
        // -1234.50 becomes P -1,235 only when formatted.
        const std::string text = format(Decimal::fromDouble(c.amount, 2), picture);
        // Moves the text to the left and drops the trailing blanks, so the comparison does not
        // depend on where the picture places the number in its width.
        EXPECT_EQ(clip(left(text, Picture::parse(picture).width())), c.text) << "picture " << picture;
    }
}

TEST(EditCurrency, AnotherModeAnswersBlank)
{
    // A mode that is neither Amount nor Token, a blank one included, gives an empty text even when
    // both the amount and the picture are usable.
    EXPECT_TRUE(EDITCURRENCY(1234.5, "Picture", "@n$-14.2b", 2).empty());
    EXPECT_TRUE(EDITCURRENCY(1234.5, "", "@n$-14.2b", 0).empty());
    EXPECT_EQ(EDITCURRENCY(1234.5, "Amount   ", "", 0).str(), "$1,234.50"); // a padded mode field
}

// ---- EDITACCOUNTNUM -------------------------------------------------------------------------

struct AccountNumCase {
    std::string account;
    std::string result;
    std::string accountField; // what ACCOUNTFIELD holds afterwards
};

// The account length is the sum of the segments, 4 + 2 + 2 = 8.
TEST(EditAccountNum, NumbersArePaddedOrCutToTheSegments)
{
    // A marker that no edit can produce, so a row can tell an ACCOUNTFIELD left alone from one set
    // to an equal value.
    const std::string untouched = "UNTOUCHED";
    // "1000" gains four zeros and "123456789" loses its last digit. ACCOUNTFIELD is not set for
    // every unchanged account: one that already has eight digits leaves it alone, while "10-00"
    // and "CASH" come back as they were and are still stored there.
    const std::vector<AccountNumCase> cases{
        {"1000", "10000000", "10000000"},
        {"123456789", "12345678", "12345678"},
        {"1", "10000000", "10000000"},
        {"10000000", "10000000", untouched}, // already the account's length
        {"10-00", "10-00", "10-00"},         // not a number: kept, and handed on
        {"CASH", "CASH", "CASH"},
        {"", "", untouched},                 // blank: nothing to edit, ACCOUNTFIELD kept
    };
    for (const AccountNumCase& c : cases) {
        // New globals for each row, because the editor writes ACCOUNTFIELD and a value from the
        // row before would hide a missing write.
        data::Globals globals;
        globals.ACCNUMLEN = {4, 2, 2};
        globals.ACCOUNTFIELD = untouched;
        const String<12> account(c.account);
        const FixedText result = EDITACCOUNTNUM(account, globals);
        EXPECT_EQ(result.str(), c.result) << c.account;
        // str() leaves out the trailing blanks, so the width is checked separately: the result is
        // still a field of twelve.
        EXPECT_EQ(result.width(), 12) << c.account;
        EXPECT_EQ(globals.ACCOUNTFIELD.str(), c.accountField) << c.account;
    }
}

TEST(EditAccountNum, TheResultKeepsTheWidthOfTheField)
{
    data::Globals globals;
    globals.ACCNUMLEN = {4, 2, 2};
    // Narrower than the account length of eight: the padded 10000000 is cut to the six characters
    // the field holds.
    const String<6> account("1000");
    const FixedText result = EDITACCOUNTNUM(account, globals);
    EXPECT_EQ(result.width(), 6);
    EXPECT_EQ(result.str(), "100000");
}

// ---- EDITPHONENUM ---------------------------------------------------------------------------

TEST(EditPhoneNum, PhoneNumbersTakeTheSuitesLayout)
{
    // Letters become the digits of a telephone keypad, so FLOWERS is 3569377. Seven digits are
    // laid out as 3-4 and ten as (3) 3-4. The separators must stand where a known layout has them:
    // "(800)356-9377" and "1-800-FLOWERS" are both thirteen characters, yet only the first is laid
    // out. When nothing matches, the text comes back whole with its letters, never half converted.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"5551234", "555-1234"},
        {"555 1234", "555-1234"},
        {"8003569377", "(800) 356-9377"},
        {"800FLOWERS", "(800) 356-9377"},
        {"800flowers", "(800) 356-9377"},
        {"ABCDEFGHIJ", "(222) 333-4445"},
        {"KLMNO12345", "(556) 661-2345"},
        {"PQRSTUVWXY", "(777) 788-8999"},
        {"800-3569377", "(800) 356-9377"},
        {"800-356-9377", "(800) 356-9377"},
        {"800/356-9377", "(800) 356-9377"},
        {"800 356-9377", "(800) 356-9377"},
        {"800 356 9377", "(800) 356-9377"},
        {"(800)356-9377", "(800) 356-9377"},
        {"(800) 356-9377", "(800) 356-9377"}, // already laid out
        {"555-1234", "555-1234"},
        {"555-12345", "555-12345"},              // nine characters: no layout
        {"1-800-FLOWERS", "1-800-FLOWERS"},      // no layout: the letters stay
        {"800ZLOWERS", "800ZLOWERS"},            // Z is on no key
        {"555.1234", "555.1234"},
        {"555ä123", "555ä123"},
        {" 5551234", " 5551234"},                // a leading blank counts
        {"", ""},
    };
    for (const auto& [phone, laidOut] : cases) {
        // Twenty characters leave room for the longest layout, which takes fourteen.
        const String<20> field(phone);
        const FixedText result = EDITPHONENUM(field);
        EXPECT_EQ(result.str(), laidOut) << phone;
        EXPECT_EQ(result.width(), 20) << phone;
    }
}

TEST(EditPhoneNum, AFieldTooNarrowForTheLayoutKeepsTheNumber)
{
    // The full layout needs fourteen characters and the short one eight. At thirteen, "800FLOWERS"
    // keeps even its letters, so the width is decided before any conversion shows; at fourteen it
    // is laid out.
    EXPECT_EQ(EDITPHONENUM(String<10>("8003569377")).str(), "8003569377");
    EXPECT_EQ(EDITPHONENUM(String<13>("800FLOWERS")).str(), "800FLOWERS");
    EXPECT_EQ(EDITPHONENUM(String<14>("800FLOWERS")).str(), "(800) 356-9377");
    EXPECT_EQ(EDITPHONENUM(String<8>("5551234")).str(), "555-1234");
}

// ---- EDITZIPCODE ----------------------------------------------------------------------------

TEST(EditZipCode, NineCharactersGainTheirHyphen)
{
    // Length counts, not digits, so ABCDEFGHI is split after its fifth character too. "12345-678"
    // is also nine characters long but already has a hyphen and stays.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"123456789", "12345-6789"},
        {"ABCDEFGHI", "ABCDE-FGHI"},
        {"12345-678", "12345-678"},
        {"1234-5678", "1234-5678"},
        {"12345-6789", "12345-6789"},
        {"12345", "12345"},
        {"1234567890", "1234567890"},
        {"", ""},
    };
    for (const auto& [zip, edited] : cases) {
        // Ten characters are just enough for nine and the hyphen.
        const FixedText result = EDITZIPCODE(String<10>(zip));
        EXPECT_EQ(result.str(), edited) << zip;
        EXPECT_EQ(result.width(), 10) << zip;
    }
    // A field of nine cannot hold the hyphen without losing the last digit.
    EXPECT_EQ(EDITZIPCODE(String<9>("123456789")).str(), "123456789");
}

// ---- EDITCOSTCODE ---------------------------------------------------------------------------

TEST(EditCostCode, CodesArePaddedWithZerosOrCutToTheCostCodeLength)
{
    struct CostCodeCase {
        // Passed in directly here; through the registry the length comes from COSTCODELEN.
        int length;
        std::string code;
        std::string edited;
    };
    // Unlike an account number, a blank code is filled, to 000000, and a code with letters or a
    // hyphen is still padded: AB-1 becomes AB-100.
    const std::vector<CostCodeCase> cases{
        {6, "12", "120000"},
        {6, "12345678", "123456"},
        {6, "123456", "123456"},
        {6, "", "000000"},
        {6, "AB-1", "AB-100"},
        {4, "12", "1200"},
        {8, "1", "10000000"},
    };
    for (const CostCodeCase& c : cases) {
        // A field of ten is wider than the longest length tested, eight, so the length alone
        // decides the result.
        const FixedText result = EDITCOSTCODE(String<10>(c.code), static_cast<std::uint8_t>(c.length));
        EXPECT_EQ(result.str(), c.edited) << c.code << " to " << c.length;
        EXPECT_EQ(result.width(), 10);
    }
    // Six characters are asked for, but 120000 has only four to go into.
    EXPECT_EQ(EDITCOSTCODE(String<4>("12"), 6).str(), "1200"); // the field's width still holds
}

} // namespace
} // namespace corlane::cormisc
