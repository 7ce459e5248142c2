// BUILDAPLIMITFOOTER: the footer lines of a payables limits row case by case (menu paths, ranges
// and lists, the shortening of long lists, the three report groups with their pay statuses, due
// dates and tax areas, the user-defined conditions with their captions), the check register
// printed from a general-ledger limits row, and the queue left empty for another table's name.

#include "LimitsCompany.h"

#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cormisc/limits/BuildAPLimitFooter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace apfooter {

// Fills a limits row field by field, runs BUILDAPLIMITFOOTER on it and compares the whole list of
// lines, so a missing, extra or misplaced line fails. The fixture prepares a Vendor List row in
// the session; each test changes that row and, where needed, adds list rows, captions or a country
// through LimitsCompany before calling footer(). List rows belong to a row by table name and limit
// number, which is why this number recurs in them. The last tests use a general-ledger row and a
// table name the procedure does not serve.
constexpr std::uint32_t LimitId = 9;

using Lines = std::vector<std::string>;
using Row = data::APLIMITS::Record;

struct FooterCase {
    const char* name;
    // Applied to the row the fixture has already filled, so a case sets only the fields it is
    // about.
    std::function<void(Row&)> set;
    Lines lines; // after the menu path and title lines of the Vendor List
};

// GoogleTest finds this operator through the type's namespace and prints a failing case by its
// name; it has to stay in the same namespace as FooterCase.
std::ostream& operator<<(std::ostream& out, const FooterCase& c) { return out << c.name; }

// GoogleTest accepts only letters, digits and underscores in these names and wants each one once,
// so a new case needs a name of that kind.
std::string caseName(const ::testing::TestParamInfo<FooterCase>& param) { return param.param.name; }

// Element 0 is the menu path and element 1 the title; the list tests below use them singly.
const Lines VendorListHead{"Accounts Payable > Reports > Vendor Lists", "Report Title: Subs"};

class PayablesFooter : public ::testing::Test {
protected:
    PayablesFooter()
    {
        // These two periods have names, which the footer writes behind the number, as in (2)FEB27.
        limits.addPeriod(2, "FEB27");
        limits.addPeriod(3, "MAR27");
        Row& r = row();
        r.LimitID = LimitId;
        r.Report = "Vendor List";
        r.ReportTitle = "Subs";
    }

    Lines footer() { return limits.footer(BUILDAPLIMITFOOTER, "APLimits"); }
    // This is the session's current record itself. Changes made through the reference count at the
    // next footer() call, and no test has to store the row first.
    Row& row() { return limits.session().rec<data::APLIMITS>(); }

    // The lines of a Posted Invoice Analysis row after its head and its retention line.
    Lines analysisLines()
    {
        Lines lines = footer();
        EXPECT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "Accounts Payable > Reports > Posted Invoice Analysis");
        EXPECT_EQ(lines[1], "Report Title: Subs");
        // Only the two head lines are dropped, so the retention line stays first in the result.
        return Lines(lines.begin() + 2, lines.end());
    }

    LimitsCompany limits;
};

// Each case runs on a fresh fixture, so fields set by one case do not reach the next.
class PayablesFooterCase : public PayablesFooter, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(PayablesFooterCase, WritesTheLinesOfTheLimit)
{
    GetParam().set(row());
    // The head is part of every expectation, so a case with no lines of its own proves that
    // nothing is written after the title.
    Lines expected = VendorListHead;
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(footer(), expected);
}

