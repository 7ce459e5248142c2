// STOREIMAGEFILE, EXTRACTIMAGEFILE and REMOVEIMAGEFILE in both stores: the archives in the data
// folder (GLO:OWNER blank) and the rows' own BLOBs; a document replaced in change mode.

#include "AttachmentsCompany.h"

#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/frame/attachments/ImageStore.h"

#include "cordata/ErrorCodes.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;

// Runs storeImageFile, extractImageFile, removeImageFile and replaceImageFile on the IMAGES row
// that lies in the session's buffer, then checks what reached the archive, the row's BLOB, the
// disk and PDFFILENAME. addRow leaves its new row in that buffer, so a store call right after it
// works on that row; a test that needs the row as saved loads it again first. Whether GLO_OWNER is
// blank decides between archives and rows, and the change takes effect in the middle of a session.
// Where a failure is expected, the answer to its message is queued before the call that shows it.
class ImageStoreTest : public ::testing::Test, protected AttachmentsCompany {
protected:
    // Filling GLO_OWNER sends the calls that follow to the rows' BLOBs. Nothing here blanks it
    // again, so a test that covers both stores must make its archive pass first.
    void useRowStore() { globals().GLO_OWNER = "Prairie Ready Mix Concrete"; }

    // Reads the row again before answering, so the result is what the table holds and not what a
    // store call left in the buffer. The row read also becomes the one that the next store or
    // extract call works on.
    std::string stored(std::int32_t recordId)
    {
        readRow(recordId);
        return images().rec().Document;
    }

    // A work folder that was never created counts as empty; is_empty throws when the path does not
    // exist, so exists has to be asked first.
    bool workFolderIsEmpty() const { return !fs::exists(workFolder()) || fs::is_empty(workFolder()); }
};

TEST_F(ImageStoreTest, TheArchiveStoreKeepsTheDocumentUnderTheRowsMemberAndGivesItBack)
{
    const std::string bytes = bytesOfLength(4097);
    // The capitals of the extension must survive into the archive: row 1 with scan.PDF becomes the
    // member 00000001.PDF.
    const fs::path source = writeSource("scan.PDF", bytes);
    const std::int32_t row = addRow(source);
    // The member names below are spelled out for row 1, so another id would make the later checks
    // meaningless.
    ASSERT_EQ(row, 1);

    EXPECT_EQ(storeImageFile(session()), 0);
    EXPECT_EQ(members("Doc000000.tps"), std::vector<std::string>{"00000001.PDF"});
    EXPECT_EQ(memberBytes("Doc000000.tps", "00000001.PDF"), bytes);
    EXPECT_EQ(globals().PDFFILENAME, source.string());
    EXPECT_TRUE(workFolderIsEmpty()) << "no working copy is left behind";

    // With the source gone and PDFFILENAME blank, the path and the bytes checked below can come
    // only from the extraction.
    fs::remove(source);
    globals().PDFFILENAME = "";
    readRow(row);
    extractImageFile(session());
    const fs::path workingCopy = workFolder() / "00000001.PDF";
    EXPECT_EQ(globals().PDFFILENAME, workingCopy.string());
    EXPECT_EQ(readBytes(workingCopy), bytes) << "byte for byte";
    EXPECT_EQ(company.port.shown().size(), 0u);
}

TEST_F(ImageStoreTest, TheRowStoreKeepsTheDocumentInTheRowAndGivesItBack)
{
    useRowStore();
    // The source is a .bmp for both kinds, so the working copy's extension must come from the file
    // name: a PDF row still extracts to a .bmp file.
    for (const char* kind : {"PDF", "Bitmap"}) {
        const std::string bytes = bytesOfLength(4097, kind[0]);
        const fs::path source = writeSource(std::string("scan-") + kind + ".bmp", bytes);
        const std::int32_t row = addRow(source, kind);

        EXPECT_EQ(storeImageFile(session()), 0) << kind;
        EXPECT_EQ(stored(row), bytes) << kind;

        // stored() has just loaded this row into the buffer, so the extraction works on it;
        // without the source file the bytes have to come out of the BLOB.
        fs::remove(source);
        extractImageFile(session());
        const fs::path workingCopy = workFolder() / attachmentMemberName(row, source.string());
        EXPECT_EQ(globals().PDFFILENAME, workingCopy.string()) << kind;
        EXPECT_EQ(readBytes(workingCopy), bytes) << kind;
    }
    EXPECT_EQ(members("Doc000000.tps"), std::vector<std::string>{}) << "no archive is written";
}

