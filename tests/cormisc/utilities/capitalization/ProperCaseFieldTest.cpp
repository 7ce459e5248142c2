// The proper-case rule on the texts a bookkeeper types: its word rules, the fifth word that is
// never compared, the marks that raise the next letter, and the three lists of capitals.

#include "cormisc/utilities/capitalization/ProperCaseField.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace corlane::cormisc {
namespace {

// Feeds texts through the proper-case rule and compares the whole result, spaces and marks
// included. A case joins a variant, the text before and the text after; one parameterized test
// runs them all, and two separate tests cover the work text's width and characters of several
// bytes. The rule changes its string in place, so each test keeps beforehand what it needs for
// comparison.
struct ProperCaseCase {
    ProperCaseVariant variant;
    const char* before;
    const char* after;
};

// GoogleTest prints a case through this operator when it fails. The quotes make the empty text and
// the one of blanks visible.
std::ostream& operator<<(std::ostream& out, const ProperCaseCase& c)
{
    return out << '"' << c.before << '"';
}

class ProperCaseFieldCases : public ::testing::TestWithParam<ProperCaseCase> {};

TEST_P(ProperCaseFieldCases, GivesTheTextInProperCase)
{
    // A copy is needed, since the parameter is constant and the rule writes into the string it is
    // given.
    std::string text = GetParam().before;
    ProperCaseField(text, GetParam().variant);
    EXPECT_EQ(text, GetParam().after);
}

// Short names that keep each case of the table below on one line.
constexpr auto ProperFull = ProperCaseVariant::Full;
constexpr auto ProperVendor = ProperCaseVariant::Vendor;
constexpr auto ProperContact = ProperCaseVariant::Contact;

INSTANTIATE_TEST_SUITE_P(
    Texts, ProperCaseFieldCases,
    ::testing::Values(ProperCaseCase{ProperFull, "JOHN SMITH", "John Smith"},
                      ProperCaseCase{ProperFull, "mary o'brien", "Mary O'Brien"},
                      ProperCaseCase{ProperFull, "O'NEIL MCLAUGHLIN", "O'Neil McLaughlin"},
                      ProperCaseCase{ProperFull, "MCLEAN MACDONALD", "McLean Macdonald"},
                      ProperCaseCase{ProperFull, "BANK OF AMERICA", "Bank of America"},
                      ProperCaseCase{ProperFull, "DE LA CRUZ CONSTRUCTION", "De la Cruz Construction"},
                      ProperCaseCase{ProperFull, "THE BUILDERS OF AMERICA AND CANADA", "The Builders of America And Canada"},
                      ProperCaseCase{ProperFull, "JOHN,  SMITH III", "John,  Smith III"},
                      ProperCaseCase{ProperFull, "A B C D IBM", "A B C D Ibm"},
                      ProperCaseCase{ProperFull, "ups store", "UPS Store"},
                      ProperCaseCase{ProperFull, "ABC SUPPLY CO", "ABC Supply Co"},
                      ProperCaseCase{ProperFull, "SMITH-JONES PAVING, LLC", "Smith-Jones Paving, LLC"},
                      ProperCaseCase{ProperFull, "R. SMITH, CPA", "R. Smith, CPA"},
                      ProperCaseCase{ProperFull, "P.O. BOX 12", "P.O. Box 12"},
                      ProperCaseCase{ProperFull, "SE 1/4 OF NW 1/4", "SE 1/4 of NW 1/4"},
                      ProperCaseCase{ProperFull, "123 NORTH MAIN ST NE", "123 North Main St Ne"},
                      ProperCaseCase{ProperFull, "1ST AVE NE", "1St Ave NE"},
                      ProperCaseCase{ProperFull, "JOE'S (WEST) AUTO", "Joe's (West) Auto"},
                      ProperCaseCase{ProperFull, "DALLAS, TX.", "Dallas, Tx."},
                      ProperCaseCase{ProperFull, "TX", "Tx"},
                      ProperCaseCase{ProperFull, "y", "Y"},
                      ProperCaseCase{ProperFull, "JOHN.SMITH@MAIL.EXAMPLE.COM", "John.Smith@mail.Example.Com"},
                      ProperCaseCase{ProperFull, "SMITH PAVING LLC", "Smith Paving LLC"},
                      ProperCaseCase{ProperFull, "AT&T", "AT&T"},
                      ProperCaseCase{ProperFull, "PO BOX 44", "PO Box 44"},
                      ProperCaseCase{ProperVendor, "SMITH PAVING LLC", "Smith Paving Llc"},
                      ProperCaseCase{ProperVendor, "AT&T", "At&T"},
                      ProperCaseCase{ProperVendor, "UPS STORE", "Ups Store"},
                      ProperCaseCase{ProperVendor, "ABC HOLDINGS LP", "ABC Holdings Lp"},
                      ProperCaseCase{ProperVendor, "k1a 0b1", "K1A 0B1"},
                      ProperCaseCase{ProperVendor, "C:\\FORMS\\PO FORM.XLS", "C:\\Forms\\Po Form.Xls"},
                      ProperCaseCase{ProperContact, "PO BOX 44", "Po Box 44"},
                      ProperCaseCase{ProperContact, "SMITH PAVING LLC", "Smith Paving LLC"},
                      ProperCaseCase{ProperFull, "      ", "      "},
                      ProperCaseCase{ProperFull, "", ""},
                      ProperCaseCase{ProperFull, "   JOHN SMITH", "   John Smith"},
                      ProperCaseCase{ProperFull, "ÉLAN STRAßE", "Élan Straße"},
                      ProperCaseCase{ProperFull, "élan àpres", "Élan Àpres"}));

TEST(ProperCaseField, KeepsTheCharactersPastTheWorkTextAsTheyStand)
{
    // Four characters short of the work text's width, so that ABCD just fills it and the blank
    // after it is the first character beyond.
    std::string text(ProperCaseWorkWidth - 4, 'x');
    text += "ABCD EFGH IJKL";
    ProperCaseField(text, ProperCaseVariant::Full);
    // The width less 4, plus the 14 characters added, gives the width plus 10.
    EXPECT_EQ(characterCount(text), ProperCaseWorkWidth + 10);
    EXPECT_EQ(text.substr(0, 3), "Xxx");
    // ABCD continues the word of x's and is lowered with it; EFGH and IJKL lie past the width and
    // keep their capitals.
    EXPECT_EQ(text.substr(ProperCaseWorkWidth - 4), "abcd EFGH IJKL");
}

TEST(ProperCaseField, NeverChangesTheLengthOfATextOfWideCharacters)
{
    std::string text = "STRAßE ÅLBORG ŁÓDŹ 東京 ÉLAN";
    // Characters and bytes are measured apart, because 東京 is two characters but six bytes in
    // UTF-8.
    const int before = characterCount(text);
    const std::size_t bytes = text.size();
    ProperCaseField(text, ProperCaseVariant::Full);
    EXPECT_EQ(characterCount(text), before);
    EXPECT_EQ(text.size(), bytes);
    // Ó is lowered, but the Ź at the end of the same word stays a capital. The ß and the two
    // characters without case come through unchanged.
    EXPECT_EQ(text, "Straße Ålborg ŁódŹ 東京 Élan");
}

} // namespace
} // namespace corlane::cormisc
