// The posting control window: its layout by posting type, Post and Preview reaching the engine,
// the checks of the fiscal period, the future period, the pay month, the effective date and
// the invoice dates, the keys of its fields, and pictures of it.

#include "PostingControlProgram.h"

#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVB.h"
#include "runtime/Picture.h"

#include <QDialog>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <ostream>

namespace corlane::cormisc::testing {
namespace {

// Writes the date the way the window's field shows it, so 1/15/2027 is entered as 01/15/27.
QString dateEntry(Date date)
{
    return QString::fromStdString(format(Decimal(date), "@d01b"));
}

// Types a date into the window's date field and leaves it.
void typeDate(fw::WindowBase& window, Date date)
{
    auto* entry = window.control<QLineEdit>("?EFFECTIVEDATE");
    // A failed ASSERT_ leaves only this helper; the window action that called it carries on with
    // its next step.
    ASSERT_NE(entry, nullptr);
    // In Qt, setText() alone does not signal that editing has finished, so the press that follows
    // is what makes the window take the new date.
    entry->setText(dateEntry(date));
    window.press("?EFFECTIVEDATE");
}

void choosePeriod(fw::WindowBase& window, int period)
{
    auto* spin = window.control<QSpinBox>("?SELECTEDFISCALPERIOD");
    ASSERT_NE(spin, nullptr);
    // Setting the value signals the change at once, so the description and the pay month controls
    // can be checked right after this call. A spin box clamps to its range, and the test that
    // enters 15 relies on the range reaching above period 14.
    spin->setValue(period);
}

TEST_F(PostingControlTest, AReceiptsPostingOffersPeriodAndDateAndPostsWithTheCompanysPreviewSetting)
{
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([this](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Posting Control");
        for (const char* equate : {"?SELECTEDFISCALPERIOD", "?EFFECTIVEDATE", "?PROCEED", "?PREVIEWBUTTON", "?CANCEL",
                                   "?LOOKUPFISCALPERIOD", "?GLF:DESCRIPTION", "?PERCENTCOMPLETE", "?POPCALENDAR:2",
                                   "?PROMPT3", "?EFFECTIVEDATE:PROMPT"})
            EXPECT_TRUE(shown(window, equate)) << equate;
        // The pay month is hidden here for two reasons: the posting is not payroll, and period 2
        // is not December.
        for (const char* equate : {"?PERCENTCOMPLETE:2", "?VOIDORGFP", "?PAYMONTH", "?PROMPT1"})
            EXPECT_FALSE(shown(window, equate)) << equate;
        EXPECT_EQ(widget<QSpinBox>(window, "?SELECTEDFISCALPERIOD")->value(), 2);
        EXPECT_EQ(widget<QLabel>(window, "?GLF:DESCRIPTION")->text().toStdString(), "JAN 2027");
        EXPECT_EQ(widget<QLineEdit>(window, "?EFFECTIVEDATE")->text().toStdString(), "01/15/27");
        // The picture has to be taken before Post is pressed, because the run ends with the window
        // closed.
        keepScreenshot(window.window(), "posting-control-receipts");
        window.press("?PROCEED");
    });

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    const EngineCall& call = engineCalls.front();
    EXPECT_EQ(call.postType, PostType::ARReceipts);
    EXPECT_EQ(call.period, 2);
    // The label comes from the loaded period row, so this also shows that the buffer holds period
    // 2 when the engine starts.
    EXPECT_EQ(call.periodLabel, "JAN27");
    EXPECT_EQ(call.effectiveDate, makeDate(1, 15, 2027));
    // The constructor left 1 in this global, so 0 can only have come from the company's setup row.
    EXPECT_EQ(call.previewReports, 0);
    EXPECT_EQ(call.previewMode, 0);
    // The lowest and highest numbers are taken from the stored calendar, whose periods run from 1
    // to 14, and the run leaves them in the module.
    EXPECT_EQ(module.LowestFiscalPeriod, 1);
    EXPECT_EQ(module.HighestFiscalPeriod, 14);
}

TEST_F(PostingControlTest, PreviewReachesTheEngineInPreviewMode)
{
    globals().POSTTYPE = PostType::ARReceipts;
    // Starting from 0 makes the 1 seen by the engine the work of the Preview button and not a
    // leftover.
    globals().PREVIEWPOSTINGREPORTS = 0;
    onWindow([](fw::WindowBase& window) { window.press("?PREVIEWBUTTON"); });

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().previewReports, 1);
    EXPECT_EQ(engineCalls.front().previewMode, 1);
}

TEST_F(PostingControlTest, AGeneralLedgerPostingExplainsItsPeriodsAndStartsWithoutPeriodChecks)
{
    globals().POSTTYPE = PostType::GeneralLedger;
    globals().SELECTEDFISCALPERIOD = 0; // the company's current period then
    onWindow([](fw::WindowBase& window) {
        EXPECT_EQ(widget<QLabel>(window, "?POSTINGMESSAGE1")->text().toStdString(), "Each transaction will be posted to the fiscal");
        EXPECT_EQ(widget<QLabel>(window, "?POSTINGMESSAGE2")->text().toStdString(), "period found in the G/L batch record.");
        EXPECT_FALSE(shown(window, "?SELECTEDFISCALPERIOD"));
        EXPECT_FALSE(shown(window, "?EFFECTIVEDATE"));
        EXPECT_TRUE(shown(window, "?PROCEED"));
        window.press("?PROCEED");
    });
    // Period 0 has no row, so the opening reports the failed read once and still goes on to show
    // the window.
    messages().expect("Record Not Found Reading GLFiscal04 Current FP=0", "OK");

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    // The engine gets the company's current period 2 in place of the 0 the caller passed.
    EXPECT_EQ(engineCalls.front().period, 2);
}

TEST_F(PostingControlTest, CancelClosesWithoutARun)
{
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) { window.press("?CANCEL"); });

    EXPECT_EQ(runControl(), data::RequestCancelled);

    EXPECT_TRUE(engineCalls.empty());
    // Cancelling leaves the caller's posting type as it was.
    EXPECT_EQ(globals().POSTTYPE, PostType::ARReceipts);
}