// The letters for kinds of invoice and vendor name what is kept, while the line names what is left
// out: InvoiceKind "T" writes that subcontractor invoices are excluded, and "B" keeps both and
// writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Limits, PayablesFooterCase,
    ::testing::Values(
        FooterCase{"NoLimits", [](Row&) {}, {}},
        FooterCase{"HistoricallyOpen",
                   [](Row& r) {
                       r.HistoricallyOpen = 1;
                       // RefFrom holds the period number here, although the ReferenceNumbers case
                       // uses it as the start of a range. Period 7 is not among the added ones,
                       // and the line shows only its number.
                       r.RefFrom = 7;
                   },
                   {"Historically Open As Of FP(7)"}},
        FooterCase{"OnePeriod",
                   [](Row& r) {
                       // Mode 1 stands for a range. With both ends at 2 the line takes the
                       // singular form and names the period once; 2 to 3 in the next case gives
                       // the "from ... to" form.
                       r.PeriodMode = 1;
                       r.PeriodFrom = 2;
                       r.PeriodTo = 2;
                   },
                   {"Fiscal Period (2)FEB27"}},
        FooterCase{"TwoPeriods",
                   [](Row& r) {
                       r.PeriodMode = 1;
                       r.PeriodFrom = 2;
                       r.PeriodTo = 3;
                   },
                   {"Fiscal Periods from (2)FEB27 to (3)MAR27"}},
        FooterCase{"VendorRange",
                   [](Row& r) {
                       r.VendorMode = 1;
                       r.VendorFrom = 10;
                       r.VendorTo = 250;
                   },
                   {"Vendors from 10 to 250"}},
        FooterCase{"JobRange",
                   [](Row& r) {
                       r.JobMode = 1;
                       r.JobFrom = "2601";
                       r.JobTo = "2699";
                   },
                   {"Jobs from 2601 to 2699"}},
        FooterCase{"TradeOnly", [](Row& r) { r.InvoiceKind = "T"; }, {"Subcontractor invoices are excluded"}},
        FooterCase{"SubcontractsOnly", [](Row& r) { r.InvoiceKind = "S"; }, {"Trade invoices are excluded"}},
        FooterCase{"BothInvoiceKinds", [](Row& r) { r.InvoiceKind = "B"; }, {}},
        FooterCase{"NoSubcontractors", [](Row& r) { r.VendorKind = "V"; }, {"'Subcontractors' are excluded"}},
        FooterCase{"NoVendors", [](Row& r) { r.VendorKind = "S"; }, {"'Vendors' are excluded"}},
        FooterCase{"JobInvoices", [](Row& r) { r.JobFilter = "J"; }, {"Job invoices only"}},
        FooterCase{"NonJobInvoices", [](Row& r) { r.JobFilter = "N"; }, {"Non-Job invoices only"}},
        FooterCase{"Overpayments", [](Row& r) { r.Overpayments = 1; }, {"Subcontract overpayments are marked"}},
        FooterCase{"DuplicateAmounts",
                   [](Row& r) {
                       // Both marks together make one joined line, not two; the number mark alone
                       // has its own wording in the next case.
                       r.DuplicateAmount = 1;
                       r.DuplicateNumber = 1;
                   },
                   {"Duplicate invoice numbers and amounts are marked"}},
        FooterCase{"DuplicateNumbers", [](Row& r) { r.DuplicateNumber = 1; }, {"Duplicate invoice numbers are marked"}},
        FooterCase{"ReferenceNumbers",
                   [](Row& r) {
                       r.NumberMode = 1;
                       r.RefFrom = 100;
                       // The ends are written without padding zeros, as 100 and 250.5.
                       r.RefTo = Decimal::parse("250.5").value();
                   },
                   {"Reference Numbers from 100 to 250.5"}}),
    caseName);

TEST_F(PayablesFooter, StartsWithTheMenuPathOfTheReport)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Invoice Proof Listing", "Accounts Payable > Invoices > Proof List Tagged Batches"},
        {"Subcontract Report", "Accounts Payable > Reports > Subcontract Report"},
        {"Vendor List", "Accounts Payable > Reports > Vendor Lists"},
        {"Open As Of", "Accounts Payable > Reports > AS OF Invoice Analysis"},
    };
    for (const auto& [report, line] : cases) {
        row().Report = report;
        EXPECT_EQ(footer(), (Lines{line, "Report Title: Subs"})) << report;
    }
    // A report without a known menu path gets no path line at all, so the title moves up to first
    // place.
    row().Report = "Aging";
    EXPECT_EQ(footer(), Lines{"Report Title: Subs"});
}

TEST_F(PayablesFooter, ListsTheVendorsOfTheLimit)
{
    // Vendors are stored as numbers, with the text left blank, and deliberately out of numeric
    // order to show that the footer does not sort them.
    for (std::uint32_t vendor : {12u, 5u, 300u})
        limits.addListRow("APLimits", LimitId, "VendorID", "", vendor);
    // Neither this job row nor the vendor row of the next limit number may appear: a row must
    // match in table, limit number and kind.
    limits.addListRow("APLimits", LimitId, "JobID", "2601");
    limits.addListRow("APLimits", LimitId + 1, "VendorID", "", 99);
    // Mode 2 takes the values from the list rows, where mode 1 writes a from-to range.
    row().VendorMode = 2;
    // In the order of the list's key: the order the vendors were chosen in.
    EXPECT_EQ(footer(), (Lines{VendorListHead[0], VendorListHead[1], "Vendors: 12 5 300"}));
}

