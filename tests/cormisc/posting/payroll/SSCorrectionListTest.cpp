// What the payroll posting does with the Social Security correction list: the adjustment lines of
// the flagged timesheets deleted before the run ends, and the company's Social Security test
// switched off after a committed run when the user asked for it.

#include "PeriodTotalsCompany.h"

#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PRTransYTDque.h"
#include "cormisc/posting/sources/payroll/RemoveSSAdjustmentLines.h"
#include "cormisc/posting/sources/payroll/TurnOffSSTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corlane::cormisc::testing {
namespace {

using payroll::PRTransYTDque;
using payroll::SSTestOff;

// Empties the program's list before and after each test.
class SSCorrectionList : public ::testing::Test {
protected:
    SSCorrectionList() { PRTransYTDque().free(); }
    ~SSCorrectionList() override
    {
        PRTransYTDque().free();
        SSTestOff() = 0;
    }

    void addEntry(std::uint32_t timesheet, std::uint8_t removeLines)
    {
        PRTransYTDque().buffer = payroll::PRTransYTDEntry{};
        PRTransYTDque().buffer.PRTRANSEMPID = HourlyEmployee;
        PRTransYTDque().buffer.PRTRANSTIMID = timesheet;
        PRTransYTDque().buffer.PRTRANSRBATCH = removeLines;
        PRTransYTDque().add();
    }

    // A line of `timesheet` with its pay amount and its employee Social Security adjustment.
    void addLine(std::uint32_t timesheet, const char* amount, const char* employeeAdjustment,
                 const char* employerAdjustment = "0")
    {
        data::Table<data::PRTIMDET>& lines = company.session().access<data::PRTIMDET>();
        ASSERT_EQ(lines.tryOpen(), 0);
        lines.clear();
        ASSERT_EQ(lines.tryPrimeAutoInc(), 0);
        lines.rec().TimesheetID = static_cast<std::int32_t>(timesheet);
        lines.rec().EmployeeID = HourlyEmployee;
        lines.rec().Amount = dec(amount);
        lines.rec().SSAdjEmployee = dec(employeeAdjustment);
        lines.rec().SSAdjEmployer = dec(employerAdjustment);
        ASSERT_EQ(lines.tryInsert(), 0);
    }

    // The lines left, as "timesheet amount adjustment".
    std::vector<std::string> linesLeft(std::initializer_list<std::uint32_t> timesheets)
    {
        std::vector<std::string> left;
        for (const data::PRTIMDET::Record& line : company.allRows<data::PRTIMDET>())
            if (std::find(timesheets.begin(), timesheets.end(), static_cast<std::uint32_t>(line.TimesheetID)) !=
                timesheets.end())
                left.push_back(std::to_string(line.TimesheetID) + " " + Decimal(line.Amount).toString(2) + " " +
                               Decimal(line.SSAdjEmployee).toString(2) + " " +
                               Decimal(line.SSAdjEmployer).toString(2));
        return left;
    }

    PeriodTotalsCompany company;
};

TEST_F(SSCorrectionList, OnlyTheAdjustmentLinesOfFlaggedTimesheetsAreDeleted)
{
    addLine(9001, "0", "12.40");           // adjustment line of a flagged timesheet
    addLine(9001, "0", "0", "3.10");       // employer adjustment of the same
    addLine(9001, "500.00", "12.40");      // pay that carries an adjustment: kept
    addLine(9001, "0", "0");               // an empty line: no adjustment, kept
    addLine(9002, "0", "7.75");            // timesheet whose entry is not flagged
    addLine(9003, "0", "1.00");            // timesheet not in the list
    addEntry(9001, 1);
    addEntry(9002, 0);
    payroll::RemoveSSAdjustmentLines(*company.pay);
    EXPECT_EQ(linesLeft({9001, 9002, 9003}),
              (std::vector<std::string>{"9001 500.00 12.40 0.00", "9001 0.00 0.00 0.00", "9002 0.00 7.75 0.00",
                                        "9003 0.00 1.00 0.00"}));
    EXPECT_TRUE(company.logged("RemoveSSAdjustmentLines").empty());
}

// The posting deletes them as it closes its journal, inside its transaction: Undo keeps them.
TEST_F(SSCorrectionList, ThePostingDeletesTheFlaggedAdjustmentLinesWithTheRun)
{
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "Finish" : "Undo");
        PeriodTotalsCompany posting;
        data::Table<data::PRTIMDET>& lines = posting.session().access<data::PRTIMDET>();
        ASSERT_EQ(lines.tryOpen(), 0);
        lines.clear();
        ASSERT_EQ(lines.tryPrimeAutoInc(), 0);
        lines.rec().TimesheetID = 9001;
        lines.rec().EmployeeID = HourlyEmployee;
        lines.rec().SSAdjEmployee = dec("4.20");
        ASSERT_EQ(lines.tryInsert(), 0);
        addEntry(9001, 1);
        posting.tag(PayrollBatch);
        posting.setFinishRight(MayFinishWithErrors);
        if (finish) {
            posting.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
        } else {
            posting.port().expect(PayrollCompletedWithErrors, "Undo");
        }
        posting.post();
        bool left = false;
        for (const data::PRTIMDET::Record& line : posting.allRows<data::PRTIMDET>())
            left = left || line.TimesheetID == 9001;
        EXPECT_EQ(left, !finish);
        EXPECT_EQ(posting.port().remaining(), 0U);
        PRTransYTDque().free();
    }
}

struct SwitchCase {
    const char* name;
    std::uint8_t postTypeAfterRun;
    std::uint8_t testOff;
    std::uint8_t testingAfter;
};

TEST_F(SSCorrectionList, ACommittedRunSwitchesTheTestOffWhenTheUserAskedForIt)
{
    for (const SwitchCase& c : {SwitchCase{"CommittedAndAsked", PostType::Committed, 1, 0},
                                SwitchCase{"UndoneAndAsked", PostType::NotCommitted, 1, 1},
                                SwitchCase{"CommittedNotAsked", PostType::Committed, 0, 1}}) {
        SCOPED_TRACE(c.name);
        company.changeSetup([](data::SYSTEMS::Record& setup) { setup.SSTesting = 1; });
        company.globals().POSTTYPE = c.postTypeAfterRun;
        SSTestOff() = c.testOff;
        payroll::TurnOffSSTesting(*company.run);
        company.changeSetup([&](data::SYSTEMS::Record& setup) { EXPECT_EQ(setup.SSTesting, c.testingAfter); });
    }
    EXPECT_TRUE(company.port().shown().empty());
}

TEST_F(SSCorrectionList, ACompanyRowThatCannotBeReadIsToldAndTheTestStaysOn)
{
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    ASSERT_EQ(systems.tryRemove(), 0);
    company.globals().POSTTYPE = PostType::Committed;
    SSTestOff() = 1;
    company.port().expect("Unable to turn off Social Security testing at this time.", 1);
    payroll::TurnOffSSTesting(*company.run);
    EXPECT_EQ(company.port().remaining(), 0U);
    ASSERT_EQ(company.port().shown().size(), 1U);
    EXPECT_NE(company.port().shown().back().text.find("(Error1)"), std::string::npos);
}

// Every run starts with the wish unset: the correction window of this run sets it.
TEST_F(SSCorrectionList, EveryPostingStartsWithTheTestSwitchUnset)
{
    SSTestOff() = 1;
    company.tag(PayrollBatch);
    company.setFinishRight(MayFinishWithErrors);
    company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
    company.post();
    EXPECT_EQ(SSTestOff(), 0);
}

} // namespace
} // namespace corlane::cormisc::testing
