// The checks of the posting control window without its window: the layout each posting type
// gets, and the start-up failures that end the procedure.

#include "PostingControlProgram.h"

#include "cormisc/posting/control/PostingControlChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace corlane::cormisc::testing {
namespace {

namespace Equate = PostingControlEquate;

class PostingControlChecksTest : public PostingControlTest {
protected:
    // The callbacks stay empty because the tests on this fixture go no further than open() and
    // what it leaves in the screen. The base constructor has already stored the calendar and the
    // setup row by the time this member is built.
    PostingControlChecks checks{session(), module, {}};
};

// One posting type and the layout open() must give it. Controls that appear and vanish together
// share one flag: periodShown stands for six of them, proceedShown for three.
struct TypeLayoutCase {
    const char* name;
    std::uint8_t postType;
    bool periodShown;
    bool proceedShown;
    bool pressesPost;
    int messageWidth;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its type. Without it a failing case is printed as raw bytes.
void PrintTo(const TypeLayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTest : public PostingControlChecksTest, public ::testing::WithParamInterface<TypeLayoutCase> {};

TEST_P(LayoutTest, EachPostingTypeGetsItsControls)
{
    const TypeLayoutCase& c = GetParam();
    // The type must be in the globals before open(), which chooses the layout from it.
    globals().POSTTYPE = c.postType;

    ASSERT_TRUE(checks.open());

    const PostingControlScreen& screen = checks.screen();
    for (std::string_view equate : {Equate::SelectedFiscalPeriod, Equate::EffectiveDate, Equate::LookupFiscalPeriod,
                                    Equate::PopCalendar, Equate::Description, Equate::EffectiveDatePrompt})
        EXPECT_EQ(screen.shown(equate), c.periodShown) << equate;
    for (std::string_view equate : {Equate::Proceed, Equate::PreviewButton, Equate::Cancel})
        EXPECT_EQ(screen.shown(equate), c.proceedShown) << equate;
    // These three expectations take no flag from the case, because they hold for every type in the
    // table.
    EXPECT_TRUE(screen.shown(Equate::PercentBar));
    EXPECT_FALSE(screen.shown(Equate::PercentText));
    EXPECT_FALSE(screen.shown(Equate::VoidOrgFP));
    // A type that starts by itself shows up here as a request left in the screen. It is separate
    // from the button's visibility: type 24 shows Post and also presses it, while GeneralLedger
    // shows it and waits for the user.
    EXPECT_EQ(screen.proceedRequested, c.pressesPost);
    EXPECT_EQ(screen.messageWidth, c.messageWidth);
    // The date is the fixture's fixed today, expected even for the types whose date controls are
    // hidden.
    EXPECT_EQ(module.EFFECTIVEDATE, makeDate(1, 15, 2027));
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Types, LayoutTest,
    ::testing::Values(TypeLayoutCase{"Receipts", PostType::ARReceipts, true, true, false, NormalMessageWidth},
                      TypeLayoutCase{"GeneralLedger", PostType::GeneralLedger, false, true, false, WideMessageWidth},
                      TypeLayoutCase{"APChecks", PostType::APChecks, false, false, true, WideMessageWidth},
                      TypeLayoutCase{"PayrollChecks", PostType::PayrollChecks, false, false, true, WideMessageWidth},
                      TypeLayoutCase{"WizardGeneralLedger", 24, false, true, true, WideMessageWidth}),
    [](const ::testing::TestParamInfo<TypeLayoutCase>& param) { return param.param.name; });

TEST_F(PostingControlChecksTest, ChecksTakeTheCallersPeriodAndOthersTheCompanysCurrentOne)
{
    // Period 5 differs from the setup row's current period 2, so an overwritten choice would be
    // noticed.
    globals().SELECTEDFISCALPERIOD = 5;
    globals().POSTTYPE = PostType::PayrollChecks;
    ASSERT_TRUE(checks.open());
    EXPECT_EQ(globals().SELECTEDFISCALPERIOD, 5);

    // A second object opens on the same session, whose globals still hold 5. Reading 2 afterwards
    // shows that open() replaced the caller's period for this type.
    PostingControlChecks receipts{session(), module, {}};
    globals().POSTTYPE = PostType::ARReceipts;
    ASSERT_TRUE(receipts.open());
    EXPECT_EQ(globals().SELECTEDFISCALPERIOD, 2);
}

TEST_F(PostingControlChecksTest, WithoutTheCompanysSetupRowTheProcedureEnds)
{
    data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
    // The fixture stores a single setup row, so one step from the start of the table puts it in
    // the buffer, and tryRemove() then deletes that row.
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    ASSERT_EQ(systems.tryRemove(), 0);
    globals().POSTTYPE = PostType::ARReceipts;
    messages().expect("System Read Error33 at GET.SYSTEM.03", "OK");

    EXPECT_FALSE(checks.open());

    // The false result tells the caller, and the screen's flag tells the window to close; both are
    // expected of a failed opening.
    EXPECT_TRUE(checks.screen().closeRequested);
}

// ---- Dates outside the company's fiscal calendar --------------------------------------------------

struct OutsideDateCase {
    const char* name;
    Date date;
    const char* shown; // the date as the message names it
};

void PrintTo(const OutsideDateCase& c, std::ostream* os) { *os << c.name; }

class OutsideCalendarTest : public PostingControlTest, public ::testing::WithParamInterface<OutsideDateCase> {
protected:
    int runs = 0;
    int beeps = 0;
    // The second callback counts started runs and the third counts beeps. Both capture this
    // fixture, which owns the counters and the checks alike.
    PostingControlChecks checks{session(), module, {{}, [this] { ++runs; }, [this] { ++beeps; }, {}}};
};

// The calendar of the test company runs from the startup period's 12/31/2026 to the year-end
// period's 12/31/2027: an effective date outside it is refused at Post and at Preview alike,
// before the question of the date, and the window stays on the date.
TEST_P(OutsideCalendarTest, AnEffectiveDateOutsideTheCalendarIsRefusedAndTheRunDoesNotStart)
{
    globals().POSTTYPE = PostType::ARReceipts;
    // Beeps have to be switched on here, or the count of two expected below could not be reached.
    globals().GLO_AUDIBLEBEEPS = 1;
    ASSERT_TRUE(checks.open());
    const std::string refusal = std::string("The effective date ") + GetParam().shown +
                                " lies outside the company's fiscal calendar (12/31/2026 to 12/31/2027).|Please "
                                "enter a date within it.";
    // The refusal is queued twice because the loop goes through Post once and Preview once, and
    // each shows it.
    messages().expect(refusal, "OK").expect(refusal, "OK");

    for (const bool preview : {false, true}) {
        // Date and focus are set afresh on each pass, so the focus found after Preview can't be
        // left over from Post.
        module.EFFECTIVEDATE = GetParam().date;
        checks.screen().focus.clear();
        if (preview)
            checks.preview();
        else
            checks.post();
        EXPECT_EQ(checks.screen().focus, Equate::EffectiveDate) << preview;
    }

    EXPECT_EQ(runs, 0);
    EXPECT_EQ(beeps, 2);
    EXPECT_FALSE(checks.screen().closeRequested);
    // Calling back() on an empty vector is undefined, so the test stops here if no message was
    // shown.
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_EQ(messages().shown().back().caption, "Date Outside the Fiscal Calendar");
    EXPECT_EQ(messages().shown().back().icon, MessageIcon::Exclamation);
}

// Two cases sit one day beyond each end: 12/30/2026 against a start of 12/31/2026, and 1/01/2028
// against an end of 12/31/2027. The far ones fix the wording: 1/15/9900 is still written as a
// date, while days 2 and 4000000 are given as a day number with the year.
INSTANTIATE_TEST_SUITE_P(
    Dates, OutsideCalendarTest,
    ::testing::Values(OutsideDateCase{"In1800", 2, "day number 2 (the year 1800)"},
                      OutsideDateCase{"DayBeforeTheCalendar", makeDate(12, 30, 2026), "12/30/2026"},
                      OutsideDateCase{"DayAfterTheCalendar", makeDate(1, 1, 2028), "1/01/2028"},
                      OutsideDateCase{"In9900", makeDate(1, 15, 9900), "1/15/9900"},
                      OutsideDateCase{"InTheYear12752", 4'000'000, "day number 4000000 (the year 12752)"}),
    [](const ::testing::TestParamInfo<OutsideDateCase>& param) { return param.param.name; });

// A company whose fiscal periods cannot be made ready.
std::vector<const data::TableDef*> tablesWithoutFiscalPeriods()
{
    std::vector<const data::TableDef*> tables = data::allTables();
    // The entry is found by address, so def() must return the same object that allTables() lists;
    // otherwise nothing is removed and the failure under test doesn't occur.
    tables.erase(std::remove(tables.begin(), tables.end(), &data::GLFISCAL::def()), tables.end());
    return tables;
}

// This is a plain TEST because the PostingControlTest constructor stores fiscal periods, which a
// company without that table can't take. Globals, stations and registry are therefore set up by
// hand.
TEST(PostingControlStartUpTest, FiscalPeriodsThatCannotBeMadeReadyEndTheProcedureAndTheNoticeIsWithdrawn)
{
    WindowTestProgram program{tablesWithoutFiscalPeriods()};
    data::Globals& globals = program.globals();
    globals.USERID = "ABC";
    globals.COMPANYID = "TEST1";
    globals.ADVISEPOSTING = 1;
    globals.POSTTYPE = PostType::ARReceipts;
    data::Table<data::NETUSER>& stations = program.session().access<data::NETUSER>();
    ASSERT_EQ(stations.tryOpen(), 0);
    for (const char* user : {"ABC", "XYZ"}) {
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().CompanyID = "TEST1";
        ASSERT_EQ(stations.tryInsert(), 0);
    }
    program.messages().expect("Access:GLFiscal.Usefile() Failed at Get.FP.01", "OK");
    PostingModule module;
    fw::ProcedureRegistry registry;

    EXPECT_EQ(PostingControl(program.session(), program.environment, module, registry), data::RequestCancelled);

    // No fixture TearDown() runs for this test, so it checks for itself that the queued message
    // was used.
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_TRUE(program.script.opened().empty());
    stations.clear();
    stations.rec().UserID = "ABC";
    stations.rec().CompanyID = "TEST1";
    ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYUSERCOMPANY), 0);
    EXPECT_EQ(stations.rec().Status, 0); // announced when the window opened, withdrawn as it ended
}

} // namespace
} // namespace corlane::cormisc::testing
