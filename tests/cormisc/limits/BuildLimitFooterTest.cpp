// BUILDLIMITFOOTER: the footer lines of a general-ledger limits row, case by case (menu paths,
// periods with their labels, ranges, the account list, jobs and cost types, check-register
// choices, users), in the order the footer prints them, and the queue left empty for another
// table's name.

#include "LimitsCompany.h"

#include "cordata/tables/GLLIMITS.h"
#include "cormisc/limits/BuildLimitFooter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace glfooter {

// Both the limits row and its list rows carry this id; a test also adds a list row under LimitId +
// 1 to show that rows of another limits record are not picked up.
constexpr std::uint32_t LimitId = 4;

using Lines = std::vector<std::string>;

// One footer check: `set` changes the fixture's prepared Trial Balance row in place, so a case
// names just the fields it is about and the rest keep the fixture's values.
struct FooterCase {
    const char* name;
    std::function<void(data::GLLIMITS::Record&)> set;
    Lines lines; // after the menu path and title lines of the Trial Balance
};

// GoogleTest prints a parameter through this when a case fails; without it the message would show
// the raw bytes of the struct instead of the case's name.
std::ostream& operator<<(std::ostream& out, const FooterCase& c) { return out << c.name; }

// Gives each parameterized test the case's own name in place of its index. GoogleTest requires
// these names to be unique within the suite and made of letters, digits or underscores, so a new
// FooterCase needs a name without blanks.
std::string caseName(const ::testing::TestParamInfo<FooterCase>& param) { return param.param.name; }

// Depends on the Report and ReportTitle that the fixture's constructor sets; change one of them
// and this text has to follow.
const Lines TrialBalanceHead{"General Ledger > Reports > Trial Balance", "Report Title: Year End"};

// Each test gets a newly built fixture, so rows, globals and buffer values set by one test do not
// reach the next.
class GeneralLedgerFooter : public ::testing::Test {
protected:
    GeneralLedgerFooter()
    {
        // With 0 here, the transaction reports end with an extra line about executive payroll.
        // Setting 1 keeps that line out of the tests that switch to such a report for another
        // reason.
        limits.globals().EXECPR = 1;
        // Only periods 2 to 4 exist, which lets the PeriodMissing case use 9 as a period without a
        // label.
        limits.addPeriod(2, "FEB27");
        limits.addPeriod(3, "MAR27");
        limits.addPeriod(4, "APR27");
        // DEM is the one user on file. A list holding DEM alone prints the full name, a lone ZZZ
        // prints "(Not found)", and a list with a comma, such as "DEM,ABC", is printed as it
        // stands.
        limits.addUser("DEM", "Dana", "Miller");
        // The row is set in the session's record buffer and not inserted into the table; the later
        // changes made through row() go to this same buffer.
        data::GLLIMITS::Record& row = limits.session().rec<data::GLLIMITS>();
        row.LimitID = LimitId;
        row.Report = "Trial Balance";
        row.ReportTitle = "Year End";
    }

    // Some tests call this several times and compare the whole result each time, so a call must
    // return the lines of its own run and none left from the run before.
    Lines footer() { return limits.footer(BUILDLIMITFOOTER, "GLLimits"); }
    data::GLLIMITS::Record& row() { return limits.session().rec<data::GLLIMITS>(); }

    LimitsCompany limits;
};

class GeneralLedgerFooterCase : public GeneralLedgerFooter, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(GeneralLedgerFooterCase, WritesTheLinesOfTheLimit)
{
    // The buffer must be changed before footer() runs, since the footer is built from the values
    // it finds there at that moment.
    GetParam().set(row());
    Lines expected = TrialBalanceHead;
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(footer(), expected);
}

using Row = data::GLLIMITS::Record;

