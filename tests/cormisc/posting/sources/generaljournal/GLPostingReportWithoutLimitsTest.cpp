// The general ledger posting report of a company that has saved no general-ledger limits (every
// new company): GLLIMITS is lent a row for the report, so the posting's lines and totals print
// and the PDF is written, and the table is empty again afterwards, whether the run is finished
// or undone. A row that cannot be lent leaves the report with nothing to print.

#include "GeneralJournalCompany.h"
#include "cormisc/postingreports/RecordingReportOutput.h"

#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/postingreports/PrintGLPosting.h"

#include "cordata/StoreConnection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The scripted port is given this exact wording together with the button to press, so the same
// text serves a run that ends with Finish and one that ends with Undo.
constexpr const char* GLRunCompleted = "General Ledger posting process is completed.";

// Collects the printed text of one control from each band of the given name, page by page and in
// band order. A band without the control, or one whose control holds something other than a text
// run, adds nothing, so the size of the result also tells how many cells were printed.
std::vector<std::string> glUnlimitedCells(const report::PageModel& pages, const char* band, const char* control)
{
    std::vector<std::string> cells;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand* placed : page.bandsNamed(band))
            if (const report::PlacedItem* item = placed->item(control))
                if (const auto* run = std::get_if<report::TextRun>(&item->content))
                    cells.push_back(run->text);
    return cells;
}

class GLPostingReportWithoutLimitsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, and GeneralJournalCompany inserts a "GL
    // Posting" row while it is built, so that row has to be removed here. The checks are EXPECT
    // because GoogleTest's fatal assertions cannot be used in a constructor.
    GLPostingReportWithoutLimitsTest()
    {
        // The test company saves a limit; a new company has none.
        data::Table<data::GLLIMITS>& limits = posting.session().access<data::GLLIMITS>();
        EXPECT_EQ(limits.setStored(), 0);
        // Ends at the first read that does not return 0, so an already empty table is accepted
        // too.
        while (limits.tryNext() == 0)
            EXPECT_EQ(limits.tryRemove(), 0);
        posting.endings.reports = &output;
    }

    // A question that was scripted but never asked fails the test, even when its other checks
    // pass.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u); }

    std::int64_t limitsRows()
    {
        data::Table<data::GLLIMITS>& limits = posting.session().access<data::GLLIMITS>();
        EXPECT_EQ(limits.tryOpen(), 0);
        return limits.records();
    }

    GeneralJournalCompany posting;
    RecordingReportOutput output;
};

TEST_F(GLPostingReportWithoutLimitsTest, AFinishedRunPrintsItsLinesAndTotalsAndLeavesNoLimitsRow)
{
    // Proves that the table starts empty, so the zero at the end of the test speaks for the run
    // and not for the setup.
    ASSERT_EQ(limitsRows(), 0);
    posting.addBalancedBatch(1, "125.40");
    posting.port().expect(GLRunCompleted, "Finish");

    posting.post();

    // Fatal, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered.front().pages;
    // addBalancedBatch adds the debit on 1000 before the credit on 4000, and the report keeps that
    // order.
    EXPECT_EQ(glUnlimitedCells(pages, "DETAIL", "GLT:AccountNumber"), (std::vector<std::string>{"1000", "4000"}));
    // One line of 125.40 on each side makes both totals 125.40, and each total is printed exactly
    // once.
    EXPECT_EQ(glUnlimitedCells(pages, "TOTALS", "MOD:DEBITTOTAL"), (std::vector<std::string>{"125.40"}));
    EXPECT_EQ(glUnlimitedCells(pages, "TOTALS", "MOD:CREDITTOTAL"), (std::vector<std::string>{"125.40"}));
    // After a finished run the PDF is found under the text made from the confirmation number; the
    // preview test below looks under RunFiles instead.
    const std::string files = confirmationFileText(posting.globals().CONFIRMATIONNO);
    EXPECT_TRUE(std::filesystem::exists(posting.reportPdf(files, 1)));
    for (const data::GLTRANS::Record& line : posting.journalLines())
        EXPECT_EQ(line.Posted, 1);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(limitsRows(), 0);
}

TEST_F(GLPostingReportWithoutLimitsTest, AnUndoneRunLeavesNoLimitsRowEither)
{
    posting.addBalancedBatch(1, "125.40");
    posting.port().expect(GLRunCompleted, "Undo");

    posting.post();

    // Undo takes away the journal lines but not the delivery: the report has still reached the
    // output once.
    EXPECT_EQ(output.delivered.size(), 1u);
    EXPECT_TRUE(posting.journalLines().empty());
    EXPECT_EQ(limitsRows(), 0);
}

TEST_F(GLPostingReportWithoutLimitsTest, ARowThatCannotBeLentLeavesNothingToPostWhilePreviewing)
{
    {
        // The inner block limits the lock: the store's mutex is released at the closing brace,
        // before PrintGLPosting starts its own work on the data.
        data::StoreConnection& store = posting.company.company().store(data::Store::Company);
        std::lock_guard lock(store.mutex());
        std::string errorText;
        // RAISE(ABORT) makes SQLite refuse each insert into GLLIMITS with an error, while reading
        // and deleting rows still work.
        ASSERT_EQ(store.execute("CREATE TRIGGER refuse_gl_limits BEFORE INSERT ON GLLIMITS "
                                "BEGIN SELECT RAISE(ABORT, 'limits refused'); END",
                                errorText),
                  0)
            << errorText;
    }
    posting.globals().PREVIEWPOSTINGREPORTS = 1;
    // Two messages are expected in this order: the failed insert first, then the notice that
    // nothing is left to post. The checks on back() below therefore look at the second one.
    posting.port().expect(" Inserting GLLimits", "OK").expect("There is nothing to Post to the G/L", "Ok");

    // Called directly and not through post(), so no closing Finish or Undo question has to be
    // scripted.
    const PostingStepResult printed = PrintGLPosting(posting.session(), &output);

    // The refused row counts as a report with nothing to print, not as a failed step.
    EXPECT_FALSE(printed.failed());
    EXPECT_TRUE(output.delivered.empty());
    const Message& shown = posting.port().shown().back();
    EXPECT_EQ(shown.caption, "Nothing to Print...");
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(shown.buttons, "&Ok");
    EXPECT_FALSE(std::filesystem::exists(posting.reportPdf(RunFiles, 1)));
}

} // namespace
} // namespace corlane::cormisc::testing