TEST_F(ImageStoreTest, AFileThatIsGoneIsNotStoredAndExtractingFallsBackToTheSourceOrBlank)
{
    // The path is only named here and no file is written. Storing such a row answers 0, starts no
    // archive and leaves PDFFILENAME alone, whereas extracting blanks PDFFILENAME once neither a
    // member nor a source is found.
    const fs::path source = sources() / "gone.pdf";
    addRow(source);
    globals().PDFFILENAME = "before";
    EXPECT_EQ(storeImageFile(session()), 0);
    EXPECT_FALSE(fs::exists(dataFolder() / "Doc000000.tps"));
    EXPECT_EQ(globals().PDFFILENAME, "before");

    extractImageFile(session());
    EXPECT_EQ(globals().PDFFILENAME, "") << "neither a member nor the source file";

    testsupport::writeBytes(source, "still on the disk");
    extractImageFile(session());
    EXPECT_EQ(globals().PDFFILENAME, source.string()) << "the member is missing, the source is there";
}

TEST_F(ImageStoreTest, AnInstructionThatIsNoRangeStoresTheRowInTheBufferAndKeepsIt)
{
    for (const bool rowStore : {false, true}) {
        if (rowStore)
            useRowStore();
        // None of these is simply two row ids around a colon: ld:Italic has the colon without
        // numbers, and Narrow 10:12 has a word in front of them. Taking one for a range would
        // delete the row that carries it.
        for (const char* instruction : {"L", "A", "ld:Italic", "Narrow 10:12"}) {
            const std::string bytes = std::string(instruction) + (rowStore ? " in the row" : " in the archive");
            const std::int32_t row = addRow(writeSource("signature.png", bytes), "Image", instruction);
            EXPECT_EQ(storeImageFile(session()), 0) << instruction;
            if (rowStore)
                EXPECT_EQ(stored(row), bytes) << instruction << ": the row is kept, with its document";
            else
                EXPECT_EQ(memberBytes("Doc000000.tps", attachmentMemberName(row, "signature.png")), bytes)
                    << instruction;
            readRow(row); // still there
        }
    }
}

TEST_F(ImageStoreTest, ARangeDeletesTheRowThatCarriesItAndStoresTheRowsOfTheRange)
{
    for (const bool rowStore : {false, true}) {
        if (rowStore)
            useRowStore();
        std::vector<std::int32_t> rows;
        for (int n = 0; n < 4; ++n)
            rows.push_back(addRow(writeSource("page" + std::to_string(n) + ".txt", "page " + std::to_string(n)), "TXT"));
        // The range is built from the ids that addRow returned because the second pass adds
        // further rows to the same table. In the first pass the rows are 1 to 4 and the range
        // reads 2:3.
        const std::string range = std::to_string(rows[1]) + ":" + std::to_string(rows[2]);
        // The carrier is added last so that it lies in the buffer when the store runs; its
        // instruction is the one that gets read.
        const std::int32_t carrier = addRow(writeSource("carrier.txt", "carrier"), "TXT", range.c_str());

        EXPECT_EQ(storeImageFile(session()), 0);
        images().clear();
        images().rec().RecordID = carrier;
        EXPECT_EQ(images().tryFetch(data::IMAGES::KeyRecordID), data::ErrorCode::RecordNotFound);
        for (int n = 0; n < 4; ++n) {
            // Both ends belong to the range: of pages 0 to 3, pages 1 and 2 are stored, while 0
            // and 3 keep an empty document or have no member.
            const bool inRange = n == 1 || n == 2;
            const std::string expected = inRange ? "page " + std::to_string(n) : "";
            if (rowStore) {
                EXPECT_EQ(stored(rows[n]), expected) << n;
                continue;
            }
            const std::vector<std::string> archived = members("Doc000000.tps");
            // Only the extension matters for the member's name, so .txt alone gives the same name
            // as page1.txt would.
            const std::string member = attachmentMemberName(rows[n], ".txt");
            EXPECT_EQ(std::count(archived.begin(), archived.end(), member), inRange ? 1 : 0) << n;
        }
    }
}

