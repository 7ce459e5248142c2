// The posting engine refuses a run whose dates lie outside the company's fiscal calendar before
// anything is posted: the check dates a caller hands a check run (a check in 1800 or in 9900),
// the effective date of the posting control, and the dates of the tagged batches' rows (an
// invoice in the year 12752, a journal line without a date). The refusal names the date and the
// calendar's bounds.

#include "FakeRunEndings.h"
#include "PostingTestCompany.h"

#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/engine/FiscalCalendar.h"
#include "cormisc/posting/engine/PostingEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace corlane::cormisc::testing {
namespace {

// The calendar of the company: twelve months of 2026, the last one's end on 12/31/2026, and a
// period 13 numbered after them that holds 1/01/2027 (periods need not run in number order).
constexpr const char* Bounds = "lies outside the company's fiscal calendar (1/01/2026 to 1/01/2027).";

// Its parts are the cases' to prepare.
class PostingDatesTest : public ::testing::Test {
public:
    // Leaves every date the engine looks at inside the calendar and tags batch 1, so a case has to
    // spoil just one value and the refusal can come from nothing else.
    void SetUp() override
    {
        posting.setUp();
        data::Table<data::GLFISCAL>& periods = posting.session().access<data::GLFISCAL>();
        ASSERT_EQ(periods.open(), 0);
        for (int month = 1; month <= 13; ++month) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(month);
            periods.rec().StartDate = month <= 12 ? makeDate(month, 1, 2026) : makeDate(1, 1, 2027);
            // Day 0 of the following month is the last day of this one: month 2 gives makeDate(3,
            // 0, 2026), which is 2/28/2026, and month 12 gives 12/31/2026. Period 13 starts and
            // ends on the same day.
            periods.rec().EndDate = month <= 12 ? makeDate(month + 1, 0, 2026) : makeDate(1, 1, 2027);
            periods.rec().Status = "O";
            ASSERT_EQ(periods.insert(), 0);
        }
        // The queue is emptied first so that batch 1 is the only tagged batch. Rows that carry
        // another batch number are outside the run.
        globals().TAGQUE.free();
        globals().TAGQUE.buffer.id = 1;
        globals().TAGQUE.add();
        posting.module.EFFECTIVEDATE = makeDate(6, 15, 2026);
        globals().GLOBALDATE = makeDate(6, 15, 2026);
        globals().OFFSETDATE = makeDate(6, 15, 2026);
        // A starting value that no test expects, so the result read after a run must have been set
        // by that run.
        posting.module.RunEnd = PostingRunEnd::NotRun;
    }

    data::Globals& globals() { return posting.globals(); }
    data::Session& session() { return posting.session(); }

    // Runs the engine for `postType` with a routine that only notes it was called.
    PostingRunEnd runEngine(std::uint8_t postType)
    {
        globals().POSTTYPE = postType;
        // A posting started by a program has ProgramStarted added to its type, but its routine is
        // registered under the plain type. PayrollChecks + ProgramStarted therefore registers for
        // PayrollChecks, while POSTTYPE keeps the full sum.
        const std::uint8_t routineType = postType > PostType::ProgramStarted ? postType - PostType::ProgramStarted
                                                                             : postType;
        // The routine posts nothing and ends the run as NothingToPost. Tests read that end as
        // proof that the dates were accepted, since a refusal ends as Refused before the routine
        // is called.
        routines.add(routineType, [this](PostingRun& run, RunControl&) {
            routineRan = true;
            run.runState = RunState::NothingToPost;
            run.module.RunEnd = PostingRunEnd::NothingToPost;
        });
        PostingEngine engine(session(), posting.module, routines, endings, {});
        engine.run();
        // The outcome is read from the posting module, where both the engine's refusal and the
        // routine above leave it.
        return posting.module.RunEnd;
    }

