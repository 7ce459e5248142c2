// The employee's year row: found, or added once, for the run's employee and payroll year.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/PRPRIOR.h"
#include "cormisc/payroll/GrabPRPrior.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

class GrabPRPriorTest : public PayrollCompany, public ::testing::Test {
protected:
    std::vector<data::PRPRIOR::Record> priors()
    {
        data::Table<data::PRPRIOR>& table = session().access<data::PRPRIOR>();
        std::vector<data::PRPRIOR::Record> found;
        EXPECT_EQ(table.tryOpen(), 0);
        table.setFirst(data::PRPRIOR::KeyRecordID);
        while (table.tryNext() == 0)
            found.push_back(table.rec());
        return found;
    }
};

TEST_F(GrabPRPriorTest, AddsTheMissingRowOnceAndFindsItAfterwards)
{
    auto payroll = newPayrollRun();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);

    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    data::PRPRIOR::Record& buffer = session().rec<data::PRPRIOR>();
    EXPECT_EQ(buffer.EmployeeID, HourlyEmployee);
    EXPECT_EQ(buffer.EarningsYear, 2024);
    EXPECT_GT(buffer.RecordID, 0);

    // The caller changes and rewrites the row; the next call finds it with its figures.
    buffer.YTDFEDGROSS = dec("1250.00");
    ASSERT_EQ(session().access<data::PRPRIOR>().tryUpdate(), 0);
    session().access<data::PRPRIOR>().clear();
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    EXPECT_EQ(Decimal(session().rec<data::PRPRIOR>().YTDFEDGROSS), dec("1250.00"));
    EXPECT_EQ(priors().size(), 1u);
}

TEST_F(GrabPRPriorTest, KeepsOneRowPerEmployeeAndYear)
{
    auto payroll = newPayrollRun();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    payroll->PayrollYear = 2025;
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    payroll->CurrentEmployeeID = SalariedEmployee;
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    payroll->PayrollYear = 2024;
    payroll->CurrentEmployeeID = HourlyEmployee;
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    const std::int32_t grabbed = session().rec<data::PRPRIOR>().RecordID;

    const auto rows = priors();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].EmployeeID, HourlyEmployee);
    EXPECT_EQ(rows[0].EarningsYear, 2024);
    EXPECT_EQ(rows[1].EarningsYear, 2025);
    EXPECT_EQ(rows[2].EmployeeID, SalariedEmployee);
    EXPECT_EQ(grabbed, rows[0].RecordID);
}

TEST_F(GrabPRPriorTest, LogsARowThatCannotBeAddedAndGoesOn)
{
    auto payroll = newPayrollRun();
    startRunLog();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);
    refuseWrites(company.company(), "PRPRIOR", "INSERT");

    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    EXPECT_TRUE(logHolds(runLog(), "Error Inserting PRPrior record, GrabPRPrior02 - EmpID=101"));
    EXPECT_EQ(run->LogErrorCount, 2);
    EXPECT_TRUE(priors().empty());
}


// The row a line read or wrote is given again without a read while it is the stored row; what
// happened to the table or the buffer in between decides whether the next read gives the copy
// or the store's row, and either way the buffer holds the stored row of the run's employee.
struct BetweenCase {
    const char* name;
    void (*between)(data::Session& session); // done after the row was noted
    const char* stored;                       // YTDFEDGROSS the next GrabPRPrior must give
};

