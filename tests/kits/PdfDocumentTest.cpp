/*
 * Builds small PDFs whose pages each carry a known label, puts them through PdfDocument and
 * mergePdfFiles, and reads the labels back to see which pages ended up where. A document must
 * first get its content from readDocument or init; until then merge, setInfo and write answer with
 * PdfError::NoDocument. Calls return 0 on success and otherwise a code, with the reason in
 * lastError or in the caller's error text. Merged results are also put through qpdfCheck, while
 * the failure tests look at what is left on disk: no output, or the earlier one unchanged.
 */
#include "framework/kits/PdfDocument.h"

#include "TestPdfs.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corlane::kits {
namespace {

using testing::pageLabelsOf;
using testing::qpdfCheck;
using testing::writeLabelledPdf;
using testsupport::entriesOf;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;
using Labels = std::vector<std::string>;

// Two small reports: A of two pages, B of three.
class PdfDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeLabelledPdf(reportA, {"A1", "A2"});
        writeLabelledPdf(reportB, {"B1", "B2", "B3"});
    }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    TempFolder folder;
    std::filesystem::path reportA = folder / "report1.pdf";
    std::filesystem::path reportB = folder / "report2.pdf";
    // Only a name at first. SetUp does not create the file, so a test can tell by its existence
    // whether anything was written.
    std::filesystem::path merged = folder / "merged.pdf";
};

TEST_F(PdfDocumentTest, MergingTwoFilesGivesAllPagesInOrderInASoundFile)
{
    PdfDocument result;
    PdfDocument second;
    ASSERT_EQ(result.readDocument(reportA), 0) << result.lastError();
    ASSERT_EQ(second.readDocument(reportB), 0) << second.lastError();
    ASSERT_EQ(result.merge(second), 0) << result.lastError();
    // The write below must still give B1 to B3, so the merged pages may not depend on the document
    // they came from.
    second.release(); // as the posting merge does before it writes
    EXPECT_EQ(result.pageCount(), 5);
    ASSERT_EQ(result.write(merged), 0) << result.lastError();

    EXPECT_EQ(pageLabelsOf(merged), (Labels{"A1", "A2", "B1", "B2", "B3"}));
    EXPECT_EQ(qpdfCheck(merged), 0);
}

// `at` is the page of the receiving document after which the others go: 0 puts them in front, -1
// at the end. `fromPage` and `toPage` count from 1 and are both included, with -1 as `toPage`
// meaning the last page. So {1, 2, 3} puts B2 and B3 after A1, giving A1, B2, B3, A2.
struct MergeCase {
    int at;
    int fromPage;
    int toPage;
    Labels expected;
};

class PdfMergePlacesPages : public PdfDocumentTest,
                            public ::testing::WithParamInterface<MergeCase> { };

TEST_P(PdfMergePlacesPages, TheChosenPagesOfTheOtherDocumentGoAfterTheGivenPage)
{
    const MergeCase& c = GetParam();
    PdfDocument result;
    PdfDocument other;
    ASSERT_EQ(result.readDocument(reportA), 0);
    ASSERT_EQ(other.readDocument(reportB), 0);
    ASSERT_EQ(result.merge(other, c.at, c.fromPage, c.toPage), 0) << result.lastError();
    ASSERT_EQ(result.write(merged), 0) << result.lastError();
    EXPECT_EQ(pageLabelsOf(merged), c.expected);
    EXPECT_EQ(qpdfCheck(merged), 0);
}

// Position 2 is the last page of A, so it appends just as -1 does. Equal first and last pages take
// a single page.
INSTANTIATE_TEST_SUITE_P(Positions, PdfMergePlacesPages,
                         ::testing::Values(MergeCase{-1, 1, -1, {"A1", "A2", "B1", "B2", "B3"}},
                                           MergeCase{0, 1, -1, {"B1", "B2", "B3", "A1", "A2"}},
                                           MergeCase{1, 2, 3, {"A1", "B2", "B3", "A2"}},
                                           MergeCase{2, 2, 2, {"A1", "A2", "B2"}},
                                           MergeCase{-1, 3, -1, {"A1", "A2", "B3"}},
                                           MergeCase{0, 1, 1, {"B1", "A1", "A2"}}));

class PdfMergeRefusesRanges : public PdfDocumentTest,
                              public ::testing::WithParamInterface<MergeCase> { };

