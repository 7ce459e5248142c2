// The employee's year row: found, or added once, for the run's employee and payroll year.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/PRPRIOR.h"
#include "cormisc/posting/payroll/GrabPRPrior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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


// The row a line read or wrote, or the row a grab added, is given again without a read while it
// is the stored row; what happened to the table or the buffer in between decides whether the
// next read gives the copy or the store's row, and either way the buffer holds the stored row of
// the run's employee.
struct BetweenCase {
    const char* name;
    void (*between)(data::Session& session); // done after the row was noted
    const char* stored;                       // YTDFEDGROSS the next GrabPRPrior must give
    const char* storedIfAdded;                // the same when the row was just added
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
         {BetweenCase{"NothingHappened", [](data::Session&) {}, "100.00", "0"},
          BetweenCase{"AnotherRoutineWroteTheRow", [](data::Session& s) { writeStoredGross(s, "250.00"); }, "250.00",
                      "250.00"},
          BetweenCase{"TheBufferChangedUnwritten",
                      [](data::Session& s) { s.rec<data::PRPRIOR>().YTDFEDGROSS = dec("999.00"); }, "100.00", "0"},
          BetweenCase{"TheBufferMovedToAnotherRow",
                      [](data::Session& s) {
                          data::Table<data::PRPRIOR>& table = s.access<data::PRPRIOR>();
                          table.clear();
                          table.rec().EmployeeID = SalariedEmployee;
                          table.rec().EarningsYear = 2024;
                          ASSERT_EQ(table.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
                      },
                      "100.00", "0"},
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
                      "100.00", "100.00"}}) {
        for (const bool added : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (added ? ", the row just added" : ", the row written"));
            PayrollCompany fresh;
            auto payroll = fresh.newPayrollRun();
            data::Session& session = fresh.session();
            ASSERT_EQ(session.access<data::PRPRIOR>().tryOpen(), 0);
            payroll->CurrentEmployeeID = SalariedEmployee;
            EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0); // the other employee's row exists
            payroll->CurrentEmployeeID = HourlyEmployee;
            EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
            if (!added) {
                session.rec<data::PRPRIOR>().YTDFEDGROSS = dec("100.00");
                ASSERT_EQ(session.access<data::PRPRIOR>().tryUpdate(), 0);
                payroll->StoredPrior.note(session); // as a line notes the row it wrote
            }

            c.between(session);
            EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
            EXPECT_EQ(session.rec<data::PRPRIOR>().EmployeeID, HourlyEmployee);
            EXPECT_EQ(Decimal(session.rec<data::PRPRIOR>().YTDFEDGROSS), dec(added ? c.storedIfAdded : c.stored));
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

// The year row the lines of a check hold between their writes (StoredPriorRow::hold, while
// holdWrites is set): each line adds to the row as the line before left it, and the store ends
// with the row a write per line would have left, whatever else read or wrote the table between.
Decimal storedFUTA(data::Session& session, std::int32_t employee)
{
    data::Table<data::PRPRIOR>& table = session.access<data::PRPRIOR>();
    const data::PRPRIOR::Record buffer = table.rec();
    const std::int64_t row = table.rowId();
    table.clear();
    table.rec().EmployeeID = employee;
    table.rec().EarningsYear = 2024;
    Decimal futa;
    if (table.tryFetch(data::PRPRIOR::KeyEmployeeYear) == 0)
        futa = table.rec().FUTAYTD;
    table.rec() = buffer;
    table.adoptRow(row);
    return futa;
}

// One line of pass 2: the row grabbed, its unemployment raised and held.
void holdLineFUTA(payroll::PayrollRun& payroll, const char* amount, const char* tag = "PRdetail2.14")
{
    data::Session& session = payroll.run.session;
    payroll.CurrentEmployeeID = HourlyEmployee;
    payroll.StoredPrior.holdWrites = true;
    EXPECT_EQ(payroll::GrabPRPrior(payroll), 0);
    data::PRPRIOR::Record& prior = session.rec<data::PRPRIOR>();
    prior.FUTAYTD = Decimal(prior.FUTAYTD) + dec(amount);
    payroll.StoredPrior.hold(payroll, tag);
}