// A list line of 100 characters or more ends at the first blank from position 90 on.
TEST_F(PayablesFooter, ShortensALongListLineAtAWholeValue)
{
    // "Jobs:" and nineteen values " J-nnn" of six characters: 119 characters, with blanks at every
    // sixth position; the one at position 90 stands before the fifteenth value.
    std::string whole = "Jobs:";
    for (int job = 100; job < 119; ++job) {
        limits.addListRow("APLimits", LimitId, "JobID", "J-" + std::to_string(job));
        whole += " J-" + std::to_string(job);
    }
    row().JobMode = 2;
    const Lines lines = footer();
    ASSERT_EQ(lines.size(), 3u);
    // Fourteen values fill 5 + 14 * 6 = 89 characters and the blank at position 90 is where the
    // line is cut. The fifteenth value goes with the rest, and the dots follow directly.
    EXPECT_EQ(lines[2], whole.substr(0, 89) + "...");
}

// Values of 30, 30, 30 (or 29) characters and "Z": the blanks stand at 6, 37, 68 and 99 (or 98).
std::string jobListOf(LimitsCompany& limits, int thirdLength)
{
    std::string whole = "Jobs:";
    for (const std::string& job : {std::string(30, 'A'), std::string(30, 'B'),
                                   std::string(static_cast<std::size_t>(thirdLength), 'C'), std::string("Z")}) {
        // The row is added and the expected text extended in the same step, so the two keep the
        // same order. The caller gets the full line before any shortening.
        limits.addListRow("APLimits", LimitId, "JobID", job);
        whole += " " + job;
    }
    return whole;
}

TEST_F(PayablesFooter, LeavesAListLineOfNinetyNineCharactersWhole)
{
    const std::string whole = jobListOf(limits, 29);
    // There is a blank at 98, within the stretch that is searched, so only the length of 99 keeps
    // this line from being cut.
    ASSERT_EQ(whole.size(), 99u);
    row().JobMode = 2;
    EXPECT_EQ(footer()[2], whole);
}

TEST_F(PayablesFooter, ShortensAListLineOfOneHundredCharactersAtItsLastBlank)
{
    const std::string whole = jobListOf(limits, 30);
    ASSERT_EQ(whole.size(), 100u);
    row().JobMode = 2;
    // The first blank from position 90 on is at 99, before the "Z". The 98 characters ahead of it
    // stay and the dots replace the last value, which makes 101 characters.
    EXPECT_EQ(footer()[2], whole.substr(0, 98) + "...");
}

TEST_F(PayablesFooter, StoresAListLineWithoutABlankNearPositionNinetyWholeCutAtOneHundredFifty)
{
    // Blanks at 6, 37, 68, 79, 110, 141: none from 90 to 100.
    std::string whole = "Jobs:";
    for (const std::string& job : {std::string(30, 'A'), std::string(30, 'B'), std::string(10, 'C'),
                                   std::string(30, 'D'), std::string(30, 'E'), std::string(30, 'F')}) {
        limits.addListRow("APLimits", LimitId, "JobID", job);
        whole += " " + job;
    }
    ASSERT_EQ(whole.size(), 171u);
    row().JobMode = 2;
    // The blank at 110 lies too far along to be used, so the line is not shortened at a value and
    // gets no dots. The cut at 150 falls inside the last value: its blank is at 141, so nine of
    // its thirty characters remain.
    EXPECT_EQ(footer()[2], whole.substr(0, 150));
}

TEST_F(PayablesFooter, WritesThePostedInvoiceAnalysisChoices)
{
    Row& r = row();
    r.Report = "Posted Invoice Analysis";
    // With no status chosen the heading "Pay Status" stands alone, without a colon.
    EXPECT_EQ(analysisLines(), (Lines{"Retention Not Included in Aging", "Pay Status"}));
    r.RetentionInAging = 1;
    // In this report CostCodeMode decides the line about subtracting discounts from the gross.
    r.CostCodeMode = 1;
    r.HeldOnly = 1;
    r.StatusOpen = 1;
    r.StatusPaid = 1;
    // The chosen statuses follow the heading on the same line, parted by commas.
    EXPECT_EQ(analysisLines(), (Lines{"Retention Included in Aging", "Subtract Discounts from Gross",
                                      "Includes Held Invoices ONLY", "Pay Status: Open, Paid"}));
}

