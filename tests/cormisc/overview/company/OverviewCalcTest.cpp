// OverviewCalc: the period's snapshot and the statement's profit stored in one transaction, the
// scope's columns only, the aging flags written where they changed, and the runs that store
// nothing: an unknown mode, tables another station holds, a write that fails; a failed flag
// write shown while the others go on.

#include "cordata/FaultInjector.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "runtime/Strings.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::overviewtest {

// Each test starts from a small company with known amounts, runs the calculation against it and
// compares the stored rows, the flags and the returned result with figures that can be worked out
// by hand. The figures object lives as long as the test, so what one run leaves in it is still
// there for the next. Failures are produced on purpose, by a lock in a second session or by an
// armed fault, and a message's answer must be queued before the run that shows it.
class OverviewCalcTest : public ::testing::Test {
protected:
    OverviewCalcTest()
    {
        // Only customer 1 has an invoice, one day late. Customer 2 has none, so it starts without
        // flags and can show what a later invoice changes.
        test.addCustomer(1);
        test.addCustomer(2);
        test.addARInvoice({.id = 1, .customer = 1, .amount = "500.00", .dueOffset = -1});
        test.addVendor(1);
        test.addAPInvoice({.approved = "200.00", .dueOffset = 14});
        test.addAccount("1000", "C", "1500.00", 12);
        // The account's balance is negative, and the statement line over this account turns it
        // into a profit of 900.00.
        test.addBalance("4000", CurrentPeriod, "-900.00");
        test.addStatementLine(1, 1, 10, "S", true, "4000");
    }
    // A fault is armed outside this fixture. Disarming it here also covers a test that an ASSERT
    // ended early, so it cannot strike in the next one.
    ~OverviewCalcTest() override { data::disarmFault(); }

    // Period and statement are passed as text. The mode must match in upper and lower case.
    OverviewCalcResult run(const char* mode = "Overview", const char* period = "3", const char* statement = "0")
    {
        return OverviewCalc(test.session(), figures, period, statement, mode);
    }

    bool fetchOverviewRow(int period)
    {
        // Leaves the row found in the session's buffer, where overviewRow() reads it. Call this
        // first and check its result, because after a failed fetch the buffer does not hold a
        // stored row.
        data::Table<data::OVDATA>& rows = test.session().access<data::OVDATA>();
        rows.clear();
        rows.rec().FiscalPeriod = period;
        return rows.tryFetch(data::OVDATA::KeyFiscalPeriod) == 0;
    }
    // A reference to the shared buffer, not a copy, so another fetch or a run can change what it
    // shows.
    const data::OVDATA::Record& overviewRow() { return test.session().rec<data::OVDATA>(); }

    std::int64_t rows(const data::TableDef& table) { return test.session().manager(table).records(); }

    data::ARCUST::Record customer(std::uint32_t id)
    {
        data::Table<data::ARCUST>& customers = test.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = id;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        // Returned by value, so the record stays as it was read when another customer is fetched
        // into the same buffer.
        return customers.rec();
    }

    OverviewCompany test;
    OverviewFigures figures;
};

