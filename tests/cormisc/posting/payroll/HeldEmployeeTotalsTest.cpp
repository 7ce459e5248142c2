// The employee's state and locality totals held over the lines of a check (HeldEmployeeTotals)
// and written once: the rows come out as a write per line left them, whatever the lines name
// (two states, a locality, rows added on the way, a section raising the row another section
// raised, a reversed line); nothing reaches the store before the write, nothing after it; and a
// row read under other key values is never held twice.

#include "PeriodTotalsCompany.h"
#include "PayrollTestSupport.h"

#include "cormisc/posting/payroll/HeldEmployeeTotals.h"
#include "cormisc/posting/payroll/PeriodTotals.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using payroll::HeldEmployeeTotals;
using payroll::PREmpSLupdateQTD;
using payroll::ReversePRDetail;

// One line of a check: filled into the PRDETAIL buffer, then whether it is reversed first.
struct CheckLine {
    std::function<void(data::PRDETAIL::Record&)> fill;
    bool reversed = false;
};

void putLine(PeriodTotalsCompany& company, const CheckLine& line)
{
    data::PRDETAIL::Record& detail = company.setLine(1, "0");
    line.fill(detail);
    if (line.reversed) {
        EXPECT_EQ(ReversePRDetail(*company.pay), 0);
    }
}

// The lines of a check across CA and AZ: CA's unemployment on the AZ line raises the CA row the
// first line raised; AZ, OAK and WA have no rows yet and are added by the lines; the third line
// names SF1 and OAK; the last is the reversal of a line of another check.
std::vector<CheckLine> linesAcrossTwoStates()
{
    return {
        {[](data::PRDETAIL::Record& l) {
             l.AMOUNT = dec("400.00");
             l.StateWith = 12.5;
             l.SDIWith = dec("3.60");
             l.Locality = "SF1";
             l.LocWith = 2.25;
             l.WCEmple = dec("1.10");
             l.WCGross = dec("400.00");
         }},
        {[](data::PRDETAIL::Record& l) {
             l.AMOUNT = dec("250.00");
             l.State = "AZ";
             l.StateWith = 7.005;
             l.UnempState = "CA";
             l.StateUnempWith = dec("0.95");
             l.UnempEmplrWages = dec("250.00");
             l.SDIWages = dec("250.00");
             l.LBState = "WA";
             l.LBEmple = dec("0.40");
         }},
        {[](data::PRDETAIL::Record& l) {
             l.AMOUNT = dec("125.50");
             l.StateWith = 4;
             l.Locality = "SF1";
             l.LocWith = 1;
             l.Locality2 = "OAK";
             l.LocWith2 = 0.5;
             l.AddWCEmple = dec("0.30");
         }},
        {[](data::PRDETAIL::Record& l) {
             l.RecordType = 4; // other pay
             l.AMOUNT = dec("60.00");
             l.Locality = "OAK";
         }},
        {[](data::PRDETAIL::Record& l) {
             l.AMOUNT = dec("80.00");
             l.State = "AZ";
             l.StateWith = 2.5;
             l.Locality = "SF1";
             l.LocWith = 0.75;
         },
         true},
    };
}

struct HeldCase {
    const char* name;
    std::uint16_t monthPeriod;  // 3: the month belongs to the posting's period
    std::uint8_t postType;
};

TEST(HeldEmployeeTotals, TheLinesOfACheckLeaveTheRowsAsAWritePerLineLeftThem)
{
    for (const HeldCase& c : {HeldCase{"MonthOpen", 3, PostType::Payroll},
                              HeldCase{"MonthClosed", 2, PostType::Payroll},
                              HeldCase{"CheckRun", 3, PostType::PayrollChecks}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany perLine;
        PeriodTotalsCompany held;
        for (PeriodTotalsCompany* company : {&perLine, &held}) {
            company->loadEmployee(HourlyEmployee, c.monthPeriod);
            company->globals().POSTTYPE = c.postType;
            company->pay->UnplacedStateDeductions = dec("30.00");
            company->pay->UnplacedLocalDeductions = dec("5.00");
        }
        for (const CheckLine& line : linesAcrossTwoStates()) {
            putLine(perLine, line);
            EXPECT_EQ(PREmpSLupdateQTD(*perLine.pay), 0);
        }
        HeldEmployeeTotals totals;
        for (const CheckLine& line : linesAcrossTwoStates()) {
            putLine(held, line);
            EXPECT_EQ(PREmpSLupdateQTD(*held.pay, totals), 0);
        }
        totals.writeAll(*held.run);
        EXPECT_EQ(held.totalTables(), perLine.totalTables());
        EXPECT_EQ(Decimal(held.stateYear("CA")->YearGross), dec("525.50"));
        EXPECT_DOUBLE_EQ(held.stateYear("CA")->YearSUTAEmple, 0.95);
        EXPECT_EQ(Decimal(held.stateYear("AZ")->YearGross), dec("170.00"));
        EXPECT_EQ(Decimal(held.localityYear("OAK")->YearNonTaxable), dec("60.00"));
        EXPECT_TRUE(held.logged("PREmpSLupdateQTD").empty());
    }
}

// Before the write the store keeps the rows as they were (rows the lines added stand empty);
// after it, a second write changes nothing: the held rows were let go.
TEST(HeldEmployeeTotals, NothingReachesTheStoreBeforeTheWriteNorAfterIt)
{
    PeriodTotalsCompany company;
    const std::vector<std::string> before = company.totalTables();
    const Decimal caGross = company.stateRow("CA")->MTDSTATEGROSS;
    HeldEmployeeTotals totals;
    for (const CheckLine& line : linesAcrossTwoStates()) {
        putLine(company, line);
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay, totals), 0);
    }
    EXPECT_EQ(Decimal(company.stateRow("CA")->MTDSTATEGROSS), caGross);
    ASSERT_TRUE(company.stateYear("AZ").has_value());
    EXPECT_EQ(Decimal(company.stateYear("AZ")->YearGross), dec("0"));

    totals.writeAll(*company.run);
    const std::vector<std::string> written = company.totalTables();
    EXPECT_NE(written, before);
    EXPECT_EQ(Decimal(company.stateRow("CA")->MTDSTATEGROSS), caGross + dec("525.50"));

    // Another routine changes a row; a second write does not put the held figures back.
    data::Table<data::PREMPS>& states = company.session().access<data::PREMPS>();
    states.clear();
    states.rec().EmployeeID = HourlyEmployee;
    states.rec().STATEID = "CA";
    ASSERT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0);
    states.rec().MTDSTATEGROSS = dec("1.00");
    ASSERT_EQ(states.tryUpdate(), 0);
    totals.writeAll(*company.run);
    EXPECT_EQ(Decimal(company.stateRow("CA")->MTDSTATEGROSS), dec("1.00"));
}