INSTANTIATE_TEST_SUITE_P(
    Limits, GeneralLedgerFooterCase,
    ::testing::Values(
        FooterCase{"NoLimits", [](Row&) {}, {}},
        FooterCase{"JobsOnly", [](Row& r) { r.SubsidiaryKind = "J"; }, {"Jobs Only"}},
        FooterCase{"EquipmentOnly", [](Row& r) { r.SubsidiaryKind = "E"; }, {"Equipment Only"}},
        FooterCase{"AllSubsidiaries", [](Row& r) { r.SubsidiaryKind = "A"; }, {}},
        FooterCase{"JournalTypes", [](Row& r) { r.JournalTypes = "GJ,AP"; }, {"Journal Types: GJ,AP"}},
        FooterCase{"OnePeriod",
                   [](Row& r) {
                       // Equal ends choose the singular form with one label, "Fiscal Period
                       // (3)MAR27"; the next case has different ends, 2 and 4, and gets the "from
                       // ... to" form.
                       r.PeriodMode = 1;
                       r.PeriodFrom = 3;
                       r.PeriodTo = 3;
                   },
                   {"Fiscal Period (3)MAR27"}},
        FooterCase{"TwoPeriods",
                   [](Row& r) {
                       r.PeriodMode = 1;
                       r.PeriodFrom = 2;
                       r.PeriodTo = 4;
                   },
                   {"Fiscal Periods from (2)FEB27 to (4)APR27"}},
        FooterCase{"PeriodsNotSetByAnotherValue",
                   [](Row& r) {
                       // The range is the same as in TwoPeriods, so the missing line comes from
                       // the mode alone: 1 prints the period range and 2 does not.
                       r.PeriodMode = 2;
                       r.PeriodFrom = 2;
                       r.PeriodTo = 4;
                   },
                   {}},
        // A period that GLFISCAL does not hold has no label, not the label of the last one read.
        FooterCase{"PeriodMissing",
                   [](Row& r) {
                       r.PeriodMode = 1;
                       r.PeriodFrom = 3;
                       r.PeriodTo = 9;
                   },
                   {"Fiscal Periods from (3)MAR27 to (9)"}},
        FooterCase{"Dates",
                   [](Row& r) {
                       r.DateMode = 1;
                       // The month is padded with a blank to two places while the day is padded
                       // with a zero, so January 5 prints as " 1/05/27" and two blanks follow
                       // "from".
                       r.DateFrom = makeDate(1, 5, 2027);
                       r.DateTo = makeDate(12, 31, 2027);
                   },
                   {"Transaction Dates from  1/05/27 TO 12/31/27"}},
        FooterCase{"References",
                   [](Row& r) {
                       r.RefMode = 1;
                       r.RefFrom = 100;
                       r.RefTo = 250;
                   },
                   {"Reference Numbers from 100 TO 250"}},
        FooterCase{"AdjustingAndInactive",
                   [](Row& r) {
                       r.AdjustingOnly = 1;
                       r.SkipInactive = 1;
                   },
                   {"Adjusting Entries Only", "Inactive Accounts have been Skipped"}},
        FooterCase{"Amounts",
                   [](Row& r) {
                       r.AmountMode = 1;
                       // The input has one decimal and no separator; the footer adds both the
                       // thousands comma and the second decimal, giving $1,234.50.
                       r.AmountFrom = Decimal::parse("1234.5").value();
                       r.AmountTo = Decimal::parse("99999.99").value();
                   },
                   {"Amounts from $1,234.50 TO $99,999.99"}},
        FooterCase{"AccountRange",
                   [](Row& r) {
                       r.AccountMode = 1;
                       r.AccountFrom = "1000";
                       r.AccountTo = "1999";
                   },
                   {"Accounts: 1000 TO 1999"}},
        FooterCase{"Journals",
                   [](Row& r) {
                       r.JournalMode = 1;
                       r.JournalFrom = 10;
                       r.JournalTo = 20;
                   },
                   {"Journals from 10 TO 20"}},
        FooterCase{"JobsAndCostTypes",
                   [](Row& r) {
                       // Four separate lines come from this one case: the exclusion, the job
                       // range, the cost code range and the cost types, in that order.
                       r.ExcludeJobs = 1;
                       r.JobMode = 1;
                       r.JobFrom = "100";
                       r.JobTo = "200";
                       r.CostCodeFrom = "01-100";
                       r.CostCodeTo = "09-999";
                       // Two of the six cost type flags are on, so their letters are listed one
                       // after the other, "L M"; the four flags left off do not appear.
                       r.CostTypeL = 1;
                       r.CostTypeM = 1;
                   },
                   {"Job transactions are excluded", "Jobs from 100 TO 200", "Costcode from 01-100 TO 09-999",
                    "Cost Types of L M only"}},
        FooterCase{"JobsWithEveryCostType",
                   [](Row& r) {
                       r.JobMode = 1;
                       // All six flags on means that cost types are not limited, so no line is
                       // written. The job and cost code ranges are left unset and add no line
                       // either, while the next case shows that JobMode 1 with no flag on does
                       // write one.
                       r.CostTypeL = r.CostTypeM = r.CostTypeS = r.CostTypeE = r.CostTypeG = r.CostTypeB = 1;
                   },
                   {}},
        FooterCase{"JobsWithNoCostType", [](Row& r) { r.JobMode = 1; }, {"Cost Types of only"}},
        FooterCase{"JobListStatesNoJobs",
                   [](Row& r) {
                       // JobFrom is filled to show that mode 2 ignores the range. The cost type
                       // line is left out as well, although no flag is on, which in mode 1 would
                       // print "Cost Types of only".
                       r.JobMode = 2;
                       r.JobFrom = "100";
                   },
                   {}},
        FooterCase{"Equipment",
                   [](Row& r) {
                       // The exclusion and the ranges are independent of each other: setting both
                       // prints both.
                       r.ExcludeEquipment = 1;
                       r.EquipmentMode = 1;
                       r.EquipmentFrom = "EX-1";
                       r.EquipmentTo = "EX-9";
                       r.CategoryFrom = "FUEL";
                       r.CategoryTo = "REPAIR";
                   },
                   {"Equipment transactions are excluded", "Equipment from EX-1 TO EX-9", "Catagory from FUEL TO REPAIR"}},
        FooterCase{"ChecksOnly", [](Row& r) { r.Checks = 1; }, {"Checks only"}},
        FooterCase{"DepositsOnly", [](Row& r) { r.Deposits = 1; }, {"Deposits only"}},
        FooterCase{"ChecksAndDeposits",
                   [](Row& r) {
                       // Either flag alone writes an "only" line; both together leave nothing out,
                       // so the line disappears.
                       r.Checks = 1;
                       r.Deposits = 1;
                   },
                   {}},
        FooterCase{"MarkedAndOutstanding",
                   [](Row& r) {
                       // The three state flags follow the same idea as the check and deposit
                       // flags: one or two of them are named, in the fixed order Cleared, Marked,
                       // Outstanding, and all three together write no line.
                       r.Marked = 1;
                       r.Outstanding = 1;
                   },
                   {"Marked and Outstanding only"}},
        FooterCase{"ClearedAndOutstanding",
                   [](Row& r) {
                       r.Cleared = 1;
                       r.Outstanding = 1;
                   },
                   {"Cleared and Outstanding only"}},
        FooterCase{"ClearedAndMarked",
                   [](Row& r) {
                       r.Cleared = 1;
                       r.Marked = 1;
                   },
                   {"Cleared and Marked only"}},
        FooterCase{"ClearedOnly", [](Row& r) { r.Cleared = 1; }, {"Cleared only"}},
        FooterCase{"MarkedOnly", [](Row& r) { r.Marked = 1; }, {"Marked only"}},
        FooterCase{"OutstandingOnly", [](Row& r) { r.Outstanding = 1; }, {"Outstanding only"}},
        FooterCase{"EveryItemState", [](Row& r) { r.Cleared = r.Marked = r.Outstanding = 1; }, {}},
        FooterCase{"CheckNumbers",
                   [](Row& r) {
                       r.CheckMode = 1;
                       // Check numbers are held as text here, unlike the numeric reference and
                       // journal ranges, and are printed as entered.
                       r.CheckFrom = "1001";
                       r.CheckTo = "1050";
                   },
                   {"Check#'s 1001 TO 1050"}},
        FooterCase{"SeveralUsers", [](Row& r) { r.UserList = "DEM,ABC"; }, {"Transactions by users: DEM,ABC"}},
        FooterCase{"OneUser", [](Row& r) { r.UserList = "DEM"; }, {"Transactions by user DEM (Dana Miller)"}},
        FooterCase{"UnknownUser", [](Row& r) { r.UserList = "ZZZ"; }, {"Transactions by user ZZZ (Not found)"}}),
    caseName);