TEST_F(PayablesFooter, WritesTheAnalysisAccountsAndCheckNumbers)
{
    Row& r = row();
    r.Report = "Posted Invoice Analysis";
    // For this report DuplicateNumber selects how the payables accounts are limited: 1 is a range
    // and 2, further down, a list. No line about duplicates is written.
    r.DuplicateNumber = 1;
    r.AccountFrom = "2000";
    r.AccountTo = "2000";
    r.NumberMode = 1;
    // Equal ends give the singular wording with "only", just as equal accounts above give "AP
    // Account 2000"; the second round spreads both ranges apart.
    r.CheckFrom = "1001";
    r.CheckTo = "1001";
    EXPECT_EQ(analysisLines(), (Lines{"Retention Not Included in Aging", "AP Account 2000",
                                      "Invoices Paid by Check Number 1001 only", "Pay Status"}));
    r.AccountTo = "2100";
    r.CheckTo = "1050";
    EXPECT_EQ(analysisLines(), (Lines{"Retention Not Included in Aging", "AP Accounts from 2000 to 2100",
                                      "Invoices Paid by Check Numbers 1001 - 1050", "Pay Status"}));
    // The account range is still filled in, but mode 2 takes the accounts from the list rows
    // instead. Number mode 0 drops the check line although its numbers remain.
    r.DuplicateNumber = 2;
    r.NumberMode = 0;
    limits.addListRow("APLimits", LimitId, "APAccounts", "2000");
    limits.addListRow("APLimits", LimitId, "APAccounts", "2050");
    EXPECT_EQ(analysisLines(), (Lines{"Retention Not Included in Aging", "AP Accounts: 2000 2050", "Pay Status"}));
}

struct DateCase {
    const char* kind;
    // "User" takes the dates of the row; a column such as "1-30" has its dates worked out from
    // today and the row's own are not shown.
    const char* aging;
    const char* line; // blank: none
};

// Today is 15 March 2027; the row's dates run from 1 February to 28 February 2027.
TEST_F(PayablesFooter, WritesTheAnalysisDateLineByKindAndAgingColumn)
{
    // Counting back from 15 March, 1 day is 14 March and 30 days is 13 February, the two ends of
    // "1-30". 120 days back is 15 November 2026, where "91-120" begins, so "121+" covers the dates
    // before it.
    const std::vector<DateCase> cases{
        {"I", "", "Invoice Dates: 02/01/27 to 02/28/27"},
        {"P", "", "Paid Dates: 02/01/27 to 02/28/27"},
        {"D", "User", "Due Dates: 02/01/27 to 02/28/27"},
        {"D", "1-30", "Past Due 1-30 Days (Due Dates: 02/13/27 to 03/14/27)"},
        {"D", "31-60", "Past Due 31-60 Days (Due Dates: 01/14/27 to 02/12/27)"},
        {"D", "61-90", "Past Due 61-90 Days (Due Dates: 12/15/26 to 01/13/27)"},
        {"D", "91-120", "Past Due 91-120 Days (Due Dates: 11/15/26 to 12/14/26)"},
        {"D", "121+", "Past Due 121+ Days (Due Dates before 11/15/26)"},
        {"D", "Older", ""},
        {"X", "User", ""},
    };
    Row& r = row();
    r.Report = "Posted Invoice Analysis";
    r.DateMode = 1;
    r.DateFrom = makeDate(2, 1, 2027);
    r.DateTo = makeDate(2, 28, 2027);
    for (const DateCase& c : cases) {
        r.DateKind = c.kind;
        r.AgingChoice = c.aging;
        Lines expected{"Retention Not Included in Aging", "Pay Status"};
        // An aging column or a date kind the procedure does not know writes no date line, and the
        // two fixed lines remain.
        if (*c.line != '\0')
            expected.push_back(c.line);
        EXPECT_EQ(analysisLines(), expected) << c.kind << " " << c.aging;
    }
}

struct TaxCase {
    const char* code;
    const char* country;
    const char* line;
};