TEST_F(ImageStoreTest, ARangeOverTwoArchivesStoresEachRowInItsOwn)
{
    // An archive holds a block of 100 ids, its number being the id divided by 100: 99 goes to
    // Doc000000.tps and 100 to Doc000001.tps. Rows 98 and 101 lie just outside the range and must
    // not turn up in either.
    for (const std::int32_t row : {98, 99, 100, 101})
        addRow(writeSource("row" + std::to_string(row) + ".pdf", "row " + std::to_string(row)), "PDF", "", row);
    // Row 150 would belong to Doc000001.tps as well, so the single member expected there also
    // shows that the carrier itself was not stored.
    addRow(writeSource("carrier.pdf", "carrier"), "PDF", "99:100", 150);

    EXPECT_EQ(storeImageFile(session()), 0);
    EXPECT_EQ(members("Doc000000.tps"), std::vector<std::string>{"00000099.pdf"});
    EXPECT_EQ(members("Doc000001.tps"), std::vector<std::string>{"00000100.pdf"});
    EXPECT_EQ(memberBytes("Doc000001.tps", "00000100.pdf"), "row 100");
}

TEST_F(ImageStoreTest, ARowWhoseFileIsItsOwnWorkingCopyIsStoredAndTheCopyDeleted)
{
    fs::create_directories(workFolder());
    // This is the very path to which row 1 would be extracted. Storing takes the edited bytes in
    // first and deletes the copy afterwards.
    const fs::path workingCopy = workFolder() / "00000001.docx";
    testsupport::writeBytes(workingCopy, "edited in the working copy");
    addRow(workingCopy, "DOC");

    EXPECT_EQ(storeImageFile(session()), 0);
    EXPECT_EQ(memberBytes("Doc000000.tps", "00000001.docx"), "edited in the working copy");
    EXPECT_FALSE(fs::exists(workingCopy));
}

TEST_F(ImageStoreTest, RemovingTakesOnlyTheRowsMemberOutOfItsArchive)
{
    const std::int32_t kept = addRow(writeSource("kept.pdf", "kept"));
    ASSERT_EQ(storeImageFile(session()), 0);
    // Both rows share Doc000000.tps, and this later one stays in the buffer, so the removal below
    // has to find its own member beside the kept one.
    const std::int32_t removed = addRow(writeSource("removed.xlsx", "removed"), "XL");
    ASSERT_EQ(storeImageFile(session()), 0);

    EXPECT_EQ(removeImageFile(session()), 0);
    EXPECT_EQ(members("Doc000000.tps"), std::vector<std::string>{attachmentMemberName(kept, "kept.pdf")});
    EXPECT_EQ(globals().PDFFILENAME, (sources() / "removed.xlsx").string());
    readRow(removed); // the row itself stays for its caller
}

TEST_F(ImageStoreTest, RemovingWithoutAnArchiveOrInTheRowStoreChangesNothing)
{
    // The row was never stored, so there is no archive yet. Removing must not create one, nor
    // leave a lock file beside the place where it would be.
    addRow(writeSource("never stored.pdf", "x"));
    EXPECT_EQ(removeImageFile(session()), 0);
    EXPECT_FALSE(fs::exists(dataFolder() / "Doc000000.tps"));
    EXPECT_FALSE(fs::exists(dataFolder() / "Doc000000.tps.lock"));

    useRowStore();
    const std::int32_t row = addRow(writeSource("in the row.pdf", "in the row"));
    ASSERT_EQ(storeImageFile(session()), 0);
    // There is no member to take out in the row store, so the call answers 0 and the BLOB stays
    // for as long as the row does.
    EXPECT_EQ(removeImageFile(session()), 0);
    EXPECT_EQ(stored(row), "in the row");
}

