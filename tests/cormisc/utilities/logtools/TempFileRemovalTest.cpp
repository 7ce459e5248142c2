// The removal of the report engine's page files from a folder the user names.

#include "cormisc/utilities/logtools/LogToolsFiles.h"

#include "cormisc/utilities/logtools/TempFileRemoval.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace temp_file_removal_test {

// A directory is read in no fixed order, so the names are sorted to make them comparable. Only the
// folder itself is read; folders and links in it appear under their own names.
std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TempFileRemovalTest, OnlyPageFilesGoAndNothingBelowOrBehindALinkIsTouched)
{
    testsupport::TempFolder folder;
    // The two names of eight digits are to go, whatever the case of their ending. Too few digits,
    // letters or another ending keep a file.
    for (const char* name : {"23450003.wmf", "23450004.WMF", "notes.wmf", "2345.wmf", "report.pdf"})
        writeFile(folder / name, "x");
    // A folder may carry a fitting name, but neither it nor the fitting file inside may be
    // removed.
    std::filesystem::create_directory(folder / "99990001.wmf");
    writeFile(folder / "99990001.wmf" / "11110001.wmf", "inside");
    testsupport::TempFolder elsewhere;
    writeFile(elsewhere / "55550001.wmf", "kept");
    // The link's name fits as well; both the link and the file it leads to have to remain.
    std::filesystem::create_symlink(elsewhere / "55550001.wmf", folder / "55550001.wmf");
    ScriptedMessagePort messages;
    messages.expect("This will delete all temporary Corlane files from the specified folder.  Do you wish to proceed?",
                    "Yes");
    messages.expect("Finished", "OK");
    UtilityProgress progress;
    // The function returns the files it could not remove, so an empty list means that all went
    // well.
    EXPECT_TRUE(removeTempFiles(messages, folder.path().string(), "Corlane", progress).empty());
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"2345.wmf", "55550001.wmf", "99990001.wmf", "notes.wmf", "report.pdf"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "99990001.wmf" / "11110001.wmf"));
    EXPECT_EQ(bytesOf(elsewhere / "55550001.wmf"), "kept");
    EXPECT_EQ(progress.percent(), 100.0);
    EXPECT_EQ(messages.remaining(), 0u);
}

TEST(TempFileRemovalTest, ABlankFolderIsRefusedAndNoLeavesEverything)
{
    testsupport::TempFolder folder;
    writeFile(folder / "23450003.wmf", "x");
    ScriptedMessagePort messages;
    // The first call stops at the blank path without asking to proceed, and the question belongs
    // to the second call. A path of blanks counts as no path.
    messages.expect("Please name the folder", "OK");
    messages.expect("Do you wish to proceed?", "No");
    UtilityProgress progress;
    EXPECT_TRUE(removeTempFiles(messages, "   ", "Corlane", progress).empty());
    EXPECT_TRUE(removeTempFiles(messages, folder.path().string(), "Corlane", progress).empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "23450003.wmf"));
    EXPECT_EQ(messages.remaining(), 0u);
}

TEST(TempFileRemovalTest, AFileThatCannotBeRemovedIsReported)
{
    // Root may delete whatever the permissions say, so the failure this test needs would not
    // occur.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root removes files from a read-only folder";
    testsupport::TempFolder folder;
    writeFile(folder / "23450003.wmf", "x");
    // Deleting a file takes write permission on its folder, not on the file. Read and execute
    // rights still let the removal find the file, so it fails only at the deletion.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ScriptedMessagePort messages;
    messages.expect("Do you wish to proceed?", "Yes");
    messages.expect("Finished||1 file(s) could not be removed:|23450003.wmf", "OK");
    UtilityProgress progress;
    EXPECT_EQ(removeTempFiles(messages, folder.path().string(), "Corlane", progress).size(), 1u);
    // The rights are given back so that the temporary folder can be emptied again. The check above
    // is one that does not end the test, so this line is reached even when it fails.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

} // namespace temp_file_removal_test
} // namespace corlane::cormisc::testing
