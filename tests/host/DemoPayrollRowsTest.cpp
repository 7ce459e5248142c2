// The payroll rows of the demonstration company (host/demo/): the batch's timesheets name only
// employees, states, localities, compensation codes, deductions, kinds of other pay, jobs,
// equipment and accounts that exist, and hold every kind of line the payroll posting computes.

#include "cordata/TestCompany.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PROTHER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "host/demo/DemoCompany.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using namespace corlane::data;

using testing::demoRowsOf;

// Checks that the rows createDemoCompany writes fit together, without posting anything. The tests
// read a table's rows with demoRowsOf and look up the keys those rows name with found, which
// searches another table of the same session. SetUp creates the company for each test and copies
// the settings row into setup, which supplies the account numbers to compare with. Most checks are
// EXPECTs labelled with the row concerned, so one run can report several broken references.
class DemoPayrollRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText();
        auto& systems = session().access<SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        // Starts reading in stored order, so that the tryNext below delivers the first settings
        // row.
        systems.setStored();
        ASSERT_EQ(systems.tryNext(), 0);
        // A copy, so the tests can go on using the session's tables without changing the settings
        // they compare with.
        setup = systems.rec();
    }

    Session& session() { return company.session(); }

    // Looks for a row by one key of table T. The fill callable must set each field of that key:
    // KeyEmployeeState, for instance, needs both the employee and the state. The row found stays
    // in the table's buffer, where a caller can read more of it.
    template <class T, class Fill>
    bool found(int key, Fill fill)
    {
        auto& table = session().access<T>();
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. It runs on
        // every lookup, so opening a table that is already open has to return 0 as well.
        EXPECT_EQ(table.open(), 0);
        // Without this, values left by the previous lookup would remain in the fields that fill
        // does not set.
        table.clear();
        fill(table.rec());
        return table.tryFetch(key) == 0;
    }

    // Makes no exception for a blank account; a caller for which blank means "none" tests that
    // first, as the timesheet line check does.
    bool inChart(const std::string& account)
    {
        return found<GLMASTER>(GLMASTER::KeyAccount, [&](GLMASTER::Record& row) { row.AccountNumber = account; });
    }

    data::testing::TestCompany company;
    SYSTEMS::Record setup;
};

TEST_F(DemoPayrollRows, TheSettingsNameAccountsOfTheChart)
{
    EXPECT_EQ(setup.PayrollLiabilitiesToAP, 1);
    // None of these accounts is optional: each is looked up even when blank. A failure prints the
    // account's value, not the name of the setting.
    for (const FixedText* account : std::initializer_list<const FixedText*>{
             &setup.PRChecking, &setup.OfficeAccrualsFICA, &setup.OfficeAccrualsUnemployement,
          &setup.OfficeAccrualsWorkComp, &setup.OfficeAccrualsLiability, &setup.OfficeAccrualsMatch,
          &setup.FieldAccrualsMatch, &setup.UnionAccrualsNonJob, &setup.VacationAccount, &setup.VacationAccount2,
          &setup.SickAccount, &setup.SickAccount2, &setup.PensionAccount, &setup.PensionAccount2})
        EXPECT_TRUE(inChart(account->str())) << account->str();
    EXPECT_EQ(demoRowsOf<PRTAXYR>(session()).size(), 1u);
}