// ---- The fiscal period --------------------------------------------------------------------------

struct RefusedPeriodCase {
    const char* name;
    int period;
    // The text the description label shows as soon as the period is chosen, before Post is
    // pressed.
    const char* description;
    const char* text;
    const char* caption;
};

void PrintTo(const RefusedPeriodCase& c, std::ostream* os) { *os << c.name; }

class RefusedPeriodTest : public PostingControlTest, public ::testing::WithParamInterface<RefusedPeriodCase> {};

TEST_P(RefusedPeriodTest, IsRefusedWithABeepAndTheWindowStaysOpen)
{
    const RefusedPeriodCase& c = GetParam();
    globals().POSTTYPE = PostType::ARReceipts;
    globals().GLO_AUDIBLEBEEPS = 1;
    // Capturing by reference is sound here because the action runs inside runControl(), while the
    // locals of the test still exist.
    onWindow([&](fw::WindowBase& window) {
        choosePeriod(window, c.period);
        EXPECT_EQ(widget<QLabel>(window, "?GLF:DESCRIPTION")->text().toStdString(), c.description);
        window.press("?PROCEED");
        EXPECT_TRUE(window.window().isVisible());
        // The focus may be on the spin box itself or on the line edit inside it, so both are
        // accepted.
        EXPECT_TRUE(window.window().focusWidget() == window.control("?SELECTEDFISCALPERIOD")
                    || window.control("?SELECTEDFISCALPERIOD")->isAncestorOf(window.window().focusWidget()));
        // A refused posting leaves the window open, so the action has to close it for runControl()
        // to return.
        window.press("?CANCEL");
    });
    messages().expect(c.text, "OK");

    runControl();

    EXPECT_TRUE(engineCalls.empty());
    EXPECT_EQ(beeps, 1);
    const Message& shownMessage = messages().shown().back();
    EXPECT_EQ(shownMessage.caption, c.caption);
    EXPECT_EQ(shownMessage.icon, MessageIcon::Exclamation);
}