TEST_F(ImageStoreTest, AStoreThatFailsIsShownAndLeavesTheRowAsItWas)
{
    // The data folder does not exist, so the store already fails at the lock file next to the
    // archive; that is why the message below names Doc000000.tps.lock and not the archive.
    globals().DATAPATH = (dataFolder() / "missing folder").string();
    const fs::path source = writeSource("invoice.pdf", "new");
    addRow(source);
    company.port.answer(1);

    EXPECT_NE(storeImageFile(session()), 0);
    ASSERT_EQ(company.port.shown().size(), 1u);
    EXPECT_EQ(company.port.shown()[0].text,
              source.string() + " was not successfully stored in Images file -  ERRORCODE: 11 " +
                  (dataFolder() / "missing folder" / "Doc000000.tps.lock").string() + ": No such file or directory");
    EXPECT_EQ(company.port.shown()[0].caption, "");
}

TEST_F(ImageStoreTest, AFileThatCannotBeReadIntoTheRowIsShownAndTheRowKeepsItsDocument)
{
    useRowStore();
    // Unlike a file that is gone, which is skipped without a word, this one exists, so the store
    // gets as far as reading it and has to report the failure.
    const fs::path unreadable = "/proc/self/mem"; // a file whose every read fails
    for (const char* kind : {"PDF", "TXT"}) {
        const std::int32_t row = addRow(writeSource("quote.pdf", "previous"), kind);
        ASSERT_EQ(storeImageFile(session()), 0);
        // Only the buffer names the unreadable file; the table still has quote.pdf with the
        // document stored a moment ago.
        images().rec().Filename = unreadable.string();
        company.port.answer(1);
        // Messages pile up over both passes, so each pass counts from what had been shown before
        // it.
        const std::size_t shown = company.port.shown().size();

        EXPECT_EQ(storeImageFile(session()), data::ErrorCode::DatabaseError) << kind;
        ASSERT_EQ(company.port.shown().size(), shown + 1) << kind;
        EXPECT_EQ(company.port.shown().back().text,
                  "/proc/self/mem was not successfully stored in Images file -  ERRORCODE: 90 Database Error")
            << kind;
        // The buffer is checked before stored() is called, because that call reads the row again
        // and would hide a document spoilt in the buffer.
        EXPECT_EQ(images().rec().Document, "previous") << kind;
        EXPECT_EQ(stored(row), "previous") << kind;
    }
}

TEST_F(ImageStoreTest, AWorkingCopyThatCannotBeWrittenIsShownAndTheSourceIsGivenInstead)
{
    useRowStore();
    // A plain file takes the work folder's path, so no working copy can be created beneath it. The
    // source file is still on the disk and serves as the answer instead.
    testsupport::writeBytes(workFolder(), "a file where the folder belongs");
    for (const char* kind : {"PDF", "TXT"}) {
        const fs::path source = writeSource("plan.pdf", "plan");
        addRow(source, kind);
        ASSERT_EQ(storeImageFile(session()), 0);
        company.port.answer(1);
        const std::size_t shown = company.port.shown().size();

        extractImageFile(session());
        ASSERT_EQ(company.port.shown().size(), shown + 1) << kind;
        EXPECT_EQ(company.port.shown().back().text, "3 Retrieving File") << kind;
        EXPECT_EQ(globals().PDFFILENAME, source.string()) << kind;
    }
}

TEST_F(ImageStoreTest, ReplacingStoresTheNewDocumentAndDropsTheOldMember)
{
    struct Case {
        const char* previous;
        const char* next;
        std::vector<std::string> members;
    };
    // With another extension the new document gets a member of its own and 00000001.pdf must go;
    // with the same extension both share one member, which must end up holding the new bytes.
    const std::vector<Case> cases{
        {"quote.pdf", "quote-signed.docx", {"00000001.docx"}},
        {"quote.pdf", "quote-signed.pdf", {"00000001.pdf"}}, // the same member, replaced
    };
    for (const Case& c : cases) {
        // Each case starts without an archive; in the first pass there is none, and removing a
        // missing file is no error.
        fs::remove(dataFolder() / "Doc000000.tps");
        addRow(writeSource(c.previous, "previous"), "PDF", "", 1);
        ASSERT_EQ(storeImageFile(session()), 0);
        // The buffer now names the new file, while the previous name goes along as an argument:
        // quote.pdf of row 1 leads to the old member 00000001.pdf.
        images().rec().Filename = writeSource(c.next, "next").string();

        EXPECT_EQ(replaceImageFile(session(), (sources() / c.previous).string()), 0) << c.next;
        EXPECT_EQ(members("Doc000000.tps"), c.members) << c.next;
        EXPECT_EQ(memberBytes("Doc000000.tps", c.members[0]), "next") << c.next;
        // Every case adds its row under the fixed id 1, so that id has to be free again for the
        // next one.
        ASSERT_EQ(images().remove(), 0);
    }
}