TEST_F(OverviewCalcTest, StoresTheFiguresAndTheProfitOfThisRun)
{
    // Planted so that a stale value would show: both the stored row and figures must end at
    // 900.00.
    figures.YTDProfit = Decimal(12345); // what an earlier run left: never stored again
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    ASSERT_TRUE(fetchOverviewRow(CurrentPeriod));
    const data::OVDATA::Record& row = overviewRow();
    EXPECT_EQ(row.CurrentARBalance.toString(2), "500.00");
    // One day late is enough for the first aging column. The payable below, due in 14 days, falls
    // within the three weeks.
    EXPECT_EQ(row.ARAging1.toString(2), "500.00");
    EXPECT_EQ(row.CurrentAPBalance.toString(2), "200.00");
    EXPECT_EQ(row.APDue3Weeks.toString(2), "200.00");
    EXPECT_EQ(row.CashBalance.toString(2), "1500.00");
    // Agrees with cash and receivables over payables: (1500 + 500) / 200 = 10.
    EXPECT_EQ(row.Ratio.str(), "10.0 : 1");
    EXPECT_EQ(row.YTDProfit.toString(2), "900.00");
    // The run was given statement "0", yet the row names statement 1, the one the fixture's line
    // belongs to.
    EXPECT_EQ(row.StatementID, 1);
    EXPECT_EQ(row.CalcDate, Today);
    EXPECT_EQ(figures.YTDProfit.toString(2), "900.00");
    EXPECT_EQ(test.company.globals.OVCALCINPROGRESS, 0);
    // The scope was empty before the run and reads "O" afterwards. A test that wants another scope
    // has to set it just before its run.
    EXPECT_EQ(test.company.globals.ACCOUNTFIELD.str(), "O");

    data::Table<data::OVPROFIT>& profits = test.session().access<data::OVPROFIT>();
    // Profit rows are found by period and statement together, so both parts of the key are filled
    // after the clear.
    profits.clear();
    profits.rec().FiscalPeriod = CurrentPeriod;
    profits.rec().StatementID = 1;
    ASSERT_EQ(profits.tryFetch(data::OVPROFIT::KeyFPSID), 0);
    EXPECT_EQ(profits.rec().YTDProfit.toString(2), "900.00");

    const data::ARCUST::Record first = customer(1);
    EXPECT_EQ(first.Aging1, 1);
    EXPECT_EQ(first.Aging0, 0);
    EXPECT_EQ(customer(2).Aging1, 0);
    data::Table<data::SYSTEMS>& systems = test.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    EXPECT_EQ(systems.rec().OverviewDate, Today);
}

// Customer 1 billed last year, 2 in this period, 3 earlier this year; vendor 1's invoice is not
// yet due, vendor 2's is ten days late.
TEST_F(OverviewCalcTest, EachCustomersMonthAndYearFlagsAndEachVendorsCurrentAndFirstLateFlags)
{
    test.addCustomer(3);
    // All three invoices are receivables, so the period posted decides the flags: the current
    // period sets month and year, period 1 sets only the year.
    test.addARInvoice({.id = 2, .customer = 2, .amount = "10.00", .dueOffset = 5, .periodPosted = CurrentPeriod,
                       .invoiceDate = makeDate(3, 1, 2027)});
    test.addARInvoice({.id = 3, .customer = 3, .amount = "10.00", .dueOffset = 5, .periodPosted = 1,
                       .invoiceDate = makeDate(1, 10, 2027)});
    test.addVendor(2);
    test.addAPInvoice({.id = 2, .vendor = 2, .approved = "30.00", .dueOffset = -10});
    ASSERT_EQ(run(), OverviewCalcResult::Stored);

    const struct {
        std::uint32_t customer;
        std::uint8_t mtd;
        std::uint8_t ytd;
    } customers[] = {{1, 0, 0}, {2, 1, 1}, {3, 0, 1}};
    for (const auto& c : customers) {
        EXPECT_EQ(customer(c.customer).Mtd, c.mtd) << c.customer;
        EXPECT_EQ(customer(c.customer).YtdFlag, c.ytd) << c.customer;
    }
    data::Table<data::APVENDOR>& vendors = test.session().access<data::APVENDOR>();
    const struct {
        std::int32_t vendor;
        std::uint8_t current;
        std::uint8_t late;
    } expected[] = {{1, 1, 0}, {2, 0, 1}};
    for (const auto& v : expected) {
        vendors.clear();
        vendors.rec().VendorID = v.vendor;
        ASSERT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
        EXPECT_EQ(vendors.rec().AgingCurrent, v.current) << v.vendor;
        // For a vendor Aging0 marks the first days late: ten days set it and leave Aging30 at 0.
        // For a customer the flag of that name marks a bill not yet due.
        EXPECT_EQ(vendors.rec().Aging0, v.late) << v.vendor;
        EXPECT_EQ(vendors.rec().Aging30, 0) << v.vendor;
    }
}

