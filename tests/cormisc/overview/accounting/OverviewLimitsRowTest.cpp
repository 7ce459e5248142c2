/*
 * Checks that a print from the accounting overview stores one temporary limits row, passes its id
 * to the report in REPORTFILTER and removes the row afterwards. The fixture registers fake reports
 * under the procedure names the prints call; each reads the row back by that id and notes it in
 * handed, so a test can compare what the report saw with what is left. GLO_PRINTPREVIEW is shared
 * too: the report runs under the value set before the print, which leaves it at 1, even after a
 * failure. Dialog answers and faults must be set up before the print is called.
 */
#include "cormisc/overview/accounting/OverviewLimitsRow.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/overview/accounting/AccountingOverviewPrints.h"
#include "cormisc/overview/accounting/GLListingPrints.h"
#include "cormisc/overview/accounting/OverviewLimitsRowFills.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/RunRegistry.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/ScriptedDesktopOpener.h"
#include "tests/cormisc/overview/accounting/AccountingCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace corlane::cormisc::accountingtest {
namespace {

// A report that notes the row it was handed, as the area's report reads it.
struct HandedRow {
    // The text of REPORTFILTER, which for a report is the LimitID of its row.
    std::string filter;
    // For a report, the procedure's name, a colon and the row's Report field, as in
    // "PRINTARAGING:Posted Invoice Analysis". For a list of limits, a name alone.
    std::string report;
    std::string title;
    std::string user;
    std::string options; // of a job summary: its kind and period limit
    // Stays -1 where a fake does not note the preview, as for the two lists of listing limits, and
    // so cannot be mistaken for off (0) or on (1).
    int preview = -1;    // GLO:PRINTPREVIEW while the report ran
};

// The fakes registered here capture this fixture and write into its vectors, so handed and rows
// grow over all the prints of one test.
class OverviewLimitsRow : public ::testing::Test {
protected:
    OverviewLimitsRow()
    {
        // Previewing is the starting state. Tests of a direct print set 0 themselves, and can then
        // see that the print brought back the 1.
        c.company.globals.GLO_PRINTPREVIEW = 1;
        // The template argument is the limits table the report reads; an id looked up in another
        // table would not find the row.
        addReport<data::ARLIMITS>("PRINTARAGING");
        addReport<data::ARLIMITS>("PRINTAROPENASOF");
        addReport<data::APLIMITS>("PRINTAPAGINGSERVER");
        addReport<data::APLIMITS>("PRINTAPOPENASOF");
        addReport<data::JCLIMITS>("PRINTJOBSUMMARYSERVER");
        addReport<data::GLLIMITS>("PRINTGLTRIALBALANCE");
        // A list of saved limits gets no row of its own, so this fake reads none and notes a fixed
        // name and the preview.
        registry.add("BROWSEGLTRIALBALANCELIMITS", "", [this](data::Session& session, fw::WindowEnvironment&) {
            handed.push_back({"", "limits", "", "", "", session.globals().GLO_PRINTPREVIEW});
        });
        addReport<data::GLLIMITS>("PRINTGLTRANS");
        addReport<data::GLLIMITS>("PRINTGLDETAIL");
        for (const std::string name : {"BROWSEGLTRANSLIMITS", "BROWSEGLDETAILLIMITS"})
            registry.add(name, "", [this, name](data::Session&, fw::WindowEnvironment&) {
                // The name is captured by value, because the loop's string is gone by the time the
                // procedure is called.
                handed.push_back({"", name, "", ""});
            });
    }
    // An armed fault outlives the fixture. Disarming it here keeps it from striking in the next
    // test, even when an assertion ended this one early.
    ~OverviewLimitsRow() override { data::disarmFault(); }