// Runs `body` in a child process that may write no file larger than `bytes`; its answer is the
// child's exit status.
int runWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body)
{
    // The limit holds for a whole process and the hard limit is lowered with it, so it is set in a
    // child; the test itself can go on writing files of any size.
    return testsupport::exitStatus(testsupport::spawn([&] {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        const rlimit limit{bytes, bytes};
        // 99 means that the limit could not be set, which keeps it apart from the 0 and 1 that the
        // body answers.
        return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? body() : 99;
    }));
}

TEST_F(ImageStoreTest, AReplacementThatCannotBeWrittenLeavesThePreviousDocumentInTheArchive)
{
    const std::string previous = bytesOfLength(4097);
    addRow(writeSource("quote.pdf", previous));
    ASSERT_EQ(storeImageFile(session()), 0);
    // The first name leads to the same member as the stored document, which must not be
    // overwritten halfway. The second leads to a new member, and the old one must not be dropped
    // before the new one is written.
    for (const char* next : {"quote.pdf", "quote-signed.docx"}) {
        // Incompressible bytes: the new archive cannot be written under the limit.
        images().rec().Filename = writeSource(next, bytesOfLength(200000, 7)).string();
        company.port.answer(1);
        // The child's messages stay in the child, so it counts exactly one in either pass. The
        // parent judges only the exit status and the archive left on the disk.
        const int status = runWithFileSizeLimit(100000, [&] {
            return replaceImageFile(session(), (sources() / "quote.pdf").string()) != 0 &&
                           company.port.shown().size() == 1
                       ? 0
                       : 1;
        });
        EXPECT_EQ(status, 0) << next << ": the store fails and says so";
        EXPECT_EQ(members("Doc000000.tps"), std::vector<std::string>{"00000001.pdf"}) << next;
        EXPECT_EQ(memberBytes("Doc000000.tps", "00000001.pdf"), previous) << next;
    }
}

TEST_F(ImageStoreTest, AReplacementThatCannotBeWrittenLeavesThePreviousDocumentInTheRow)
{
    useRowStore();
    const std::int32_t row = addRow(writeSource("quote.pdf", "previous"));
    ASSERT_EQ(storeImageFile(session()), 0);

    // Another session of the program holds the table in its transaction: the row cannot be
    // written.
    std::unique_ptr<data::Session> other = company.newSession();
    ASSERT_EQ(other->access<data::IMAGES>().open(), 0);
    // The other session's transaction stays open across the replacement and is rolled back only
    // before the row is read again for the last check.
    ASSERT_EQ(other->logout(1, {&data::IMAGES::def()}), 0);
    images().rec().Filename = writeSource("quote-signed.pdf", "next").string();
    EXPECT_NE(replaceImageFile(session(), (sources() / "quote.pdf").string()), 0);
    EXPECT_EQ(images().rec().Document, "previous") << "the buffer keeps the previous document";
    ASSERT_EQ(other->rollback(), 0);
    EXPECT_EQ(stored(row), "previous");
}

TEST_F(ImageStoreTest, ABlankApplicationDataFolderIsFilledBeforeTheFirstWorkingCopy)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer hold it once setenv has
    // changed the variable.
    const std::string previous = saved != nullptr ? saved : "";
    ASSERT_EQ(setenv("XDG_DATA_HOME", appData().c_str(), 1), 0);
    globals().APPDATAFOLDER = "";
    addRow(writeSource("plan.pdf", "plan"));
    // Storing already fills the blank folder, before any extraction asks for a working copy.
    ASSERT_EQ(storeImageFile(session()), 0);
    EXPECT_EQ(globals().APPDATAFOLDER, appData().string());

    extractImageFile(session());
    EXPECT_EQ(globals().PDFFILENAME, (workFolder() / "00000001.pdf").string());
    EXPECT_EQ(globals().APPDATAFOLDER, appData().string()) << "it stays filled";
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was not set before is removed again, not left blank.
    if (saved != nullptr)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace corlane::cormisc::testing
