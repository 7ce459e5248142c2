// The proper-case rule on the texts a bookkeeper types: its word rules, the fifth word that is
// never compared, the marks that raise the next letter, and the three lists of capitals.

#include "cormisc/utilities/capitalization/ProperCaseField.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace corlane::cormisc {
namespace {

struct ProperCaseCase {
    ProperCaseVariant variant;
    const char* before;
    const char* after;
};

std::ostream& operator<<(std::ostream& out, const ProperCaseCase& c)
{
    return out << '"' << c.before << '"';
}

class ProperCaseFieldCases : public ::testing::TestWithParam<ProperCaseCase> {};

TEST_P(ProperCaseFieldCases, GivesTheTextInProperCase)
{
    std::string text = GetParam().before;
    ProperCaseField(text, GetParam().variant);
    EXPECT_EQ(text, GetParam().after);
}

constexpr auto Full = ProperCaseVariant::Full;
constexpr auto Vendor = ProperCaseVariant::Vendor;
constexpr auto Contact = ProperCaseVariant::Contact;

INSTANTIATE_TEST_SUITE_P(
    Texts, ProperCaseFieldCases,
    ::testing::Values(ProperCaseCase{Full, "JOHN SMITH", "John Smith"},
                      ProperCaseCase{Full, "mary o'brien", "Mary O'Brien"},
                      ProperCaseCase{Full, "O'NEIL MCLAUGHLIN", "O'Neil McLaughlin"},
                      ProperCaseCase{Full, "MCLEAN MACDONALD", "McLean Macdonald"},
                      ProperCaseCase{Full, "BANK OF AMERICA", "Bank of America"},
                      ProperCaseCase{Full, "DE LA CRUZ CONSTRUCTION", "De la Cruz Construction"},
                      ProperCaseCase{Full, "THE BUILDERS OF AMERICA AND CANADA", "The Builders of America And Canada"},
                      ProperCaseCase{Full, "JOHN,  SMITH III", "John,  Smith III"},
                      ProperCaseCase{Full, "A B C D IBM", "A B C D Ibm"},
                      ProperCaseCase{Full, "ups store", "UPS Store"},
                      ProperCaseCase{Full, "ABC SUPPLY CO", "ABC Supply Co"},
                      ProperCaseCase{Full, "SMITH-JONES PAVING, LLC", "Smith-Jones Paving, LLC"},
                      ProperCaseCase{Full, "R. SMITH, CPA", "R. Smith, CPA"},
                      ProperCaseCase{Full, "P.O. BOX 12", "P.O. Box 12"},
                      ProperCaseCase{Full, "SE 1/4 OF NW 1/4", "SE 1/4 of NW 1/4"},
                      ProperCaseCase{Full, "123 NORTH MAIN ST NE", "123 North Main St Ne"},
                      ProperCaseCase{Full, "1ST AVE NE", "1St Ave NE"},
                      ProperCaseCase{Full, "JOE'S (WEST) AUTO", "Joe's (West) Auto"},
                      ProperCaseCase{Full, "DALLAS, TX.", "Dallas, Tx."},
                      ProperCaseCase{Full, "TX", "Tx"},
                      ProperCaseCase{Full, "y", "Y"},
                      ProperCaseCase{Full, "JOHN.SMITH@MAIL.EXAMPLE.COM", "John.Smith@mail.Example.Com"},
                      ProperCaseCase{Full, "SMITH PAVING LLC", "Smith Paving LLC"},
                      ProperCaseCase{Full, "AT&T", "AT&T"},
                      ProperCaseCase{Full, "PO BOX 44", "PO Box 44"},
                      ProperCaseCase{Vendor, "SMITH PAVING LLC", "Smith Paving Llc"},
                      ProperCaseCase{Vendor, "AT&T", "At&T"},
                      ProperCaseCase{Vendor, "UPS STORE", "Ups Store"},
                      ProperCaseCase{Vendor, "ABC HOLDINGS LP", "ABC Holdings Lp"},
                      ProperCaseCase{Vendor, "k1a 0b1", "K1A 0B1"},
                      ProperCaseCase{Vendor, "C:\\FORMS\\PO FORM.XLS", "C:\\Forms\\Po Form.Xls"},
                      ProperCaseCase{Contact, "PO BOX 44", "Po Box 44"},
                      ProperCaseCase{Contact, "SMITH PAVING LLC", "Smith Paving LLC"},
                      ProperCaseCase{Full, "      ", "      "},
                      ProperCaseCase{Full, "", ""},
                      ProperCaseCase{Full, "   JOHN SMITH", "   John Smith"},
                      ProperCaseCase{Full, "ÉLAN STRAßE", "Élan Straße"},
                      ProperCaseCase{Full, "élan àpres", "Élan Àpres"}));

TEST(ProperCaseField, KeepsTheCharactersPastTheWorkTextAsTheyStand)
{
    std::string text(ProperCaseWorkWidth - 4, 'x');
    text += "ABCD EFGH IJKL";
    ProperCaseField(text, ProperCaseVariant::Full);
    EXPECT_EQ(characterCount(text), ProperCaseWorkWidth + 10);
    EXPECT_EQ(text.substr(0, 3), "Xxx");
    EXPECT_EQ(text.substr(ProperCaseWorkWidth - 4), "abcd EFGH IJKL");
}

TEST(ProperCaseField, NeverChangesTheLengthOfATextOfWideCharacters)
{
    std::string text = "STRAßE ÅLBORG ŁÓDŹ 東京 ÉLAN";
    const int before = characterCount(text);
    const std::size_t bytes = text.size();
    ProperCaseField(text, ProperCaseVariant::Full);
    EXPECT_EQ(characterCount(text), before);
    EXPECT_EQ(text.size(), bytes);
    EXPECT_EQ(text, "Straße Ålborg ŁódŹ 東京 Élan");
}

} // namespace
} // namespace corlane::cormisc