    // Inserts one row of table T. The buffer is cleared before `fill` runs, so a field the case
    // doesn't set holds its cleared value and not one left from an earlier row. A failed open or
    // insert ends this helper but not the test.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    // Entry 5 of batch 1: line 40 dated within the calendar, then line `line` dated `date`.
    void addJournalEntry(std::int32_t line, Date date)
    {
        // The batch is named on the group row only. The lines reach it through GroupID 5, so the
        // engine has to go through the group to find their batch.
        add<data::GLTRANSGROUP>([](data::GLTRANSGROUP::Record& row) {
            row.GroupID = 5;
            row.BatchID = "1";
        });
        for (const std::pair<std::int32_t, Date>& dated : {std::pair{std::int32_t{40}, makeDate(6, 1, 2026)},
                                                             std::pair{line, date}})
            add<data::GLTRANSB>([&dated](data::GLTRANSB::Record& row) {
                row.RecordID = dated.first;
                row.GroupID = 5;
                row.TransDate = dated.second;
            });
    }

    PostingCompany posting;
    SourceRoutineTable routines;
    FakeRunEndings endings;
    // Stays true once a routine has run. A test that runs the engine twice must set it back in
    // between.
    bool routineRan = false;
};

struct OutsideCase {
    const char* name;
    std::uint8_t postType;
    // Called after SetUp with the whole fixture, so a case can change the globals, the posting
    // module or the tables. This is why the fixture's members are public.
    std::function<void(PostingDatesTest&)> prepare;
    const char* refusal; // the message up to the bounds
};

void PrintTo(const OutsideCase& c, std::ostream* out) { *out << c.name; }

// Joins the shared company and calendar with a case parameter. SetUp runs afresh for each case, so
// rows added by one case are not seen by the next.
class OutsideTheCalendarTest : public PostingDatesTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideTheCalendarTest, IsRefusedWithTheDateAndTheBoundsAndNothingIsPosted)
{
    GetParam().prepare(*this);
    // The answer to the refusal's message box is queued before the engine runs, because the
    // message is shown during the run.
    posting.company.port.answer("OK");

    EXPECT_EQ(runEngine(GetParam().postType), PostingRunEnd::Refused);

    EXPECT_FALSE(routineRan) << "the source routine never starts";
    // This has to stop the test when no message was shown, since the next line takes the first
    // element of the list.
    ASSERT_EQ(posting.company.port.shown().size(), 1u);
    const Message& message = posting.company.port.shown().front();
    // The whole text is compared. For the effective date it begins "The posting's effective date
    // 12/31/2025 lies outside the company's fiscal calendar (1/01/2026 to 1/01/2027)."
    EXPECT_EQ(message.text, std::string(GetParam().refusal) + " " + Bounds + "|Nothing was posted.");
    EXPECT_EQ(message.caption, "Posting Refused");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(globals().POSTTYPE, GetParam().postType) << "no run, so POSTTYPE is not touched";
}

