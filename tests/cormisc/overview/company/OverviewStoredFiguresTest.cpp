// The stored snapshot read back: a period without a row reads as zeros, a stored row as every
// figure that OverviewCalc put in it; the statement whose profit the overview shows; and the
// cases of the stored figures and the calculation the stored overview relies on.

#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"
#include "runtime/IniFile.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// Runs OverviewCalc against a test company and checks what it leaves in OVDATA and OVPROFIT, and
// what readStoredFigures and readStoredProfit make of those rows. The fixture holds one company
// and one set of figures per test; its helpers write the statement setting and look up a stored
// row by its key. The "Overview" mode stores the snapshot and the profit, the "Profit" mode the
// profit alone. Rows and settings have to be in place before the calculation, which works from
// what it finds then.
class OverviewStoredFiguresTest : public ::testing::Test {
protected:
    std::int64_t rows(const data::TableDef& table) { return test.session().manager(table).records(); }

    // Sets the statement that a calculation falls back on when it is called with statement "0" and
    // the company has several statements.
    void setIniStatement(long statement)
    {
        IniFile setup(std::filesystem::path(test.company.globals.INIPATH.str()) / "CNSetup.ini");
        ASSERT_TRUE(setup.set("Darnmoor Corlane", "OverviewStatementID", statement));
    }

    void addStatement(std::uint16_t id, const char* description)
    {
        data::GLSTMT::Record row{};
        row.StatementID = id;
        row.Description = description;
        insertRow<data::GLSTMT>(test.session(), row);
    }

    // Looks up the profit by both parts of its key, period and statement. Any nonzero fetch code
    // reads as no row, so a failed read looks the same as a missing one. The record is returned as
    // a copy, so later use of the table's buffer does not change it.
    std::optional<data::OVPROFIT::Record> profitRow(int period, int statement)
    {
        data::Table<data::OVPROFIT>& profits = test.session().access<data::OVPROFIT>();
        profits.clear();
        profits.rec().FiscalPeriod = period;
        profits.rec().StatementID = statement;
        if (profits.tryFetch(data::OVPROFIT::KeyFPSID) != 0)
            return std::nullopt;
        return profits.rec();
    }

    // Returns a copy as well, which lets a test hold the row from before a second run and compare
    // it with the row after it.
    std::optional<data::OVDATA::Record> overviewRow(int period)
    {
        data::Table<data::OVDATA>& table = test.session().access<data::OVDATA>();
        table.clear();
        table.rec().FiscalPeriod = period;
        if (table.tryFetch(data::OVDATA::KeyFiscalPeriod) != 0)
            return std::nullopt;
        return table.rec();
    }

    OverviewCompany test;
    OverviewFigures figures;
};