TEST_P(PdfMergeRefusesRanges, APageOrPositionOutsideTheDocumentsFailsAndChangesNothing)
{
    const MergeCase& c = GetParam();
    PdfDocument result;
    PdfDocument other;
    ASSERT_EQ(result.readDocument(reportA), 0);
    ASSERT_EQ(other.readDocument(reportB), 0);
    // All the bad values share one code, whether the position or the page range is wrong.
    EXPECT_EQ(result.merge(other, c.at, c.fromPage, c.toPage), PdfError::Pages);
    EXPECT_FALSE(result.lastError().empty());
    // The refused merge must leave the document usable: it still writes, with its own two pages
    // and nothing half inserted.
    ASSERT_EQ(result.write(merged), 0);
    EXPECT_EQ(pageLabelsOf(merged), (Labels{"A1", "A2"}));
}

// A has two pages and B three, so position 3 and page 4 are each one too far. -2 shows that only
// -1 has a special meaning, page 0 that counting starts at 1, and {3, 2} that a reversed range is
// refused and not taken as empty. `expected` stays empty because the test compares with A's own
// pages.
INSTANTIATE_TEST_SUITE_P(OutOfRange, PdfMergeRefusesRanges,
                         ::testing::Values(MergeCase{3, 1, -1, {}}, MergeCase{-2, 1, -1, {}},
                                           MergeCase{-1, 0, -1, {}}, MergeCase{-1, 3, 2, {}},
                                           MergeCase{-1, 1, 4, {}}, MergeCase{-1, 4, -1, {}},
                                           MergeCase{-1, 1, -2, {}}));

TEST_F(PdfDocumentTest, AnEmptyDocumentCollectsThePagesMergedIntoIt)
{
    PdfDocument result;
    // init makes a document with no pages. Its count of 0 is the same as with no document at all,
    // but merge accepts it.
    ASSERT_EQ(result.init(), 0);
    EXPECT_EQ(result.pageCount(), 0);
    // B goes first to show that the order of the merges decides, not the file names. `next` is
    // destroyed at the end of each pass, before the result is written.
    for (const auto& file : {reportB, reportA}) {
        PdfDocument next;
        ASSERT_EQ(next.readDocument(file), 0);
        ASSERT_EQ(result.merge(next), 0) << result.lastError();
    }
    ASSERT_EQ(result.write(merged), 0) << result.lastError();
    EXPECT_EQ(pageLabelsOf(merged), (Labels{"B1", "B2", "B3", "A1", "A2"}));
    EXPECT_EQ(qpdfCheck(merged), 0);
}

TEST_F(PdfDocumentTest, TheMergedDocumentCanBeWrittenOverTheFileItWasReadFrom)
{
    // The posting-log browser writes the merged reports over the first posting's file.
    PdfDocument result;
    PdfDocument other;
    ASSERT_EQ(result.readDocument(reportA), 0);
    ASSERT_EQ(other.readDocument(reportB), 0);
    ASSERT_EQ(result.merge(other), 0);
    // The target is also the source of the first two pages; if the write emptied the file before
    // it had them, A1 and A2 would be lost.
    ASSERT_EQ(result.write(reportA), 0) << result.lastError();
    EXPECT_EQ(pageLabelsOf(reportA), (Labels{"A1", "A2", "B1", "B2", "B3"}));
    EXPECT_EQ(qpdfCheck(reportA), 0);
}

TEST_F(PdfDocumentTest, AFileThatIsNotAPdfFailsToReadAndLeavesNoDocument)
{
    const auto corrupt = folder / "corrupt.pdf";
    writeBytes(corrupt, "This is a page of plain text, not a PDF.\n");
    PdfDocument document;
    // A good file is read first so that there is a document to lose: after the failed read the
    // count must be 0, not the 2 pages of the earlier file.
    ASSERT_EQ(document.readDocument(reportA), 0);
    EXPECT_EQ(document.readDocument(corrupt), PdfError::DamagedPdf);
    EXPECT_FALSE(document.lastError().empty());
    EXPECT_EQ(document.pageCount(), 0);
    EXPECT_EQ(document.write(merged), PdfError::NoDocument);
    EXPECT_FALSE(std::filesystem::exists(merged));
}

TEST_F(PdfDocumentTest, AMissingFileFailsToRead)
{
    PdfDocument document;
    // A file that cannot be opened gets the System code, apart from DamagedPdf for one that opens
    // but is no PDF.
    EXPECT_EQ(document.readDocument(folder / "absent.pdf"), PdfError::System);
    EXPECT_NE(document.lastError().find("absent.pdf"), std::string::npos) << document.lastError();
}

