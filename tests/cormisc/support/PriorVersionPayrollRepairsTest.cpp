// The payroll and job-cost repairs of the older toolbox: SUTA wages filled state by state up to
// each state's limit, the gross pay of unpaid checks, the field-report figures, the draw flags of
// change orders and the change orders of phases.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/support/PriorVersionPayrollRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace prior_version_payroll_test {

// One state of an employee with the gross earned there. The limits that count in a run are those
// of the state table, which each test fills itself.
struct SutaState {
    const char* state;
    const char* limit;
    const char* gross;
};

struct SutaCase {
    const char* name;
    std::vector<SutaState> states; // the employee's state rows in key order
    const char* expected;
};

// Fetches the employee anew on each call, so a check after a repair sees what was stored and not a
// record read earlier.
const data::PREMP::Record& employeeRow(RecalculationCompany& company, std::uint32_t id)
{
    return company.row<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID, id);
}

// Both SUTA figures start at amounts no case expects, so a repair that skipped the employee would
// show, even where the right result is 0.00. The state rows are added in the order given, which
// the running total depends on.
void addSutaEmployee(RecalculationCompany& company, std::uint32_t id, const std::vector<SutaState>& states)
{
    company.add<data::PREMP>([&](data::PREMP::Record& employee) {
        employee.EmployeeID = id;
        employee.YTDSUTA = money("123.45");
        employee.DytdSUTA = money("55.00");
    });
    for (const SutaState& state : states) {
        company.add<data::PREMPS>([&](data::PREMPS::Record& row) {
            row.EmployeeID = static_cast<std::int32_t>(id);
            row.STATEID = state.state;
            row.YTDSTATEGROSS = money(state.gross);
        });
    }
}

