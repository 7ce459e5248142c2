/*
 * Builds a small company in memory of the test and drives one employee's check through it. The
 * constructor stores the setup, the state TX, one employee and one batch; a test then adds
 * timesheets and lines, calls compute(), which hands them to the driver, and reads the results
 * back by key. All helpers work through the session's one record buffer per table, so each call
 * overwrites what the previous one left there. The readers return copies for that reason. The run
 * objects are created on the first compute() and kept until newPayroll() replaces them.
 */
#pragma once
// A company for the tests of the timesheet computation: the posting test company with a
// payroll setup, and helpers that add states, localities, employees, timesheets and their
// lines, compute one employee's check through the driver and read the rows back.

#include "cormisc/posting/engine/FakeRunEndings.h"
#include "cormisc/posting/engine/PostingTestCompany.h"
#include "cormisc/posting/engine/ScriptedRunControl.h"

#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PROTHER.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll::testing {

using cormisc::testing::dec;

inline constexpr std::uint32_t Worker = 7;      // an hourly employee
inline constexpr std::int16_t PayYear = 2024;
// The check number that both compute() and check() use by default, so a test with a single check
// never names it.
inline constexpr std::uint32_t FirstCheck = 501;

// Not a test fixture by itself: it has no tie to the test class, so a test can hold it as a member
// or inherit it.
class PayComputationCompany : public cormisc::testing::PostingCompany {
public:
    PayComputationCompany()
    {
        // Comes first, because changeSetup() edits a setup row that must already be stored.
        setUp();
        changeSetup([](data::SYSTEMS::Record& setup) {
            setup.RegularHourLimit = Decimal(0);
            setup.VacationCostCode = "900-VAC";
            setup.SickCostCode = "900-SICK";
            setup.PensionCostCode = "900-PEN";
            setup.VacationAccount = "6500";
            setup.SickAccount = "6510";
            setup.PensionAccount = "6520";
        });
        // The default state of the lines that addLine() makes.
        addState("TX", [](data::PRSTATE::Record&) {});
        addEmployee(Worker, [](data::PREMP::Record& employee) { employee.PayPeriods = Decimal(52); });
        // Number 1 is the batch that addTimesheet() writes on its timesheets.
        addBatch(1, 0);
    }

