// The void checks of the posting control window: posting voids to their original fiscal period
// and date, voids of several periods or of a closed one, the question when an original period
// is closed, and the payroll batches that hold nothing or void a paycheck that is gone.

#include "PostingControlProgram.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"

#include <QDialog>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace corlane::cormisc::testing {
namespace {

// These controls are locked while a voids-only batch posts to its original period and opened again
// when the option goes off. The list is checked as one group, so a control that should follow the
// option but is left out here goes untested.
constexpr const char* PeriodAndDateControls[] = {"?PROMPT3",       "?SELECTEDFISCALPERIOD", "?GLF:DESCRIPTION",
                                                 "?LOOKUPFISCALPERIOD", "?POPCALENDAR:2",   "?EFFECTIVEDATE:PROMPT",
                                                 "?EFFECTIVEDATE"};

// A test fills the tables and tags, then queues with onWindow what the user does and with expect
// how each message is answered. Only then does it call runControl, which drives the window, so
// both must be queued first. What the run did is read afterwards from engineCalls, the shown
// messages and the globals. Unless a test chooses otherwise, posting goes to period 2 on
// 1/15/2027, while the voids sit in other periods, so the two outcomes can be told apart.
class PostingControlVoidsTest : public PostingControlTest {
protected:
    PostingControlVoidsTest()
    {
        // The test framework builds a new fixture for each test, so this value is in place before
        // any test body in this file starts.
        changeSetup([](data::SYSTEMS::Record& row) { row.AskFutureFiscalPeriod = 0; });
    }

    // A payroll batch that voids paycheck 1001 of employee 100 (paid in `paidPeriod`) and
    // payroll transaction 2 (posted in `postedPeriod`).
    void tagPayrollVoids(int paidPeriod, Date checkDate, int postedPeriod, Date periodEnd)
    {
        // The "V" row finds its paycheck by employee and check number, the "S" row by transaction
        // id 2, the first argument of the second addPaycheck. That paycheck gets period 0 and date
        // 0 as paid, so only its posted period and period end can count. Passing two different
        // periods gives a batch whose voids disagree.
        addPayrollBatch(6);
        addPaycheck(1, 100, "1001", paidPeriod, checkDate);
        addPaycheck(2, 200, "1002", 0, 0, postedPeriod, periodEnd);
        addTimesheetRow(6, "V", 100, "1001");
        addTimesheetRow(6, "S", 0, "", 2);
        tag(6);
        globals().POSTTYPE = PostType::Payroll;
    }

    // Static, so the window callbacks can call it without capturing the test. The equate is added
    // to each failure because the loop would otherwise not show which control was wrong.
    static void expectPeriodAndDate(fw::WindowBase& window, bool enabledNow)
    {
        for (const char* equate : PeriodAndDateControls)
            EXPECT_EQ(enabled(window, equate), enabledNow) << equate;
    }

    // Presses the box as a user would, which turns it the other way. The window may refuse and
    // leave it off, so callers read the state again instead of assuming it changed.
    static void clickVoidOption(fw::WindowBase& window) { window.press("?VOIDORGFP"); }
};

// Both voids lie in period 3, dated 2/12 and 2/19, so the run gets period 3 and the later date,
// 2/19.
TEST_F(PostingControlVoidsTest, PayrollVoidsOfOneOpenPeriodPostThereOnTheirLatestDate)
{
    tagPayrollVoids(3, makeDate(2, 12, 2027), 3, makeDate(2, 19, 2027));
    onWindow([](fw::WindowBase& window) {
        // Nothing has been clicked yet: the window turns the option on by itself when all the
        // voids share one period.
        EXPECT_TRUE(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked());
        expectPeriodAndDate(window, false);
        keepScreenshot(window.window(), "posting-control-payroll-voids");
        window.press("?PROCEED");
    });

    runControl();

    // An assertion rather than an expectation: it ends the test here if the engine never ran,
    // before front() is read from an empty list.
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().period, 3);
    EXPECT_EQ(engineCalls.front().effectiveDate, makeDate(2, 19, 2027));
    EXPECT_EQ(engineCalls.front().voidOrgFP, 1);
    EXPECT_EQ(module.VOIDORGFP, 0); // cleared after the run
}