TEST_F(OverviewCalcTest, TheUsersStationShowsNoActivityAfterTheRun)
{
    // The row is written with an activity already in it, so the empty text at the end can only
    // come from the run.
    data::Table<data::NETUSER>& stations = test.session().access<data::NETUSER>();
    ASSERT_EQ(stations.tryOpen(), 0);
    stations.clear();
    stations.rec().UserID = "DEM";
    stations.rec().CompanyID = "DEMO";
    stations.rec().StationID = 7;
    stations.rec().Activity = "Calculating Overview";
    ASSERT_EQ(stations.tryInsert(), 0);
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    // Clears the buffer before reading again, so the activity compared is the stored one. The
    // station's number is not part of this lookup.
    stations.clear();
    stations.rec().UserID = "DEM";
    stations.rec().CompanyID = "DEMO";
    ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYUSERCOMPANY), 0);
    EXPECT_EQ(stations.rec().Activity.clip(), "");
}

TEST_F(OverviewCalcTest, ASecondRunUpdatesTheRowOfThePeriod)
{
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    // Adds 50.00 to the 500.00 already there. The row counts stay at 1, which shows that the
    // period's row was rewritten and not added a second time.
    test.addARInvoice({.id = 2, .customer = 2, .amount = "50.00", .dueOffset = 3});
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    EXPECT_EQ(rows(data::OVDATA::def()), 1);
    EXPECT_EQ(rows(data::OVPROFIT::def()), 1);
    ASSERT_TRUE(fetchOverviewRow(CurrentPeriod));
    EXPECT_EQ(overviewRow().CurrentARBalance.toString(2), "550.00");
    EXPECT_EQ(customer(2).Aging0, 1);
}

TEST_F(OverviewCalcTest, AReceivablesRunUpdatesOnlyTheReceivablesColumns)
{
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    test.addARInvoice({.id = 2, .customer = 2, .amount = "50.00", .dueOffset = 3});
    // A change the run must not pick up: if payables were written too, 200.00 would become
    // 1199.00.
    test.addAPInvoice({.id = 2, .approved = "999.00", .dueOffset = 3});
    // Set after the first run, which leaves the scope at "O".
    test.company.globals.ACCOUNTFIELD = "R";
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    ASSERT_TRUE(fetchOverviewRow(CurrentPeriod));
    EXPECT_EQ(overviewRow().CurrentARBalance.toString(2), "550.00");
    EXPECT_EQ(overviewRow().CurrentAPBalance.toString(2), "200.00");
    EXPECT_EQ(overviewRow().CashBalance.toString(2), "1500.00");
    EXPECT_EQ(overviewRow().Ratio.str(), "10.0 : 1");
}

TEST_F(OverviewCalcTest, ProfitModeLeavesTheSnapshotAlone)
{
    // Only the profit row is written. The late invoice of customer 1 sets no flag in this mode.
    ASSERT_EQ(run("Profit"), OverviewCalcResult::Stored);
    EXPECT_EQ(rows(data::OVDATA::def()), 0);
    EXPECT_EQ(rows(data::OVPROFIT::def()), 1);
    EXPECT_EQ(customer(1).Aging1, 0);
}

TEST_F(OverviewCalcTest, AnUnknownModeIsRefusedBeforeAnythingIsTakenOrStamped)
{
    test.company.port.answer(1);
    // Differs from the accepted mode only in its first letter, and the message quotes it as given.
    EXPECT_EQ(run("overview"), OverviewCalcResult::RefusedMode);
    ASSERT_EQ(test.company.port.shown().size(), 1u);
    EXPECT_NE(test.company.port.shown()[0].text.find("\"overview\""), std::string::npos);
    EXPECT_EQ(rows(data::OVPROFIT::def()), 0);
    data::Table<data::SYSTEMS>& systems = test.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    // The date of the last overview is still 0, and the scope below is still empty, so the refusal
    // comes before either is set.
    EXPECT_EQ(systems.rec().OverviewDate, 0);
    EXPECT_TRUE(test.company.globals.ACCOUNTFIELD.empty());
}