// Period 15 is one above the highest, 14, and has no row, so the label says it does not exist.
// Period 1 has a row and a description but is closed. The two refusals differ in text and caption.
INSTANTIATE_TEST_SUITE_P(
    Periods, RefusedPeriodTest,
    ::testing::Values(RefusedPeriodCase{"AboveTheHighest", 15, "DOES NOT EXIST!", "Please select a valid Fiscal Period",
                                        "Invalid Fiscal Period"},
                      RefusedPeriodCase{"Closed", 1, "Startup", "Please select an Open Fiscal Period",
                                        "Closed or Locked Fiscal Period"}),
    [](const ::testing::TestParamInfo<RefusedPeriodCase>& param) { return param.param.name; });

TEST_F(PostingControlTest, ALockedPeriodIsRefusedLikeAClosedOne)
{
    setPeriodStatus(3, "L");
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) {
        choosePeriod(window, 3);
        // 2/10/2027 lies inside period 3, so the locked status is the only thing that can stop
        // this posting.
        typeDate(window, makeDate(2, 10, 2027));
        window.press("?PROCEED");
        window.press("?CANCEL");
    });
    messages().expect("Please select an Open Fiscal Period", "OK");

    runControl();

    EXPECT_TRUE(engineCalls.empty());
    EXPECT_EQ(beeps, 0); // GLO:AUDIBLEBEEPS is off
}

TEST_F(PostingControlTest, APeriodThatCannotBeReadIsRefusedRatherThanCheckedOnAnotherPeriodsRow)
{
    // Period 5 is missing from an otherwise whole calendar: the buffer still holds the open
    // period shown before, which must not stand in for it.
    removePeriod(5);
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) {
        // The calendar still runs from 1 to 14, so 5 passes a check of the range and the failure
        // appears only when its row is read.
        choosePeriod(window, 5);
        window.press("?PROCEED");
        EXPECT_TRUE(window.window().isVisible());
        window.press("?CANCEL");
    });
    messages().expect("GLFiscal Read Error35, Posting:Proceed.Accepted", "OK");

    runControl();

    EXPECT_TRUE(engineCalls.empty());
    // The read failure has no caption, which tells it apart from the captioned refusals of an
    // invalid or closed period.
    EXPECT_EQ(messages().shown().back().caption, "");
}

struct FuturePeriodCase {
    const char* name;
    bool preview;
    // The company's setting before the run; askSettingAfter is what the setup row must hold once
    // the question has been answered.
    std::uint8_t askSetting;
    const char* answer;
    const char* buttons;
    int currentAfter;
    int askSettingAfter;
};

void PrintTo(const FuturePeriodCase& c, std::ostream* os) { *os << c.name; }

class FuturePeriodTest : public PostingControlTest, public ::testing::WithParamInterface<FuturePeriodCase> {};

TEST_P(FuturePeriodTest, AsksWhetherItBecomesTheCurrentPeriodAndPostsWhateverTheAnswer)
{
    const FuturePeriodCase& c = GetParam();
    changeSetup([&](data::SYSTEMS::Record& row) { row.AskFutureFiscalPeriod = c.askSetting; });
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([&](fw::WindowBase& window) {
        // Period 4 lies after the current period 2, which makes it a future one. The date typed
        // next falls within it, so the mismatch question stays out of this test.
        choosePeriod(window, 4);
        typeDate(window, makeDate(3, 10, 2027));
        window.press(c.preview ? "?PREVIEWBUTTON" : "?PROCEED");
    });
    messages().expect("  A future Fiscal Period (4 - MAR27) was selected.|", c.answer);

    runControl();

    EXPECT_EQ(messages().shown().back().buttons, c.buttons);
    EXPECT_EQ(messages().shown().back().caption, "Future Fiscal Period");
    ASSERT_EQ(engineCalls.size(), 1u);
    // The run goes to the chosen period 4 under every answer; the answer decides only whether 4
    // also becomes the company's current period.
    EXPECT_EQ(engineCalls.front().period, 4);
    EXPECT_EQ(engineCalls.front().periodLabel, "MAR27");
    EXPECT_EQ(globals().CURRENTFISCALPERIOD, c.currentAfter);
    // The row is read again from the table, so the checks below cover what was stored and not just
    // the globals.
    const data::SYSTEMS::Record row = setup();
    EXPECT_EQ(row.CurrentFiscalPeriod.toInt(), c.currentAfter);
    // Number and label must move together: after "Yes" the row holds 4 with MAR27, otherwise it
    // keeps 2 with JAN27.
    EXPECT_EQ(row.CurrentFPLabel.str(), c.currentAfter == 4 ? "MAR27" : "JAN27");
    EXPECT_EQ(row.AskFutureFiscalPeriod, c.askSettingAfter);
}