// With the option off, the voids' period 3 and date 2/19 no longer matter, and the run uses the
// window's own period 2 and 1/15.
TEST_F(PostingControlVoidsTest, UncheckingTheVoidOptionGivesBackThePeriodAndTheDate)
{
    tagPayrollVoids(3, makeDate(2, 12, 2027), 3, makeDate(2, 19, 2027));
    onWindow([](fw::WindowBase& window) {
        clickVoidOption(window);
        expectPeriodAndDate(window, true);
        window.press("?PROCEED");
    });

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().period, 2);
    EXPECT_EQ(engineCalls.front().effectiveDate, makeDate(1, 15, 2027));
    EXPECT_EQ(engineCalls.front().voidOrgFP, 0);
}

// One void is of period 3 and the other of period 4, so no single original period exists. The
// option starts off but stays enabled, which lets the user try it and be told why it is refused.
TEST_F(PostingControlVoidsTest, PayrollVoidsOfTwoPeriodsCannotPostToTheirOriginalPeriod)
{
    tagPayrollVoids(3, makeDate(2, 12, 2027), 4, makeDate(3, 19, 2027));
    onWindow([](fw::WindowBase& window) {
        auto* option = widget<QCheckBox>(window, "?VOIDORGFP");
        EXPECT_FALSE(option->isChecked());
        EXPECT_TRUE(option->isEnabled());
        expectPeriodAndDate(window, true);
        clickVoidOption(window);
        EXPECT_FALSE(option->isChecked());
        window.press("?CANCEL");
    });
    // The payroll wording. Voids of AR invoices from several periods are refused with a different
    // text, tested further down.
    messages().expect("All voids must post to the same fiscal period.||Suggestion:|Post voids independently in separate "
                      "batches.",
                      "OK");

    runControl();

    EXPECT_EQ(messages().shown().back().caption, "Posting to more than one fiscal period");
    EXPECT_EQ(messages().shown().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(module.VOIDORGFP, 0);
}

// The option starts on even though period 1 is closed, because the opening state depends only on
// the voids sharing a period. Whether that period can be posted to is checked when the user turns
// the option on, hence the two clicks.
TEST_F(PostingControlVoidsTest, VoidsOfAClosedPeriodMustPostToAnOpenOne)
{
    tagPayrollVoids(1, makeDate(12, 31, 2026), 1, makeDate(12, 31, 2026));
    onWindow([](fw::WindowBase& window) {
        clickVoidOption(window); // off
        clickVoidOption(window); // on again: refused
        EXPECT_FALSE(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked());
        window.press("?CANCEL");
    });
    messages().expect("Fiscal period 1 is closed.||To post to a closed or locked fiscal period,|you must first return "
                      "its status to open.",
                      "OK");

    runControl();

    EXPECT_EQ(messages().shown().back().caption, "Must post to an open fiscal period");
}

TEST_F(PostingControlVoidsTest, TimesheetsAndVoidsOfAnotherPeriodCannotPostTogether)
{
    tagPayrollVoids(3, makeDate(2, 12, 2027), 3, makeDate(2, 19, 2027));
    // The timesheet has no original period and follows the one chosen in the window. That is still
    // 2 while the voids need 3, so turning the option on again would split the batch over two
    // periods.
    addTimesheetRow(6, "T", 300);
    onWindow([](fw::WindowBase& window) {
        clickVoidOption(window); // off
        clickVoidOption(window); // on again, while period 2 is chosen
        EXPECT_FALSE(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked());
        window.press("?CANCEL");
    });
    messages().expect("All items must post to the same fiscal period.||Suggestion:|Post voids independently in a "
                      "separate batches.",
                      "OK");

    runControl();

    EXPECT_EQ(messages().shown().back().caption, "Posting to more than on fiscal period");
}

// The option and the chosen period are checked against each other from both sides: turning the
// option on compares it with the period, and changing the period compares it with the option. The
// steps run 2 to 3, option accepted, then 3 to 4, option dropped.
TEST_F(PostingControlVoidsTest, ChoosingAnotherPeriodWhileTimesheetsAndVoidsPostToTheVoidsPeriodDropsTheVoidOption)
{
    tagPayrollVoids(3, makeDate(2, 12, 2027), 3, makeDate(2, 19, 2027));
    addTimesheetRow(6, "T", 300);
    onWindow([](fw::WindowBase& window) {
        clickVoidOption(window); // off: the period can be chosen
        widget<QSpinBox>(window, "?SELECTEDFISCALPERIOD")->setValue(3);
        clickVoidOption(window); // on again: the voids' period is the one chosen
        auto* option = widget<QCheckBox>(window, "?VOIDORGFP");
        ASSERT_TRUE(option->isChecked());
        // Unlike a batch of voids alone, a batch that also holds timesheets leaves the period and
        // date open while the option is on. That is what makes the next step possible.
        expectPeriodAndDate(window, true);

        // Changing the value is enough to trigger the check; no further click is needed. The
        // message appears and the box is cleared before the next line reads it.
        widget<QSpinBox>(window, "?SELECTEDFISCALPERIOD")->setValue(4);
        EXPECT_FALSE(option->isChecked());
        widget<QLineEdit>(window, "?EFFECTIVEDATE")->setText("03/10/27");
        window.press("?PROCEED");
    });
    messages().expect("All items must post to the same fiscal period.||Suggestion:|Post voids independently in a "
                      "separate batches.",
                      "OK");

    runControl();

    // Exactly one message: accepting the option at period 3 must stay silent, and only the move to
    // 4 may complain.
    ASSERT_EQ(messages().shown().size(), 1u);
    const Message& refused = messages().shown().front();
    EXPECT_EQ(refused.text, "All items must post to the same fiscal period.||Suggestion:|Post voids independently in "
                            "a separate batches.");
    EXPECT_EQ(refused.caption, "Posting to more than on fiscal period");
    EXPECT_EQ(refused.icon, MessageIcon::Exclamation);
    // The run posts where the user chose, not into the voids' period.
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().period, 4);
    EXPECT_EQ(engineCalls.front().effectiveDate, makeDate(3, 10, 2027));
    EXPECT_EQ(engineCalls.front().voidOrgFP, 0);
}

