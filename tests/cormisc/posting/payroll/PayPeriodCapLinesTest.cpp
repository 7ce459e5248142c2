// The weekly caps of workers' compensation and liability insurance over the lines of one check
// computed with its line distribution: each line is capped against what the detail rows of the
// employee's unpaid checks hold at that line, also when those rows change between the lines.

#include "PaycheckCompany.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRDETAILALIAS.h"
#include "cordata/tables/PRTRANSALIAS.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll::testing {
namespace {

constexpr std::uint32_t EarlierCheck = 400;
constexpr std::uint32_t LaterCheck = 401;

class PayPeriodCapLinesTest : public ::testing::Test {
protected:
    PayPeriodCapLinesTest()
    {
        company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.PayPeriods = Decimal(26); });
    }

    // An earlier check of the worker, not paid yet, whose one detail row holds the gross given.
    void unpaidCheck(const char* wcGross, const char* liabilityGross)
    {
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        ASSERT_EQ(checks.open(), 0);
        checks.clear();
        checks.rec().TransID = EarlierCheck;
        checks.rec().EmployeeID = Worker;
        ASSERT_EQ(checks.tryInsert(), 0);
        data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
        ASSERT_EQ(details.open(), 0);
        details.clear();
        details.rec().TransID = EarlierCheck;
        details.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        details.rec().WCGross = dec(wcGross);
        details.rec().LBGross = dec(liabilityGross);
        ASSERT_EQ(details.tryPrimeAutoInc(), 0);
        ASSERT_EQ(details.tryInsert(), 0);
        earlierDetail_ = details.rec().DetailID;
    }

    // The earlier check's detail row given another workers' compensation gross, through a
    // buffer of its own so that the computation's detail buffer stays as it is.
    void changeEarlierDetail(const char* wcGross)
    {
        data::Table<data::PRDETAILALIAS>& details = company.session().access<data::PRDETAILALIAS>();
        ASSERT_EQ(details.tryOpen(), 0);
        details.clear();
        details.rec().DetailID = earlierDetail_;
        ASSERT_EQ(details.tryFetch(data::PRDETAILALIAS::KeyDetailID), 0);
        details.rec().WCGross = dec(wcGross);
        ASSERT_EQ(details.tryUpdate(), 0);
    }

    // A stored check changed through a buffer of its own, so that the computation's check
    // buffer stays as it is.
    void changeStoredCheck(std::uint32_t transId, const std::function<void(data::PRTRANS::Record&)>& change)
    {
        data::Table<data::PRTRANSALIAS>& checks = company.session().access<data::PRTRANSALIAS>();
        ASSERT_EQ(checks.tryOpen(), 0);
        checks.clear();
        checks.rec().TransID = transId;
        ASSERT_EQ(checks.tryFetch(data::PRTRANSALIAS::KeyTransID), 0);
        change(checks.rec());
        ASSERT_EQ(checks.tryUpdate(), 0);
    }

    // Another unpaid check of the worker with one detail row of the workers' compensation gross
    // given, added while the computation runs, through buffers of their own.
    void addUnpaidCheckBehindTheRun(const char* wcGross)
    {
        data::Table<data::PRTRANSALIAS>& checks = company.session().access<data::PRTRANSALIAS>();
        ASSERT_EQ(checks.tryOpen(), 0);
        checks.clear();
        checks.rec().TransID = LaterCheck;
        checks.rec().EmployeeID = Worker;
        ASSERT_EQ(checks.tryInsert(), 0);
        data::Table<data::PRDETAILALIAS>& details = company.session().access<data::PRDETAILALIAS>();
        ASSERT_EQ(details.tryOpen(), 0);
        details.clear();
        details.rec().TransID = LaterCheck;
        details.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        details.rec().WCGross = dec(wcGross);
        ASSERT_EQ(details.tryPrimeAutoInc(), 0);
        ASSERT_EQ(details.tryInsert(), 0);
    }

    // Two lines of 12 hours at 25.00 (300.00 each) charged in TX.
    std::int32_t twoLines(std::function<void(data::PRTIMDET::Record&)> change = {})
    {
        return linesOf(2, std::move(change));
    }

    // `count` lines of 12 hours at 25.00 (300.00 each) charged in TX.
    std::int32_t linesOf(int count, std::function<void(data::PRTIMDET::Record&)> change = {})
    {
        const std::int32_t sheet = company.addTimesheet(Worker);
        for (int line = 0; line < count; ++line) {
            company.addHours(sheet, "12", "25.00", [&](data::PRTIMDET::Record& row) {
                row.WCState = "TX";
                row.WCEmplrRate = 5.0;
                row.LBState = "TX";
                if (change)
                    change(row);
            });
        }
        return sheet;
    }

    // Computes the worker's check with its line distribution; `afterLine` runs after each
    // line's distribution with the line's number from 1.
    std::uint8_t compute(std::int32_t sheet, std::function<void(int)> afterLine = {})
    {
        return company.computePaycheckWithLines({sheet}, FirstCheck, std::move(afterLine));
    }