// Pairs a value of the Report field with the menu path expected as the footer's first line.
struct MenuCase {
    const char* report;
    const char* line;
};

TEST_F(GeneralLedgerFooter, StartsWithTheMenuPathOfTheReport)
{
    // The path is not always the report's own name: "Check Register" is found under "Check
    // Registers", and two of the reports are not under Reports at all. A path therefore cannot be
    // built from the name and has to be looked up.
    const std::vector<MenuCase> cases{
        {"Budget Proof Listing", "General Ledger > Budgets > Print a Budget Listing"},
        {"Cash Disbursements", "General Ledger > Reports > Cash Disbursements"},
        {"Chart of Accounts Listing", "General Ledger > Reports > Chart of Accounts Listing"},
        {"Check Register", "General Ledger > Reports > Check Registers"},
        {"General Ledger Detail", "General Ledger > Reports > Detail by Account"},
        {"Subsidiary Schedule", "General Ledger > Reports > Subsidiary Schedule"},
        {"Transaction Edit Listing", "General Ledger > Transactions > Proof List Tagged Batches"},
        {"Transaction File Listing", "General Ledger > Reports > Transaction Report"},
        {"Trial Balance", "General Ledger > Reports > Trial Balance"},
    };
    for (const MenuCase& menu : cases) {
        // Only the report changes between rounds, and the comparison takes in the whole footer, so
        // a report may not bring in lines beyond its path and title.
        row().Report = menu.report;
        EXPECT_EQ(footer(), (Lines{menu.line, "Report Title: Year End"})) << menu.report;
    }
    // A report without a known menu path gets no first line, not a blank one, and the title moves
    // up to the top.
    row().Report = "Financial Statement";
    EXPECT_EQ(footer(), Lines{"Report Title: Year End"});
}