    // Registers a fake report that behaves as a reader of T: it takes the id from the global,
    // fetches the row and notes its fields, so a print that calls it too early or without an id
    // fails here.
    template <class T>
    void addReport(const std::string& name)
    {
        registry.add(name, name, [this, name](data::Session& session, fw::WindowEnvironment&) {
            // Copied first, since the fake overwrites the global before it returns.
            const std::string filter = session.globals().REPORTFILTER.str();
            data::Table<T>& limits = session.access<T>();
            limits.clear();
            // std::stoul throws on a text that does not begin with a number, so an empty or
            // foreign filter fails the test instead of fetching some other row.
            limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(filter));
            EXPECT_EQ(limits.tryFetch(T::KeyLimitID), 0) << name;
            handed.push_back({filter, name + ":" + limits.rec().Report.str(), limits.rec().ReportTitle.str(),
                              limits.rec().UserID.str()});
            // These fields are read for JCLIMITS alone. With if constexpr the branch is not
            // compiled for the other tables, whose records need not have them. A limited income
            // summary of periods 2 to 5 notes "B 1 2 5".
            if constexpr (std::is_same_v<T, data::JCLIMITS>)
                handed.back().options = limits.rec().Option386.str() + " " +
                                        std::to_string(limits.rec().PeriodLimit) + " " +
                                        limits.rec().PeriodFrom.toString() + " " + limits.rec().PeriodTo.toString();
            handed.back().preview = session.globals().GLO_PRINTPREVIEW;
            // Counted while the report runs: the tests expect 1 here and 0 once the print has
            // returned.
            rows.push_back(limits.records());
            // The report may leave anything in the shared global; the row goes by the id held.
            session.globals().REPORTFILTER = "999";
        });
    }

    // Counts the rows left after a print. A print that never reached its table may leave it
    // closed, so the table is opened here when needed.
    template <class T>
    std::int64_t rowsOf()
    {
        data::Table<T>& limits = c.session().access<T>();
        if (!limits.manager().isOpen())
            limits.tryOpen();
        return limits.records();
    }

    // Declared first because errors and settings are built from it. environment comes after the
    // five objects it is given, for the same reason.
    AccountingCompany c;
    fw::ProcedureRegistry registry;
    fw::ErrorClass errors{c.port()};
    fw::INIClass settings{c.company.folders().furniture / "test.INI"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::RunRegistry runs;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    std::vector<HandedRow> handed;
    std::vector<std::int64_t> rows;
};

// Which aging each print hands over, as of the current period or another one.
struct AgingCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    // CurrentPeriod asks for the aging of the posted invoices, another period for the as-of
    // report.
    int asOf;
    bool receivables;
    const char* report;
};

// Joins the shared fixture with a parameter, so the plain TEST_F tests can use the same fixture
// without one.
class OverviewLimitsRowAgings : public OverviewLimitsRow, public ::testing::WithParamInterface<AgingCase> {};

TEST_P(OverviewLimitsRowAgings, PrintsThroughARowThatIsGoneAfterwards)
{
    const AgingCase& test = GetParam();
    c.module.selection.asOfPeriod = static_cast<std::uint32_t>(test.asOf);
    c.company.globals.GLO_PRINTPREVIEW = 0; // the print choice menu's direct print
    if (test.receivables)
        printReceivableAging(c.session(), registry, environment, c.module);
    else
        printPayableAging(c.session(), registry, environment, c.module);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].report, test.report);
    EXPECT_EQ(handed[0].title, "Printed From Accounting Overview");
    EXPECT_EQ(handed[0].user, "DEM");
    // One entry means one report ran, and its value 1 means the table held just the temporary row
    // at that moment.
    EXPECT_EQ(rows, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(test.receivables ? rowsOf<data::ARLIMITS>() : rowsOf<data::APLIMITS>(), 0);
    EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1);
}