TEST_F(PdfDocumentTest, CallsWithoutADocumentFailWithTheirOwnCode)
{
    PdfDocument empty;
    PdfDocument read;
    ASSERT_EQ(read.readDocument(reportA), 0);
    // The same code comes back whichever side of the merge has no document.
    EXPECT_EQ(read.merge(empty), PdfError::NoDocument);
    EXPECT_EQ(empty.merge(read), PdfError::NoDocument);
    EXPECT_EQ(empty.setInfo("Title", "Author", "Subject"), PdfError::NoDocument);
    EXPECT_EQ(empty.write(merged), PdfError::NoDocument);
    // release takes a document that was read back to the state of one that never was.
    read.release();
    EXPECT_EQ(read.pageCount(), 0);
    EXPECT_EQ(read.write(merged), PdfError::NoDocument);
    EXPECT_FALSE(std::filesystem::exists(merged));
}

TEST_F(PdfDocumentTest, WritingIntoAMissingFolderFailsAndLeavesNothingBehind)
{
    PdfDocument document;
    ASSERT_EQ(document.readDocument(reportA), 0);
    // The missing parent folder is not created; the write reports it as a system error.
    EXPECT_EQ(document.write(folder / "no such folder" / "out.pdf"), PdfError::System);
    EXPECT_FALSE(document.lastError().empty());
}

TEST_F(PdfDocumentTest, TheInformationShownByViewersIsStored)
{
    PdfDocument document;
    ASSERT_EQ(document.readDocument(reportA), 0);
    ASSERT_EQ(document.setInfo("Posting Report – Journal 12", "Corlane", "AP Invoices"), 0)
        << document.lastError();
    ASSERT_EQ(document.write(merged), 0);

    // The file is read with the QPDF library itself, so the check does not lean on the class under
    // test.
    QPDF pdf;
    pdf.processFile(merged.c_str());
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    ASSERT_TRUE(info.isDictionary());
    // The dash in the title is not ASCII; getUTF8Value turns the stored PDF string back into
    // UTF-8, whichever encoding it was stored in.
    EXPECT_EQ(info.getKey("/Title").getUTF8Value(), "Posting Report – Journal 12");
    EXPECT_EQ(info.getKey("/Author").getUTF8Value(), "Corlane");
    EXPECT_EQ(info.getKey("/Subject").getUTF8Value(), "AP Invoices");
}

TEST_F(PdfDocumentTest, MergePdfFilesJoinsTheFilesInTheirOrder)
{
    const auto reportC = folder / "report3.pdf";
    writeLabelledPdf(reportC, {"C1"});
    std::string error;
    // The last file by name stands first in the list, so sorting the inputs would be noticed.
    ASSERT_EQ(mergePdfFiles({reportC, reportA, reportB}, merged, &error), 0) << error;
    EXPECT_EQ(pageLabelsOf(merged), (Labels{"C1", "A1", "A2", "B1", "B2", "B3"}));
    EXPECT_EQ(qpdfCheck(merged), 0);
}

TEST_F(PdfDocumentTest, MergePdfFilesWithACorruptInputWritesNoOutput)
{
    const auto corrupt = folder / "report3.pdf";
    // Begins like a real PDF, so looking at the first bytes is not enough to reject it. In the
    // merge it stands between two good files, so the failure comes after an input that can be
    // read.
    writeBytes(corrupt, "%PDF-1.4\nthis file was cut short");
    // Listed after the corrupt file is written, so a later difference can only come from the
    // merge.
    const std::vector<std::string> before = entriesOf(folder.path());
    std::string error;
    EXPECT_NE(mergePdfFiles({reportA, corrupt, reportB}, merged, &error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(merged));
    EXPECT_EQ(entriesOf(folder.path()), before); // no temporary file left either
}

TEST_F(PdfDocumentTest, AFailedMergeLeavesAnEarlierOutputAsItWas)
{
    ASSERT_EQ(mergePdfFiles({reportA, reportB}, merged), 0);
    const std::string earlier = readBytes(merged);
    // The first input is readable and the second is missing, so the earlier output must not be
    // touched before every input has been read.
    EXPECT_NE(mergePdfFiles({reportB, folder / "absent.pdf"}, merged), 0);
    EXPECT_EQ(readBytes(merged), earlier);
    // An empty list is a failure too, and does not replace the output with a PDF without pages.
    EXPECT_NE(mergePdfFiles({}, merged), 0);
    EXPECT_EQ(readBytes(merged), earlier);
}

} // namespace
} // namespace corlane::kits