TEST_F(GeneralLedgerFooter, ListsTheAccountsOfTheLimitsList)
{
    // Just the first two rows match on file, id and type together. Each of the three after them
    // differs in exactly one of these, so dropping any one part of the match would add an account
    // or job to the expected line.
    limits.addListRow("GLLimits", LimitId, "GLAccount", "1000");
    limits.addListRow("GLLimits", LimitId, "GLAccount", "1100");
    limits.addListRow("GLLimits", LimitId, "JobID", "2601");
    limits.addListRow("GLLimits", LimitId + 1, "GLAccount", "9000");
    limits.addListRow("APLimits", LimitId, "GLAccount", "9100");
    // Mode 2 takes the accounts from the stored list; mode 1 prints the row's AccountFrom and
    // AccountTo.
    row().AccountMode = 2;
    EXPECT_EQ(footer(), (Lines{TrialBalanceHead[0], TrialBalanceHead[1], "Accounts: 1000 1100"}));
}

TEST_F(GeneralLedgerFooter, CutsALongAccountListAtOneHundredFiftyCharacters)
{
    std::string whole = "Accounts:";
    // Each account adds 8 characters to the 9 of "Accounts:", so forty accounts make 329, well
    // past the limit.
    for (int account = 1000; account < 1040; ++account) {
        limits.addListRow("GLLimits", LimitId, "GLAccount", std::to_string(account) + "-00");
        whole += " " + std::to_string(account) + "-00";
    }
    row().AccountMode = 2;
    const Lines lines = footer();
    // Stops the test here if the account line is missing, because reading lines[2] would then run
    // past the end.
    ASSERT_EQ(lines.size(), 3u);
    // The cut is by characters and not by whole accounts: 17 accounts reach 145, and the last 5
    // places hold " 1017", the start of the eighteenth.
    EXPECT_EQ(lines[2], whole.substr(0, 150));
}

TEST_F(GeneralLedgerFooter, PrintsBalancesAfterEachPeriodOnlyOfADetailOverRisingPeriods)
{
    row().Report = "General Ledger Detail";
    row().PeriodMode = 1;
    // Stays on for both halves of the test, so that only the direction of the period range decides
    // whether the balances line appears.
    row().PeriodBalances = 1;
    const Lines head{"General Ledger > Reports > Detail by Account", "Report Title: Year End"};
    row().PeriodFrom = 2;
    row().PeriodTo = 4;
    EXPECT_EQ(footer(),
              (Lines{head[0], head[1], "Fiscal Periods from (2)FEB27 to (4)APR27", "Print Balances after each Fiscal Period"}));
    // A falling range still prints its period line, with the ends in the order given; only the
    // balances line is dropped.
    row().PeriodFrom = 4;
    row().PeriodTo = 2;
    EXPECT_EQ(footer(), (Lines{head[0], head[1], "Fiscal Periods from (4)APR27 to (2)FEB27"}));
}

TEST_F(GeneralLedgerFooter, StatesThatExecutivePayrollIsLeftOutOfTheTransactionReports)
{
    limits.globals().EXECPR = 0;
    for (const char* report : {"General Ledger Detail", "Transaction File Listing", "Cash Disbursements", "Check Register"}) {
        row().Report = report;
        const Lines lines = footer();
        // back() checks the position as well as the text: the payroll line has to close the
        // footer.
        EXPECT_EQ(lines.back(), "Executive Payroll Records Excluded") << report;
    }
    // EXECPR is still 0 here, so the missing line is due to the report and not to the setting.
    row().Report = "Trial Balance";
    EXPECT_EQ(footer(), TrialBalanceHead);
}