TEST_F(OverviewCalcTest, TablesAnotherStationHoldsStopTheRunWithItsMessage)
{
    std::unique_ptr<data::Session> other = test.company.newSession();
    data::Transaction held(*other);
    // Locks a single one of the tables the run needs, which is enough to stop it. The lock is held
    // until the rollback below, after the run has given up.
    ASSERT_EQ(held.begin(1, {&data::ARCUST::def()}), 0);
    test.company.port.answer(1);
    EXPECT_EQ(run(), OverviewCalcResult::TablesInUse);
    ASSERT_EQ(test.company.port.shown().size(), 1u);
    EXPECT_NE(test.company.port.shown()[0].text.find("another station"), std::string::npos);
    // The mark of a running calculation must also be cleared on this way out.
    EXPECT_EQ(test.company.globals.OVCALCINPROGRESS, 0);
    held.rollback();
    EXPECT_EQ(rows(data::OVDATA::def()), 0);
    EXPECT_EQ(rows(data::OVPROFIT::def()), 0);
    EXPECT_EQ(customer(1).Aging1, 0);
}

TEST_F(OverviewCalcTest, AFailedSnapshotWriteRollsTheRunBackAndSaysSo)
{
    data::Fault fault;
    std::string why;
    // The text names the operation and the table. On a text it cannot read, parseFault returns
    // false and gives the reason in `why`.
    ASSERT_TRUE(data::parseFault("insert:OVDATA", fault, why)) << why;
    data::armFault(fault);
    test.company.port.answer(1);
    EXPECT_EQ(run(), OverviewCalcResult::Failed);
    // Shows that the planted fault caused the failure and not something else in the run.
    EXPECT_TRUE(data::faultStruck());
    ASSERT_EQ(test.company.port.shown().size(), 1u);
    EXPECT_NE(test.company.port.shown()[0].text.find("could not be stored"), std::string::npos);
    EXPECT_EQ(rows(data::OVDATA::def()), 0);
    // The profit belongs to the same transaction as the snapshot, so the failed insert leaves
    // neither behind.
    EXPECT_EQ(rows(data::OVPROFIT::def()), 0);
    EXPECT_EQ(customer(1).Aging1, 0);
}

TEST_F(OverviewCalcTest, FlagsAreWrittenOnlyWhereTheyChanged)
{
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    // The flags stand as the figures want them: a second run writes no customer or vendor.
    data::Fault fault;
    std::string why;
    // The fault would strike at an update of a customer. The result alone proves nothing, since a
    // run with a failed flag write still returns Stored, so faultStruck() is what tells.
    ASSERT_TRUE(data::parseFault("update:ARCUST", fault, why)) << why;
    data::armFault(fault);
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    EXPECT_FALSE(data::faultStruck());
    ASSERT_TRUE(data::parseFault("update:APVENDOR", fault, why)) << why;
    data::armFault(fault);
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    EXPECT_FALSE(data::faultStruck());
}

TEST_F(OverviewCalcTest, AFailedFlagWriteIsShownAndTheOtherRowsAreStillWrittenWhole)
{
    // Gives both customers a flag to be written, so one write can fail while the other succeeds.
    test.addARInvoice({.id = 2, .customer = 2, .amount = "50.00", .dueOffset = 3});
    data::Fault fault;
    std::string why;
    // With the 1 added, the fault hits the write of customer 1 and spares that of customer 2.
    ASSERT_TRUE(data::parseFault("update:ARCUST:1", fault, why)) << why;
    data::armFault(fault);
    test.company.port.answer(1);
    // A failed flag write does not undo the run: the result is Stored and one message is shown.
    ASSERT_EQ(run(), OverviewCalcResult::Stored);
    EXPECT_TRUE(data::faultStruck());
    ASSERT_EQ(test.company.port.shown().size(), 1u);
    const std::string text = test.company.port.shown()[0].text;
    EXPECT_NE(text.find(" Writing View:ARCust"), std::string::npos) << text;
    EXPECT_EQ(customer(1).Aging1, 0);
    const data::ARCUST::Record second = customer(2);
    EXPECT_EQ(second.Aging0, 1);
    // The name must survive the flag's update. A write from a buffer holding only the flags would
    // have blanked it.
    EXPECT_EQ(corlane::clip(second.CustomerName.str()), "Customer 2");
}

} // namespace corlane::cormisc::overviewtest
