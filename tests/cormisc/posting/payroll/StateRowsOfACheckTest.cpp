// The state rows the lines of a check raise one after the other: the states' run totals
// (PRSTATE) and the employee's state figures (PREMPS). After a posting each state's totals are
// the sums of the detail rows that charge it, also when a line's charges go to states other than
// its tax state, when a second locality is on the check and when the employee's lines are spread
// over two timesheets; the state rows the line distribution reads between the lines give out the
// whole withholding; and a stop between any two lines leaves every table as it was.

#include "PayrollPostingCompany.h"

#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/engine/Money.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Two more lines of the hourly employee whose charges cross: a CA line with SF1 and OAK whose
// compensation, unemployment and liability go to NV, and an NV line whose charges go to CA.
std::vector<TimesheetLine> crossingLines()
{
    TimesheetLine california;
    california.description = "Framing, charged to NV";
    california.job = "2701";
    california.costCode = "03-100L";
    california.locality = "SF1";
    california.wcState = california.unempState = california.liabilityState = "NV";
    california.regularHours = "6.00";
    california.overtimeHours = "1.50";
    california.regularRate = 32.50;
    california.overtimeRate = 48.75;
    california.date = makeDate(10, 29, 2024);
    TimesheetLine nevada;
    nevada.description = "Framing, charged to CA";
    nevada.job = "2701";
    nevada.costCode = "03-100L";
    nevada.state = "NV";
    nevada.regularHours = "5.25";
    nevada.regularRate = 30.10;
    nevada.date = makeDate(10, 31, 2024);
    return {california, nevada};
}

struct Layout {
    const char* name;
    bool crossing;          // the two crossing lines added
    bool secondTimesheet;   // ... in a timesheet of their own
    bool secondLocality;    // the first crossing line also names OAK as its second locality
};

const std::vector<Layout>& layouts()
{
    static const std::vector<Layout> all = {
        {"the batch as given", false, false, false},
        {"charges across two states, one timesheet", true, false, false},
        {"charges across two states, two localities", true, false, true},
        {"charges across two states, two timesheets of one employee", true, true, true},
    };
    return all;
}

class StateRowsOfACheckTest : public ::testing::Test {
protected:
    static void lay(PayrollPostingCompany& company, const Layout& layout)
    {
        company.tag(PayrollBatch);
        // California withholds from the hourly employee's check, which the lines share out.
        data::Table<data::PREMPS>& employeeStates = company.session().access<data::PREMPS>();
        employeeStates.clear();
        employeeStates.rec().EmployeeID = HourlyEmployee;
        employeeStates.rec().STATEID = "CA";
        ASSERT_EQ(employeeStates.tryFetch(data::PREMPS::KeyEmployeeState), 0);
        employeeStates.rec().ExtraWithholding = dec("25.00");
        ASSERT_EQ(employeeStates.tryUpdate(), 0);
        if (!layout.crossing)
            return;
        if (layout.secondLocality) {
            company.addLocality("OAK", "Oakland", dec("0.00"));
            company.addEmployeeLocality(HourlyEmployee, "OAK");
        }
        const std::uint32_t timesheet = layout.secondTimesheet
                                            ? company.addTimesheet(PayrollBatch, HourlyEmployee)
                                            : company.hourlyTimesheet;
        bool first = true;
        for (const TimesheetLine& line : crossingLines()) {
            company.addLine(timesheet, HourlyEmployee, line);
            if (first && layout.secondLocality) {
                data::Table<data::PRTIMDET>& lines = company.session().access<data::PRTIMDET>();
                lines.rec().Locality2 = "OAK";
                ASSERT_EQ(lines.tryUpdate(), 0);
            }
            first = false;
        }
    }

    static void post(PayrollPostingCompany& company)
    {
        company.setFinishRight(MayFinishWithErrors);
        company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
        company.post();
        ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
        EXPECT_TRUE(company.logged("Write Error").empty());
        for (const char* rows : {"PREmpS", "PREmpL", "PRState", "PRPriorS"})
            EXPECT_TRUE(company.logged(rows).empty()) << rows;
    }
};

// A figure of every detail row of the run that charges `state` through `chargeState`.
Decimal sumOf(const std::vector<data::PRDETAIL::Record>& details, const std::string& state,
              const std::function<const FixedText&(const data::PRDETAIL::Record&)>& chargeState,
              const std::function<Decimal(const data::PRDETAIL::Record&)>& figure)
{
    Decimal sum;
    for (const data::PRDETAIL::Record& detail : details)
        if (chargeState(detail).str() == state)
            sum += figure(detail);
    return sum;
}

// A real total to the cent, as the reports read it.
Decimal cents(double total)
{
    return payroll::exactReal(total).round(Cent);
}