    // Reads the first setup row, lets `change` edit it in the buffer and writes it back, so fields
    // that `change` leaves alone keep their values.
    template <class Change>
    void changeSetup(Change change)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        change(systems.rec());
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    // `change` runs after the defaults and before the insert, so it can override them, for example
    // to switch off WithholdsTax.
    template <class Change>
    void addState(const char* stateId, Change change)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        ASSERT_EQ(states.open(), 0);
        states.clear();
        states.rec().StateID = stateId;
        states.rec().STATENAME = stateId;
        states.rec().WithholdsTax = 1;
        change(states.rec());
        ASSERT_EQ(states.tryInsert(), 0);
    }

    // Needs a state that addState() stored. The row is fetched whole before the edit, since the
    // update writes the entire buffer.
    template <class Change>
    void changeState(const char* stateId, Change change)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        states.clear();
        states.rec().StateID = stateId;
        ASSERT_EQ(states.tryFetch(data::PRSTATE::KeyStateID), 0);
        change(states.rec());
        ASSERT_EQ(states.tryUpdate(), 0);
    }

    // Changes an existing row only: it neither opens the table nor adds the pair of employee and
    // state.
    template <class Change>
    void changeEmployeeState(std::uint32_t id, const char* stateId, Change change)
    {
        data::Table<data::PREMPS>& states = session().access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = static_cast<std::int32_t>(id);
        states.rec().STATEID = stateId;
        ASSERT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0);
        change(states.rec());
        ASSERT_EQ(states.tryUpdate(), 0);
    }

    void addLocality(const char* localId, std::uint8_t excludesState)
    {
        data::Table<data::PRLOCAL>& localities = session().access<data::PRLOCAL>();
        ASSERT_EQ(localities.open(), 0);
        localities.clear();
        localities.rec().LocalID = localId;
        localities.rec().ExcludesState = excludesState;
        ASSERT_EQ(localities.tryInsert(), 0);
    }

    // The cap is given as text and converted by dec(), which avoids a detour through floating
    // point.
    void addCompensationCode(const char* stateId, const char* code, const char* weeklyCap)
    {
        data::Table<data::PRSTWC>& codes = session().access<data::PRSTWC>();
        ASSERT_EQ(codes.open(), 0);
        codes.clear();
        codes.rec().StateID = stateId;
        codes.rec().WCID = code;
        codes.rec().WeeklyCap = dec(weeklyCap);
        ASSERT_EQ(codes.tryInsert(), 0);
    }

    void addOtherPayKind(std::int32_t id, const char* description, std::function<void(data::PROTHER::Record&)> change = {})
    {
        data::Table<data::PROTHER>& kinds = session().access<data::PROTHER>();
        ASSERT_EQ(kinds.open(), 0);
        kinds.clear();
        kinds.rec().RecordID = id;
        kinds.rec().Description = description;
        // Calling an empty std::function throws, so the default argument has to be tested first.
        if (change)
            change(kinds.rec());
        ASSERT_EQ(kinds.tryInsert(), 0);
    }

    void addDeduction(std::uint16_t number, std::function<void(data::PRDED::Record&)> change = {})
    {
        data::Table<data::PRDED>& deductions = session().access<data::PRDED>();
        ASSERT_EQ(deductions.open(), 0);
        deductions.clear();
        // The number is the caller's choice, unlike timesheets and lines, whose ids are drawn from
        // the store.
        deductions.rec().DedNumber = number;
        deductions.rec().DESCRIPTION = "Deduction";
        if (change)
            change(deductions.rec());
        ASSERT_EQ(deductions.tryInsert(), 0);
    }

    template <class Change>
    void addEmployee(std::uint32_t id, Change change)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        ASSERT_EQ(employees.open(), 0);
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().LastName = "Worker";
        change(employees.rec());
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    // The employee must exist. A failed fetch ends this helper before `change` and the update, but
    // not the test that called it.
    template <class Change>
    void changeEmployee(std::uint32_t id, Change change)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        change(employees.rec());
        ASSERT_EQ(employees.tryUpdate(), 0);
    }

    // The id is a number here, while a timesheet refers to its batch by the text "1".
    void addBatch(std::uint16_t id, std::int16_t equipmentBatch)
    {
        data::Table<data::PRBATCH>& batches = session().access<data::PRBATCH>();
        ASSERT_EQ(batches.open(), 0);
        batches.clear();
        batches.rec().BatchID = id;
        batches.rec().EquipmentLogBatch = equipmentBatch;
        ASSERT_EQ(batches.tryInsert(), 0);
    }

    // Returns the id drawn for the timesheet, which the line helpers and compute() take. The
    // period end is fixed, so timesheets of one test fall into the same period.
    std::int32_t addTimesheet(std::uint32_t employee, std::uint8_t pieceWork = 0)
    {
        data::Table<data::PRTIMHD>& timesheets = session().access<data::PRTIMHD>();
        EXPECT_EQ(timesheets.open(), 0);
        timesheets.clear();
        timesheets.rec().EmployeeID = employee;
        timesheets.rec().BatchID = "1";
        timesheets.rec().PeriodEndDate = makeDate(11, 2, 2024);
        timesheets.rec().PieceWork = pieceWork;
        // Draws the id just before the insert; EXPECT is used because the function returns a
        // value.
        EXPECT_EQ(timesheets.tryPrimeAutoInc(), 0);
        EXPECT_EQ(timesheets.tryInsert(), 0);
        return static_cast<std::int32_t>(timesheets.rec().TimesheetID);
    }

    // An hourly line in TX with the given hours and rate; `change` sets the rest.
    std::int32_t addLine(std::int32_t timesheet, std::function<void(data::PRTIMDET::Record&)> change = {})
    {
        data::Table<data::PRTIMDET>& lines = session().access<data::PRTIMDET>();
        EXPECT_EQ(lines.open(), 0);
        lines.clear();
        data::PRTIMDET::Record& line = lines.rec();
        line.TimesheetID = timesheet;
        line.RecordType = 1;
        line.DetailType = "Job";
        line.JobID = "100";
        line.CostCode = "100-L";
        line.State = "TX";
        line.SpecialType = "N";
        // Runs after the defaults and before the id is drawn, so a test can turn the line into
        // another type, state or job.
        if (change)
            change(line);
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        EXPECT_EQ(lines.tryInsert(), 0);
        // `line` refers to the table's buffer, which still holds the stored row and its id at this
        // point.
        return line.DetailID;
    }

    // Adds hours and rates on top of addLine(). The lambda's references stay valid because
    // addLine() calls it before returning.
    std::int32_t addHours(std::int32_t timesheet, const char* regular, const char* rate,
                          std::function<void(data::PRTIMDET::Record&)> change = {})
    {
        return addLine(timesheet, [&](data::PRTIMDET::Record& line) {
            line.RegHours = dec(regular);
            line.RegRate = std::stod(rate);
            // Overtime is one and a half times the regular rate: "20.00" gives 20 and 30. `change`
            // runs afterwards and can set another rate.
            line.OvtRate = std::stod(rate) * 1.5;
            if (change)
                change(line);
        });
    }

    // The run objects of one computation, made afresh.
    void newPayroll(PassTwoRoutines passTwo = {})
    {
        // The driver refers to the payroll and the control, and the payroll to the run, so they
        // are taken down in that order before the run is replaced.
        driver.reset();
        payroll.reset();
        run = newRun();
        control = std::make_unique<cormisc::testing::ScriptedRunControl>(endings);
        payroll = std::make_unique<PayrollRun>(*run);
        // Set before the driver is built and before any check is computed.
        payroll->PayrollYear = PayYear;
        driver = std::make_unique<EmployeeCheckDriver>(*payroll, *control, std::move(passTwo));
    }

    // Computes the check of `employee` from `timesheets` with the run objects made by
    // newPayroll (made now when there are none).
    std::uint8_t compute(std::uint32_t employee, std::vector<std::int32_t> timesheets,
                         const BetweenPasses& between = {}, std::uint32_t transId = FirstCheck)
    {
        // A later call without newPayroll() goes on with the same run objects, so several checks
        // can be computed in one run.
        if (!payroll)
            newPayroll();
        // `between` is handed on to the driver, and the driver's result is returned unchanged for
        // the test to check.
        return driver->computeCheck(EmployeeCheck{employee, transId, std::move(timesheets)}, between);
    }

    // Finds one row by key: `setKey` fills the key fields in a cleared buffer, and `key` names the
    // index to search. A miss is recorded as a failure with the table's name, and the test
    // continues with whatever the buffer holds.
    template <class T>
    typename T::Record fetched(std::function<void(typename T::Record&)> setKey, int key)
    {
        data::Table<T>& table = session().access<T>();
        // Tables that no helper has opened yet are opened here; an open one is left as it is.
        if (!table.manager().isOpen()) {
            EXPECT_EQ(table.tryOpen(), 0);
        }
        table.clear();
        setKey(table.rec());
        EXPECT_EQ(table.tryFetch(key), 0) << T::Name;
        return table.rec();
    }

    data::PREMP::Record employee(std::uint32_t id)
    {
        return fetched<data::PREMP>([&](data::PREMP::Record& r) { r.EmployeeID = id; }, data::PREMP::KeyEmployeeID);
    }
    // The key has two parts, and both must be set before the fetch.
    data::PREMPS::Record employeeState(std::uint32_t id, const char* state)
    {
        return fetched<data::PREMPS>(
            [&](data::PREMPS::Record& r) {
                r.EmployeeID = static_cast<std::int32_t>(id);
                r.STATEID = state;
            },
            data::PREMPS::KeyEmployeeState);
    }
    data::PRSTATE::Record state(const char* id)
    {
        return fetched<data::PRSTATE>([&](data::PRSTATE::Record& r) { r.StateID = id; }, data::PRSTATE::KeyStateID);
    }
    data::PRTIMDET::Record line(std::int32_t detailId)
    {
        return fetched<data::PRTIMDET>([&](data::PRTIMDET::Record& r) { r.DetailID = detailId; },
                                       data::PRTIMDET::KeyDetailID);
    }
    // Reads the stored check rather than the buffer the computation worked in.
    data::PRTRANS::Record check(std::uint32_t transId = FirstCheck)
    {
        return fetched<data::PRTRANS>([&](data::PRTRANS::Record& r) { r.TransID = transId; },
                                      data::PRTRANS::KeyTransID);
    }

    // Run-log lines holding `part`.
    std::vector<std::string> logged(const std::string& part)
    {
        std::vector<std::string> lines = runLog();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return line.find(part) == std::string::npos; }),
                    lines.end());
        return lines;
    }

    // Members are destroyed in reverse order: driver, payroll, control, run and then this one.
    // Each object is thereby gone before those it was built from, so the order of these
    // declarations matters.
    cormisc::testing::FakeRunEndings endings;
    std::unique_ptr<PostingRun> run;
    std::unique_ptr<cormisc::testing::ScriptedRunControl> control;
    std::unique_ptr<PayrollRun> payroll;
    std::unique_ptr<EmployeeCheckDriver> driver;
};

} // namespace corlane::cormisc::payroll::testing