// "Yes" moves the current period from 2 to 4 and "No" leaves it. "Don't Ask" also leaves it but
// turns the setting from 1 to 0, so later postings are not asked. Preview asks even with the
// setting at 0, and for that reason offers no third button.
INSTANTIATE_TEST_SUITE_P(
    Answers, FuturePeriodTest,
    ::testing::Values(FuturePeriodCase{"PostYes", false, 1, "Yes", "&Yes|&No|&Don't Ask", 4, 1},
                      FuturePeriodCase{"PostNo", false, 1, "No", "&Yes|&No|&Don't Ask", 2, 1},
                      FuturePeriodCase{"PostDontAsk", false, 1, "Don't Ask", "&Yes|&No|&Don't Ask", 2, 0},
                      FuturePeriodCase{"PreviewAsksEvenWhenSwitchedOff", true, 0, "Yes", "&Yes|&No", 4, 0}),
    [](const ::testing::TestParamInfo<FuturePeriodCase>& param) { return param.param.name; });

TEST_F(PostingControlTest, AFuturePeriodIsNotAskedAboutWhenTheCompanySwitchedTheQuestionOff)
{
    changeSetup([](data::SYSTEMS::Record& row) { row.AskFutureFiscalPeriod = 0; });
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) {
        choosePeriod(window, 4);
        typeDate(window, makeDate(3, 10, 2027));
        window.press("?PROCEED");
    });

    runControl();

    // The posting goes ahead without a question, and the current period stays 2 although period 4
    // was chosen.
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(globals().CURRENTFISCALPERIOD, 2);
}

// ---- The effective date -------------------------------------------------------------------------

struct DateMismatchCase {
    const char* name;
    Date typed;
    const char* changeFP; // how the question words Change FP
    const char* answer;
    int periodRun;        // 0: no run
    Date dateRun;
};

void PrintTo(const DateMismatchCase& c, std::ostream* os) { *os << c.name; }

// The selected period stays at 2 in these cases and only the typed date varies, so the question
// always compares that date with the days from 1/1 to 1/31/2027.
class DateMismatchTest : public PostingControlTest, public ::testing::WithParamInterface<DateMismatchCase> {};

TEST_P(DateMismatchTest, OffersToChangeThePeriodOrTheDate)
{
    const DateMismatchCase& c = GetParam();
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([&](fw::WindowBase& window) {
        typeDate(window, c.typed);
        window.press("?PROCEED");
        // A case without a run leaves the window open after the answer, so it must be cancelled to
        // end the procedure.
        if (c.periodRun == 0)
            window.press("?CANCEL");
    });
    messages().expect(std::string("<Change FP> - ") + c.changeFP, c.answer);
    // Choosing to change the period when none matches brings a second message instead of a run.
    // The test expects it only for that pair: the answer "Change FP" together with periodRun 0.
    if (std::string(c.answer) == "Change FP" && c.periodRun == 0)
        messages().expect("You may OPEN or create a new Fiscal Period in|\"Fiscal Periods\" under the General Ledger "
                          "menu.",
                          "OK");

    runControl();

    // The question is the first message shown; the notice about opening a period may follow it, so
    // back() would pick the wrong one.
    const Message& question = messages().shown().front();
    EXPECT_EQ(question.caption, "Date - Fiscal Period Mismatch");
    EXPECT_EQ(question.buttons, "&Cancel|&Proceed|Change &FP|Change &Date");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    // The offered date is the last day of the selected period 2, 1/31/27, whether the typed date
    // lies before or after that period.
    EXPECT_NE(question.text.find("<Change Date> - to  1/31/27 to match the FP then proceed|"), std::string::npos);
    if (c.periodRun == 0) {
        EXPECT_TRUE(engineCalls.empty());
        return;
    }
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().period, c.periodRun);
    EXPECT_EQ(engineCalls.front().effectiveDate, c.dateRun);
}