// The cases cover the dates in the globals and the posting module first, then the rows of each
// kind of batch. In the rows, the batch is held as text in some tables and as a number in others,
// and both must match the tagged id 1. The first field of a case becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dates, OutsideTheCalendarTest,
    ::testing::Values(
        OutsideCase{"CheckDateIn1800", PostType::PayrollChecks, [](PostingDatesTest& fixture) { fixture.globals().GLOBALDATE = 2; },
                    "The check date day number 2 (the year 1800)"},
        OutsideCase{"CheckDateIn9900", PostType::APChecks,
                    [](PostingDatesTest& fixture) { fixture.globals().GLOBALDATE = makeDate(1, 15, 9900); },
                    "The check date 1/15/9900"},
        OutsideCase{"ProgramsCheckRun", PostType::PayrollChecks + PostType::ProgramStarted,
                    [](PostingDatesTest& fixture) { fixture.globals().GLOBALDATE = makeDate(1, 15, 9900); },
                    "The check date 1/15/9900"},
        OutsideCase{"OffsetDate", PostType::PayrollChecks,
                    [](PostingDatesTest& fixture) { fixture.globals().OFFSETDATE = makeDate(1, 2, 2027); },
                    "The date of the offsetting lines 1/02/2027"},
        OutsideCase{"EffectiveDate", PostType::ARReceipts,
                    [](PostingDatesTest& fixture) { fixture.posting.module.EFFECTIVEDATE = makeDate(12, 31, 2025); },
                    "The posting's effective date 12/31/2025"},
        OutsideCase{"PayablesInvoiceInTheYear12752", PostType::APInvoices,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::APINVB>([](data::APINVB::Record& row) {
                            row.RecordID = 3;
                            row.BatchNo = "1";
                            row.InvoiceNo = "PRM-48907";
                            // The date is stored as a day number. This one falls in the year
                            // 12752, so the refusal shows the number with its year and not month,
                            // day and year.
                            row.INVOICEDATE = 4'000'000;
                        });
                    },
                    "The invoice date of AP invoice PRM-48907 of batch 1 day number 4000000 (the year 12752)"},
        OutsideCase{"PrepaidInvoicesPaidDate", PostType::APInvoices,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::APINVB>([](data::APINVB::Record& row) {
                            row.RecordID = 4;
                            row.BatchNo = "1";
                            row.InvoiceNo = "PRM-48908";
                            // The invoice date lies inside the calendar, so the refusal can come
                            // only from the paid date set below.
                            row.INVOICEDATE = makeDate(6, 1, 2026);
                            row.Prepaid = 1;
                            row.PaidDate = makeDate(1, 15, 9900);
                        });
                    },
                    "The paid date of AP invoice PRM-48908 of batch 1 1/15/9900"},
        OutsideCase{"ReceivablesInvoice", PostType::ARInvoices + PostType::ProgramStarted,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::ARINVB>([](data::ARINVB::Record& row) {
                            row.InvoiceID = 12;
                            // The leading space is deliberate input: the row must still count as
                            // part of batch 1, and the message shows the number without the space.
                            row.BatchNo = " 1";
                            row.InvoiceNo = "1042";
                            row.INVOICEDATE = 4'000'000;
                        });
                    },
                    "The invoice date of AR invoice 1042 of batch 1 day number 4000000 (the year 12752)"},
        OutsideCase{"Receipt", PostType::ARReceipts,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::ARRCPTB>([](data::ARRCPTB::Record& row) {
                            row.ReceiptNumber = 501;
                            row.BatchID = 1;
                            // A well-formed date ten years on, which is refused just like an
                            // absurd one. The calendar's end decides, not whether the date looks
                            // plausible.
                            row.RECEIPTDATE = makeDate(7, 4, 2036);
                        });
                    },
                    "The receipt date of batch receipt 501 of batch 1 7/04/2036"},
        OutsideCase{"JournalLine", PostType::GeneralLedger + PostType::ProgramStarted,
                    [](PostingDatesTest& fixture) { fixture.addJournalEntry(41, makeDate(6, 1, 2062)); },
                    "The date of journal line 41 of batch 1 6/01/2062"},
        OutsideCase{"JournalLineWithoutADate", PostType::GeneralLedger,
                    [](PostingDatesTest& fixture) { fixture.addJournalEntry(42, 0); },
                    "The date of journal line 42 of batch 1 day number 0"},
        OutsideCase{"TimesheetLine", PostType::Payroll,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::PRTIMHD>([](data::PRTIMHD::Record& row) {
                            row.TimesheetID = 8;
                            row.BatchID = "1";
                            // The header's own date is valid, so the refusal has to come from the
                            // detail line, which is tied to the header by TimesheetID 8. The
                            // message names both the line and the timesheet.
                            row.PeriodEndDate = makeDate(6, 13, 2026);
                        });
                        fixture.add<data::PRTIMDET>([](data::PRTIMDET::Record& row) {
                            row.DetailID = 77;
                            row.TimesheetID = 8;
                            // Day number 3 still falls in 1800, so the message gives the number
                            // and the year. Day number 0, as in the journal case above, is shown
                            // without a year.
                            row.Date = 3;
                        });
                    },
                    "The date of line 77 of timesheet 8 of payroll batch 1 day number 3 (the year 1800)"},
        OutsideCase{"HandCheckDate", PostType::Payroll,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::PRTIMHD>([](data::PRTIMHD::Record& row) {
                            row.TimesheetID = 9;
                            row.BatchID = "1";
                            row.PeriodEndDate = makeDate(6, 13, 2026);
                            // Here the timesheet has no detail lines at all, so the header's check
                            // date must be examined by itself.
                            row.CheckDate = makeDate(1, 15, 9900);
                        });
                    },
                    "The check date of timesheet 9 of payroll batch 1 1/15/9900"},
        OutsideCase{"EquipmentUsage", PostType::Equipment,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::EQLOGB>([](data::EQLOGB::Record& row) {
                            row.RecordID = 6;
                            row.BatchID = 1;
                            // A real leap day, so it is refused for lying after 1/01/2027 and not
                            // for being an invalid date.
                            row.DATE = makeDate(2, 29, 2028);
                        });
                    },
                    "The date of usage row 6 of equipment batch 1 2/29/2028"},
        OutsideCase{"InventoryTicket", PostType::InventoryAdjustments,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::INTICKET>([](data::INTICKET::Record& row) {
                            row.TicketID = 15;
                            row.BatchID = 1;
                            // This date lies before the calendar's first day, so the lower bound
                            // is tested on a batch row too.
                            row.Date = makeDate(1, 1, 2000);
                        });
                    },
                    "The date of ticket 15 of inventory batch 1 1/01/2000"},
        OutsideCase{"CashSale", PostType::CashSales,
                    [](PostingDatesTest& fixture) {
                        fixture.add<data::CSHEADB>([](data::CSHEADB::Record& row) {
                            row.RecordID = 21;
                            row.BatchID = 1;
                            row.Date = makeDate(3, 3, 2033);
                        });
                    },
                    "The date of sale 21 of cash sale batch 1 3/03/2033"}),
    [](const ::testing::TestParamInfo<OutsideCase>& param) { return std::string(param.param.name); });