TEST_F(GeneralLedgerFooter, WritesEveryLineInTheFootersOrder)
{
    // Sets nearly every group of limits at once, so a line written in the wrong place shows up.
    // The job range stays out; its lines are checked in the JobsAndCostTypes case.
    data::GLLIMITS::Record& r = row();
    r.SubsidiaryKind = "J";
    r.JournalTypes = "GJ";
    r.PeriodMode = 1;
    r.PeriodFrom = 3;
    r.PeriodTo = 3;
    r.DateMode = 1;
    r.DateFrom = makeDate(10, 1, 2027);
    r.DateTo = makeDate(10, 31, 2027);
    r.RefMode = 1;
    r.RefFrom = 1;
    r.RefTo = 9;
    r.AdjustingOnly = 1;
    r.SkipInactive = 1;
    r.AmountMode = 1;
    // Whole numbers still print with two decimals, as $1.00 and $2.00.
    r.AmountFrom = 1;
    r.AmountTo = 2;
    r.AccountMode = 1;
    r.AccountFrom = "1000";
    r.AccountTo = "2000";
    r.JournalMode = 1;
    r.JournalFrom = 5;
    r.JournalTo = 6;
    r.ExcludeEquipment = 1;
    r.Checks = 1;
    r.Cleared = 1;
    r.CheckMode = 1;
    r.CheckFrom = "1";
    r.CheckTo = "2";
    r.UserList = "DEM";
    EXPECT_EQ(footer(), (Lines{TrialBalanceHead[0], TrialBalanceHead[1], "Jobs Only", "Journal Types: GJ",
                               "Fiscal Period (3)MAR27", "Transaction Dates from 10/01/27 TO 10/31/27",
                               "Reference Numbers from 1 TO 9", "Adjusting Entries Only",
                               "Inactive Accounts have been Skipped", "Amounts from $1.00 TO $2.00",
                               "Accounts: 1000 TO 2000", "Journals from 5 TO 6", "Equipment transactions are excluded",
                               "Checks only", "Cleared only", "Check#'s 1 TO 2",
                               "Transactions by user DEM (Dana Miller)"}));
}

TEST_F(GeneralLedgerFooter, LeavesTheQueueEmptyForAnotherLimitsTable)
{
    EXPECT_EQ(limits.footer(BUILDLIMITFOOTER, "APLimits"), Lines{});
    // Emptying the queue first makes the count below show what the direct call itself adds, and
    // not what an earlier run left or removed.
    limits.globals().RPTLIMITQ.free();
    BUILDLIMITFOOTER(limits.session());
    EXPECT_EQ(limits.globals().RPTLIMITQ.records(), 0u);
}

// The name is compared in its first 32 characters, case and all.
TEST_F(GeneralLedgerFooter, ComparesTheNameInItsCase)
{
    EXPECT_EQ(limits.footer(BUILDLIMITFOOTER, "GLLIMITS"), Lines{});
    // Trailing blanks do not count in the comparison, whereas the change of case in the call above
    // makes the name a different one.
    EXPECT_EQ(limits.footer(BUILDLIMITFOOTER, "GLLimits   "), TrialBalanceHead);
}

// A company whose fiscal periods cannot be read: the footer says why and goes on without labels.
TEST(GeneralLedgerFooterWithoutPeriods, ShowsTheErrorAndWritesThePeriodsUnlabelled)
{
    // Builds the company from every table but GLFISCAL, so reading a fiscal period has to fail.
    // The definitions are told apart by address.
    std::vector<const data::TableDef*> tables;
    for (const data::TableDef* table : data::allTables())
        if (table != &data::GLFISCAL::def())
            tables.push_back(table);
    LimitsCompany limits(tables);
    limits.globals().EXECPR = 1;
    // This test does not use the fixture, so Report stays unset and the expected lines begin with
    // the title, without a menu path.
    data::GLLIMITS::Record& r = limits.session().rec<data::GLLIMITS>();
    r.ReportTitle = "Year End";
    r.PeriodMode = 1;
    r.PeriodFrom = 2;
    r.PeriodTo = 4;
    // The message has to be announced before footer() runs, because it is shown during that call.
    limits.company.port.expect("File Not Found", 1);
    EXPECT_EQ(limits.footer(BUILDLIMITFOOTER, "GLLimits"),
              (Lines{"Report Title: Year End", "Fiscal Periods from (2) to (4)"}));
    // Nothing remaining means that the announced message really was shown; the lines alone would
    // not prove it.
    EXPECT_EQ(limits.company.port.remaining(), 0u);
}

} // namespace glfooter
} // namespace corlane::cormisc::testing