// Typing 3/10/2027 with period 2 selected gives four outcomes. "Change FP" runs in period 4 with
// the date kept, "Change Date" runs in period 2 on 1/31/2027, "Proceed" runs in period 2 on
// 3/10/2027 despite the mismatch, and "Cancel" runs nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, DateMismatchTest,
    ::testing::Values(
        DateMismatchCase{"ChangeToTheMatchingPeriod", makeDate(3, 10, 2027), "to (4) MAR27 to match the date",
                         "Change FP", 4, makeDate(3, 10, 2027)},
        DateMismatchCase{"ChangeTheDate", makeDate(3, 10, 2027), "to (4) MAR27", "Change Date", 2,
                         makeDate(1, 31, 2027)},
        DateMismatchCase{"Proceed", makeDate(3, 10, 2027), "to (4) MAR27", "Proceed", 2, makeDate(3, 10, 2027)},
        DateMismatchCase{"Cancel", makeDate(3, 10, 2027), "to (4) MAR27", "Cancel", 0, 0},
        // The startup period holds the date but is closed: no period matches. (A date that no
        // period at all holds lies outside the fiscal calendar and is refused before this
        // question: PostingControlChecksTest.)
        DateMismatchCase{"NoPeriodHoldsTheDate", makeDate(12, 31, 2026),
                         "Fiscal Period is NOT available for this date", "Change FP", 0, 0},
        DateMismatchCase{"OnlyAClosedPeriodHoldsTheDate", makeDate(12, 31, 2026),
                         "Fiscal Period is NOT available for this date", "Proceed", 2, makeDate(12, 31, 2026)}),
    [](const ::testing::TestParamInfo<DateMismatchCase>& param) { return param.param.name; });

TEST_F(PostingControlTest, ADateTypedOutsideTheFiscalCalendarIsRefusedAndTheWindowStaysOnIt)
{
    globals().POSTTYPE = PostType::ARReceipts;
    globals().GLO_AUDIBLEBEEPS = 1;
    onWindow([](fw::WindowBase& window) {
        // This date is after 12/31/2027, the last day of the last period, so it is refused
        // outright and no choice between period and date is offered.
        typeDate(window, makeDate(6, 15, 2028));
        window.press("?PROCEED");
        EXPECT_TRUE(window.window().isVisible());
        // The focus goes to the field that has to be corrected: the date here, the period when the
        // period is refused.
        EXPECT_EQ(window.window().focusWidget(), window.control("?EFFECTIVEDATE"));
        window.press("?CANCEL");
    });
    messages().expect("The effective date 6/15/2028 lies outside the company's fiscal calendar (12/31/2026 to "
                      "12/31/2027).|Please enter a date within it.",
                      "OK");

    runControl();

    EXPECT_TRUE(engineCalls.empty());
    EXPECT_EQ(beeps, 1);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_EQ(messages().shown().back().caption, "Date Outside the Fiscal Calendar");
}

TEST_F(PostingControlTest, TheNoPeriodMessageIsCaptionedWithTheDate)
{
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) {
        typeDate(window, makeDate(12, 31, 2026));
        window.press("?PROCEED");
        window.press("?CANCEL");
    });
    // The two messages are queued in the order they appear: first the question, then the notice
    // that its "Change FP" answer brings on.
    messages().expect("Fiscal Period is NOT available", "Change FP").expect("You may OPEN", "OK");

    runControl();

    // The caption writes the typed date with a two-digit year, unlike the refusal for dates
    // outside the calendar, which writes four digits.
    EXPECT_EQ(messages().shown().back().caption, "No FP available for 12/31/26");
    EXPECT_EQ(messages().shown().back().icon, MessageIcon::None);
}

// ---- The pay month --------------------------------------------------------------------------------