TEST_F(PayablesFooter, WritesTheTaxReportChoicesAndItsArea)
{
    Row& r = row();
    r.Report = "Tax Report";
    // In the tax report this letter writes two lines: the exclusion near the top and "Trade
    // Invoices Only" further down.
    r.InvoiceKind = "T";
    // The small letter is a sort order in this report: "v" sorts by vendor name and "d" by paid
    // date. The capitals of the Vendor List cases choose which vendors are left out.
    r.VendorKind = "v";
    r.DetailFormat = "D";
    // 2 limits the report to invoices without a job, and 1 in the second half to those with one.
    r.TaxJobFilter = 2;
    // AgingChoice holds the code of the tax area here, not an aging column.
    r.AgingChoice = "TX";
    EXPECT_EQ(footer(), (Lines{"Accounts Payable > Reports > Sales Tax Report by State", "Report Title: Subs",
                               "Subcontractor invoices are excluded", "Sorted by Vendor Name", "Detail Format",
                               "Trade Invoices Only", "Non-Job Invoices Only", "Includes Taxes for Texas only"}));
    r.InvoiceKind = "S";
    r.VendorKind = "d";
    r.DetailFormat = "S";
    r.TaxJobFilter = 1;
    // The country also changes the menu path, from "Sales Tax Report by State" to "Tax Report by
    // Province".
    limits.globals().COUNTRY = "Canada";
    r.AgingChoice = "ON";
    EXPECT_EQ(footer(), (Lines{"Accounts Payable > Reports > Tax Report by Province", "Report Title: Subs",
                               "Trade invoices are excluded", "Sorted by Paid Date", "Summary Format",
                               "Subcontract Invoices Only", "Job Invoices Only", "Includes Taxes for Ontario only"}));
}

TEST_F(PayablesFooter, NamesTheTaxAreaOfTheCode)
{
    // A blank code means all areas, with the country deciding between states and provinces, and
    // the unknown "ZZ" ends up with the same line as a blank one.
    const std::vector<TaxCase> cases{
        {"AK", "", "Includes Taxes for Alaska"},
        {"AZ", "", "Includes Taxes for Arizona"},
        {"AR", "", "Includes Taxes for Arkansas"},
        {"DC", "", "Includes Taxes for District of Columbia only"},
        {"NT", "Canada", "Includes Taxes for Northwest Terr. only"},
        {"YT", "Canada", "Includes Taxes for Yukon only"},
        {"OS", "", "Includes Taxes for Overseas only"},
        {"", "Canada", "Includes Taxes for All Provinces"},
        {"", "", "Includes Taxes for All States"},
        {"ZZ", "USA", "Includes Taxes for All States"},
    };
    Row& r = row();
    r.Report = "Tax Report";
    for (const TaxCase& c : cases) {
        r.AgingChoice = c.code;
        // Set anew for each case, as the global would otherwise keep "Canada" from the case
        // before.
        limits.globals().COUNTRY = c.country;
        // The area is the last line of this report, so the lines ahead of it do not matter here.
        EXPECT_EQ(footer().back(), c.line) << c.code;
    }
}

TEST_F(PayablesFooter, WritesTheUserDefinedConditionsWithTheirCaptions)
{
    // Captions count from 1 by their place: 1 is "Trade" for vendors and 3 is "Division" for jobs.
    // The blank second job caption keeps that place taken.
    limits.addCaptions("APVendor", {"Trade", "Region"});
    limits.addCaptions("JCHeader", {"Owner", "", "Division"});
    // The last argument is the number of the caption, so this row reads "Trade = Concrete*".
    limits.addListRow("APLimits", LimitId, "APVendorUD", "Concrete*", 1);
    limits.addListRow("APLimits", LimitId, "JCHeaderUD", "North", 3);
    // Caption 2 of the jobs is blank, which leaves two blanks before the equals sign in the
    // expected line.
    limits.addListRow("APLimits", LimitId, "JCHeaderUD", "x", 2);
    // Numbers 0 and 16 match no caption. Such a row still gets a line, but only the label, without
    // the equals sign or the value.
    limits.addListRow("APLimits", LimitId, "APVendorUD", "x", 0);
    limits.addListRow("APLimits", LimitId, "APVendorUD", "x", 16);
    // Neither this kind of row nor the one of the next limit number gives a line in the footer.
    limits.addListRow("APLimits", LimitId, "PREmpUD", "x", 1);
    limits.addListRow("APLimits", LimitId + 1, "APVendorUD", "other", 1);
    // Key order: by kind, then in the order the rows were added.
    EXPECT_EQ(footer(), (Lines{VendorListHead[0], VendorListHead[1], "Vendor User Defined: Trade = Concrete*",
                               "Vendor User Defined:", "Vendor User Defined:", "Job User Defined: Division = North",
                               "Job User Defined:  = x"}));
}