// With no voids in the batch the box stays visible but disabled. It is hidden altogether only in
// the case where the closed-period question was answered with Proceed.
TEST_F(PostingControlVoidsTest, ABatchOfTimesheetsOnlyOffersNoVoidOption)
{
    globals().POSTTYPE = PostType::Payroll;
    tagTimesheetBatch();
    onWindow([](fw::WindowBase& window) {
        EXPECT_TRUE(shown(window, "?VOIDORGFP"));
        EXPECT_FALSE(enabled(window, "?VOIDORGFP"));
        EXPECT_FALSE(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked());
        window.press("?CANCEL");
    });

    runControl();
}

// Batch 8 exists but has no rows and batch 9 does not exist; neither adds an item. No onWindow
// step is queued because the window closes before a user could act.
TEST_F(PostingControlVoidsTest, TagsWithoutAnyTimesheetCloseTheWindowAsAnEmptyBatch)
{
    globals().POSTTYPE = PostType::Payroll;
    addPayrollBatch(8);
    tag(8);
    tag(9); // no such batch
    messages().expect("There are no items to post.", "OK");

    runControl();

    EXPECT_EQ(messages().shown().back().caption, "Empty Batch");
    EXPECT_EQ(messages().shown().back().icon, MessageIcon::Question);
    EXPECT_TRUE(engineCalls.empty());
    EXPECT_TRUE(program.script.opened().empty());
    // The posting type survives here, whereas cancelling the closed-period question resets it to
    // NotCommitted.
    EXPECT_EQ(globals().POSTTYPE, PostType::Payroll);
}