// Two checks of one employee in a run, each with its own held rows: the second check reads the
// rows the first one wrote.
TEST(HeldEmployeeTotals, TheNextCheckReadsWhatTheFirstWrote)
{
    PeriodTotalsCompany company;
    for (int check = 0; check < 2; ++check) {
        HeldEmployeeTotals totals;
        for (const CheckLine& line : linesAcrossTwoStates()) {
            putLine(company, line);
            EXPECT_EQ(PREmpSLupdateQTD(*company.pay, totals), 0);
        }
        totals.writeAll(*company.run);
    }
    EXPECT_EQ(Decimal(company.stateYear("CA")->YearGross), dec("1051.00"));
    EXPECT_EQ(Decimal(company.stateYear("AZ")->YearGross), dec("340.00"));
    EXPECT_EQ(Decimal(company.localityYear("SF1")->YearLocalWith), dec("5.00"));
    // One row per jurisdiction: none was added twice.
    for (const char* state : {"CA", "AZ", "WA"}) {
        int rows = 0;
        for (const data::PRPRIORS::Record& row : company.allRows<data::PRPRIORS>())
            rows += row.EmployeeID == HourlyEmployee && row.STATEID.str() == state ? 1 : 0;
        EXPECT_EQ(rows, 1) << state;
    }
}

// A write that fails is logged once, with the tag of the row's last raise; the other rows are
// written.
TEST(HeldEmployeeTotals, AFailedWriteIsLoggedWithTheTagOfTheLastRaise)
{
    PeriodTotalsCompany company;
    HeldEmployeeTotals totals;
    for (const CheckLine& line : linesAcrossTwoStates()) {
        putLine(company, line);
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay, totals), 0);
    }
    refuseWrites(company.company.company(), "PRPRIORL", "UPDATE");
    totals.writeAll(*company.run);
    EXPECT_EQ(company.logged("PRPriorL Write Error").size(), 2U); // SF1 and OAK
    EXPECT_TRUE(logHolds(company.runLog(), ", PREmpSLupdateQTD20"));  // SF1: first locality, last
    EXPECT_TRUE(logHolds(company.runLog(), ", PREmpSLupdateQTD26"));  // OAK: other pay, last
    EXPECT_EQ(Decimal(company.stateYear("CA")->YearGross), dec("525.50"));
}

// A row that a read gives under key values no held row answers to is the held row itself when
// the store says so: its figures are never held twice.
TEST(HeldRows, ARowReadAgainIsTheOneAlreadyHeld)
{
    PeriodTotalsCompany company;
    data::Session& session = company.session();
    payroll::HeldRows<data::PREMPS> rows(data::PREMPS::KeyEmployeeState);
    const auto readCA = [&] {
        data::Table<data::PREMPS>& states = session.access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = HourlyEmployee;
        states.rec().STATEID = "CA";
        return states.tryFetch(data::PREMPS::KeyEmployeeState);
    };
    const auto never = [](const data::PREMPS::Record&) { return false; };
    int code = 0;
    data::PREMPS::Record* first = rows.row(session, never, readCA, code);
    ASSERT_NE(first, nullptr);
    const Decimal stored = first->MTDSTATEGROSS;
    first->MTDSTATEGROSS = Decimal(first->MTDSTATEGROSS) + dec("10.125");
    rows.raised(*first, "first");
    // A write rounds the decimal to its places in the buffer; the held row is rounded as well.
    EXPECT_EQ(first->MTDSTATEGROSS.places(), 2);
    EXPECT_EQ(Decimal(first->MTDSTATEGROSS), stored + dec("10.13"));

    EXPECT_EQ(rows.row(session, never, readCA, code), first);
    first->MTDSTATEGROSS = Decimal(first->MTDSTATEGROSS) + dec("1.00");
    rows.raised(*first, "second");
    rows.writeAll(session, [](int, const std::string&) { ADD_FAILURE() << "write failed"; });
    EXPECT_EQ(Decimal(company.stateRow("CA")->MTDSTATEGROSS), stored + dec("11.13"));

    // A read that fails gives no row and holds nothing.
    const auto readMissing = [&] {
        data::Table<data::PREMPS>& states = session.access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = HourlyEmployee;
        states.rec().STATEID = "ZZ";
        return states.tryFetch(data::PREMPS::KeyEmployeeState);
    };
    EXPECT_EQ(rows.row(session, never, readMissing, code), nullptr);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(rows.empty());
}

} // namespace
} // namespace corlane::cormisc::testing
