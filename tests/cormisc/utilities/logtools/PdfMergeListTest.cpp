// The PDF merge tool: the list's order and moves, and the merge into a new file.

#include "cormisc/utilities/logtools/LogToolsCompany.h"
#include "cormisc/utilities/logtools/LogToolsFiles.h"

#include "cormisc/utilities/logtools/PdfMergeList.h"
#include "runtime/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace pdf_merge_list_test {

// Drives the merge list and then the merge itself. The list test fills one list through its three
// ways in (dialog answer, dropped files, plain add) and runs a table of moves on it. The merge
// tests get two small PDFs from their fixture, call mergePdfList with a scripted message port, and
// judge the result by the output file and the messages shown. Refused merges are also checked for
// what they leave on disk.
TEST(PdfMergeListTest, MovesKeepEveryFileOnceInTheNewOrder)
{
    PdfMergeList list;
    EXPECT_TRUE(list.addDialogAnswer("/in/a.pdf"));
    EXPECT_FALSE(list.addDialogAnswer("/in/a.pdf"));
    // An answer for several files is the folder followed by bare names, all split by bars. Here
    // b.pdf and c.pdf join the list and a.pdf is skipped as already listed.
    list.addDialogAnswer("/in|b.pdf|a.pdf|c.pdf");
    list.addDropped("/in/d.pdf,/in/b.pdf");
    EXPECT_EQ(list.files(), (std::vector<std::string>{"/in/a.pdf", "/in/b.pdf", "/in/c.pdf", "/in/d.pdf"}));
    struct Move {
        int (PdfMergeList::*move)(int);
        int row;
        int lands;
        std::vector<std::string> order;
    };
    // The moves run in turn on the same list, so each order is the start of the next row and a new
    // case must fit the one before it. A move past either end leaves the order alone and returns
    // the same row.
    const std::vector<Move> moves{
        {&PdfMergeList::moveUp, 0, 0, {"/in/a.pdf", "/in/b.pdf", "/in/c.pdf", "/in/d.pdf"}},
        {&PdfMergeList::moveDown, 3, 3, {"/in/a.pdf", "/in/b.pdf", "/in/c.pdf", "/in/d.pdf"}},
        {&PdfMergeList::moveTop, 2, 0, {"/in/c.pdf", "/in/a.pdf", "/in/b.pdf", "/in/d.pdf"}},
        {&PdfMergeList::moveBottom, 0, 3, {"/in/a.pdf", "/in/b.pdf", "/in/d.pdf", "/in/c.pdf"}},
        {&PdfMergeList::moveDown, 1, 2, {"/in/a.pdf", "/in/d.pdf", "/in/b.pdf", "/in/c.pdf"}},
        {&PdfMergeList::moveUp, 3, 2, {"/in/a.pdf", "/in/d.pdf", "/in/c.pdf", "/in/b.pdf"}},
    };
    for (const Move& move : moves) {
        EXPECT_EQ((list.*move.move)(move.row), move.lands) << move.row;
        EXPECT_EQ(list.files(), move.order) << move.row;
    }
    EXPECT_TRUE(list.remove(1));
    EXPECT_FALSE(list.remove(5));
    list.add("/in/e.pdf");
    EXPECT_EQ(list.files(), (std::vector<std::string>{"/in/a.pdf", "/in/c.pdf", "/in/b.pdf", "/in/e.pdf"}));
}

class PdfMergeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogToolsCompany::writePdf(first, {"First page one", "First page two"});
        LogToolsCompany::writePdf(second, {"Second page one", "Second page two", "Second page three"});
    }

    // Must stay above the three paths, since members are built in the order declared and the paths
    // are made from the folder.
    testsupport::TempFolder folder;
    std::filesystem::path first = folder / "first.pdf";
    std::filesystem::path second = folder / "second.pdf";
    std::filesystem::path output = folder / "merged.pdf";
    ScriptedMessagePort messages;
};

TEST_F(PdfMergeTest, TwoAndThreePagesGiveFiveInOrder)
{
    ASSERT_TRUE(mergePdfList(messages, {first.string(), second.string()}, output));
    EXPECT_EQ(LogToolsCompany::pageCount(output), 5);
    const std::string text = pdfTextOf(output);
    EXPECT_LT(text.find("First page two"), text.find("Second page one")) << text;
    EXPECT_LT(text.find("Second page two"), text.find("Second page three")) << text;
    // qpdf returns 0 only when it finds neither errors nor warnings in the file.
    EXPECT_EQ(exitStatusOf("qpdf --check '" + output.string() + "'"), 0);
}

TEST_F(PdfMergeTest, OneFileAnInputAsOutputOrANonPdfWriteNothing)
{
    // Read before any merge, to show later that naming an input as the output left that input byte
    // for byte as it was.
    const std::string firstBytes = bytesOf(first);
    messages.expect("Please select two or more PDF files to be merged.", "OK");
    EXPECT_FALSE(mergePdfList(messages, {first.string()}, output));
    EXPECT_EQ(messages.shown().back().caption, "Unable to Merge");
    messages.expect("The merged file cannot be one of the files to be merged", "OK");
    EXPECT_FALSE(mergePdfList(messages, {first.string(), second.string()}, first));
    EXPECT_EQ(bytesOf(first), firstBytes);
    const std::filesystem::path text = folder / "notes.txt";
    writeFile(text, "plain text");
    messages.expect("PDF2.ReadDocument(" + text.string() + ") error = ", "OK");
    EXPECT_FALSE(mergePdfList(messages, {first.string(), text.string()}, output));
    EXPECT_EQ(messages.shown().back().caption, "Combine Files Error");
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(messages.remaining(), 0u);
}

} // namespace pdf_merge_list_test
} // namespace corlane::cormisc::testing