TEST_F(OverviewStoredFiguresTest, APeriodWithoutARowReadsAsZerosAndAStoredRowAsItsFigures)
{
    // The figures, the profit and the found flag start with the wrong values on purpose: a reader
    // that left them alone when there is no row would fail here.
    figures.CurrentARBalance = Decimal(77);
    figures.CashBalance = Decimal(55);
    bool found = true;
    ASSERT_EQ(readStoredFigures(test.session(), CurrentPeriod, figures, found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(figures.CurrentARBalance, 0);
    EXPECT_EQ(figures.CashBalance, 0);
    Decimal profit = Decimal(9);
    ASSERT_EQ(readStoredProfit(test.session(), CurrentPeriod, 1, profit, found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(profit, 0);

    // A figure in every group, stored by a run, then read back into a blank set of figures.
    test.addCustomer(1);
    // Forty days overdue puts this invoice in the 31-60 bucket, ARAging[1], one of the figures
    // compared below.
    test.addARInvoice({.id = 1, .amount = "500.00", .dueOffset = -40, .periodPosted = CurrentPeriod,
                       .invoiceDate = makeDate(3, 1, 2027), .retention = "50.00"});
    test.addVendor(1);
    // Due in 8 days, so the amount falls in the second week and fills AP2Weeks.
    test.addAPInvoice({.approved = "300.00", .dueOffset = 8, .retention = "20.00", .discount = "5.00",
                       .discountExpiresOffset = 2});
    test.addAccount("1000", "C", "2000.00", 12);
    test.addAccount("2330", "V", "-150.00", 12);
    test.addJob(1, "10000.00", "4000.00", "3000.00", "400.00", "3500.00");
    test.addPayroll(1, 2027, "1000.00", "0");
    test.addEquipmentCost(1, 2027, "750.00");
    test.addOrder(1, "1000.00", 0);
    test.addBalance("4000", CurrentPeriod, "-900.00");
    test.addStatementLine(1, 1, 10, "S", true, "4000");
    OverviewFigures computed;
    ASSERT_EQ(OverviewCalc(test.session(), computed, "3", "0", "Overview"), OverviewCalcResult::Stored);

    OverviewFigures read;
    read.AgingDesc = computed.AgingDesc;
    ASSERT_EQ(readStoredFigures(test.session(), CurrentPeriod, read, found), 0);
    EXPECT_TRUE(found);
    const std::vector<std::pair<Decimal, Decimal>> pairs = {
        {read.CashBalance, computed.CashBalance},         {read.CreditCardBalance, computed.CreditCardBalance},
        {read.CurrentARBalance, computed.CurrentARBalance}, {read.RetentionReceivable, computed.RetentionReceivable},
        {read.TotalReceivables, computed.TotalReceivables}, {read.MTDSales, computed.MTDSales},
        {read.YTDSales, computed.YTDSales},               {read.ARAging[1], computed.ARAging[1]},
        {read.CurrentAPBalance, computed.CurrentAPBalance}, {read.CurrentRetention, computed.CurrentRetention},
        {read.CurrentTotal, computed.CurrentTotal},       {read.APDiscount, computed.APDiscount},
        {read.AP2Weeks, computed.AP2Weeks},               {read.APAgingCurrent, computed.APAgingCurrent},
        {read.TotalJobContracts, computed.TotalJobContracts}, {read.ToBeReceived, computed.ToBeReceived},
        {read.TotalJobCosts, computed.TotalJobCosts},     {read.YTDPayroll, computed.YTDPayroll},
        {read.EquipmentCosts, computed.EquipmentCosts},   {read.OpenPOs, computed.OpenPOs}};
    // Equality alone would also hold for two zeros, so each figure must be nonzero too. A figure
    // added to the pairs needs a row above that fills it.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(pairs[i].first, pairs[i].second) << "figure " << i;
        EXPECT_NE(pairs[i].first, 0) << "figure " << i << " is not filled by the fixture";
    }
    EXPECT_EQ(read.Ratio, computed.Ratio);
    // The receivables graph draws the buckets read.
    ASSERT_EQ(read.ARGraphQueue.size(), 6u);
    // The queue begins with the current amount, so its entries sit one place after the buckets:
    // entry 2 is ARAging[1].
    EXPECT_EQ(read.ARGraphQueue[2].value, read.ARAging[1]);
    ASSERT_EQ(readStoredProfit(test.session(), CurrentPeriod, 1, profit, found), 0);
    EXPECT_TRUE(found);
    // The balance of -900.00 on an income line reads as a profit of 900.00.
    EXPECT_EQ(profit.toString(2), "900.00");
}

// One company setup and the statement expected for it. The name goes into the failure message, as
// the cases run in one loop.
struct StatementCase {
    const char* name;
    bool wholeCompany;
    std::uint8_t multiple;
    long ini;                         // 0: none written
    std::vector<std::uint16_t> layouts; // GLSTMT rows
    std::uint16_t firstLineStatement; // 0: no statement line
    std::uint32_t expected;
};

// For the company form with several statements the setting comes first, then the first layout,
// then 1. In the other cases the setting and the layouts are ignored: the statement of the first
// line counts, or 1 if there is no line. The values 2, 3 and 4 differ so that the result tells
// which source was used.
TEST_F(OverviewStoredFiguresTest, TheStatementShownFollowsTheFormAndTheCompanysStatements)
{
    const std::vector<StatementCase> cases = {
        {"several, from the settings", true, 1, 2, {3, 5}, 4, 2},
        {"several, the first layout", true, 1, 0, {3, 5}, 4, 3},
        {"several, no layout", true, 1, 0, {}, 4, 1},
        {"one statement: the first line's", true, 0, 2, {3, 5}, 4, 4},
        {"receivables form: the first line's", false, 1, 2, {3, 5}, 4, 4},
        {"no line at all", false, 0, 0, {}, 0, 1},
    };
    for (const StatementCase& c : cases) {
        // A new company for each case, because layouts, lines and the setting left by an earlier
        // case would change the choice in the next one.
        OverviewCompany company;
        company.company.globals.MULTIPLESTATEMENTS = c.multiple;
        if (c.ini != 0) {
            IniFile setup(std::filesystem::path(company.company.globals.INIPATH.str()) / "CNSetup.ini");
            ASSERT_TRUE(setup.set("Darnmoor Corlane", "OverviewStatementID", c.ini));
        }
        for (std::uint16_t id : c.layouts) {
            data::GLSTMT::Record row{};
            row.StatementID = id;
            row.Description = "Layout " + std::to_string(id);
            insertRow<data::GLSTMT>(company.session(), row);
        }
        if (c.firstLineStatement != 0)
            company.addStatementLine(1, c.firstLineStatement, 10, "H", false);
        EXPECT_EQ(overviewStatementChoice(company.session(), c.wholeCompany), c.expected) << c.name;
    }
}

TEST_F(OverviewStoredFiguresTest, CashAndReceivablesAgainstPayablesAndCardsGiveTheRatioText)
{
    test.addCustomer(1);
    test.addARInvoice({.id = 1, .amount = "500.00", .dueOffset = 5});
    test.addVendor(1);
    test.addAPInvoice({.approved = "800.00", .dueOffset = 5});
    test.addAccount("1000", "C", "2000.00", 12);
    test.addAccount("2330", "V", "-200.00", 12);
    ASSERT_EQ(OverviewCalc(test.session(), figures, "3", "0", "Overview"), OverviewCalcResult::Stored);
    // Cash 2000 plus receivables 500 against payables 800 plus cards 200 is 2500 to 1000, hence
    // 2.5.
    EXPECT_EQ(figures.Ratio, "2.5 : 1");
    EXPECT_EQ(overviewRow(CurrentPeriod)->Ratio.str(), "2.5 : 1");
}

TEST_F(OverviewStoredFiguresTest, TheProfitModeWritesThePeriodsProfitAndLeavesTheSnapshotAsItWas)
{
    test.addCustomer(1);
    test.addARInvoice({.id = 1, .amount = "500.00", .dueOffset = -1});
    // The profit is kept for period 27, while the snapshot is first stored for period 3, so the
    // two runs can be told apart by period.
    test.addBalance("4000", 27, "-1200.00");
    test.addStatementLine(1, 1, 10, "S", true, "4000");
    ASSERT_EQ(OverviewCalc(test.session(), figures, "3", "0", "Overview"), OverviewCalcResult::Stored);
    const data::OVDATA::Record before = *overviewRow(CurrentPeriod);
    // A snapshot calculated anew would pick up this invoice and show 570.00. The clock is moved
    // for the same reason: a rewritten row would carry another CalcTime, even with equal figures.
    test.addARInvoice({.id = 2, .amount = "70.00", .dueOffset = -1});
    test.company.context.setClock(6000000);

    // Passes the same figures object again, so the last check can show that this mode leaves its
    // receivables at 500.00.
    ASSERT_EQ(OverviewCalc(test.session(), figures, "27", "0", "Profit"), OverviewCalcResult::Stored);
    EXPECT_EQ(rows(data::OVDATA::def()), 1);
    const data::OVDATA::Record after = *overviewRow(CurrentPeriod);
    EXPECT_EQ(after.CalcTime, before.CalcTime);
    EXPECT_EQ(after.CurrentARBalance, before.CurrentARBalance);
    EXPECT_FALSE(overviewRow(27).has_value());
    const std::optional<data::OVPROFIT::Record> profit = profitRow(27, 1);
    ASSERT_TRUE(profit.has_value());
    EXPECT_EQ(profit->YTDProfit.toString(2), "1200.00");
    EXPECT_EQ(figures.CurrentARBalance.toString(2), "500.00"); // the other figures untouched
}

// The calculation replaces a blank scope in the globals with "O", so code that runs after it can
// rely on the scope being filled.
TEST_F(OverviewStoredFiguresTest, ABlankScopeReadsOAfterwards)
{
    test.company.globals.ACCOUNTFIELD = "";
    ASSERT_EQ(OverviewCalc(test.session(), figures, "3", "0", "Profit"), OverviewCalcResult::Stored);
    EXPECT_EQ(test.company.globals.ACCOUNTFIELD.str(), "O");
}

// The period and statement as the texts handed to OverviewCalc, and the key under which the profit
// must then be stored.
struct NumberCase {
    const char* period;
    const char* statement;
    int storedPeriod;
    int storedStatement;
};

TEST_F(OverviewStoredFiguresTest, APeriodOrStatementThatIsNotANumberCountsAsZero)
{
    // Statement 0 is resolved: the settings say none, so the first line's statement, 4.
    test.addStatementLine(1, 4, 10, "S", true, "4000");
    // Blanks around a number are accepted, so " 3 " is period 3. Letters, a negative number and
    // the too large 99999 all become 0. For the period, 0 is kept as the key; for the statement it
    // leads on to the choice of a statement, which gives 4 here.
    const std::vector<NumberCase> cases = {
        {"abc", "4", 0, 4}, {"3", "x1", 3, 4}, {" 3 ", "", 3, 4}, {"-2", "4", 0, 4}, {"99999", "4", 0, 4}};
    for (const NumberCase& c : cases) {
        ASSERT_EQ(OverviewCalc(test.session(), figures, c.period, c.statement, "Profit"), OverviewCalcResult::Stored)
            << c.period << "/" << c.statement;
        EXPECT_TRUE(profitRow(c.storedPeriod, c.storedStatement).has_value()) << c.period << "/" << c.statement;
    }
    // Five runs leave two rows, 0/4 and 3/4, because a run for a key that is already there
    // replaces its row instead of adding another.
    EXPECT_EQ(rows(data::OVPROFIT::def()), 2);
}

// Each statement has its own account, so the amount shows which one was calculated: 900.00 would
// be statement 1, 300.00 is statement 2 from the setting. Key and amount must agree, or the
// overview would show one statement's profit under another's number.
TEST_F(OverviewStoredFiguresTest, TheProfitIsThatOfTheStatementItsRowIsKeyedBy)
{
    setIniStatement(2);
    test.addBalance("4000", CurrentPeriod, "-900.00");
    test.addBalance("4100", CurrentPeriod, "-300.00");
    test.addStatementLine(1, 1, 10, "S", true, "4000");
    test.addStatementLine(2, 2, 20, "S", true, "4100");
    figures.OverviewStatement = 1; // what the window held before: plays no part
    ASSERT_EQ(OverviewCalc(test.session(), figures, "3", "0", "Profit"), OverviewCalcResult::Stored);
    const std::optional<data::OVPROFIT::Record> row = profitRow(CurrentPeriod, 2);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->YTDProfit.toString(2), "300.00");
    EXPECT_FALSE(profitRow(CurrentPeriod, 1).has_value());
}

TEST_F(OverviewStoredFiguresTest, TheFifthAgingPeriodPlaysNoPartInTheBuckets)
{
    test.addCustomer(1);
    // -100 falls in the 91-120 bucket. -121 is the first day of the last bucket, and -160 and -400
    // belong there too, so the buckets hold 100.00 and 300.00.
    const int dues[4] = {-100, -121, -160, -400};
    for (std::uint32_t i = 0; i < 4; ++i)
        test.addARInvoice({.id = i + 1, .amount = "100.00", .dueOffset = dues[i]});
    std::vector<std::string> buckets;
    // The values lie below, inside and far above the range of the overdue days, up to the largest
    // a byte can hold. If the fifth period were a limit, the three results would differ.
    for (std::uint8_t fifth : {std::uint8_t{10}, std::uint8_t{150}, std::uint8_t{255}}) {
        data::Table<data::SYSTEMS>& systems = test.session().access<data::SYSTEMS>();
        // Starts at the beginning of the table and reads its first row, so that the update below
        // changes an existing row.
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().AgingPeriod5 = fifth;
        ASSERT_EQ(systems.tryUpdate(), 0);
        ASSERT_EQ(OverviewCalc(test.session(), figures, "3", "0", "Overview"), OverviewCalcResult::Stored);
        buckets.push_back(figures.ARAging[3].toString(2) + "/" + figures.ARAging[4].toString(2));
    }
    EXPECT_EQ(buckets, (std::vector<std::string>{"100.00/300.00", "100.00/300.00", "100.00/300.00"}));
}

} // namespace corlane::cormisc::overviewtest