TEST_F(PostingControlTest, APayrollPostingIntoDecemberMustNameThePayMonth)
{
    globals().POSTTYPE = PostType::Payroll;
    // A payroll posting needs a tagged batch that exists, otherwise the opening ends with the
    // message that there are no items to post.
    tagTimesheetBatch();
    onWindow([](fw::WindowBase& window) {
        EXPECT_FALSE(shown(window, "?PAYMONTH"));
        // Period 13 is December, since month m is stored as period m + 1. Choosing it is what
        // brings up the pay month controls.
        choosePeriod(window, 13);
        EXPECT_TRUE(shown(window, "?PAYMONTH"));
        EXPECT_TRUE(shown(window, "?PROMPT1"));
        // Neither month is preselected, so the user has to decide; the first press of Post below
        // is refused for that reason.
        EXPECT_FALSE(widget<QRadioButton>(window, "?PAYMONTH:RADIO1")->isChecked());
        EXPECT_FALSE(widget<QRadioButton>(window, "?PAYMONTH:RADIO2")->isChecked());
        keepScreenshot(window.window(), "posting-control-payroll-pay-month");
        window.press("?PROCEED");
        window.press("?PAYMONTH:RADIO2");
        keepScreenshot(window.window(), "posting-control-payroll-january");
        window.press("?PROCEED");
    });
    // The order follows the checks. The first Post stops at the missing month. The second passes
    // it, asks about period 13 as a future period, and then finds 1/15/2027 outside December;
    // "Change Date" moves the date to 12/31/2027.
    messages()
        .expect("For tax purposes, you must indicate which month |the paychecks will be posted to.", "OK")
        .expect("A future Fiscal Period (13 - DEC27)", "No")
        .expect("The selected date does not fall within the selected fiscal period.", "Change Date");

    runControl();

    EXPECT_EQ(messages().shown().front().caption, "Paycheck Period Not Specified");
    EXPECT_EQ(messages().shown().front().icon, MessageIcon::Information);
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().period, 13);
    EXPECT_EQ(engineCalls.front().payMonth, "January");
    EXPECT_EQ(engineCalls.front().effectiveDate, makeDate(12, 31, 2027));
}

TEST_F(PostingControlTest, ThePayMonthIsAskedOnlyOfPayroll)
{
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) {
        choosePeriod(window, 13);
        EXPECT_FALSE(shown(window, "?PAYMONTH"));
        // A date inside December avoids the mismatch question, so the future period is the only
        // thing asked about.
        typeDate(window, makeDate(12, 10, 2027));
        window.press("?PROCEED");
    });
    messages().expect("A future Fiscal Period (13 - DEC27)", "No");

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    // An empty pay month reaches the engine, since this posting type never had one to choose.
    EXPECT_EQ(engineCalls.front().payMonth, "");
}

// ---- Invoice dates ----------------------------------------------------------------------------------

struct InvoiceDateCase {
    const char* name;
    std::uint8_t postType;
    // The setup row's InvoiceDateCheck: in these cases 0 asks whether to go on and 2 refuses.
    std::uint8_t mode;
    const char* button; // "" for Preview
    const char* message;
    bool runs;
};

void PrintTo(const InvoiceDateCase& c, std::ostream* os) { *os << c.name; }

class InvoiceDateTest : public PostingControlTest, public ::testing::WithParamInterface<InvoiceDateCase> {
protected:
    void addARInvoice(const char* batchNo, Date date)
    {
        data::Table<data::ARINVB>& invoices = session().access<data::ARINVB>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().BatchNo = batchNo;
        invoices.rec().INVOICEDATE = date;
        // The invoice number is not set by the test, so the automatic key has to be primed before
        // the insert.
        ASSERT_EQ(invoices.tryPrimeAutoInc(), 0);
        ASSERT_EQ(invoices.tryInsert(), 0);
    }

    void addAPInvoice(const char* batchNo, Date date)
    {
        data::Table<data::APINVB>& invoices = session().access<data::APINVB>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().BatchNo = batchNo;
        invoices.rec().INVOICEDATE = date;
        ASSERT_EQ(invoices.tryPrimeAutoInc(), 0);
        ASSERT_EQ(invoices.tryInsert(), 0);
    }
};

