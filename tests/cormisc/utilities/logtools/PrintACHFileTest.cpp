// The reprint of a posting's direct-deposit lines: the lines of the posting in the buffer only
// (its confirmation number in any letter case), as they stand now, always previewed; a PDF only
// when the previewer asks for one, named after the posting with the digit 4; no lines: the
// "no ACH transactions" note and nothing previewed or written.

#include "cormisc/utilities/logtools/PrintACHFile.h"

#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/postingreports/PdfOnRequest.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"
#include "tests/cormisc/postingreports/RecordingReportOutput.h"
#include "tests/cormisc/utilities/logtools/LogToolsCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;

// Records of 94 characters: their blanks stand where the bank reads its fields.
const std::string BatchHeader = "5200HALE CONSTRUCTION                 1742000000PPDPAYROLL           270603   1091000010000001";
// The three entries differ in account, amount, number and name, so a search for one whole line
// cannot hit another by chance.
const std::string EntryLine = "622091000019123456789          0000125000EMP0001        DANA EMERY            0091000010000001";
const std::string ChangedEntry = "622091000019999999999          0000130000EMP0002        LEE PARK              0091000010000002";
const std::string OtherPosting = "622091000019000000001          0000999900EMP0099        OTHER RUN             0091000010000099";

// Runs of blanks made one: how a line reads whatever spacing the PDF's text extraction guesses.
std::string singleSpacedAch(const std::string& text)
{
    // A blank is kept only after a character that is not a blank, so leading blanks vanish and a
    // trailing run leaves one: "  A   B " becomes "A B ". Line ends are not blanks and stay, which
    // keeps text from two printed lines apart.
    std::string out;
    for (const char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' '))
            out += c;
    return out;
}

// Builds a fresh company, PDF folder and recording output for each test, so no rows, messages or
// files carry over. A test adds lines to the table, puts a posting in the buffer, runs the report
// and then reads what the output recorded.
class PrintACHFileTest : public ::testing::Test {
protected:
    PrintACHFileTest()
    {
        // The PDF path must point at the temporary folder before a report runs, because the tests
        // judge by that folder whether a file was written.
        data::Globals& globals = company.session().globals();
        globals.PDFPATH = pdfFolder.path().string();
        globals.COMPANYNAME = "Hale Construction";
    }

    void addLine(const char* confirmation, const std::string& text)
    {
        // The confirmation number is stored as given, which lets a test mix letter cases within
        // one posting.
        company.add<data::PLDDEP>([&](data::PLDDEP::Record& line) {
            line.ConfirmationNo = confirmation;
            line.DataString = text;
        });
    }

    void holdPosting(const char* confirmation)
    {
        // Only the record buffer is filled and no posting is inserted: the report takes its
        // posting from the buffer. Emptying the record first removes whatever an earlier use left
        // in the other fields.
        data::POSTLOG::Record& row = company.session().rec<data::POSTLOG>();
        row = {};
        row.Type = "P";
        row.ConfirmationNo = confirmation;
    }

    // The lines of the report's details, page by page.
    std::vector<std::string> printedLines() const
    {
        // Reads the last delivery only. With nothing delivered it returns an empty list, since
        // back() on an empty vector is undefined.
        std::vector<std::string> lines;
        if (output.delivered.empty())
            return lines;
        for (const report::Page& page : output.delivered.back().pages.pages)
            for (const report::PlacedBand* band : page.bandsNamed("DETAIL"))
                for (const std::string& text : band->texts())
                    lines.push_back(text);
        return lines;
    }

    // The two literals join into "AB12345674.pdf", the confirmation number followed by the digit
    // 4. They are kept apart because the digit would otherwise read as part of the number.
    fs::path pdf() const { return pdfFolder.path() / "AB1234567" "4.pdf"; }

    testsupport::TempFolder pdfFolder;
    testing::LogToolsCompany company;
    testing::RecordingReportOutput output;
};

