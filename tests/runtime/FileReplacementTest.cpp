/*
 * Checks that a file is replaced as a whole: new contents are staged beside the target by create,
 * written through the stream or descriptor, and put in place by commit. Until the commit readers
 * see the old file, and an object dropped before it leaves nothing behind. StagingWriter runs a
 * second process that stops halfway, so that the tests can tell leftovers of killed writers from
 * files that living ones still need. The error results of create and commit convert to true on
 * failure, hence the ASSERT_FALSE around successful calls.
 */
#include "runtime/FileReplacement.h"

#include "runtime/DescriptorIo.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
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
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits,
    // so the result compares directly with an octal mode such as 0640.
    return status.st_mode & 07777;
}

// A failed ASSERT here returns from this helper only; the calling test carries on, though it is
// marked as failed.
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
    // The folder listing shows that the staged file no longer exists under its own name after the
    // commit.
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"merged.pdf"}));
}

// A writer in another process that has staged `target` and waits there until it is killed.
class StagingWriter {
public:
    explicit StagingWriter(const std::filesystem::path& target)
    {
        // The child signals only after it has created and written its staged file, so once wait
        // succeeds the parent can count on finding that file in the folder.
        pid_ = testsupport::spawn([&] {
            FileReplacement file(target);
            if (file.create())
                return 1;
            put(file, "half");
            staged_.signal();
            for (;;)
                ::pause();
        });
        EXPECT_TRUE(staged_.wait());
    }
    // Also ends the child when a failed ASSERT leaves the test early; otherwise it would pause
    // forever.
    ~StagingWriter() { kill(); }
    // A copy would hold the same process id and signal it a second time.
    StagingWriter(const StagingWriter&) = delete;
    StagingWriter& operator=(const StagingWriter&) = delete;

    void kill()
    {
        // Makes a second call harmless, as when the destructor follows an explicit kill. It also
        // keeps a zero or negative id away from ::kill, which would signal a whole group of
        // processes.
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        testsupport::exitStatus(pid_);
        pid_ = 0;
    }

private:
    testsupport::Pipe staged_;
    pid_t pid_ = 0;
};

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> stagedOf(const std::filesystem::path& folder, const std::string& target)
{
    std::vector<std::string> names = entriesOf(folder);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // For "Jobs.csv" it keeps names beginning ".Jobs.csv." and drops the target itself.
    std::erase_if(names, [&](const std::string& name) { return name.rfind("." + target + ".", 0) != 0; });
    return names;
}

TEST(FileReplacement, AWriteRemovesWhatKilledWritersOfItsTargetLeftAndNothingOfLivingOnes)
{
    TempFolder folder;
    const auto target = folder / "Jobs.csv";
    StagingWriter killed(target);
    const std::vector<std::string> killedStaged = stagedOf(folder.path(), "Jobs.csv");
    ASSERT_EQ(killedStaged.size(), 1u);
    EXPECT_EQ(killedStaged.front().rfind(".Jobs.csv.staged-", 0), 0u) << killedStaged.front();
    killed.kill();
    StagingWriter living(target);
    std::vector<std::string> livingStaged = stagedOf(folder.path(), "Jobs.csv");
    // The living writer may already have swept the killed one's file while staging its own.
    // Erasing the old name works whether or not it is still listed, and leaves the living writer's
    // file alone.
    std::erase(livingStaged, killedStaged.front());
    ASSERT_EQ(livingStaged.size(), 1u);
    // Planted after both writers have staged, so only the replacement below can remove it. Its
    // name lacks the "staged-" part, yet it must go too.
    writeBytes(folder / ".Jobs.csv.Ab12Cd", "an earlier version's leftover");
    writeBytes(folder / ".Other.csv.staged-Zz99Zz", "another target's leftover");
    writeBytes(folder / ".notes.backup", "not ours");

    FileReplacement file(target);
    ASSERT_FALSE(file.create());
    put(file, "whole");
    ASSERT_FALSE(file.commit());
    EXPECT_EQ(readBytes(target), "whole");
    EXPECT_EQ(entriesOf(folder.path()),
              sorted({".Other.csv.staged-Zz99Zz", livingStaged.front(), ".notes.backup", "Jobs.csv"}));

    // A folder's sweep (a company's opening) takes every target's leftovers, not a living
    // writer's, and no file of another name.
    EXPECT_EQ(removeAbandonedReplacementsIn(folder.path()), 1);
    EXPECT_EQ(entriesOf(folder.path()), sorted({livingStaged.front(), ".notes.backup", "Jobs.csv"}));
    living.kill();
    // The same file that survived the sweep before is now abandoned, because its writer is dead.
    EXPECT_EQ(removeAbandonedReplacementsIn(folder.path()), 1);
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{".notes.backup", "Jobs.csv"}));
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
    // Without a successful create there is nothing open to commit, which is reported as an error
    // and not passed over.
    EXPECT_EQ(file.commit().value(), EBADF);
}

TEST(FileReplacement, AModeGivenIsTheNewFilesModeWhateverTheOldOneHad)
{
    TempFolder folder;
    const auto target = folder / "payments.txt";
    writeBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    FileReplacement file(target);
    // A mode passed to create overrides the one that would be taken over from the old file, here
    // 0644.
    ASSERT_FALSE(file.create(0600));
    ASSERT_FALSE(writeAll(file.descriptor(), "account numbers"));
    ASSERT_FALSE(file.commit());
    EXPECT_EQ(readBytes(target), "account numbers");
    EXPECT_EQ(modeOf(target), 0600u);
}

} // namespace
} // namespace corlane::file_replacement_test
