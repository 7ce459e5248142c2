/*
 * Exercises a file that is written aside and takes its target's place only on commit. Each test
 * works in its own temporary folder and calls create first, then commits, drops the object or
 * meets a failure. Folder listings after the commit and the drop show that no extra file stays
 * behind.
 */
#include "framework/kits/PendingFile.h"

#include "KitsTestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace corlane::kits {
namespace {

using testing::entriesOf;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// A failed assertion here ends only this helper, not the test that called it.
void put(PendingFile& file, const std::string& text)
{
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file.stream()), text.size());
}

TEST(PendingFile, ACommittedFileReplacesTheOldOneAndKeepsItsMode)
{
    TempFolder folder;
    const auto target = folder / "merged.pdf";
    writeBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    PendingFile file(target);
    ASSERT_EQ(file.create(), 0);
    put(file, "new contents");
    EXPECT_EQ(readBytes(target), "old"); // readers see the old file until the commit
    ASSERT_EQ(file.commit(), 0);
    EXPECT_EQ(readBytes(target), "new contents");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // The mask drops the file type bits, leaving the permission bits to compare with 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"merged.pdf"}));
}

TEST(PendingFile, AFileDroppedWithoutCommitLeavesTheOldOneAndNoTrace)
{
    TempFolder folder;
    const auto target = folder / "merged.pdf";
    writeBytes(target, "old");
    {
        // The inner scope destroys the object before the folder is examined.
        PendingFile file(target);
        ASSERT_EQ(file.create(), 0);
        put(file, "half written");
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"merged.pdf"}));
}

TEST(PendingFile, AMissingFolderIsReportedByCreate)
{
    TempFolder folder;
    PendingFile file(folder / "absent" / "merged.pdf");
    EXPECT_EQ(file.create(), ENOENT);
    EXPECT_EQ(file.commit(), EBADF);
}

} // namespace
} // namespace corlane::kits
