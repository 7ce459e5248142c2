// The lock of an archive that several programs change: held from a LockedUpdate open() until
// the archive is written, given up by a failed open, a failed close and a discarded change, and
// never taken by the other modes.

#include "framework/kits/ZipArchive.h"
#include "framework/kits/ZipArchiveLock.h"

#include "support/FileBytes.h"
#include "support/FileModes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace corlane::kits {
namespace {

using testsupport::TempFolder;
using testsupport::writeBytes;

// Whether another holder could take the archive's lock now (without waiting for it).
bool lockIsFree(const std::filesystem::path& archive)
{
    const int fd = ::open(zipArchiveLockFile(archive).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(ZipArchiveLock, ALockedUpdateHoldsTheLockUntilTheArchiveIsWritten)
{
    TempFolder folder;
    const auto archive = folder / "Doc000012.tps";
    ZipArchive zip;
    ASSERT_EQ(zip.open(archive, ZipOpenMode::LockedUpdate), 0);
    ASSERT_EQ(zip.addBytes("00001234.pdf", "%PDF-1.4"), 0);
    EXPECT_FALSE(lockIsFree(archive));
    ASSERT_EQ(zip.close(), 0) << zip.lastError();
    EXPECT_TRUE(lockIsFree(archive));
    EXPECT_EQ(zipArchiveLockFile(archive), folder / "Doc000012.tps.lock");
}

TEST(ZipArchiveLock, EveryWayOutGivesTheLockUp)
{
    // Each case answers the object it leaves (null when it is gone), kept while the lock is tried.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ZipArchive>(const std::filesystem::path& archive)> run;
    };
    const std::vector<Case> cases{
        {"an archive that is no zip archive",
         [](const std::filesystem::path& archive) {
             writeBytes(archive, "not a zip archive");
             auto zip = std::make_unique<ZipArchive>();
             EXPECT_EQ(zip->open(archive, ZipOpenMode::LockedUpdate), ZipError::NotAZipArchive);
             return zip;
         }},
        {"a change discarded by the destructor",
         [](const std::filesystem::path& archive) {
             auto zip = std::make_unique<ZipArchive>();
             EXPECT_EQ(zip->open(archive, ZipOpenMode::LockedUpdate), 0);
             EXPECT_EQ(zip->addBytes("00000001.txt", "notes"), 0);
             return std::unique_ptr<ZipArchive>();
         }},
        {"a close that fails",
         [](const std::filesystem::path& archive) {
             auto zip = std::make_unique<ZipArchive>();
             EXPECT_EQ(zip->open(archive, ZipOpenMode::LockedUpdate), 0);
             const auto source = archive.parent_path() / "gone.txt";
             writeBytes(source, "read at close");
             EXPECT_EQ(zip->addFile(source, "00000002.txt"), 0);
             std::filesystem::remove(source);
             EXPECT_NE(zip->close(), 0);
             return zip;
         }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto archive = folder / "Doc000000.tps";
        const std::unique_ptr<ZipArchive> left = c.run(archive);
        EXPECT_TRUE(lockIsFree(archive)) << c.name;
    }
}

TEST(ZipArchiveLock, TheOtherModesTakeNoLock)
{
    TempFolder folder;
    const auto archive = folder / "PLG000012.tps";
    for (const ZipOpenMode mode : {ZipOpenMode::Update, ZipOpenMode::Read}) {
        ZipArchive zip;
        if (mode == ZipOpenMode::Read) {
            ZipArchive writer;
            ASSERT_EQ(writer.open(archive, ZipOpenMode::Update), 0);
            ASSERT_EQ(writer.addBytes("a.pdf", "%PDF-1.4"), 0);
            ASSERT_EQ(writer.close(), 0);
        }
        ASSERT_EQ(zip.open(archive, mode), 0);
        EXPECT_FALSE(std::filesystem::exists(zipArchiveLockFile(archive)));
    }
}

// The archives several programs change are the office's: the owner's and the group's, never the
// world's, whatever the umask of the program that writes them, and also when an earlier program
// left one readable by everybody.
class SharedArchiveModesTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(SharedArchiveModesTest, ALockedUpdateLeavesTheArchiveAndItsLockToTheOwnerAndTheGroup)
{
    TempFolder folder;
    const auto fresh = folder / "PLG000000.tps";
    const auto earlier = folder / "Doc000012.tps";
    {
        ZipArchive zip;
        ASSERT_EQ(zip.open(earlier, ZipOpenMode::Update), 0);
        ASSERT_EQ(zip.addBytes("00001200.pdf", "%PDF-1.4 earlier"), 0);
        ASSERT_EQ(zip.close(), 0) << zip.lastError();
        ASSERT_EQ(::chmod(earlier.c_str(), 0644), 0);
    }
    const testsupport::ScopedUmask mask(GetParam());

    for (const auto& archive : {fresh, earlier}) {
        ZipArchive zip;
        ASSERT_EQ(zip.open(archive, ZipOpenMode::LockedUpdate), 0);
        ASSERT_EQ(zip.addBytes("00001234.pdf", "%PDF-1.4"), 0);
        ASSERT_EQ(zip.close(), 0) << zip.lastError();
        EXPECT_EQ(testsupport::modeOf(archive), 0660u) << archive;
        EXPECT_EQ(testsupport::modeOf(zipArchiveLockFile(archive)), 0660u) << archive;
    }
}

INSTANTIATE_TEST_SUITE_P(Umasks, SharedArchiveModesTest, ::testing::Values(mode_t{0}, mode_t{022}, mode_t{077}));

} // namespace
} // namespace corlane::kits