TEST_F(PostingControlVoidsTest, AVoidOfAPaycheckThatIsGoneClosesTheWindow)
{
    globals().POSTTYPE = PostType::Payroll;
    addPayrollBatch(6);
    // No paycheck is added for this row. The check number has a trailing blank, yet the message
    // reads "Ck#1001 - ", so the blank must be trimmed before the number is shown.
    addTimesheetRow(6, "V", 100, "1001 ");
    tag(6);
    messages().expect("PRTrans Read Error35, missing voidable transaction Emp#100 Ck#1001 - GET.SYSTEM.04", "OK");

    runControl();

    EXPECT_TRUE(engineCalls.empty());
}

// A missing transaction of an "S" row is only reported, and the window still opens. A missing
// paycheck of a "V" row, tested just above, ends the run instead.
TEST_F(PostingControlVoidsTest, AVoidOfAPayrollTransactionThatIsGoneIsNamedAndTheWindowOpens)
{
    globals().POSTTYPE = PostType::Payroll;
    addPayrollBatch(6);
    addTimesheetRow(6, "T", 300);
    addTimesheetRow(6, "S", 0, "", 77);
    tag(6);
    messages().expect("PRTrans Read Error35, missing voidable transaction PRTR:TransID=77 - GET.SYSTEM.09", "OK");
    onWindow([](fw::WindowBase& window) { window.press("?CANCEL"); });

    runControl();
}

// ---- The question when an original period is closed ---------------------------------------------

TEST_F(PostingControlVoidsTest, CancellingTheClosedPeriodQuestionEndsWithoutARun)
{
    tagPayrollVoids(3, makeDate(2, 12, 2027), 3, makeDate(2, 19, 2027));
    // This flag alone brings up the question. The voids themselves share the open period 3 and
    // would otherwise post there.
    globals().BADTYPE = "!";
    messages().expect("The system has determined that the \"Post to Original Fiscal Period\"|option will not be "
                      "available for this voiding process",
                      "Cancel");

    runControl();

    EXPECT_EQ(messages().shown().back().caption, "Cannot Void to Original Fiscal Period");
    EXPECT_EQ(messages().shown().back().icon, MessageIcon::Information);
    EXPECT_EQ(messages().shown().back().buttons, "&Proceed|&Cancel");
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    // The flag must be cleared on the way out, or the next run would ask the question again.
    EXPECT_TRUE(globals().BADTYPE.empty());
    EXPECT_TRUE(engineCalls.empty());
}

// Although both voids share the open period 3, the answer takes the option away, so the run falls
// back to the window's period 2.
TEST_F(PostingControlVoidsTest, ProceedingAfterTheClosedPeriodQuestionOffersNoVoidOption)
{
    tagPayrollVoids(3, makeDate(2, 12, 2027), 3, makeDate(2, 19, 2027));
    globals().BADTYPE = "!";
    messages().expect("The system has determined", "Proceed");
    onWindow([](fw::WindowBase& window) {
        EXPECT_FALSE(shown(window, "?VOIDORGFP"));
        expectPeriodAndDate(window, true);
        window.press("?PROCEED");
    });

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().period, 2);
    EXPECT_EQ(engineCalls.front().voidOrgFP, 0);
}

// ---- The voiding postings ---------------------------------------------------------------------------

class VoidingPostingTest;

// One row of the table below. When optionOn is false, period and date hold the window's own
// values, 2 and 1/15/2027, rather than those of a void.
struct VoidingCase {
    // Also becomes the end of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    std::uint8_t postType;
    // Called after the posting type is set and before the window opens. It receives the fixture so
    // that it can add rows through its helpers.
    std::function<void(VoidingPostingTest&)> setUp;
    bool optionOn;     // the void option when the window opens
    int period;        // where Post sends the voids
    Date date;
};

// Lets the test framework print a failing case by its name instead of by the bytes of the struct.
void PrintTo(const VoidingCase& c, std::ostream* os) { *os << c.name; }

