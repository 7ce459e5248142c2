/*
 * Runs the file helpers against real files: whole files into blobs and back, a file's change date
 * and time, and the making of folders. Each test gets a fixture object of its own, and with it its
 * own TempFolder. The helpers answer with number codes, 0 for success and 2, 3 or 5 for the
 * failures tried here. What they did on disk is then checked apart from them, through readBytes,
 * stat or std::filesystem.
 */
#include "cordata/FileHelpers.h"

#include "support/FileBytes.h"
#include "support/FileModes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>

namespace corlane::data {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

std::string bytesOfLength(std::size_t length) { return testsupport::randomBytes(length, 20240601u); }

// Counts the direct entries of the folder. A subfolder counts as one, and what it holds is not
// counted.
int filesIn(const std::filesystem::path& folder)
{
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    return files;
}

class FileHelpersTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileHelpersTest, FilesAndBlobsRoundTripByteForByte)
{
    // The empty file, a single byte and one byte either side of 4096 are the lengths where a copy
    // done in blocks would lose or repeat bytes; 200000 needs many such blocks.
    for (const std::size_t length : {0u, 1u, 4095u, 4096u, 4097u, 200000u}) {
        const std::string bytes = bytesOfLength(length);
        writeBytes(folder.path() / "source.bin", bytes);
        // The blob starts filled so that length 0 proves something: an empty file must turn
        // "previous" into an empty blob, not leave it alone.
        Blob blob = "previous";
        ASSERT_EQ(fileToBlob(folder.path() / "source.bin", blob), 0) << length;
        EXPECT_EQ(blob, bytes) << length;
        ASSERT_EQ(blobToFile(blob, folder.path() / "copy.bin"), 0) << length;
        EXPECT_EQ(readBytes(folder.path() / "copy.bin"), bytes) << length;
    }
}

TEST_F(FileHelpersTest, AFileThatCannotBeReadLeavesTheBlobAsItWas)
{
    std::filesystem::create_directory(folder.path() / "a folder");
    struct Case {
        std::filesystem::path file;
        int code;
    };
    // A missing file answers 2, and a folder where a file is expected answers 5.
    for (const Case& c : {Case{folder.path() / "missing.pdf", 2}, Case{folder.path() / "a folder", 5}}) {
        Blob blob = "the previous document";
        EXPECT_EQ(fileToBlob(c.file, blob), c.code) << c.file;
        EXPECT_EQ(blob, "the previous document");
    }
}

TEST_F(FileHelpersTest, BlobToFileReplacesALongerFileWholeAndKeepsItsPermissions)
{
    const auto target = folder.path() / "00000005.PDF";
    // The old file is 10000 bytes and the new content 5, so a write that did not cut the file
    // would leave a tail of 'o' behind.
    writeBytes(target, std::string(10000, 'o'));
    ::chmod(target.c_str(), 0640);
    ASSERT_EQ(blobToFile("short", target), 0);
    EXPECT_EQ(readBytes(target), "short");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // The one entry is the target itself.
    EXPECT_EQ(filesIn(folder.path()), 1) << "no temporary file is left";
}

TEST_F(FileHelpersTest, BlobToFileIntoAMissingFolderFails)
{
    EXPECT_EQ(blobToFile("bytes", folder.path() / "missing" / "out.bin"), 3);
}

TEST_F(FileHelpersTest, FileDateAndTimeAreTheLastChangeInLocalTime)
{
    const auto file = folder.path() / "scan.pdf";
    writeBytes(file, "x");
    std::tm local{};
    local.tm_year = 2023 - 1900;
    local.tm_mon = 2; // March
    local.tm_mday = 14;
    local.tm_hour = 15;
    local.tm_min = 9;
    local.tm_sec = 26;
    // With -1, mktime works out for itself whether daylight saving applies on that day, so the
    // hour stays 15 in any time zone the test runs in.
    local.tm_isdst = -1;
    // The first entry is the access time, the second the change time. 530,000,000 nanoseconds are
    // 53 hundredths of a second, the last argument of makeTime below.
    const timespec times[2] = {{std::mktime(&local), 530'000'000}, {std::mktime(&local), 530'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    EXPECT_EQ(getFileDate(file), makeDate(3, 14, 2023));
    EXPECT_EQ(getFileTime(file), makeTime(15, 9, 26, 53));
}

TEST_F(FileHelpersTest, DateAndTimeOfAMissingFileAreZero)
{
    EXPECT_EQ(getFileDate(folder.path() / "gone.pdf"), 0);
    EXPECT_EQ(getFileTime(folder.path() / "gone.pdf"), 0);
}

TEST_F(FileHelpersTest, CreateDirectoryMakesOneFolderAndAnswersErrorNumbers)
{
    writeBytes(folder.path() / "a file", "");
    struct Case {
        std::filesystem::path folder;
        int code;
    };
    // The order matters: the second row needs the folder made by the first, and "2024" can only be
    // made because its parent already stands.
    const Case cases[] = {
        {folder.path() / "Backup", 0},
        {folder.path() / "Backup", 0},                 // already there: the folder exists as asked
        {folder.path() / "Backup" / "2024", 0},        // parents first, one call each
        {folder.path() / "missing" / "child", 3},
        {folder.path() / "a file", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(createDirectory(c.folder), c.code) << c.folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Backup" / "2024"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

// A folder the program makes (the bank folder, the scans) is the owner's and the office group's,
// whatever the umask; one that was there keeps its mode.
TEST_F(FileHelpersTest, CreateDirectoryGivesTheOfficeGroupTheFolderWhateverTheUmask)
{
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        // The mask is printed in decimal, so 022 gives "Bank18" and 077 gives "Bank63": a new
        // folder for each mask, never one that was already there.
        const std::filesystem::path bank = folder.path() / ("Bank" + std::to_string(mask));
        {
            const testsupport::ScopedUmask scoped(mask);
            ASSERT_EQ(createDirectory(bank), 0);
        }
        EXPECT_EQ(testsupport::modeOf(bank), 0770u) << mask;
    }
    const std::filesystem::path kept = folder.path() / "kept";
    std::filesystem::create_directory(kept);
    ::chmod(kept.c_str(), 0700);
    EXPECT_EQ(createDirectory(kept), 0);
    EXPECT_EQ(testsupport::modeOf(kept), 0700u);
}

} // namespace
} // namespace corlane::data