// Both the procedure and the row's Report text change with the period. For period 4 the
// receivables go to PRINTAROPENASOF and the payables to PRINTAPOPENASOF, each with its own
// wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewLimitsRowAgings,
    ::testing::Values(AgingCase{"ReceivablesCurrent", CurrentPeriod, true, "PRINTARAGING:Posted Invoice Analysis"},
                      AgingCase{"ReceivablesAsOf", 4, true, "PRINTAROPENASOF:As Of Invoice Analysis"},
                      AgingCase{"PayablesCurrent", CurrentPeriod, false, "PRINTAPAGINGSERVER:Posted Invoice Analysis"},
                      AgingCase{"PayablesAsOf", 4, false, "PRINTAPOPENASOF:Open As Of"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Calls the fill function on a bare record, without a table or a report, to see the fields the
// fake reports do not note.
TEST_F(OverviewLimitsRow, WritesTheAsOfRowOfTheReceivablesAging)
{
    data::ARLIMITS::Record row{};
    fillReceivableAgingRow(row, "DEM", true, 4, makeDate(4, 30, 2027));
    EXPECT_EQ(row.AsOfMode, 1);
    EXPECT_EQ(row.AsOfPeriod, 4);
    EXPECT_EQ(row.AsOfDate, makeDate(4, 30, 2027));
    EXPECT_EQ(row.Option275.str(), ""); // the posted row's alone
    EXPECT_EQ(row.AgingChoice.str(), "User");
}

// The job summary's period limit by the period mode.
struct SummaryCase {
    const char* name;
    // 0 is as of a period, 1 a single period and 2 a range.
    int mode;
    int from;
    int to;
    // 1 when the summary is limited to the periods first to last, 0 when it is not.
    int limit;
    int first;
    int last;
};

class OverviewLimitsRowSummaries : public OverviewLimitsRow, public ::testing::WithParamInterface<SummaryCase> {};

// The false argument asks for the cost summary, which the row records as "A" in Option386; the
// income summary is "B".
TEST_P(OverviewLimitsRowSummaries, LimitsTheJobSummaryToItsPeriods)
{
    const SummaryCase& test = GetParam();
    data::JCLIMITS::Record row{};
    fillJobSummaryRow(row, "DEM", false, test.mode, test.from, test.to, CurrentPeriod);
    EXPECT_EQ(row.PeriodLimit, test.limit);
    EXPECT_EQ(row.PeriodFrom, Decimal(test.first));
    EXPECT_EQ(row.PeriodTo, Decimal(test.last));
    EXPECT_EQ(row.Option386.str(), "A");
    EXPECT_EQ(row.ReportTitle.str(), "Printed from Accounting Overview");
}

// As of the current period needs no limit, so the row keeps 0 for all three values. As of period 4
// becomes the limited range 0 to 4, a single period 4 becomes 4 to 4, and a range is taken as
// given.
INSTANTIATE_TEST_SUITE_P(Cases, OverviewLimitsRowSummaries,
                         ::testing::Values(SummaryCase{"AsOfTheCurrentPeriod", 0, 0, CurrentPeriod, 0, 0, 0},
                                           SummaryCase{"AsOfAnEarlierPeriod", 0, 0, 4, 1, 0, 4},
                                           SummaryCase{"SinglePeriod", 1, 4, 4, 1, 4, 4},
                                           SummaryCase{"Range", 2, 2, 5, 1, 2, 5}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// "Print Income Summary" and "Print Cost Summary": the job summary report reads the row of its
// kind and periods, printed directly (the print choice menu) or previewed; the row is gone
// afterwards and the next print previews.
struct SummaryPrintCase {
    const char* name;
    bool income;
    int mode;
    int from;
    int to;
    int preview; // before the print
    // The kind, the limit flag and the two periods, as the fake report joins them.
    const char* options;
};

class OverviewLimitsRowSummaryPrints : public OverviewLimitsRow,
                                       public ::testing::WithParamInterface<SummaryPrintCase> {};

// Takes the periods from the module's selection, as the window does, and so covers the way from
// there into the row that the fill test above leaves out.
TEST_P(OverviewLimitsRowSummaryPrints, PrintsTheSummaryThroughARowThatIsGoneAfterwards)
{
    const SummaryPrintCase& test = GetParam();
    c.module.selection.periodMode = test.mode;
    c.module.selection.fpFrom = static_cast<std::uint16_t>(test.from);
    c.module.selection.fpTo = static_cast<std::uint16_t>(test.to);
    c.company.globals.GLO_PRINTPREVIEW = test.preview;
    printJobSummary(c.session(), registry, environment, c.module, test.income);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].report, "PRINTJOBSUMMARYSERVER:Summary Report");
    EXPECT_EQ(handed[0].title, "Printed from Accounting Overview");
    EXPECT_EQ(handed[0].user, "DEM");
    EXPECT_EQ(handed[0].options, test.options);
    // The report must run under the setting found at the call. Going back to 1 too early would
    // turn a direct print into a preview.
    EXPECT_EQ(handed[0].preview, test.preview);
    EXPECT_EQ(rows, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(rowsOf<data::JCLIMITS>(), 0);
    EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1);
}

// The first case reads "B 0 0 0": income, no limit, both periods 0. The third reads "A 1 0 4":
// cost, limited, from the start up to period 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewLimitsRowSummaryPrints,
    ::testing::Values(SummaryPrintCase{"IncomeAsOfTheCurrentPeriodDirect", true, 0, 0, CurrentPeriod, 0, "B 0 0 0"},
                      SummaryPrintCase{"IncomeRangePreviewed", true, 2, 2, 5, 1, "B 1 2 5"},
                      SummaryPrintCase{"CostAsOfAnEarlierPeriodDirect", false, 0, 0, 4, 0, "A 1 0 4"},
                      SummaryPrintCase{"CostSinglePeriodPreviewed", false, 1, 4, 4, 1, "A 1 4 4"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(OverviewLimitsRow, AsksBeforeTheTrialBalance)
{
    // Differs from TrialBalanceFP on purpose: the question must name period 5, which shows that
    // the selection's period is not the one used.
    c.module.selection.fpTo = 4;
    c.module.TrialBalanceFP = 5; // the period the list shows
    // Leaves a description in the GLSTMT buffer, as an earlier statement would. The print is
    // expected to blank it.
    c.session().rec<data::GLSTMT>().Description = "Balance Sheet";
    c.port().expect("Please indicate whether you wish to print a Trial Balance for fiscal period 5, or choose from "
                    "a list of GL Trial Balance Report limits.",
                    "Print Now");
    printTrialBalance(c.session(), registry, environment, c.module);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].report, "PRINTGLTRIALBALANCE:Trial Balance");
    EXPECT_EQ(c.session().rec<data::GLSTMT>().Description.str(), "");
    EXPECT_EQ(rowsOf<data::GLLIMITS>(), 0);
    // "&View Limits" opens the list and inserts nothing.
    c.port().answer("View Limits");
    printTrialBalance(c.session(), registry, environment, c.module);
    // handed keeps the entry of the first print, so the list of limits is the second one.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].report, "limits");
    EXPECT_EQ(rowsOf<data::GLLIMITS>(), 0);
}

// The trial balance printed directly: the report (or the limit list) runs without a preview,
// and the print after it previews again.
struct TrialBalanceDirectCase {
    const char* name;
    const char* answer;
    const char* handedTo;
};

// Covers both answers that call something; in either case the setting 0 must reach what is called
// and be 1 again afterwards.
class OverviewLimitsRowTrialBalanceDirect : public OverviewLimitsRow,
                                            public ::testing::WithParamInterface<TrialBalanceDirectCase> {};

TEST_P(OverviewLimitsRowTrialBalanceDirect, RunsWithoutAPreviewOnceAndLeavesThePreviewOn)
{
    const TrialBalanceDirectCase& test = GetParam();
    c.module.TrialBalanceFP = 4;
    c.company.globals.GLO_PRINTPREVIEW = 0;
    // Gives just the opening of the question; its full wording is checked in the test above.
    c.port().expect("Please indicate whether you wish to print a Trial Balance for fiscal period 4", test.answer);
    printTrialBalance(c.session(), registry, environment, c.module);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].report, test.handedTo);
    EXPECT_EQ(handed[0].preview, 0);
    EXPECT_EQ(rowsOf<data::GLLIMITS>(), 0);
    EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverviewLimitsRowTrialBalanceDirect,
                         ::testing::Values(TrialBalanceDirectCase{"PrintNow", "Print Now",
                                                                  "PRINTGLTRIALBALANCE:Trial Balance"},
                                           TrialBalanceDirectCase{"ViewLimits", "View Limits", "limits"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A row that cannot be stored is never handed to a report, and the print stops there.
TEST_F(OverviewLimitsRow, StopsWhenTheRowCannotBeStored)
{
    data::Fault fault;
    std::string why;
    // The fault is written as step and table: this one makes the insert into ARLIMITS fail. why
    // holds the reason when the text does not parse.
    ASSERT_TRUE(data::parseFault("insert:ARLIMITS", fault, why)) << why;
    data::armFault(fault);
    c.company.globals.GLO_PRINTPREVIEW = 0;
    // The failure brings up a message, which is answered by number here instead of by a button's
    // text.
    c.port().expect(" Inserting ARLimits", 1);
    printReceivableAging(c.session(), registry, environment, c.module);
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(rowsOf<data::ARLIMITS>(), 0);
    // The preview comes back on the failure path too; otherwise the user's next print would go out
    // directly.
    EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1);
}

// A row whose id cannot be primed, or that cannot be stored, on each limits table: the step's
// failure is told, no report runs, no row is left and the next print previews.
enum class FaultedPrint { ReceivableAging, PayableAging, JobSummary, TrialBalance };

struct RowFaultCase {
    const char* name;
    // The step and table to fail, in the form parseFault reads. "prime" fails while the row's id
    // is being made, "insert" while the finished row is being stored.
    const char* fault;
    const char* told;
    FaultedPrint print;
};

class OverviewLimitsRowFaults : public OverviewLimitsRow, public ::testing::WithParamInterface<RowFaultCase> {
protected:
    // Runs the case's print and answers the rows its limits table holds afterwards.
    std::int64_t printAndCountRows(FaultedPrint print)
    {
        // The print and the table counted must stay paired: counting another table would give 0
        // whatever the print left behind.
        switch (print) {
        case FaultedPrint::ReceivableAging:
            printReceivableAging(c.session(), registry, environment, c.module);
            return rowsOf<data::ARLIMITS>();
        case FaultedPrint::PayableAging:
            printPayableAging(c.session(), registry, environment, c.module);
            return rowsOf<data::APLIMITS>();
        case FaultedPrint::JobSummary:
            printJobSummary(c.session(), registry, environment, c.module, true);
            return rowsOf<data::JCLIMITS>();
        case FaultedPrint::TrialBalance:
            printTrialBalance(c.session(), registry, environment, c.module);
            return rowsOf<data::GLLIMITS>();
        }
        // Reached only for a value outside the enumeration. It is not 0, so the test's check of
        // the rows left would fail.
        return -1;
    }
};

TEST_P(OverviewLimitsRowFaults, StopsThePrintWhenTheRowCannotBeMade)
{
    const RowFaultCase& test = GetParam();
    data::Fault fault;
    std::string why;
    ASSERT_TRUE(data::parseFault(test.fault, fault, why)) << why;
    c.module.TrialBalanceFP = 4;
    c.company.globals.GLO_PRINTPREVIEW = 0;
    // The trial balance asks its question before it makes a row, so this answer has to stand in
    // the queue ahead of the one to the failure message.
    if (test.print == FaultedPrint::TrialBalance)
        c.port().answer("Print Now");
    c.port().expect(test.told, 1);
    // Armed last, so that it strikes in the print and not in the setup above.
    data::armFault(fault);
    const std::int64_t left = printAndCountRows(test.print);
    // Shows that the failure was the armed one. Without this check, a print that did nothing at
    // all would also leave no report and no row.
    EXPECT_TRUE(data::faultStruck());
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(left, 0);
    EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1);
    // The message was really shown: an answer still waiting would mean the print stopped in
    // silence.
    EXPECT_EQ(c.port().remaining(), 0u);
}

// The failed insert into ARLIMITS is missing here because the test before this one covers it. The
// told texts differ by step: "Autoincrementing" for the id, "Inserting" for the row.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewLimitsRowFaults,
    ::testing::Values(
        RowFaultCase{"ReceivablesPrime", "prime:ARLIMITS", " Autoincrementing ARLimits", FaultedPrint::ReceivableAging},
        RowFaultCase{"PayablesPrime", "prime:APLIMITS", " Autoincrementing APLimits", FaultedPrint::PayableAging},
        RowFaultCase{"PayablesInsert", "insert:APLIMITS", " Inserting APLimits", FaultedPrint::PayableAging},
        RowFaultCase{"JobSummaryPrime", "prime:JCLIMITS", " Autoincrementing JCLimits", FaultedPrint::JobSummary},
        RowFaultCase{"JobSummaryInsert", "insert:JCLIMITS", " Inserting JCLimits", FaultedPrint::JobSummary},
        RowFaultCase{"TrialBalancePrime", "prime:GLLIMITS", " Autoincrementing GLLimits", FaultedPrint::TrialBalance},
        RowFaultCase{"TrialBalanceInsert", "insert:GLLIMITS", " Inserting GLLimits", FaultedPrint::TrialBalance}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A window may stand on a row of the same limits table and hold a filter of its own while it
// prints. Both must be as before once the temporary row is gone.
TEST_F(OverviewLimitsRow, KeepsTheWindowsFilterAndLimitsRow)
{
    data::Table<data::GLLIMITS>& limits = c.session().access<data::GLLIMITS>();
    ASSERT_EQ(limits.open(), 0);
    limits.clear();
    // Gives the new row its LimitID, which is then kept in mine.
    ASSERT_EQ(limits.primeAutoInc(), 0);
    limits.rec().Report = "My Trial Balance";
    ASSERT_EQ(limits.insert(), 0);
    const std::uint32_t mine = limits.rec().LimitID;
    // A filter that is not an id. The fake report leaves "999" in this global, so finding the old
    // text afterwards proves it was put back.
    c.company.globals.REPORTFILTER = "UPPER(JCH:JobID) = '2701'";
    // mine names the row to bring back into the buffer after the print. The function given last
    // fills in the report's settings for period 3 and does not deal with the row's id.
    printThroughTemporaryLimitsRow<data::GLLIMITS>(c.session(), registry, environment,
                                                   {"PRINTGLTRIALBALANCE", true, mine},
                                                   [](data::GLLIMITS::Record& row) { fillTrialBalanceRow(row, 3); });
    EXPECT_EQ(c.company.globals.REPORTFILTER.str(), "UPPER(JCH:JobID) = '2701'");
    EXPECT_EQ(limits.rec().LimitID, mine);
    EXPECT_EQ(limits.rec().Report.str(), "My Trial Balance");
    // The one row left is the user's own; the temporary one was removed by its id and did not take
    // this one with it.
    EXPECT_EQ(rowsOf<data::GLLIMITS>(), 1);
}

// The listings of the transaction list and the account detail: the question names what would
// print, and each answer prints, lists the saved limits or does nothing, never leaving a row.
struct GLListingCase {
    const char* name;
    bool detail;
    const char* answer;
    const char* handedTo; // blank: nothing is called
};

class OverviewLimitsRowListings : public OverviewLimitsRow, public ::testing::WithParamInterface<GLListingCase> {};

// Starts from a saved row in the buffer and a direct print, then expects the same row and a
// preview setting of 1 after each answer, Cancel included.
TEST_P(OverviewLimitsRowListings, AsksAndLeavesNoRowBehind)
{
    const GLListingCase& test = GetParam();
    data::Table<data::GLLIMITS>& limits = c.session().access<data::GLLIMITS>();
    ASSERT_EQ(limits.open(), 0);
    limits.clear();
    ASSERT_EQ(limits.primeAutoInc(), 0);
    limits.rec().Report = "My Listing";
    ASSERT_EQ(limits.insert(), 0);
    const std::uint32_t mine = limits.rec().LimitID;
    // Clears the buffer and fetches the row again, so the print starts from a row read from the
    // table and not from the remains of the insert.
    limits.clear();
    limits.rec().LimitID = mine;
    ASSERT_EQ(limits.tryFetch(data::GLLIMITS::KeyLimitID), 0);
    c.company.globals.GLO_PRINTPREVIEW = 0;
    if (test.detail) {
        c.port().expect("Please indicate whether you wish to print |a GL Detail Listing for account 1100|and fiscal "
                        "period 4, or choose from a |list of GL Trial Balance Report limits.",
                        test.answer);
        // The account is passed padded to twelve characters, while the expected question shows
        // "1100" without the blanks.
        printGeneralLedgerDetail(c.session(), registry, environment, "1100        ", 4);
    } else {
        c.port().expect("Please indicate whether you wish to print |a GL Transaction Report for fiscal period |4, "
                        "or choose from a list of GL Transaction |Report limits.",
                        test.answer);
        printTransactionListing(c.session(), registry, environment, 4);
    }
    if (std::string(test.handedTo).empty()) {
        EXPECT_TRUE(handed.empty());
    } else {
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].report, test.handedTo);
    }
    // The title is noted for printed reports alone; the lists of limits leave it blank and are
    // passed over here.
    if (!handed.empty() && !handed[0].title.empty()) {
        EXPECT_EQ(handed[0].title, "Accounting Overview");
    }
    EXPECT_EQ(rowsOf<data::GLLIMITS>(), 1); // the user's own row alone
    EXPECT_EQ(limits.rec().LimitID, mine);
    EXPECT_EQ(limits.rec().Report.str(), "My Listing");
    EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1);
}