TEST_F(PrintACHFileTest, ThePostingsLinesAsTheyStandNowArePreviewedWhateverTheLetterCaseAndNoPdfIsWritten)
{
    // Three of the four rows belong to the posting, one of them in lower case, and the foreign row
    // lies between them. A comparison that minds the letter case would give two lines, and a
    // missing filter four.
    addLine("AB1234567", BatchHeader);
    addLine("ZZ0000001", OtherPosting);
    addLine("ab1234567", EntryLine);
    addLine("AB1234567", ChangedEntry);
    holdPosting("AB1234567");

    ASSERT_FALSE(PrintACHFile(company.session(), &output).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    const PostingReportDelivery& delivery = output.delivered.front().delivery;
    EXPECT_TRUE(delivery.preview);
    EXPECT_EQ(delivery.jobName, PrintACHFileName);
    ASSERT_EQ(delivery.buttons.size(), 2u);
    EXPECT_EQ(delivery.buttons[0].text, "Generate PDF File");
    EXPECT_EQ(delivery.buttons[1].text, "Email Report (pdf)");
    const std::vector<std::string> lines = printedLines();
    ASSERT_EQ(lines.size(), 3u);
    // The full width shows that the runs of blanks inside a record survive on the way to the page;
    // a trimmed or squeezed line would be shorter.
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 94u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), ChangedEntry), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), EntryLine), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), OtherPosting), lines.end());
    // No file exists, yet the global below already holds its full path: the name is set even when
    // no PDF is asked for.
    EXPECT_FALSE(fs::exists(pdf()));
    EXPECT_TRUE(fs::is_empty(pdfFolder.path()));
    EXPECT_EQ(company.session().globals().PDFFILENAME.str(), pdf().string());
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(PrintACHFileTest, GeneratePdfFileProposesThePostingsFourthFileAndWritesTheLinesThere)
{
    addLine("AB1234567", BatchHeader);
    addLine("AB1234567", EntryLine);
    holdPosting("AB1234567");
    // Buttons are pressed by a number counted from 1, so this is delivery.buttons[0], "Generate
    // PDF File". The press, the file answer and the reply must all be queued before the call,
    // which uses them as it runs.
    output.pressButton(1);
    output.fileAnswers.push_back(pdf().string());
    company.messages().expect("view the PDF", "&No");

    ASSERT_FALSE(PrintACHFile(company.session(), &output).failed());

    ASSERT_EQ(output.fileRequests.size(), 1u);
    EXPECT_EQ(output.fileRequests.front().start, pdf().string());
    ASSERT_TRUE(fs::exists(pdf()));
    int status = 0;
    // The quotes keep the path one shell word, and the lone dash sends the extracted text to
    // standard output, where it can be captured.
    const std::string text = testsupport::commandOutput("pdftotext -layout '" + pdf().string() + "' - 2>/dev/null", status);
    EXPECT_EQ(status, 0);
    // Both sides are squeezed the same way, so the match rests on the fields and their order and
    // not on the column gaps in the extracted text.
    EXPECT_NE(singleSpacedAch(text).find(singleSpacedAch(EntryLine)), std::string::npos) << text;
    EXPECT_NE(text.find("Direct Deposit ACH Summary"), std::string::npos);
    EXPECT_NE(text.find("Contents of ACH file generated by this check run:"), std::string::npos);
    EXPECT_TRUE(output.emailed.empty());
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(PrintACHFileTest, APostingWithoutLinesIsToldAndNothingIsPreviewedOrWritten)
{
    struct Case {
        const char* name;
        bool otherLines; // lines of other postings only, or an empty table
    };
    // The empty table has to come first: both cases share one company, and the row added for the
    // second stays in the table.
    for (const Case c : {Case{"empty table", false}, Case{"other postings only", true}}) {
        SCOPED_TRACE(c.name);
        if (c.otherLines)
            addLine("ZZ0000001", OtherPosting);
        holdPosting("AB1234567");
        company.messages().expect(NoACHTransactionsText, 1);
        output.delivered.clear();

        ASSERT_FALSE(PrintACHFile(company.session(), &output).failed());

        EXPECT_TRUE(output.delivered.empty());
        EXPECT_TRUE(fs::is_empty(pdfFolder.path()));
        // Stops the test before back() is called on an empty list of messages.
        ASSERT_FALSE(company.messages().shown().empty());
        EXPECT_EQ(company.messages().shown().back().caption, NoACHTransactionsCaption);
        EXPECT_EQ(company.messages().shown().back().icon, MessageIcon::Exclamation);
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

} // namespace
} // namespace corlane::cormisc