public:
    // The stored check and the sums of its stored detail rows.
    struct StoredCheck {
        data::PRTRANS::Record check;
        Decimal detailWCGross;
        Decimal detailLiabGross;
        Decimal detailFUTA;
        int details = 0;
    };
protected:
    StoredCheck storedCheck()
    {
        StoredCheck stored;
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = FirstCheck;
        EXPECT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        stored.check = checks.rec();
        data::Table<data::PRDETAILALIAS>& details = company.session().access<data::PRDETAILALIAS>();
        EXPECT_EQ(details.tryOpen(), 0);
        details.clear();
        details.rec().TransID = FirstCheck;
        if (details.setPrefix(data::PRDETAILALIAS::KeyTransID, 1) == 0)
            while (details.tryNext() == 0) {
                stored.detailWCGross += Decimal(details.rec().WCGross);
                stored.detailLiabGross += Decimal(details.rec().LBGross);
                stored.detailFUTA += Decimal(details.rec().FEDUNEMPACCR);
                ++stored.details;
            }
        return stored;
    }

    PaycheckCompany company;
    std::uint32_t earlierDetail_ = 0;
};

TEST_F(PayPeriodCapLinesTest, EachLineIsCappedAgainstTheUnpaidChecks)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) { state.WCWeeklyCap = dec("1000"); });
    unpaidCheck("1800", "0");
    ASSERT_EQ(compute(twoLines()), 0);
    // A check of 26 a year is capped at 2000.00, of which the earlier check holds 1800.00: the
    // first line takes the 200.00 left, the second finds the first line's detail row and
    // nothing left.
    EXPECT_EQ(Decimal(company.employeeState(Worker, "TX").WCGross), dec("200.00"));
}

TEST_F(PayPeriodCapLinesTest, DetailRowsChangedBetweenTheLinesAreReadAgain)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) { state.WCWeeklyCap = dec("1000"); });
    unpaidCheck("1500", "0");
    ASSERT_EQ(compute(twoLines(), [&](int line) {
                  if (line == 1)
                      changeEarlierDetail("1900");
              }),
              0);
    // The first line takes 300.00 of the 500.00 left; the second finds the earlier check at
    // 1900.00 beside the first line's 300.00 and nothing left, not the 200.00 left before.
    EXPECT_EQ(Decimal(company.employeeState(Worker, "TX").WCGross), dec("300.00"));
}

TEST_F(PayPeriodCapLinesTest, WorkersCompensationAndLiabilityKeepTheirOwnGross)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) {
        state.WCWeeklyCap = dec("1000");
        state.LiabWeeklyCap = dec("1000");
    });
    unpaidCheck("1900", "1500");
    ASSERT_EQ(compute(twoLines([](data::PRTIMDET::Record& row) { row.LBEmplrRate = 2.0; })), 0);
    const data::PREMPS::Record state = company.employeeState(Worker, "TX");
    EXPECT_EQ(Decimal(state.WCGross), dec("100.00"));   // 100.00 left, all on the first line
    EXPECT_EQ(Decimal(state.LiabGross), dec("500.00")); // 500.00 left: 300.00, then 200.00
}

// The check's row is written before the unpaid checks are walked; a line that needs no walk
// leaves its write to the next one. Whenever the walks fall, the stored check ends with every
// line's figures: the sums of its detail rows.
class CheckOfFourCappedLines : public PayPeriodCapLinesTest {
public:
    void TestBody() override {}

    // Computes four capped lines; the earlier check's detail row changes after each line of
    // `changeAfter`, so that the next line walks the unpaid checks again.
    StoredCheck compute(std::vector<int> changeAfter)
    {
        company.changeState("TX", [](data::PRSTATE::Record& state) {
            state.WCWeeklyCap = dec("1000");
            state.LiabWeeklyCap = dec("1000");
        });
        unpaidCheck("400", "300");
        const std::int32_t sheet = linesOf(4, [](data::PRTIMDET::Record& row) { row.LBEmplrRate = 2.0; });
        int gross = 400;
        EXPECT_EQ(PayPeriodCapLinesTest::compute(sheet,
                                                 [&](int line) {
                                                     if (std::find(changeAfter.begin(), changeAfter.end(), line) !=
                                                         changeAfter.end())
                                                         changeEarlierDetail(std::to_string(gross += 50).c_str());
                                                 }),
                  0);
        return storedCheck();
    }
};