// Print Now leads to the report with the row's Report text after the colon, View Limits to the
// list of that listing, and Cancel to no call at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewLimitsRowListings,
    ::testing::Values(GLListingCase{"TransactionsPrintNow", false, "Print Now", "PRINTGLTRANS:Transaction File Listing"},
                      GLListingCase{"TransactionsViewLimits", false, "View Limits", "BROWSEGLTRANSLIMITS"},
                      GLListingCase{"TransactionsCancel", false, "Cancel", ""},
                      GLListingCase{"DetailPrintNow", true, "Print Now", "PRINTGLDETAIL:General Ledger Detail"},
                      GLListingCase{"DetailViewLimits", true, "View Limits", "BROWSEGLDETAILLIMITS"},
                      GLListingCase{"DetailCancel", true, "Cancel", ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Fills the three kinds of G/L row directly. What the listing and the detail have in common is
// checked in the loop, what sets them apart below it.
TEST_F(OverviewLimitsRow, WritesTheRowsOfTheGLListings)
{
    data::GLLIMITS::Record trial{};
    fillTrialBalanceRow(trial, 4);
    EXPECT_EQ(trial.Option357, 1);
    data::GLLIMITS::Record listing{};
    fillTransactionListingRow(listing, 4);
    data::GLLIMITS::Record detail{};
    fillGeneralLedgerDetailRow(detail, "1100", 4);
    for (const data::GLLIMITS::Record* row : {&listing, &detail}) {
        EXPECT_EQ(row->ReportTitle.str(), "Accounting Overview");
        EXPECT_EQ(row->UserID.str(), ""); // the G/L rows carry no user
        // One period is stored as a range with equal ends, here 4 to 4.
        EXPECT_EQ(row->PeriodMode, 1);
        EXPECT_EQ(row->PeriodFrom, Decimal(4));
        EXPECT_EQ(row->PeriodTo, Decimal(4));
        // Compared as one list, so a mismatch shows the seven values together. CostTypeB is the
        // only one expected to be off.
        EXPECT_EQ((std::vector<int>{row->CostTypeL, row->CostTypeM, row->CostTypeS, row->CostTypeE, row->CostTypeG,
                                    row->CostTypeB, row->Option283}),
                  (std::vector<int>{1, 1, 1, 1, 1, 0, 1}));
    }
    EXPECT_EQ(listing.Report.str(), "Transaction File Listing");
    EXPECT_EQ(listing.SubsidiaryKind.str(), "A");
    // The listing is not held to an account, whereas the detail sets AccountMode to 1 and gives
    // 1100 as both ends of its range.
    EXPECT_EQ(listing.AccountMode, 0);
    EXPECT_EQ(listing.Option357, 0);
    EXPECT_EQ(listing.Option353, 0);
    EXPECT_EQ(detail.Report.str(), "General Ledger Detail");
    EXPECT_EQ(detail.SubsidiaryKind.str(), "");
    EXPECT_EQ(detail.AccountMode, 1);
    EXPECT_EQ(detail.AccountFrom.str(), "1100");
    EXPECT_EQ(detail.AccountTo.str(), "1100");
    EXPECT_EQ(detail.Option353, 1);
    EXPECT_EQ(detail.PeriodBalances, 0);
}

} // namespace
} // namespace corlane::cormisc::accountingtest
