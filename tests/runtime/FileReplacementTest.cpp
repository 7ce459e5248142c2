#include "runtime/FileReplacement.h"

#include "runtime/DescriptorIo.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace corlane::file_replacement_test {
namespace {

using testsupport::entriesOf;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

mode_t modeOf(const std::filesystem::path& file)
{
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status.st_mode & 07777;
}

void put(FileReplacement& file, const std::string& text)
{
    ASSERT_NE(file.stream(), nullptr);
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file.stream()), text.size());
}

TEST(FileReplacement, ACommittedFileReplacesTheOldOneAndKeepsItsMode)
{
    TempFolder folder;
    const auto target = folder / "merged.pdf";
    writeBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    FileReplacement file(target);
    ASSERT_FALSE(file.create());
    put(file, "new contents");
    EXPECT_EQ(readBytes(target), "old"); // readers see the old file until the commit
    ASSERT_FALSE(file.commit());
    EXPECT_EQ(readBytes(target), "new contents");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"merged.pdf"}));
}

TEST(FileReplacement, AFileDroppedWithoutCommitLeavesTheOldOneAndNoTrace)
{
    TempFolder folder;
    const auto target = folder / "merged.pdf";
    writeBytes(target, "old");
    {
        FileReplacement file(target);
        ASSERT_FALSE(file.create());
        put(file, "half written");
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"merged.pdf"}));
}

TEST(FileReplacement, AMissingFolderIsReportedByCreate)
{
    TempFolder folder;
    FileReplacement file(folder / "absent" / "merged.pdf");
    EXPECT_EQ(file.create().value(), ENOENT);
    EXPECT_EQ(file.commit().value(), EBADF);
}

TEST(FileReplacement, AModeGivenIsTheNewFilesModeWhateverTheOldOneHad)
{
    TempFolder folder;
    const auto target = folder / "payments.txt";
    writeBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    FileReplacement file(target);
    ASSERT_FALSE(file.create(0600));
    ASSERT_FALSE(writeAll(file.descriptor(), "account numbers"));
    ASSERT_FALSE(file.commit());
    EXPECT_EQ(readBytes(target), "account numbers");
    EXPECT_EQ(modeOf(target), 0600u);
}

} // namespace
} // namespace corlane::file_replacement_test