TEST(PayPeriodCapCheckRow, TheStoredCheckHoldsEveryLineWhereverTheWalksFall)
{
    struct Case {
        const char* name;
        std::vector<int> changeAfter;
    };
    for (const Case& c : {Case{"OneWalk", {}}, Case{"AWalkAfterTwoLinesWithout", {2}},
                          Case{"AWalkOnEveryOtherLine", {1, 3}}}) {
        SCOPED_TRACE(c.name);
        CheckOfFourCappedLines check;
        const PayPeriodCapLinesTest::StoredCheck stored = check.compute(c.changeAfter);
        EXPECT_EQ(stored.details, 4);
        EXPECT_GT(stored.detailWCGross, Decimal(0));
        EXPECT_EQ(Decimal(stored.check.WCGross), stored.detailWCGross);
        EXPECT_EQ(Decimal(stored.check.LBGross), stored.detailLiabGross);
        EXPECT_EQ(Decimal(stored.check.FUTA), stored.detailFUTA);
        EXPECT_EQ(Decimal(stored.check.GROSSPAY), dec("1200.00"));
    }
}

// The check being built is not written for the walk of the unpaid checks: its stored row is
// counted as the check stands. Rows changed behind the run between two lines (the earlier
// check's detail row always, so that the second line walks again) are read as they then stand,
// and the stored check ends as the check was built.
class TwoLinesWithRowsChangedBehindTheRun : public PayPeriodCapLinesTest {
public:
    void TestBody() override {}
    using PayPeriodCapLinesTest::addUnpaidCheckBehindTheRun;
    using PayPeriodCapLinesTest::changeStoredCheck;

    struct Result {
        Decimal employeeStateWCGross;
        StoredCheck stored;
    };

    // Two capped lines; after the first, `behindTheRun` and the earlier detail row at 1600.00.
    Result compute(const std::function<void(TwoLinesWithRowsChangedBehindTheRun&)>& behindTheRun)
    {
        company.changeState("TX", [](data::PRSTATE::Record& state) { state.WCWeeklyCap = dec("1000"); });
        unpaidCheck("1500", "0");
        EXPECT_EQ(PayPeriodCapLinesTest::compute(twoLines(),
                                                 [&](int line) {
                                                     if (line != 1)
                                                         return;
                                                     behindTheRun(*this);
                                                     changeEarlierDetail("1600");
                                                 }),
                  0);
        return {company.employeeState(Worker, "TX").WCGross, storedCheck()};
    }
};

TEST(PayPeriodCapCheckRow, TheWalkAfterRowsChangedBehindTheRunCountsTheCheckAsBuilt)
{
    using Checks = TwoLinesWithRowsChangedBehindTheRun;
    struct Case {
        const char* name;
        std::function<void(Checks&)> behindTheRun;
        const char* wcGross; // of the two lines: 300.00 on the first, then what the cap leaves
    };
    const Case cases[] = {
        // 1600.00 earlier and the first line's 300.00: 100.00 left of 2000.00.
        {"OnlyTheEarlierDetail", [](Checks&) {}, "400.00"},
        // 1600.00 + 200.00 + 300.00: nothing left.
        {"AnotherUnpaidCheckAdded", [](Checks& test) { test.addUnpaidCheckBehindTheRun("200"); }, "300.00"},
        // Only the first line's 300.00 is unpaid: 1700.00 left.
        {"TheEarlierCheckPaid",
         [](Checks& test) { test.changeStoredCheck(EarlierCheck, [](data::PRTRANS::Record& check) { check.Paid = 1; }); },
         "600.00"},
        // The stored row of the check being built says paid, the check does not: it is written
        // before the walk and counts as built, 100.00 left.
        {"TheCheckBeingBuiltStoredAsPaid",
         [](Checks& test) { test.changeStoredCheck(FirstCheck, [](data::PRTRANS::Record& check) { check.Paid = 1; }); },
         "400.00"},
        // A figure of the check being built changed in its stored row: the walk counts the
        // check as built, and its own write ends with the figure it built.
        {"AFigureOfTheCheckBeingBuiltStored",
         [](Checks& test) {
             test.changeStoredCheck(FirstCheck, [](data::PRTRANS::Record& check) { check.WCGross = dec("9999"); });
         },
         "400.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Checks test;
        const Checks::Result result = test.compute(c.behindTheRun);
        EXPECT_EQ(result.employeeStateWCGross, dec(c.wcGross));
        EXPECT_EQ(result.stored.check.Paid, 0);
        EXPECT_EQ(result.stored.details, 2);
        EXPECT_EQ(Decimal(result.stored.check.WCGross), dec(c.wcGross));
        EXPECT_EQ(result.stored.detailWCGross, dec(c.wcGross));
        EXPECT_EQ(Decimal(result.stored.check.GROSSPAY), dec("600.00"));
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