// The helpers are public because the lambdas in the case table are not members. Plain TEST_F tests
// use this fixture too, but they must not call GetParam, which is valid only in TEST_P.
class VoidingPostingTest : public PostingControlVoidsTest, public ::testing::WithParamInterface<VoidingCase> {
public:
    void addAPInvoice(std::uint32_t id, int period, Date date)
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        // The record buffer belongs to the table and is reused, so it is cleared first to keep
        // fields of an earlier row out of this one.
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().FPPosted = static_cast<std::uint16_t>(period);
        invoices.rec().INVOICEDATE = date;
        ASSERT_EQ(invoices.tryInsert(), 0);
        tag(static_cast<std::int32_t>(id));
    }

    // Adds no tag, unlike the other helpers: the window finds check voids in the table itself and
    // passes over those marked as posted.
    void addCheckVoid(int period, Date date, std::uint8_t posted = 0)
    {
        data::Table<data::APVOID>& voids = session().access<data::APVOID>();
        ASSERT_EQ(voids.tryOpen(), 0);
        voids.clear();
        voids.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        voids.rec().CheckDate = date;
        voids.rec().Posted = posted;
        // Check voids get their key from the table, while the other helpers set theirs by hand
        // because that number is also the tag.
        ASSERT_EQ(voids.tryPrimeAutoInc(), 0);
        ASSERT_EQ(voids.tryInsert(), 0);
    }

    // An AR invoice with its first general-ledger line in `period` on `date`.
    void addARInvoice(std::uint32_t id, int period, Date date)
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = id;
        ASSERT_EQ(invoices.tryInsert(), 0);
        // The invoice row carries only its id. Period and date come from this journal line, which
        // is tied to it by ARInvoiceID; the same number serves as the line's own key, so two
        // invoices never collide.
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryOpen(), 0);
        journal.clear();
        journal.rec().RecordID = static_cast<std::int32_t>(id);
        journal.rec().ARInvoiceID = static_cast<std::int32_t>(id);
        journal.rec().FiscalPeriod = Decimal(period);
        journal.rec().TransDate = date;
        ASSERT_EQ(journal.tryInsert(), 0);
        tag(static_cast<std::int32_t>(id));
    }

    // A posted receipt of `period` and `date`, tagged by its number.
    void addReceipt(std::int32_t number, int period, Date date)
    {
        data::Table<data::ARRCPT>& receipts = session().access<data::ARRCPT>();
        ASSERT_EQ(receipts.tryOpen(), 0);
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        receipts.rec().FPPosted = static_cast<std::uint16_t>(period);
        receipts.rec().RECEIPTDATE = date;
        ASSERT_EQ(receipts.tryInsert(), 0);
        tag(number);
    }
};