TEST_F(PayablesFooter, ShowsBlankCaptionsForATableWithoutCaptions)
{
    // Number 1 is a valid place even though the table has no captions, so the value is still
    // written, behind a blank caption.
    limits.addListRow("APLimits", LimitId, "APVendorUD", "Concrete", 1);
    EXPECT_EQ(footer(), (Lines{VendorListHead[0], VendorListHead[1], "Vendor User Defined:  = Concrete"}));
}

TEST_F(PayablesFooter, WritesTheCheckRegisterOfAGeneralLedgerLimit)
{
    limits.addCaptions("APVendor", {"Trade"});
    limits.addListRow("GLLimits", 3, "APVendorUD", "Steel", 1);
    // For a general-ledger limit only the vendor conditions are written, so this job row must
    // leave no line.
    limits.addListRow("GLLimits", 3, "JCHeaderUD", "never shown", 1);
    // The limits now come from the GLLIMITS record; the payables row filled by the fixture plays
    // no part in this test.
    data::GLLIMITS::Record& r = limits.session().rec<data::GLLIMITS>();
    r.LimitID = 3;
    r.Report = "Check Register";
    r.ReportTitle = "October checks";
    r.PeriodMode = 1;
    r.PeriodFrom = 2;
    r.PeriodTo = 3;
    r.DateMode = 1;
    r.DateFrom = makeDate(10, 1, 2027);
    r.DateTo = makeDate(10, 31, 2027);
    // Amounts are written as money, with a dollar sign, thousands commas and two decimals: 2500
    // becomes $2,500.00.
    r.AmountMode = 1;
    r.AmountFrom = 10;
    r.AmountTo = 2500;
    r.AccountMode = 1;
    r.AccountFrom = "1000";
    r.AccountTo = "1010";
    r.JobMode = 1;
    r.JobFrom = "2601";
    r.JobTo = "2603";
    // A cost type flag is written by its letter, here L.
    r.CostTypeL = 1;
    r.Deposits = 1;
    r.Outstanding = 1;
    r.CheckMode = 1;
    r.CheckFrom = "500";
    r.CheckTo = "600";
    EXPECT_EQ(limits.footer(BUILDAPLIMITFOOTER, "GLLimits"),
              (Lines{"Accounts Payable > Payments > Print Check Register", "Report Title: October checks",
                     "Fiscal Periods from (2)FEB27 to (3)MAR27", "Transaction Dates from 10/01/27 to 10/31/27",
                     "Amounts from $10.00 to $2,500.00", "Accounts from 1000A to 1010A", "Jobs from 2601 to 2603",
                     "Cost Types of L only", "Deposits only", "Outstanding only", "Check#'s 500 to 600",
                     "Vendor User Defined: Trade = Steel"}));
    // Mode 2 asks for a list of accounts, but no account rows were added, so no accounts line is
    // expected.
    r.AccountMode = 2;
    // CostTypeL is still 1, yet its line goes too: cost types are written only along with a job
    // limit.
    r.JobMode = 0;
    // What remains is the head and the vendor condition, which depends on its list row and not on
    // any mode.
    r.PeriodMode = r.DateMode = r.AmountMode = r.CheckMode = r.Deposits = r.Outstanding = 0;
    EXPECT_EQ(limits.footer(BUILDAPLIMITFOOTER, "GLLimits"),
              (Lines{"Accounts Payable > Payments > Print Check Register", "Report Title: October checks",
                     "Vendor User Defined: Trade = Steel"}));
}

TEST_F(PayablesFooter, LeavesTheQueueEmptyForAnotherLimitsTable)
{
    EXPECT_EQ(limits.footer(BUILDAPLIMITFOOTER, "ARLimits"), Lines{});
    // The queue is emptied before the direct call, so the count below shows only what this call
    // adds.
    limits.globals().RPTLIMITQ.free();
    BUILDAPLIMITFOOTER(limits.session());
    EXPECT_EQ(limits.globals().RPTLIMITQ.records(), 0u);
}

} // namespace apfooter
} // namespace corlane::cormisc::testing