// A running total takes the gross of each state but may not pass that state's limit, and a limit
// not above the total adds nothing. CA then NV gives 7000.00, then 9000.00, because 15000.00 is
// cut to the limit of NV. NV then CA stays at 8000.00, since 7000.00 is below it.
TEST(PriorVersionPayrollRepairsTest, SutaWagesFillEachStateUpToItsLimitInTurn)
{
    const std::vector<SutaCase> cases{
        {"first state capped at its limit", {{"CA", "7000.00", "8000.00"}}, "7000.00"},
        {"second state raises the total to its own limit",
         {{"CA", "7000.00", "8000.00"}, {"NV", "9000.00", "8000.00"}},
         "9000.00"},
        {"below both limits adds both", {{"CA", "7000.00", "3000.00"}, {"NV", "9000.00", "2500.00"}}, "5500.00"},
        {"a limit not above the total adds nothing",
         {{"NV", "9000.00", "8000.00"}, {"CA", "7000.00", "8000.00"}},
         "8000.00"},
        {"a state without limit adds nothing", {{"OR", "0.00", "4000.00"}}, "0.00"},
        {"no state rows", {}, "0.00"},
    };
    for (const SutaCase& suta : cases) {
        SCOPED_TRACE(suta.name);
        RecalculationCompany company;
        // OR has a limit of 0.00, which is not above a total of zero, so its gross of 4000.00 adds
        // nothing.
        for (const auto& [state, limit] : std::vector<std::pair<const char*, const char*>>{
                 {"CA", "7000.00"}, {"NV", "9000.00"}, {"OR", "0.00"}}) {
            company.add<data::PRSTATE>([&](data::PRSTATE::Record& row) {
                row.StateID = state;
                row.SUTALimit = money(limit);
            });
        }
        addSutaEmployee(company, 7, suta.states);
        company.messages().expect("recalculate the Year to Date SUTA field", "Yes").expect("Process Complete", "OK");
        EXPECT_EQ(runRepair(company.session(), priorSutaYearToDateRepair(), nullptr), RepairOutcome::Completed);
        const data::PREMP::Record& employee = employeeRow(company, 7);
        EXPECT_EQ(employee.YTDSUTA.toString(2), suta.expected);
        // The second figure is cleared in every case, whatever the states add up to.
        EXPECT_EQ(employee.DytdSUTA.toString(2), "0.00");
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

// A state row without a matching state is told with employee and state and then skipped; it does
// not end the employee or the run.
TEST(PriorVersionPayrollRepairsTest, AStateMissingFromTheStatesIsToldAndTheOthersStillCount)
{
    RecalculationCompany company;
    company.add<data::PRSTATE>([](data::PRSTATE::Record& row) {
        row.StateID = "CA";
        row.SUTALimit = money("7000.00");
    });
    // The unknown state stands first on purpose: the 1200.00 of CA can only be counted if the walk
    // goes on after the message.
    addSutaEmployee(company, 12, {{"ZZ", "0", "500.00"}, {"CA", "7000.00", "1200.00"}});
    company.messages()
        .expect("SUTA field", "Yes")
        .expect(" - PRState Read Error: Emp#12 State, ZZ", "OK")
        .expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorSutaYearToDateRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(employeeRow(company, 12).YTDSUTA.toString(2),
              "1200.00");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Without the fault the employees would get 7000.00 and 100.00. Both must keep their old figures,
// which shows that the changes of all employees hang on the same commit.
TEST(PriorVersionPayrollRepairsTest, AFailedCommitLeavesEverySutaFigureAsItWas)
{
    RecalculationCompany company;
    company.add<data::PRSTATE>([](data::PRSTATE::Record& row) {
        row.StateID = "CA";
        row.SUTALimit = money("7000.00");
    });
    addSutaEmployee(company, 3, {{"CA", "7000.00", "8000.00"}});
    addSutaEmployee(company, 4, {{"CA", "7000.00", "100.00"}});
    company.messages().expect("SUTA field", "Yes").expect("Nothing was changed.", "OK");
    // Armed after the employees are added, so that the commit it refuses is the one of the repair.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Commit, "", data::Store::Company, 1});
    EXPECT_EQ(runRepair(company.session(), priorSutaYearToDateRepair(), nullptr), RepairOutcome::NotSaved);
    data::disarmFault();
    for (const std::uint32_t id : {3u, 4u}) {
        const data::PREMP::Record& employee =
            employeeRow(company, id);
        EXPECT_EQ(employee.YTDSUTA.toString(2), "123.45");
        EXPECT_EQ(employee.DytdSUTA.toString(2), "55.00");
    }
}

// Only checks with a paid value of 0 count. Employee 5 gets 1000.00 + 250.50 = 1250.50 without the
// paid 700.00; the check of employee 6 has the value 2 and counts as paid too, which leaves 0.00.
TEST(PriorVersionPayrollRepairsTest, UnpaidGrossCountsOnlyChecksNotYetPaidAndButtonOneClearsIt)
{
    RecalculationCompany company;
    company.add<data::PREMP>([](data::PREMP::Record& employee) {
        employee.EmployeeID = 5;
        // An old figure that has to be replaced: had the repair added to it, the result would be
        // 2250.49.
        employee.dYTDFedGross = money("999.99");
    });
    company.add<data::PREMP>([](data::PREMP::Record& employee) { employee.EmployeeID = 6; });
    for (const auto& [employee, paid, gross] : std::vector<std::tuple<std::uint32_t, int, const char*>>{
             {5, 0, "1000.00"}, {5, 1, "700.00"}, {5, 0, "250.50"}, {6, 2, "80.00"}}) {
        company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
            check.EmployeeID = employee;
            check.Paid = static_cast<std::uint8_t>(paid);
            check.GROSSPAY = money(gross);
        });
    }
    // Reads the employee again at each call, because the same figure is checked after the first
    // repair and once more after the second.
    const auto gross = [&company](std::uint32_t id) {
        return employeeRow(company, id)
            .dYTDFedGross.toString(2);
    };
    company.messages().expect("Ready to Pay Amount", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorUnpaidGrossRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(gross(5), "1250.50");
    EXPECT_EQ(gross(6), "0.00");
    // The second repair runs on what the first one stored, so its 0.00 proves a real change from
    // 1250.50.
    company.messages().expect("zero out a field in the PREmp file.  YOU SHOULD", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorClearUnpaidGrossRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(gross(5), "0.00");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// All five figures and both flags start away from zero, one of them negative, so each zero at the
// end is the work of the repair. The budget stands for the fields it must leave alone.
TEST(PriorVersionPayrollRepairsTest, FieldReportFiguresAndFlagsBecomeZeroAndTheBudgetStays)
{
    RecalculationCompany company;
    company.add<data::JCCOST>([](data::JCCOST::Record& line) {
        // The record key is fixed-width text, with job and cost code padded to ten characters each
        // before the cost type.
        line.RecordID = "J1        0100      L   ";
        line.PercentComplete = money("45.50");
        line.FieldReport1 = money("10.00");
        line.FieldReport2 = money("-2.00");
        line.FieldReport3 = money("3.00");
        line.FieldReport4 = money("4.00");
        line.FieldReportFlag1 = 1;
        line.FieldReportFlag2 = 1;
        line.CurrentBudget = money("5000.00");
    });
    company.messages().expect("zero out all field reported values", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorClearFieldReportsRepair(), nullptr), RepairOutcome::Completed);
    data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
    lines.clear();
    // Both calls must succeed before the record is read; otherwise the checks below would look at
    // a cleared record, whose zeros would pass.
    ASSERT_EQ(lines.setStored(), 0);
    ASSERT_EQ(lines.next(), 0);
    const data::JCCOST::Record& line = lines.rec();
    for (const Decimal& figure : {line.PercentComplete, line.FieldReport1, line.FieldReport2, line.FieldReport3,
                                  line.FieldReport4})
        EXPECT_TRUE(figure.isZero());
    EXPECT_EQ(line.FieldReportFlag1, 0);
    EXPECT_EQ(line.FieldReportFlag2, 0);
    EXPECT_EQ(line.CurrentBudget.toString(2), "5000.00");
}

// An order starts outside the draw unless the caller says otherwise.
void addChangeOrder(RecalculationCompany& company, const char* job, const char* order, const char* description,
                    std::uint8_t inDraw = 0)
{
    company.add<data::JCCOH>([&](data::JCCOH::Record& header) {
        header.JOBID = job;
        header.CHANGEORDERID = order;
        header.DESCRIPTION = description;
        header.InsertInDraw = inDraw;
    });
}

// An empty order means that the phase names no change order, which is the state the phase repair
// looks for.
void addPhase(RecalculationCompany& company, const char* job, const char* phaseId, const char* order,
              const char* description)
{
    company.add<data::JCPHASE>([&](data::JCPHASE::Record& phase) {
        phase.JobID = job;
        phase.PhaseID = phaseId;
        phase.ChangeOrderID = order;
        phase.Description = description;
    });
}

// Gives one text per row in stored order: phase and its order, or order and its draw flag. The job
// is not part of the text, so two orders with the same number are told apart only by their place
// in the list.
std::vector<std::string> storedValues(RecalculationCompany& company, bool phases)
{
    std::vector<std::string> values;
    if (phases) {
        data::Table<data::JCPHASE>& table = company.session().access<data::JCPHASE>();
        table.clear();
        table.setStored();
        while (table.next() == 0)
            values.push_back(table.rec().PhaseID.str() + ":" + table.rec().ChangeOrderID.str());
        return values;
    }
    data::Table<data::JCCOH>& table = company.session().access<data::JCCOH>();
    table.clear();
    table.setStored();
    while (table.next() == 0)
        values.push_back(table.rec().CHANGEORDERID.str() + ":" + std::to_string(table.rec().InsertInDraw));
    return values;
}

// A phase has to name the order within the same job. CO1 of J1 is flagged through P1, while CO1 of
// J2 stays 0. CO3 keeps its 1 although no phase names it, and the unknown CO9 of P3 raises no
// message.
TEST(PriorVersionPayrollRepairsTest, ChangeOrdersThatAPhaseNamesGoIntoTheDrawAndNoFlagIsCleared)
{
    RecalculationCompany company;
    addChangeOrder(company, "J1", "CO1", "Extra footing");
    addChangeOrder(company, "J1", "CO2", "Unused");
    addChangeOrder(company, "J1", "CO3", "Already", 1);
    addChangeOrder(company, "J2", "CO1", "Other job");
    addPhase(company, "J1", "P1", "CO1", "Extra footing");
    addPhase(company, "J1", "P2", "", "No order");
    addPhase(company, "J1", "P3", "CO9", "Missing order");
    company.messages().expect("InsertedInDraw field", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorInsertInDrawRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(storedValues(company, false), (std::vector<std::string>{"CO1:1", "CO2:0", "CO3:1", "CO1:0"}));
}

// Orders and phases are matched by description. P1 fits both CO1 and CO2 and ends with CO2, the
// later one. P2 already names an order and keeps it. P4 fits only CO7, whose job has the flag 0,
// so it stays blank.
TEST(PriorVersionPayrollRepairsTest, PhasesWithoutAChangeOrderTakeTheLastMatchingOrderOfAFlaggedJob)
{
    RecalculationCompany company;
    company.add<data::JCHEADER>([](data::JCHEADER::Record& job) {
        job.RecordID = 1;
        job.JobID = "J1";
        job.PhaseFlag = 1;
    });
    company.add<data::JCHEADER>([](data::JCHEADER::Record& job) {
        job.RecordID = 2;
        job.JobID = "J2";
        job.PhaseFlag = 0;
    });
    addChangeOrder(company, "J1", "CO1", "Extra footing");
    addChangeOrder(company, "J1", "CO2", "Extra footing");
    addChangeOrder(company, "J2", "CO7", "Paving");
    addPhase(company, "J1", "P1", "", "Extra footing");
    addPhase(company, "J1", "P2", "CO5", "Extra footing");
    addPhase(company, "J2", "P3", "", "Extra footing"); // another job's phase matches as well
    addPhase(company, "J2", "P4", "", "Paving");        // J2's own flag is 0
    company.messages().expect("reset the JCP:ChangeOrderID field.  YOU", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorPhaseChangeOrderRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(storedValues(company, true), (std::vector<std::string>{"P1:CO2", "P2:CO5", "P3:CO2", "P4:"}));
}

} // namespace prior_version_payroll_test
} // namespace corlane::cormisc::testing