void writeStoredGross(data::Session& session, const char* gross)
{
    data::Table<data::PRPRIOR>& table = session.access<data::PRPRIOR>();
    table.clear();
    table.rec().EmployeeID = HourlyEmployee;
    table.rec().EarningsYear = 2024;
    ASSERT_EQ(table.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
    table.rec().YTDFEDGROSS = dec(gross);
    ASSERT_EQ(table.tryUpdate(), 0);
}

TEST(GrabPRPriorAgain, TheRowGivenAgainIsAlwaysTheStoredOne)
{
    for (const BetweenCase& c :
         {BetweenCase{"NothingHappened", [](data::Session&) {}, "100.00"},
          BetweenCase{"AnotherRoutineWroteTheRow", [](data::Session& s) { writeStoredGross(s, "250.00"); }, "250.00"},
          BetweenCase{"TheBufferChangedUnwritten",
                      [](data::Session& s) { s.rec<data::PRPRIOR>().YTDFEDGROSS = dec("999.00"); }, "100.00"},
          BetweenCase{"TheBufferMovedToAnotherRow",
                      [](data::Session& s) {
                          data::Table<data::PRPRIOR>& table = s.access<data::PRPRIOR>();
                          table.clear();
                          table.rec().EmployeeID = SalariedEmployee;
                          table.rec().EarningsYear = 2024;
                          ASSERT_EQ(table.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
                      },
                      "100.00"},
          BetweenCase{"AnotherRowWritten",
                      [](data::Session& s) {
                          data::Table<data::PRPRIOR>& table = s.access<data::PRPRIOR>();
                          table.clear();
                          table.rec().EmployeeID = SalariedEmployee;
                          table.rec().EarningsYear = 2024;
                          ASSERT_EQ(table.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
                          table.rec().YTDFEDGROSS = dec("5.00");
                          ASSERT_EQ(table.tryUpdate(), 0);
                          // The buffer back on the run's row, as read before the write.
                          writeStoredGross(s, "100.00");
                      },
                      "100.00"}}) {
        SCOPED_TRACE(c.name);
        PayrollCompany fresh;
        auto payroll = fresh.newPayrollRun();
        data::Session& session = fresh.session();
        ASSERT_EQ(session.access<data::PRPRIOR>().tryOpen(), 0);
        payroll->CurrentEmployeeID = SalariedEmployee;
        EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0); // the other employee's row exists
        payroll->CurrentEmployeeID = HourlyEmployee;
        EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
        session.rec<data::PRPRIOR>().YTDFEDGROSS = dec("100.00");
        ASSERT_EQ(session.access<data::PRPRIOR>().tryUpdate(), 0);
        payroll->StoredPrior.note(session); // as a line notes the row it wrote

        c.between(session);
        EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
        EXPECT_EQ(session.rec<data::PRPRIOR>().EmployeeID, HourlyEmployee);
        EXPECT_EQ(Decimal(session.rec<data::PRPRIOR>().YTDFEDGROSS), dec(c.stored));
        // The row given is the table's current row: a write lands on it.
        session.rec<data::PRPRIOR>().YTDFEDGROSS = dec("1.00");
        ASSERT_EQ(session.access<data::PRPRIOR>().tryUpdate(), 0);
        data::Table<data::PRPRIOR>& table = session.access<data::PRPRIOR>();
        table.clear();
        table.rec().EmployeeID = HourlyEmployee;
        table.rec().EarningsYear = 2024;
        ASSERT_EQ(table.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
        EXPECT_EQ(Decimal(table.rec().YTDFEDGROSS), dec("1.00"));
    }
}

// A rolled-back transaction takes back what the noted row holds: the next read goes to the store.
TEST_F(GrabPRPriorTest, ARolledBackWriteIsNotGivenAgain)
{
    auto payroll = newPayrollRun();
    data::Session& s = session();
    ASSERT_EQ(s.access<data::PRPRIOR>().tryOpen(), 0);
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    ASSERT_EQ(s.logout(1, {&data::PRPRIOR::def()}), 0);
    s.rec<data::PRPRIOR>().YTDFEDGROSS = dec("75.00");
    ASSERT_EQ(s.access<data::PRPRIOR>().tryUpdate(), 0);
    payroll->StoredPrior.note(s);
    ASSERT_EQ(s.rollback(), 0);
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    EXPECT_EQ(Decimal(s.rec<data::PRPRIOR>().YTDFEDGROSS), dec("0"));
}

} // namespace
} // namespace corlane::cormisc::testing