TEST_P(InvoiceDateTest, InvoicesDatedOutsideThePeriodAreAskedAboutOrRefused)
{
    const InvoiceDateCase& c = GetParam();
    changeSetup([&](data::SYSTEMS::Record& row) { row.InvoiceDateCheck = c.mode; });
    globals().POSTTYPE = c.postType;
    // Batch 7 fits period 2; batch 12 holds one invoice of February.
    const auto add = [&](const char* batch, Date date) {
        // Receivable and payable invoices live in separate tables, so the rows must go into the
        // one that belongs to the posting type under test.
        if (c.postType == PostType::ARInvoices)
            addARInvoice(batch, date);
        else
            addAPInvoice(batch, date);
    };
    // Period 2 runs from 1/1 to 1/31/2027. Among the tagged batches only the invoice of 2/3/2027
    // falls outside, and that single one is enough to bring on the message.
    add("7", makeDate(1, 5, 2027));
    add("12", makeDate(1, 20, 2027));
    add("12", makeDate(2, 3, 2027));
    add("120", makeDate(5, 3, 2027)); // another batch, not tagged
    tag(7);
    tag(12);
    const bool preview = std::string(c.button).empty();
    onWindow([&](fw::WindowBase& window) {
        window.press(preview ? "?PREVIEWBUTTON" : "?PROCEED");
        // After "No" or a refusal the window is still open, so the action closes it.
        if (!c.runs)
            window.press("?CANCEL");
    });
    // A preview queues no message, because the invoice dates are not questioned there even when
    // posting would be refused.
    if (!preview)
        messages().expect(c.message, c.button);

    runControl();

    EXPECT_EQ(engineCalls.size(), c.runs ? 1u : 0u);
}

// Both texts begin with the same sentence and differ only in the ending, so the ending shows
// whether the user was asked or refused.
constexpr const char* AskedText = "One or more of the invoices to be posted has an invoice date|that does not fall within "
                                  "the range of dates of the selected|Fiscal Period. Do you want to proceed?";
constexpr const char* RefusedText = "One or more of the invoices to be posted has an invoice date|that does not fall "
                                    "within the range of dates of the selected|Fiscal Period. You must correct the "
                                    "issue before posting.";

// Mode 0 runs on "Yes" and stops on "No"; mode 2 offers only "OK" and stops. The last case keeps
// mode 2 but presses Preview, and the engine starts.
INSTANTIATE_TEST_SUITE_P(
    Modes, InvoiceDateTest,
    ::testing::Values(InvoiceDateCase{"ReceivablesAskedYes", PostType::ARInvoices, 0, "Yes", AskedText, true},
                      InvoiceDateCase{"ReceivablesAskedNo", PostType::ARInvoices, 0, "No", AskedText, false},
                      InvoiceDateCase{"PayablesAskedNo", PostType::APInvoices, 0, "No", AskedText, false},
                      InvoiceDateCase{"ReceivablesRefused", PostType::ARInvoices, 2, "OK", RefusedText, false},
                      InvoiceDateCase{"PayablesRefused", PostType::APInvoices, 2, "OK", RefusedText, false},
                      InvoiceDateCase{"RefusedButPreviewed", PostType::ARInvoices, 2, "", "", true}),
    [](const ::testing::TestParamInfo<InvoiceDateCase>& param) { return param.param.name; });

TEST_F(PostingControlTest, TheInvoiceDateMessagesCarryTheirCaptionsAndIcons)
{
    changeSetup([](data::SYSTEMS::Record& row) { row.InvoiceDateCheck = 2; });
    globals().POSTTYPE = PostType::ARInvoices;
    data::Table<data::ARINVB>& invoices = session().access<data::ARINVB>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    invoices.clear();
    invoices.rec().BatchNo = "3";
    // This invoice is dated before the selected period, where the cases above use one dated after
    // it, so both sides of the range are covered.
    invoices.rec().INVOICEDATE = makeDate(12, 1, 2026);
    ASSERT_EQ(invoices.tryPrimeAutoInc(), 0);
    ASSERT_EQ(invoices.tryInsert(), 0);
    tag(3);
    onWindow([](fw::WindowBase& window) {
        window.press("?PROCEED");
        window.press("?CANCEL");
    });
    messages().expect(RefusedText, "OK");

    runControl();

    EXPECT_EQ(messages().shown().back().caption, "Invoice Date Mismatch");
    EXPECT_EQ(messages().shown().back().icon, MessageIcon::Information);
}