// The box is read before anything is pressed, so each case checks the state the window chose by
// itself as well as what Post sends.
TEST_P(VoidingPostingTest, PostsToTheVoidsOriginalPeriodWhenTheyShareAnOpenOne)
{
    const VoidingCase& c = GetParam();
    globals().POSTTYPE = c.postType;
    c.setUp(*this);
    onWindow([&](fw::WindowBase& window) {
        EXPECT_EQ(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked(), c.optionOn);
        window.press("?PROCEED");
    });

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().period, c.period);
    EXPECT_EQ(engineCalls.front().effectiveDate, c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Types, VoidingPostingTest,
    ::testing::Values(
        VoidingCase{"APInvoicesOfOnePeriod", PostType::APInvoiceVoid,
                    [](VoidingPostingTest& test) {
                        // Both invoices are of period 3, dated 2/3 and 2/17; the later date is the
                        // one posted.
                        test.addAPInvoice(31, 3, makeDate(2, 3, 2027));
                        test.addAPInvoice(32, 3, makeDate(2, 17, 2027));
                    },
                    true, 3, makeDate(2, 17, 2027)},
        VoidingCase{"APInvoicesOfTwoPeriods", PostType::APInvoiceVoid,
                    [](VoidingPostingTest& test) {
                        // Periods 3 and 4 disagree, so the option starts off and the run goes to
                        // period 2 on 1/15 without any message.
                        test.addAPInvoice(31, 3, makeDate(2, 3, 2027));
                        test.addAPInvoice(32, 4, makeDate(3, 17, 2027));
                    },
                    false, 2, makeDate(1, 15, 2027)},
        // Only the first check void sets the date.
        VoidingCase{"APCheckVoidsTakeTheFirstDate", PostType::APCheckVoid,
                    [](VoidingPostingTest& test) {
                        // The second void is dated 2/25, yet 2/5 is expected. The other types with
                        // two voids of one period take the latest date.
                        test.addCheckVoid(3, makeDate(2, 5, 2027));
                        test.addCheckVoid(3, makeDate(2, 25, 2027));
                        test.addCheckVoid(6, makeDate(5, 5, 2027), 1); // posted already: not looked at
                    },
                    true, 3, makeDate(2, 5, 2027)},
        VoidingCase{"ARInvoicesByTheirJournalLines", PostType::ARInvoiceVoid,
                    [](VoidingPostingTest& test) {
                        test.addARInvoice(41, 4, makeDate(3, 2, 2027));
                        test.addARInvoice(42, 4, makeDate(3, 9, 2027));
                    },
                    true, 4, makeDate(3, 9, 2027)},
        // Receipt voids: each tag is a receipt number; its period and date are read from it.
        VoidingCase{"ARReceiptsOfAnOpenPeriod", PostType::ARReceiptVoid,
                    [](VoidingPostingTest& test) {
                        // The later date comes first here, which shows that the latest date wins
                        // and not the one read last.
                        test.addReceipt(61, 3, makeDate(2, 8, 2027));
                        test.addReceipt(62, 3, makeDate(2, 1, 2027));
                    },
                    true, 3, makeDate(2, 8, 2027)},
        VoidingCase{"ARReceiptsOfTwoPeriods", PostType::ARReceiptVoid,
                    [](VoidingPostingTest& test) {
                        test.addReceipt(61, 3, makeDate(2, 8, 2027));
                        test.addReceipt(62, 4, makeDate(3, 1, 2027));
                    },
                    false, 2, makeDate(1, 15, 2027)}),
    [](const ::testing::TestParamInfo<VoidingCase>& param) { return param.param.name; });

// Runs once, outside the case table, because it needs a click and a refusal that the shared test
// body does not have.
TEST_F(VoidingPostingTest, VoidsOfSeveralPeriodsAreNotPostedToTheirOriginalOne)
{
    globals().POSTTYPE = PostType::ARInvoiceVoid;
    addARInvoice(41, 3, makeDate(2, 2, 2027));
    addARInvoice(42, 4, makeDate(3, 9, 2027));
    onWindow([](fw::WindowBase& window) {
        clickVoidOption(window);
        EXPECT_FALSE(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked());
        window.press("?CANCEL");
    });
    messages().expect("Voids must post to the same fiscal period.||Suggestion:|Post voids independently or to current "
                      "fiscal period.",
                      "OK");

    runControl();

    EXPECT_EQ(messages().shown().back().caption, "Posting to more than one fiscal period");
}

TEST_F(VoidingPostingTest, AnOriginalPeriodThatIsGoneIsNamedAndTheOptionIsRefused)
{
    globals().POSTTYPE = PostType::APInvoiceVoid;
    // A single invoice always shares its period with itself, so the option starts on although
    // period 20 cannot be read. The refusal comes only when the option is turned on again.
    addAPInvoice(31, 20, makeDate(2, 3, 2027));
    messages().expect("GET GLFiscal Error35 in GET.SYSTEM.08", "OK");
    onWindow([](fw::WindowBase& window) {
        // One period, but it cannot be posted to.
        EXPECT_TRUE(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked());
        clickVoidOption(window);
        clickVoidOption(window);
        EXPECT_FALSE(widget<QCheckBox>(window, "?VOIDORGFP")->isChecked());
        window.press("?CANCEL");
    });
    messages().expect("Fiscal period 20 is open  .", "OK");

    runControl();
}

} // namespace
} // namespace corlane::cormisc::testing
