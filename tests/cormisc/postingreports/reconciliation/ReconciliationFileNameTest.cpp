// The names an account reconciliation file is written under: file names that would lead out of
// their folder refused (either separator counts), the workbook name cut at its extension only,
// and the dated archive names with their numbered successors.

#include "cormisc/postingreports/reconciliation/ReconciliationFileName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Each refusal is matched by a piece of its message only, so the wording around that piece may
// change without touching the table.
TEST(ReconciliationFileName, RefusesNamesThatLeaveTheirFolder)
{
    struct Case {
        const char* name;
        const char* problem; // blank: accepted
    };
    // A full name starts with "/", so a drive letter is refused like a relative name, and blanks
    // after the name do no harm. The parts are told apart at either separator, so the ".." in
    // "/bank\..\Checks.txt" is found. A last part of ".." counts as leaving the folder, while "."
    // or nothing counts as naming one.
    for (const Case& c : std::vector<Case>{
             {"/bank/Checks.txt", ""},
             {"/bank/My.Bank/Checks", ""},
             {"/bank/Checks.txt   ", ""},
             {"Checks.txt", "is not a full file name"},
             {"bank/Checks.txt", "is not a full file name"},
             {"C:\\Bank\\Checks.txt", "is not a full file name"},
             {"/bank/../etc/Checks.txt", "leads out of its folder"},
             {"/bank\\..\\Checks.txt", "leads out of its folder"},
             {"/bank/..", "leads out of its folder"},
             {"/bank/", "names a folder"},
             {"/bank\\", "names a folder"},
             {"/bank/.", "names a folder"},
             {"", "is not a full file name"}}) {
        // No value means accepted. The value_or("") below lets a name accepted by mistake fail the
        // search instead of reading an empty optional.
        const std::optional<std::string> problem = reconciliationFileNameProblem(c.name);
        if (std::string(c.problem).empty())
            EXPECT_FALSE(problem) << c.name << ": " << problem.value_or("");
        else
            EXPECT_NE(problem.value_or("").find(c.problem), std::string::npos) << c.name;
    }
}

// "/bank/a.b.c" loses ".c" and keeps ".b". A dot in a folder name is no extension, whichever
// separator follows it, nor is the dot that opens ".hidden".
TEST(ReconciliationFileName, WorkbookBaseLosesOnlyTheExtensionOfTheLastPart)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {"/bank/Checks.xls", "/bank/Checks"},
        {"/bank/Checks.xlsx", "/bank/Checks"},
        {"/My.Bank/Checks", "/My.Bank/Checks"},
        {"/bank/a.b.c", "/bank/a.b"},
        {"/bank/.hidden", "/bank/.hidden"},
        {"/bank\\x.y\\Checks", "/bank\\x.y\\Checks"}};
    for (const auto& [name, base] : cases)
        EXPECT_EQ(reconciliationWorkbookBase(name), base) << name;
}

// The name stops at the minute: 9:07:59 gives "0907" and the seconds are dropped. Two archives
// made within one minute would therefore share a name, which is what the number after the dash is
// for.
TEST(ReconciliationFileName, ArchiveNamesCarryDateAndTimeAndANumberWhenTaken)
{
    const Date date = makeDate(11, 5, 2024);
    EXPECT_EQ(reconciliationArchiveName("/bank", date, makeTime(9, 7, 59)), "/bank/202411050907.txt");
    EXPECT_EQ(reconciliationArchiveName("/bank", date, makeTime(14, 7, 0), 2), "/bank/202411051407-2.txt");
}

} // namespace
} // namespace corlane::cormisc::testing