TEST_F(DemoPayrollRows, TheBatchNamesOnlyWhatExists)
{
    // The week's batch 1 and batch 9 of the void requests for its checks.
    ASSERT_EQ(demoRowsOf<PRBATCH>(session()).size(), 2u);
    // One timesheet per employee and Hank Hale's hand check; the void requests name employees.
    decltype(demoRowsOf<PRTIMHD>(session())) timesheets;
    // Splits the timesheets by batch. Those of batch 1 are collected for the checks below; any
    // other must be a void request of batch 9, so a row in batch 2 would fail here.
    for (const auto& row : demoRowsOf<PRTIMHD>(session())) {
        if (row.BatchID == "1") {
            timesheets.push_back(row);
            continue;
        }
        EXPECT_EQ(row.BatchID, "9");
        EXPECT_TRUE(row.CheckType == "V" || row.CheckType == "S") << row.TimesheetID;
        EXPECT_TRUE(found<PREMP>(PREMP::KeyEmployeeID, [&](PREMP::Record& employee) { employee.EmployeeID = row.EmployeeID; }));
    }
    ASSERT_EQ(timesheets.size(), 5u);
    // Holds only batch 1's timesheets, so a detail line that belongs to a void request fails the
    // lookup below just as one with an unknown timesheet does.
    std::set<std::uint32_t> timesheetIds;
    for (const auto& timesheet : timesheets) {
        EXPECT_EQ(timesheet.BatchID, "1");
        timesheetIds.insert(timesheet.TimesheetID);
        EXPECT_TRUE(found<PREMP>(PREMP::KeyEmployeeID,
                                 [&](PREMP::Record& row) { row.EmployeeID = timesheet.EmployeeID; }));
    }

    for (const auto& line : demoRowsOf<PRTIMDET>(session())) {
        const std::string where = "line " + std::to_string(line.DetailID);
        EXPECT_TRUE(timesheetIds.count(static_cast<std::uint32_t>(line.TimesheetID))) << where;
        // Looks up the pair, not the state alone: a line in a state that exists still fails if its
        // employee has no row for that state.
        EXPECT_TRUE(found<PREMPS>(PREMPS::KeyEmployeeState, [&](PREMPS::Record& row) {
            row.EmployeeID = line.EmployeeID;
            row.STATEID = line.State;
        })) << where;
        // Each of the four states may differ from the others or be blank; only those filled in
        // must exist.
        for (const FixedText* state : {&line.State, &line.UnempState, &line.WCState, &line.LBState}) {
            if (state->empty())
                continue;
            EXPECT_TRUE(found<PRSTATE>(PRSTATE::KeyStateID, [&](PRSTATE::Record& row) { row.StateID = *state; }))
                << where;
        }
        if (!line.WCID.empty()) {
            // A compensation code is looked up under the line's WCState, not its State, because
            // the key joins the two.
            EXPECT_TRUE(found<PRSTWC>(PRSTWC::KeyStateWCID, [&](PRSTWC::Record& row) {
                row.StateID = line.WCState;
                row.WCID = line.WCID;
            })) << where;
        }
        if (!line.Locality.empty()) {
            EXPECT_TRUE(found<PRLOCAL>(PRLOCAL::KeyLocalID, [&](PRLOCAL::Record& row) { row.LocalID = line.Locality; }))
                << where;
        }
        // Lines of type 5 carry a deduction, which must exist both in general and for this
        // employee.
        if (line.RecordType == 5) {
            EXPECT_TRUE(found<PRDED>(PRDED::KeyDedNumber, [&](PRDED::Record& row) { row.DedNumber = line.Deduction; }))
                << where;
            EXPECT_TRUE(found<PREMPD>(PREMPD::KeyEmployeeDed, [&](PREMPD::Record& row) {
                row.EmployeeID = line.EmployeeID;
                row.DedNumber = line.Deduction;
            })) << where;
        }
        if (line.OtherPayID != 0) {
            EXPECT_TRUE(found<PROTHER>(PROTHER::KeyRecordID, [&](PROTHER::Record& row) { row.RecordID = line.OtherPayID; }))
                << where;
        }
        if (!line.JobID.empty()) {
            EXPECT_TRUE(found<JCHEADER>(JCHEADER::KeyJobID, [&](JCHEADER::Record& row) { row.JobID = line.JobID; }))
                << where;
        }
        if (!line.EquipmentUsed.empty()) {
            EXPECT_TRUE(found<EQHEADER>(EQHEADER::KeyEquipmentID,
                                        [&](EQHEADER::Record& row) { row.EQUIPMENTID = line.EquipmentUsed; }))
                << where;
        }
        if (!line.GLAccount.empty()) {
            EXPECT_TRUE(inChart(line.GLAccount.str())) << where;
        }
    }
}

