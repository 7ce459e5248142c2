/*
 * Checks how a titled list of rows becomes a file, mostly by reading the saved bytes back.
 * sendToFile answers with the path it wrote, and an empty path means failure, with the reason in
 * errorText. Each writing test therefore checks the path before it reads the contents.
 */
#include "framework/kits/SendTo.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace corlane::kits {
namespace {

// A file that cannot be opened reads as an empty string.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SendTo, WritesTheRowsInTheirOrderAsCsvUnderTheTitle)
{
    testsupport::TempFolder folder;
    SendToList list{"Notes for Customer (1042) Acme, Inc.", {"Date", "Heading", "Note"},
                    {{"03/09/27", "Gate \"code\"", "4412"}, {"03/01/27", "Call", "line one\nline two"}}};
    std::string errorText;
    const std::filesystem::path file = sendToFile(list, folder.path() / "Darnmoor" / "Notes", SendToFormat::Csv, errorText);
    ASSERT_FALSE(file.empty()) << errorText;
    // The title itself ends in a dot, so the extension has to be appended to it, not put in place
    // of a supposed one.
    EXPECT_EQ(file.filename().string(), "Notes for Customer (1042) Acme, Inc..csv");
    EXPECT_EQ(contents(file), "Date,Heading,Note\r\n03/09/27,\"Gate \"\"code\"\"\",4412\r\n"
                              "03/01/27,Call,\"line one\nline two\"\r\n");
}

TEST(SendTo, ACsvFileWritesAFormulaLookingCellAsTextAndANumberAsItIs)
{
    testsupport::TempFolder folder;
    SendToList list{"Jobs", {"Job", "Name", "Balance"}, {{"2701", "=cmd|' /C calc'!A0", "-1,250.75"}, {"2702", "-x", "-3"}}};
    std::string errorText;
    const std::filesystem::path file = sendToFile(list, folder.path(), SendToFormat::Csv, errorText);
    ASSERT_FALSE(file.empty()) << errorText;
    // A leading minus alone earns no apostrophe: -3 and -1,250.75 are numbers, the latter quoted
    // just for its comma, while -x is text.
    EXPECT_EQ(contents(file), "Job,Name,Balance\r\n2701,'=cmd|' /C calc'!A0,\"-1,250.75\"\r\n2702,'-x,-3\r\n");
}

TEST(SendTo, ATitleCannotLeaveTheFolder)
{
    // Slashes become underscores, so the dots stay but no longer name a parent folder.
    EXPECT_EQ(sendToFileName("/x", "../a/b", SendToFormat::Xlsx), std::filesystem::path("/x/.._a_b.xlsx"));
    EXPECT_EQ(sendToFileName("/x", "", SendToFormat::Csv), std::filesystem::path("/x/List.csv"));
}

TEST(SendTo, WritesAWorkbook)
{
    testsupport::TempFolder folder;
    SendToList list{"Expirations", {"Document"}, {{"General Liability"}}};
    std::string errorText;
    const std::filesystem::path file = sendToFile(list, folder.path(), SendToFormat::Xlsx, errorText);
    ASSERT_FALSE(file.empty()) << errorText;
    EXPECT_EQ(contents(file).substr(0, 2), "PK");
}

} // namespace
} // namespace corlane::kits
