// BlobFileClass: a disk file into the attachment row's BLOB and back, its result and LASTERROR.

#include "TestCompany.h"

#include "cordata/BlobFileClass.h"
#include "cordata/ErrorCodes.h"
#include "cordata/tables/IMAGES.h"

#include "support/ChildProcess.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <stdexcept>

namespace corlane::data::testing {
namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// These tests copy a disk file into Document, blob number 1 of the IMAGES record buffer, and write
// that buffer back out to disk. No row is inserted, so what they compare is the buffer, the files
// in a temporary folder, the returned result and LASTERROR. This helper supplies the contents
// wherever the length matters, chiefly on either side of the 4096-byte piece in which a blob is
// written.
std::string bytesOfLength(std::size_t length) { return testsupport::randomBytes(length, 20261216u); }

class BlobFileClassTest : public ::testing::Test {
protected:
    // Declared before images, which takes its reference from this company's session: members are
    // initialized in the order they are declared.
    TestCompany company{{&IMAGES::def()}};
    Table<IMAGES>& images = company.session().access<IMAGES>();
    testsupport::TempFolder folder;
};

TEST_F(BlobFileClassTest, FilesRoundTripByteForByteThroughTheBlob)
{
    // An empty file, exactly one full piece, and one byte into a second piece.
    for (const std::size_t length : {0u, 4096u, 4097u}) {
        const std::string bytes = bytesOfLength(length);
        writeBytes(folder / "scan.pdf", bytes);
        // Old text in the buffer makes the empty file a real case: a load that merely skipped it
        // would leave these words behind instead of an empty blob.
        images.rec().Document = "the previous document";
        BlobFileClass copy;
        ASSERT_EQ(copy.LoadBlobFromFile(images.manager(), 1, folder / "scan.pdf"), 1) << length;
        EXPECT_EQ(images.rec().Document, bytes) << length;
        ASSERT_TRUE(copy.SaveBlobToFile(images.manager(), 1, folder / "copy.pdf")) << length;
        EXPECT_EQ(readBytes(folder / "copy.pdf"), bytes) << length;
        EXPECT_EQ(images.rec().Document, bytes) << "saving leaves the buffer as it was";
    }
}

TEST_F(BlobFileClassTest, AMissingFileAnswersZeroAndLeavesTheBlob)
{
    images.rec().Document = "the previous document";
    BlobFileClass copy;
    EXPECT_EQ(copy.LoadBlobFromFile(images.manager(), 1, folder / "missing.pdf"), 0);
    EXPECT_EQ(copy.LASTERROR, 2);
    EXPECT_EQ(images.rec().Document, "the previous document");
}

TEST_F(BlobFileClassTest, AFileThatCannotBeWrittenAnswersFalseAndLeavesNoPartOfIt)
{
    images.rec().Document = bytesOfLength(4097);
    BlobFileClass copy;
    // The folder in the path does not exist. The save answers false with 3, where a missing file
    // to load gives 2, and it must not create the folder on the way.
    EXPECT_FALSE(copy.SaveBlobToFile(images.manager(), 1, folder / "no folder" / "copy.pdf"));
    EXPECT_EQ(copy.LASTERROR, 3);
    EXPECT_FALSE(std::filesystem::exists(folder / "no folder"));
}

// The limit is set in a child process so that the test program itself can still write files. The
// child reports through its exit status: 0 as expected, 1 for a wrong result or LASTERROR, 99 when
// the limit could not be set. Of the 4097 bytes the first 4096 fit and the last one fails, so a
// save that emptied copy.pdf before writing would be caught by the final check.
TEST_F(BlobFileClassTest, AWriteThatFailsHalfWayAnswersFalseAndLeavesTheEarlierFile)
{
    writeBytes(folder / "copy.pdf", "the earlier file");
    images.rec().Document = bytesOfLength(4097);
    // A child that may write no file past 4096 bytes: the second piece fails.
    const pid_t child = testsupport::spawn([&] {
        // Left at its default, the signal would end the child before SaveBlobToFile could answer.
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 99;
        BlobFileClass copy;
        const bool saved = copy.SaveBlobToFile(images.manager(), 1, folder / "copy.pdf");
        return !saved && copy.LASTERROR == ErrorCode::DatabaseError ? 0 : 1;
    });
    EXPECT_EQ(testsupport::exitStatus(child), 0) << "false, with the file system's error";
    EXPECT_EQ(readBytes(folder / "copy.pdf"), "the earlier file");
}

// LASTERROR still holds the 2 of the failed load after a good load and a good save, so it means
// something only when the call just made has failed.
TEST_F(BlobFileClassTest, ASuccessfulCopyKeepsTheLastError)
{
    BlobFileClass copy;
    ASSERT_EQ(copy.LoadBlobFromFile(images.manager(), 1, folder / "missing.pdf"), 0);
    writeBytes(folder / "short.txt", "short");
    ASSERT_EQ(copy.LoadBlobFromFile(images.manager(), 1, folder / "short.txt"), 1);
    ASSERT_TRUE(copy.SaveBlobToFile(images.manager(), 1, folder / "copy.txt"));
    EXPECT_EQ(copy.LASTERROR, 2);
}

TEST_F(BlobFileClassTest, ABlobTheTableDoesNotHaveIsAWiringFault)
{
    BlobFileClass copy;
    // The file is missing as well, yet the wrong blob number must throw rather than be answered
    // with the 0 of a missing file.
    EXPECT_THROW(copy.LoadBlobFromFile(images.manager(), 2, folder / "missing.pdf"), std::logic_error);
}

} // namespace
} // namespace corlane::data::testing