TEST_F(PostingDatesTest, DatesOnTheCalendarsFirstAndLastDayAndRowsOfOtherBatchesPost)
{
    // Both bounds belong to the calendar. A check dated on the first day and offsetting lines
    // dated on the last day are accepted.
    globals().GLOBALDATE = makeDate(1, 1, 2026);
    globals().OFFSETDATE = makeDate(1, 1, 2027); // period 13, numbered last, holds the last day
    // The invoice date would be refused in batch 1, as the year 12752 case shows. In batch 2 it
    // must not hold up the run.
    add<data::APINVB>([](data::APINVB::Record& row) {
        row.RecordID = 3;
        row.BatchNo = "2"; // not tagged
        row.INVOICEDATE = 4'000'000;
    });

    EXPECT_EQ(runEngine(PostType::PayrollChecks), PostingRunEnd::NothingToPost);
    EXPECT_TRUE(routineRan);
    // Reset so that the second expectation proves the payables routine was called, not the payroll
    // one again.
    routineRan = false;
    // The payables run is the one that reads invoice rows, so this call tests that the row of
    // batch 2 is passed over.
    EXPECT_EQ(runEngine(PostType::APInvoices), PostingRunEnd::NothingToPost);
    EXPECT_TRUE(routineRan);
    EXPECT_TRUE(posting.company.port.shown().empty());
}

TEST_F(PostingDatesTest, AProgramsPostingOfTheGeneralLedgerIsNotBoundByTheEffectiveDate)
{
    // A program's run and the general journal post their own dates; today is not theirs.
    posting.module.EFFECTIVEDATE = makeDate(1, 15, 9900);

    // The same field is enough to refuse a run of ARReceipts in the EffectiveDate case. For
    // GeneralLedger it is passed over, and with no journal rows in the batch nothing else can
    // refuse the run.
    EXPECT_EQ(runEngine(PostType::GeneralLedger), PostingRunEnd::NothingToPost);
    EXPECT_TRUE(routineRan);
    EXPECT_TRUE(posting.company.port.shown().empty());
}

TEST(FiscalCalendarText, ADateIsShownAsTheUserReadsItOrByItsDayNumberAndYear)
{
    // The month is written without a leading zero. The day takes two digits, as 1/02/2027 in the
    // OffsetDate case shows.
    EXPECT_EQ(calendarDateText(makeDate(1, 15, 2027)), "1/15/2027");
    EXPECT_EQ(calendarDateText(4'000'000), "day number 4000000 (the year 12752)");
    // A negative day number has no year to show, so the number stands alone.
    EXPECT_EQ(calendarDateText(-5), "day number -5");
}

} // namespace
} // namespace corlane::cormisc::testing
