// Address blocks composed from the nine address lines.

#include "cormisc/envelopes/AddressBlock.h"
#include "cormisc/envelopes/ReturnAddress.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace corlane::cormisc {
namespace {

// These tests pin the exact text of address blocks, line breaks included. A table of cases runs
// composeAddressBlock over different lines and options, while separate tests follow a custom
// address from its fixed-width text through customAddressLines into an envelope or a label. The
// remaining tests cover the length limits, employee names, the model text of the forms and the
// company's return address, whose lines each end with a break.
struct BlockCase {
    const char* label;
    AddressLines lines;
    // The first flag includes the contact line, the second the two extra lines.
    AddressBlockOptions options;
    const char* expected;
};

class AddressBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(AddressBlockTest, ComposesTheLinesOfTheBlock)
{
    EXPECT_EQ(composeAddressBlock(GetParam().lines, GetParam().options), GetParam().expected);
}

// A name written Smith;John is turned round to John Smith. An empty second street line is dropped,
// but with both street lines empty one blank line stays between name and city. The comma appears
// only after a city, and with no city, state and zip the block ends in a break.
INSTANTIATE_TEST_SUITE_P(
    AddressBlocks, AddressBlockTest,
    ::testing::Values(
        BlockCase{"swap", {"Smith;John", "", "1 Main St", "", "Dallas", "TX", "75001"}, {}, "John Smith\r\n1 Main St\r\nDallas, TX  75001"},
        BlockCase{"no street no city", {"Name", "", "", "", "", "TX", "75001"}, {}, "Name\r\n\r\nTX  75001"},
        BlockCase{"lone zip", {"Name", "", "", "", "", "", "75001"}, {}, "Name\r\n\r\n75001"},
        BlockCase{"contact", {"Acme", "Ann Lee", "1 Main", "Suite 4", "Waco", "TX", "76701"}, {true, false},
                  "Acme\r\nAttn: Ann Lee\r\n1 Main\r\nSuite 4\r\nWaco, TX  76701"},
        BlockCase{"contact off", {"Acme", "Ann Lee", "1 Main", "", "Waco", "TX", "76701"}, {false, false}, "Acme\r\n1 Main\r\nWaco, TX  76701"},
        BlockCase{"blank contact", {"Acme", "", "1 Main", "", "", "", ""}, {true, false}, "Acme\r\n1 Main\r\n"},
        BlockCase{"extra lines", {"Acme", "", "1 Main", "", "Waco", "TX", "76701", "Dock 3", "Rear gate"}, {false, true},
                  "Acme\r\n1 Main\r\nWaco, TX  76701\r\nDock 3\r\nRear gate"},
        BlockCase{"extras off", {"Acme", "", "1 Main", "", "Waco", "TX", "76701", "Dock 3", ""}, {false, false},
                  "Acme\r\n1 Main\r\nWaco, TX  76701"}),
    [](const ::testing::TestParamInfo<BlockCase>& caseInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "lone zip"
        // becomes lone_zip. Labels must still differ after the change.
        std::string name = caseInfo.param.label;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(AddressBlock, ACustomAddressOnAnEnvelopeKeepsTheNameAndPutsEachLineApart)
{
    std::string filter = "Custom";
    filter.resize(10, ' ');
    // Pads or cuts each value to its width, because the fields are found by position: the street
    // starts at 10 + 50 + 50 = 110.
    auto field = [&](const char* text, std::size_t width) {
        std::string value = text;
        value.resize(width, ' ');
        filter += value;
    };
    field("Smith;John", 50);
    field("", 50);
    field("1 Main St", 50);
    field("", 50);
    field("Dallas", 50);
    field("TX", 2);
    field("75001", 10);
    field("Gate 2", 50);
    const AddressLines envelope = customAddressLines(filter, true);
    EXPECT_EQ(composeCustomEnvelopeBlock(envelope), "Smith;John\r\n1 Main St\r\nDallas\r\nTX\r\n75001\r\nGate 2\r\n");
    // The same text read for a label drops the extra line and swaps the name, unlike the envelope.
    const AddressLines label = customAddressLines(filter, false);
    EXPECT_EQ(label.extra1, "");
    EXPECT_EQ(composeAddressBlock(label, {}), "John Smith\r\n1 Main St\r\nDallas, TX  75001");
}

TEST(AddressBlock, LinesAreCutAtSixtyAndBlocksAtFiveHundred)
{
    std::string line;
    setAddressLine(line, std::string(80, 'x') + "   ");
    EXPECT_EQ(line.size(), 60u);
    EXPECT_EQ(cutAddressBlock(std::string(2000, 'a')).size(), 500u);
}

TEST(AddressBlock, EmployeesGoByTheirPreferredName)
{
    // The preferred name replaces the first name unless it is empty; the last flag puts the
    // surname first.
    EXPECT_EQ(employeeAddressName("Robert", "Bob", "Jones", false), "Bob Jones");
    EXPECT_EQ(employeeAddressName("Robert", "Bob", "Jones", true), "Jones, Bob");
    EXPECT_EQ(employeeAddressName("Robert", "", "Jones", false), "Robert Jones");
}

TEST(AddressBlock, TheFormsModelHasTheContactLineOnlyWhenIncluded)
{
    EXPECT_EQ(addressModelText(false, false),
              "{Entity Name}\r\n{Address Line 1}\r\n{Address Line 2}\r\n{City}, {State}  {Zip Code}\r\n");
    // Both flags change together here, so the contact line and the capitals are tested only as a
    // pair.
    EXPECT_EQ(addressModelText(true, true),
              "{ENTITY NAME}\r\nATTN: {CONTACT NAME}\r\n{ADDRESS LINE 1}\r\n{ADDRESS LINE 2}\r\n{CITY}, {STATE}  {ZIP CODE}\r\n");
}

TEST(ReturnAddress, TheCompanyLinesWithTheCityLineOnlyWhenThereIsOne)
{
    data::SYSTEMS::Record company{};
    company.CompanyName = "Hale Construction";
    company.Address1 = "12 Ridge Rd";
    EXPECT_EQ(buildReturnAddress(company), "Hale Construction\r\n12 Ridge Rd\r\n");
    company.Address2 = "Unit B";
    company.City = "Austin";
    company.STATE = "TX";
    company.Zip = "78701";
    EXPECT_EQ(buildReturnAddress(company), "Hale Construction\r\n12 Ridge Rd\r\nUnit B\r\nAustin, TX  78701\r\n");
    // Without city and state the zip stands alone, with no comma or leading spaces.
    company.City = "";
    company.STATE = "";
    EXPECT_EQ(buildReturnAddress(company), "Hale Construction\r\n12 Ridge Rd\r\nUnit B\r\n78701\r\n");
}

} // namespace
} // namespace corlane::cormisc