TEST_F(DemoPayrollRows, TheBatchHoldsEveryKindOfLine)
{
    // Sets drop repeats, so the comparison below asks for exactly the types 1 to 6: a missing 4
    // fails, and so does an added 7.
    std::set<int> kinds;
    std::set<std::string> states;
    // Each flag stays true once a single line has set it, so the lines may come in any order and
    // one line can satisfy several.
    bool overtime = false, premium = false, equipment = false, vacation = false, sick = false;
    for (const auto& line : demoRowsOf<PRTIMDET>(session())) {
        kinds.insert(line.RecordType);
        // Blank is left out so that it does not count towards the two different states required
        // below.
        if (!line.WCState.empty())
            states.insert(line.WCState.str());
        overtime = overtime || !Decimal(line.OvtHours).isZero();
        premium = premium || !Decimal(line.PremiumHours).isZero();
        equipment = equipment || !Decimal(line.EquipmentCharge).isZero();
        // Vacation and sick lines are recognised by their account alone. A line charged to
        // VacationAccount2 or SickAccount2 does not count.
        vacation = vacation || line.GLAccount == setup.VacationAccount;
        sick = sick || line.GLAccount == setup.SickAccount;
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(states.size(), 2u);
    EXPECT_TRUE(overtime);
    EXPECT_TRUE(premium);
    EXPECT_TRUE(equipment);
    EXPECT_TRUE(vacation);
    EXPECT_TRUE(sick);
}

TEST_F(DemoPayrollRows, EveryDeductionIsPaidToAVendorThatExists)
{
    for (const auto& deduction : demoRowsOf<PRDED>(session())) {
        // Looked up even when the vendor is 0, unlike in checkPayee below, so a deduction without
        // a payee fails here.
        EXPECT_TRUE(found<APVENDOR>(APVENDOR::KeyVendorID,
                                    [&](APVENDOR::Record& row) { row.VendorID = static_cast<std::int32_t>(deduction.APVendorID); }))
            << deduction.DedNumber;
        EXPECT_TRUE(inChart(deduction.GLAccount.str())) << deduction.DedNumber;
        EXPECT_TRUE(inChart(deduction.MatchGLAccount.str())) << deduction.DedNumber;
    }
}

// A payroll posting sends the deductions, their match and the union's fringes to payables: each
// goes to a payee that exists, into an AP batch that exists and is not kept after posting.
TEST_F(DemoPayrollRows, EveryLiabilityGoesToAnExistingPayeeAndAnOrdinaryAPBatch)
{
    const auto checkPayee = [&](std::uint32_t vendor, std::int32_t batch, const std::string& what) {
        // A payee counts only when vendor and batch are both given: vendor 12 with batch 0 is
        // passed over without a check.
        if (vendor == 0 || batch == 0)
            return;
        EXPECT_TRUE(found<APVENDOR>(APVENDOR::KeyVendorID,
                                    [&](APVENDOR::Record& row) { row.VendorID = static_cast<std::int32_t>(vendor); }))
            << what;
        EXPECT_TRUE(found<APBATCH>(APBATCH::KeyBatchID,
                                   [&](APBATCH::Record& row) { row.BatchID = static_cast<std::uint32_t>(batch); }))
            << what;
        // Reads the batch that found has just left in the table's buffer, so no other APBATCH
        // lookup may come between the two.
        EXPECT_EQ(session().access<APBATCH>().rec().Repeating, 0) << what;
    };
    // Counts the deductions that have both a vendor and a batch. If none had, checkPayee would
    // return early each time and the test would pass without checking a deduction.
    int paid = 0;
    for (const auto& deduction : demoRowsOf<PRDED>(session())) {
        const std::string name = deduction.DESCRIPTION.str();
        checkPayee(deduction.APVendorID, deduction.APBatchID, name);
        checkPayee(deduction.MatchAPVendorID, deduction.MatchAPBatchID, "Match: " + name);
        paid += deduction.APVendorID != 0 && deduction.APBatchID != 0 ? 1 : 0;
    }
    EXPECT_GT(paid, 0);
    // For a fringe rule the AP batch is taken from VendorSeq, which is passed where the deductions
    // pass their APBatchID.
    for (const auto& rule : demoRowsOf<PRUNDET>(session()))
        checkPayee(static_cast<std::uint32_t>(rule.VendorID), rule.VendorSeq, "fringe " + std::to_string(rule.FringeID));
}

} // namespace
} // namespace corlane::host
