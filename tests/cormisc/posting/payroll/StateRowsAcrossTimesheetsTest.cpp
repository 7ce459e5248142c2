// The employee's state rows the lines raise, held over all the employee's timesheets of a pass:
// whatever happens between two timesheets, the store ends with the rows a write per timesheet
// would have left, and rows raised in a transaction that was undone are never written late.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HeldStateRows.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

// The stored check gross of the employee's CA row; the table's buffer and current row are left
// as they were.
Decimal storedStateGross(data::Session& session, std::int32_t employee)
{
    data::Table<data::PREMPS>& table = session.access<data::PREMPS>();
    const data::PREMPS::Record buffer = table.rec();
    const std::int64_t row = table.rowId();
    table.clear();
    table.rec().EmployeeID = employee;
    table.rec().STATEID = "CA";
    Decimal gross(-1);
    if (table.tryFetch(data::PREMPS::KeyEmployeeState) == 0)
        gross = payroll::exactReal(table.rec().CheckGross);
    table.rec() = buffer;
    table.adoptRow(row);
    return gross;
}

// One timesheet of the hourly employee as PRdetail computes it: its line reads the employee's CA
// row and raises its check gross by `amount`.
void computeTimesheet(payroll::PayrollRun& payroll, const char* amount, bool moreFollow)
{
    data::Session& session = payroll.run.session;
    payroll.HeldEmployee.moreTimesheetsFollow = moreFollow;
    {
        const payroll::HoldingStateRows rows(payroll);
        data::Table<data::PREMPS>& states = session.access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = HourlyEmployee;
        states.rec().STATEID = "CA";
        const auto isCalifornia = [](const data::PREMPS::Record& row) {
            return row.EmployeeID == HourlyEmployee && row.STATEID == "CA";
        };
        ASSERT_EQ(payroll::readEmployeeRow<data::PREMPS>(payroll, data::PREMPS::KeyEmployeeState, isCalifornia), 0);
        payroll::addToReal(states.rec().CheckGross, dec(amount));
        payroll::rewriteEmployeeRow<data::PREMPS>(payroll, ": PREmpS Write Error", "PRdetail23");
    }
    payroll.HeldEmployee.moreTimesheetsFollow = false;
}

void writeSalariedStateGross(payroll::PayrollRun& payroll, const char* amount)
{
    data::Table<data::PREMPS>& table = payroll.run.session.access<data::PREMPS>();
    table.clear();
    table.rec().EmployeeID = SalariedEmployee;
    table.rec().STATEID = "CA";
    ASSERT_EQ(table.tryFetch(data::PREMPS::KeyEmployeeState), 0);
    table.rec().CheckGross = dec(amount).toDouble();
    ASSERT_EQ(table.tryUpdate(), 0);
}

struct BetweenCase {
    const char* name;
    bool inTransaction; // the timesheets are computed inside a transaction
    // Between the employee's first timesheet (whose rows are kept for the next) and the next.
    void (*between)(payroll::PayrollRun& payroll);
    bool nextComputed;       // the employee's second timesheet is computed
    const char* ownGross;    // the hourly employee's stored CA check gross at the end
    const char* otherGross;  // the salaried employee's
};

TEST(StateRowsAcrossTimesheets, TheStoreEndsWithTheRowsAWritePerTimesheetLeft)
{
    for (const BetweenCase& c : {
             BetweenCase{"NothingBetween", false, [](payroll::PayrollRun&) {}, true, "15.25", "0"},
             BetweenCase{"AnotherEmployeesRowWritten", false,
                         [](payroll::PayrollRun& p) { writeSalariedStateGross(p, "40.00"); }, true, "15.25", "40.00"},
             BetweenCase{"TheNextTimesheetNotComputed", false,
                         [](payroll::PayrollRun& p) { p.HeldEmployee.write(p); }, false, "10.00", "0"},
             BetweenCase{"TheEmployeeRowWrittenBeforeTheNext", false,
                         [](payroll::PayrollRun& p) { p.HeldEmployee.write(p); }, true, "15.25", "0"},
             BetweenCase{"TheTransactionUndone", true,
                         [](payroll::PayrollRun& p) { ASSERT_EQ(p.run.session.rollback(), 0); }, true, "5.25", "0"},
             BetweenCase{"TheTransactionUndoneAndNoTimesheetFollows", true,
                         [](payroll::PayrollRun& p) {
                             ASSERT_EQ(p.run.session.rollback(), 0);
                             p.HeldEmployee.write(p);
                         },
                         false, "0", "0"},
         }) {
        SCOPED_TRACE(c.name);
        PayrollCompany company;
        auto payroll = company.newPayrollRun();
        company.startRunLog();
        data::Session& session = company.session();
        ASSERT_EQ(session.access<data::PREMPS>().tryOpen(), 0);
        session.rec<data::PRTIMHD>().EmployeeID = HourlyEmployee;
        payroll->run.runState = payroll::PayrollRunState::Gathering;
        if (c.inTransaction) {
            ASSERT_EQ(session.logout(1, {&data::PREMPS::def()}), 0);
        }

        computeTimesheet(*payroll, "10.00", true);
        c.between(*payroll);
        if (c.nextComputed)
            computeTimesheet(*payroll, "5.25", false);

        EXPECT_EQ(storedStateGross(session, HourlyEmployee), dec(c.ownGross));
        EXPECT_EQ(storedStateGross(session, SalariedEmployee), dec(c.otherGross));
        for (const std::string& line : company.runLog())
            EXPECT_EQ(line.find("Write Error"), std::string::npos) << line;
    }
}

// A timesheet that ends the run (a stop or a cancel) leaves nothing waiting, even when more of
// the employee's timesheets would have followed.
TEST(StateRowsAcrossTimesheets, ATimesheetThatEndsTheRunWritesItsRows)
{
    PayrollCompany company;
    auto payroll = company.newPayrollRun();
    data::Session& session = company.session();
    ASSERT_EQ(session.access<data::PREMPS>().tryOpen(), 0);
    session.rec<data::PRTIMHD>().EmployeeID = HourlyEmployee;
    payroll->run.runState = payroll::PayrollRunState::Cancelled;

    computeTimesheet(*payroll, "10.00", true);

    EXPECT_EQ(storedStateGross(session, HourlyEmployee), dec("10.00"));
    EXPECT_FALSE(payroll->HeldStates.holding());
}

} // namespace
} // namespace corlane::cormisc::testing