// ---- Keys and the lookup ----------------------------------------------------------------------------

TEST_F(PostingControlTest, F2InThePeriodOpensTheFiscalPeriodListForASelection)
{
    globals().POSTTYPE = PostType::ARReceipts;
    // The list fake loads the row of period 4 and reports a completed selection.
    listChoice = 4;
    onWindow([](fw::WindowBase& window) {
        // A key press goes to the control that has the focus, so the period field must be selected
        // before F2 is sent.
        window.select("?SELECTEDFISCALPERIOD");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(widget<QSpinBox>(window, "?SELECTEDFISCALPERIOD")->value(), 4);
        EXPECT_EQ(widget<QLabel>(window, "?GLF:DESCRIPTION")->text().toStdString(), "MAR 2027");
        window.press("?CANCEL");
    });

    runControl();

    EXPECT_EQ(listRequests, std::vector<int>{data::SelectRecord});
    // The chosen period is written to the global at once and stays there even though the window is
    // then cancelled.
    EXPECT_EQ(globals().SELECTEDFISCALPERIOD, 4);
}

TEST_F(PostingControlTest, ACancelledListLeavesThePeriod)
{
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) {
        // listChoice is still 0, so the list fake reports a cancelled request and the field must
        // keep period 2.
        window.press("?LOOKUPFISCALPERIOD");
        EXPECT_EQ(widget<QSpinBox>(window, "?SELECTEDFISCALPERIOD")->value(), 2);
        window.press("?CANCEL");
    });

    runControl();

    EXPECT_EQ(listRequests.size(), 1u);
}

TEST_F(PostingControlTest, TheDateFieldTakesTheDateKeysAndF2OpensTheCalendar)
{
    globals().POSTTYPE = PostType::ARReceipts;
    // The answer of the calendar dialog has to be queued before the run; F2 in the date field
    // takes it.
    program.dialogs.date(makeDate(1, 20, 2027));
    onWindow([](fw::WindowBase& window) {
        auto* entry = widget<QLineEdit>(window, "?EFFECTIVEDATE");
        window.select("?EFFECTIVEDATE");
        // From 01/15/27 the keys work on one another's results: plus seven days gives the 22nd,
        // minus one the 21st, H jumps to the 31st, and the calendar then replaces that with the
        // 20th.
        window.pressKey(Qt::Key_BracketRight); // a week later
        EXPECT_EQ(entry->text().toStdString(), "01/22/27");
        window.pressKey(Qt::Key_Minus); // a day earlier
        EXPECT_EQ(entry->text().toStdString(), "01/21/27");
        window.pressKey(Qt::Key_H); // the month's last day
        EXPECT_EQ(entry->text().toStdString(), "01/31/27");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(entry->text().toStdString(), "01/20/27");
        window.pressKey(Qt::Key_Return); // Enter moves on
        EXPECT_NE(window.window().focusWidget(), entry);
        window.press("?PROCEED");
    });

    runControl();

    EXPECT_EQ(program.dialogs.titles(), std::vector<std::string>{"Select a Date"});
    ASSERT_EQ(engineCalls.size(), 1u);
    // The engine gets the date picked in the calendar, so leaving the field with Enter did not
    // change it.
    EXPECT_EQ(engineCalls.front().effectiveDate, makeDate(1, 20, 2027));
}

TEST_F(PostingControlTest, EnterOnCancelMovesOnInsteadOfClosing)
{
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) {
        window.select("?CANCEL");
        // Enter acts as a key for moving between fields here, even on a button, so the window
        // stays open and the focus leaves Cancel.
        window.pressKey(Qt::Key_Return);
        EXPECT_TRUE(window.window().isVisible());
        EXPECT_NE(window.window().focusWidget(), window.control("?CANCEL"));
        // Pressing the button itself does close the window, which ends the run without calling the
        // engine.
        window.press("?CANCEL");
    });

    runControl();

    EXPECT_TRUE(engineCalls.empty());
}

} // namespace
} // namespace corlane::cormisc::testing
