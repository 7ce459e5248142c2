// The test of a layout's file name, on real folders, and the removal of a text's first line
// break.

#include "cormisc/postingreports/reconciliation/ReconciliationSetupCheck.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Asks for the answer to a layout's file name, where an empty answer accepts it and a word names
// the reason against it, and checks how the first line break leaves a text. The names are tried
// below a temporary folder, since the answers depend on which folders exist.
TEST(ReconciliationSetupCheckTest, FileNamesAreAnsweredByWhatTheyName)
{
    testsupport::TempFolder root;
    fs::create_directories(root.path() / "Bank");
    fs::create_directories(root.path() / "Bank.2024");
    const std::string base = root.path().string();
    struct Case {
        std::string name;
        const char* answer;
    };
    // The folder is tested before the extension, so Missing/checks answers BadFolder and not
    // AddExtension. Blanks after a name are ignored. A folder whose own name has a dot is accepted
    // like a file name.
    const Case cases[] = {
        {"", "Invalid"},
        {"checks.txt", "Invalid"},
        {"Bank/checks.txt", "Invalid"},
        {base + "/Bank/../checks.txt", "Invalid"},
        {base + "/Bank/checks.txt", ""},
        {base + "/Bank/checks.txt   ", ""},
        {base + "/Missing/checks.txt", "BadFolder"},
        {base + "/Bank/checks", "AddExtension"},
        {base + "/Missing/checks", "BadFolder"},
        {base + "/Bank", "NoFilename"},
        {base + "/Bank/", "NoFilename"},
        {base + "/Bank.2024", ""},
        {base + "/Bank/.", "Invalid"},
    };
    const fs::path before = fs::current_path();
    for (const Case& c : cases) {
        EXPECT_EQ(TESTACCOUNTRECONCILIATIONSETUP(c.name), c.answer) << c.name;
        // The test of a name must not leave the process in another folder.
        EXPECT_EQ(fs::current_path(), before) << c.name;
    }
}

TEST(ReconciliationSetupCheckTest, OnlyTheFirstLineBreakGoes)
{
    struct Case {
        const char* text;
        const char* result;
    };
    // Only a carriage return directly followed by a line feed counts, so the lone feed before the
    // pair stays. Blanks at the end go as well.
    const Case cases[] = {
        {"one\r\ntwo\r\nthree", "onetwo\r\nthree"},
        {"\r\n", ""},
        {"lone\rcarriage", "lone\rcarriage"},
        {"lone\nfeed", "lone\nfeed"},
        {"\n\r\nx", "\nx"},
        {"trailing   ", "trailing"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(STRIPCRLF(c.text), c.result) << c.text;
}

} // namespace
} // namespace corlane::cormisc::testing