TEST_F(StateRowsOfACheckTest, EachStatesTotalsAreTheSumsOfTheDetailThatChargesIt)
{
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        PayrollPostingCompany company;
        lay(company, layout);
        post(company);

        const std::vector<data::PRDETAIL::Record> details = company.allRows<data::PRDETAIL>();
        const auto wcState = [](const data::PRDETAIL::Record& d) -> const FixedText& { return d.WCState; };
        const auto unempState = [](const data::PRDETAIL::Record& d) -> const FixedText& { return d.UnempState; };
        const auto liabilityState = [](const data::PRDETAIL::Record& d) -> const FixedText& { return d.LBState; };
        std::map<std::string, data::PRSTATE::Record> states;
        for (const data::PRSTATE::Record& state : company.allRows<data::PRSTATE>())
            states[state.StateID.str()] = state;
        Decimal compensationOfAll;
        for (const std::string id : {"CA", "NV"}) {
            SCOPED_TRACE(id);
            const data::PRSTATE::Record& state = states.at(id);
            const Decimal compensation = sumOf(details, id, wcState, [](auto& d) { return Decimal(d.WorkComp); });
            compensationOfAll += compensation;
            EXPECT_EQ(cents(state.WCEmplrTotal), compensation);
            EXPECT_EQ(cents(state.WCEmpleTotal), sumOf(details, id, wcState, [](auto& d) { return Decimal(d.WCEmple); }));
            EXPECT_EQ(Decimal(state.AddWCEmplrTotal),
                      sumOf(details, id, wcState, [](auto& d) { return Decimal(d.AddWCEmplr); }));
            EXPECT_EQ(cents(state.SUTAEmplrTotal),
                      sumOf(details, id, unempState, [](auto& d) { return Decimal(d.STATEUNEMPACCR); }));
            EXPECT_EQ(cents(state.LiabEmplrTotal),
                      sumOf(details, id, liabilityState, [](auto& d) { return Decimal(d.LBEMPLR); }));
        }
        EXPECT_GT(compensationOfAll, Decimal(0));
        if (layout.crossing) {
            // Both states are charged by the hourly employee's lines.
            EXPECT_GT(Decimal(states.at("NV").AddWCEmplrTotal), Decimal(0));
            EXPECT_GT(cents(states.at("CA").WCEmplrTotal), Decimal(0));
        }
    }
}

TEST_F(StateRowsOfACheckTest, TheEmployeesStateRowsGiveOutTheWholeWithholdingAndGrossToTheLines)
{
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        PayrollPostingCompany company;
        lay(company, layout);
        post(company);

        const data::PRTRANS::Record check = company.checkOf(HourlyEmployee);
        Decimal withheld;
        for (const data::PRDETAIL::Record& detail : company.rowsOfCheck<data::PRDETAIL>(check.TransID))
            withheld += cents(detail.StateWith);
        EXPECT_GT(withheld, Decimal(0));
        int rows = 0;
        for (const data::PREMPS::Record& row : company.allRows<data::PREMPS>()) {
            if (row.EmployeeID != HourlyEmployee)
                continue;
            SCOPED_TRACE(row.STATEID.str());
            ++rows;
            // The distribution takes each line's share from what the lines before left: what
            // is left at the end is nothing.
            EXPECT_EQ(Decimal(row.CheckStateWithLeft), Decimal(0));
            EXPECT_EQ(Decimal(row.CheckSDILeft), Decimal(0));
            EXPECT_EQ(Decimal(row.CheckGrossLeft).round(Cent), Decimal(0));
        }
        EXPECT_EQ(rows, 2);
    }
}

TEST_F(StateRowsOfACheckTest, AStopBetweenAnyTwoLinesLeavesEveryTableAsItWas)
{
    const Layout& layout = layouts().back();
    // The looks for a stop request of a run that goes through: the stop comes at each of them
    // up to the end of the employee loop.
    PayrollPostingCompany probe;
    lay(probe, layout);
    probe.port().expect(PayrollCompletedWithErrors, "Undo");
    probe.post();
    const int summaryRows = static_cast<int>(probe.allRows<data::PRSTATE>().size() + probe.allRows<data::PRLOCAL>().size() +
                                             probe.allRows<data::PRDED>().size() + probe.allRows<data::PRFRINGE>().size());
    const int afterLastTimesheet = probe.stopChecks - summaryRows;
    ASSERT_GT(afterLastTimesheet, 4);

    for (int stopAt = 2; stopAt <= afterLastTimesheet; ++stopAt) {
        SCOPED_TRACE(stopAt);
        PayrollPostingCompany posting;
        lay(posting, layout);
        const std::vector<std::string> before = posting.payrollTables();
        posting.stopAtCheck = stopAt;
        posting.port().expect("Do you wish to cancel the posting?", "Yes").expect(PayrollHalted, 1);

        posting.post();

        EXPECT_EQ(posting.payrollTables(), before);
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