struct HeldBetweenCase {
    const char* name;
    void (*between)(payroll::PayrollRun& payroll); // between the check's two lines
    const char* otherGross;                         // the salaried employee's YTDFEDGROSS at the end
    const char* ownGross;                           // the hourly employee's YTDFEDGROSS at the end
};

TEST(HeldPriorRow, TheStoreEndsWithTheRowAWritePerLineLeft)
{
    for (const HeldBetweenCase& c : {
             HeldBetweenCase{"NothingBetween", [](payroll::PayrollRun&) {}, "0", "0"},
             HeldBetweenCase{"AnotherRoutineReadsAndWritesTheRow",
                             [](payroll::PayrollRun& p) {
                                 p.StoredPrior.holdWrites = false;
                                 EXPECT_EQ(payroll::GrabPRPrior(p), 0);
                                 EXPECT_EQ(Decimal(p.run.session.rec<data::PRPRIOR>().FUTAYTD), dec("10.00"));
                                 p.run.session.rec<data::PRPRIOR>().YTDFEDGROSS = dec("300.00");
                                 ASSERT_EQ(p.run.session.access<data::PRPRIOR>().tryUpdate(), 0);
                             },
                             "0", "300.00"},
             HeldBetweenCase{"AnotherEmployeesRowWritten",
                             [](payroll::PayrollRun& p) {
                                 p.StoredPrior.holdWrites = false;
                                 p.CurrentEmployeeID = SalariedEmployee;
                                 EXPECT_EQ(payroll::GrabPRPrior(p), 0);
                                 p.run.session.rec<data::PRPRIOR>().YTDFEDGROSS = dec("40.00");
                                 ASSERT_EQ(p.run.session.access<data::PRPRIOR>().tryUpdate(), 0);
                             },
                             "40.00", "0"},
             HeldBetweenCase{"TheBufferMovedToAnotherRowUnwritten",
                             [](payroll::PayrollRun& p) {
                                 data::Table<data::PRPRIOR>& table = p.run.session.access<data::PRPRIOR>();
                                 table.clear();
                                 table.rec().EmployeeID = SalariedEmployee;
                                 table.rec().EarningsYear = 2024;
                                 ASSERT_EQ(table.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
                                 table.rec().FUTAYTD = dec("999.00");
                             },
                             "0", "0"},
             HeldBetweenCase{"TheEmployeeRowHeldBesideItIsWritten",
                             [](payroll::PayrollRun& p) { p.HeldEmployee.write(p); }, "0", "0"},
         }) {
        SCOPED_TRACE(c.name);
        PayrollCompany fresh;
        auto payroll = fresh.newPayrollRun();
        data::Session& session = fresh.session();
        ASSERT_EQ(session.access<data::PRPRIOR>().tryOpen(), 0);
        payroll->CurrentEmployeeID = SalariedEmployee;
        EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);

        holdLineFUTA(*payroll, "10.00");
        c.between(*payroll);
        holdLineFUTA(*payroll, "5.25");
        EXPECT_EQ(Decimal(session.rec<data::PRPRIOR>().FUTAYTD), dec("15.25")); // as the next line reads it
        payroll->StoredPrior.holdWrites = false;
        payroll->HeldEmployee.write(*payroll);

        EXPECT_EQ(storedFUTA(session, HourlyEmployee), dec("15.25"));
        EXPECT_EQ(storedFUTA(session, SalariedEmployee), dec("0"));
        data::Table<data::PRPRIOR>& table = session.access<data::PRPRIOR>();
        for (const auto& [employee, gross] : {std::pair{SalariedEmployee, c.otherGross}, std::pair{HourlyEmployee, c.ownGross}}) {
            table.clear();
            table.rec().EmployeeID = employee;
            table.rec().EarningsYear = 2024;
            ASSERT_EQ(table.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
            EXPECT_EQ(Decimal(table.rec().YTDFEDGROSS), dec(gross)) << employee;
        }
        // The next check reads the row as written.
        EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
        EXPECT_EQ(Decimal(session.rec<data::PRPRIOR>().FUTAYTD), dec("15.25"));
    }
}

// A held row written, then held and written again with a figure taken back to what it was
// before the first write: each write leaves the row as the line before it left it.
TEST(HeldPriorRow, ARowWrittenAgainEndsWithWhatTheLastLineLeft)
{
    PayrollCompany fresh;
    auto payroll = fresh.newPayrollRun();
    data::Session& session = fresh.session();
    ASSERT_EQ(session.access<data::PRPRIOR>().tryOpen(), 0);

    holdLineFUTA(*payroll, "10.00");
    payroll->StoredPrior.writeHeld(*payroll);
    EXPECT_EQ(storedFUTA(session, HourlyEmployee), dec("10.00"));
    holdLineFUTA(*payroll, "-10.00");
    payroll->StoredPrior.writeHeld(*payroll);

    EXPECT_EQ(storedFUTA(session, HourlyEmployee), dec("0"));
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    EXPECT_EQ(Decimal(session.rec<data::PRPRIOR>().FUTAYTD), dec("0"));
}

// Without holdWrites (a line distributed on its own), a line's row is written at once.
TEST_F(GrabPRPriorTest, ALineOutsideACheckDistributionWritesTheRowAtOnce)
{
    auto payroll = newPayrollRun();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    session().rec<data::PRPRIOR>().FUTAYTD = dec("7.10");
    payroll->StoredPrior.hold(*payroll, "PRdetail2.14");
    EXPECT_EQ(storedFUTA(session(), HourlyEmployee), dec("7.10"));
}

// A transaction undone while the row is held takes the lines' figures with it: nothing is
// written after the rollback, and the next read gives the store's row.
TEST_F(GrabPRPriorTest, ARowHeldInAnUndoneTransactionIsNeverWrittenLate)
{
    auto payroll = newPayrollRun();
    data::Session& s = session();
    ASSERT_EQ(s.access<data::PRPRIOR>().tryOpen(), 0);
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    ASSERT_EQ(s.logout(1, {&data::PRPRIOR::def()}), 0);
    holdLineFUTA(*payroll, "12.00");
    holdLineFUTA(*payroll, "3.00");
    ASSERT_EQ(s.rollback(), 0);
    payroll->StoredPrior.holdWrites = false;
    payroll->HeldEmployee.write(*payroll);
    EXPECT_EQ(storedFUTA(s, HourlyEmployee), dec("0"));
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    EXPECT_EQ(Decimal(s.rec<data::PRPRIOR>().FUTAYTD), dec("0"));
}

// A held row that cannot be written is logged once, with the step of the last line that held it.
TEST_F(GrabPRPriorTest, AHeldRowThatCannotBeWrittenIsLoggedOnce)
{
    auto payroll = newPayrollRun();
    startRunLog();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    refuseWrites(company.company(), "PRPRIOR", "UPDATE");
    holdLineFUTA(*payroll, "1.00", "first line");
    holdLineFUTA(*payroll, "2.00", "second line");
    payroll->StoredPrior.holdWrites = false;
    payroll->HeldEmployee.write(*payroll);
    payroll->HeldEmployee.write(*payroll); // nothing waits any more
    const std::vector<std::string> lines = runLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("PRPrior Write Error") != std::string::npos; }),
              1);
    EXPECT_TRUE(logHolds(lines, ", second line"));
    EXPECT_EQ(storedFUTA(session(), HourlyEmployee), dec("0"));
}

} // namespace
} // namespace corlane::cormisc::testing
