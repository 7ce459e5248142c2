#pragma once
// A company for the tests of the distribution of a check over its timesheet lines: the posting
// test company (accounts, balances, jobs 100 and 200) with the payroll year 2024 (FUTA 6.0% of
// 7,000.00), the unemployment state "CA" (credit 5.4%, so a year's FUTA of at most 42.00), the
// employee 7 and his state row, a timesheet with helpers that add its lines, a check in the
// PRTRANS buffer, a payroll run over a started journal, and readers of the rows written.

#include "cormisc/posting/engine/PostingTestCompany.h"

#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PRdetail2.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {

inline constexpr std::int32_t Employee = 7;
inline constexpr std::int32_t Timesheet = 1;
inline constexpr std::int32_t CheckId = 501;

// One timesheet line; change the fields before DistributionCompany::addLine.
struct DistributedLine {
    std::uint8_t recordType = 1;
    const char* detailType = "G/L Account";
    const char* account = "5200";
    const char* job = "";
    const char* costCode = "";
    const char* equipment = "";
    const char* category = "";
    const char* amount = "0";
    const char* regHours = "0";
    const char* ovtHours = "0";
    const char* premiumHours = "0";
    double regRate = 0;
    double ovtRate = 0;
    double premiumRate = 0;
    const char* state = "";
    const char* unempState = "CA";
    const char* description = "";
    std::uint8_t commission = 0;
};

class DistributionCompany : public PostingCompany {
public:
    DistributionCompany()
    {
        setUp();
        addAccount("5250", "Field Labor");
        addBalances("5250");
        data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
        setup.COSTCODEDIGITS = 6;
        addTaxYear();
        addState("CA", "California", "5.4");
        addEmployee();
        addTimesheet();
        addCostLine("100", "01-100", "L", "A");
    }

    void addTaxYear()
    {
        data::Table<data::PRTAXYR>& years = session().access<data::PRTAXYR>();
        ASSERT_EQ(years.open(), 0);
        years.clear();
        years.rec().Year = 2024;
        years.rec().FUTARate = dec("6.0");
        years.rec().FUTAWageLimit = dec("7000.00");
        ASSERT_EQ(years.insert(), 0);
    }

    void addState(const char* state, const char* name, const char* credit)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        ASSERT_EQ(states.open(), 0);
        states.clear();
        states.rec().RecordID = ++lastStateId_;
        states.rec().StateID = state;
        states.rec().STATENAME = name;
        states.rec().FUTAcredit = dec(credit);
        ASSERT_EQ(states.insert(), 0);
    }

    void addEmployee()
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        ASSERT_EQ(employees.open(), 0);
        employees.clear();
        employees.rec().EmployeeID = Employee;
        employees.rec().LastName = "Ortega";
        ASSERT_EQ(employees.insert(), 0);
    }

    // The employee's state row with the check's state amounts still to share.
    void addEmployeeState(const char* state, const char* withholdingLeft, const char* grossLeft)
    {
        data::Table<data::PREMPS>& states = session().access<data::PREMPS>();
        ASSERT_EQ(states.open(), 0);
        states.clear();
        states.rec().RecordID = ++lastEmployeeStateId_;
        states.rec().EmployeeID = Employee;
        states.rec().STATEID = state;
        states.rec().CheckStateWithLeft = dec(withholdingLeft);
        states.rec().CheckGrossLeft = dec(grossLeft);
        ASSERT_EQ(states.insert(), 0);
    }

    void addTimesheet()
    {
        data::Table<data::PRTIMHD>& timesheets = session().access<data::PRTIMHD>();
        ASSERT_EQ(timesheets.open(), 0);
        timesheets.clear();
        timesheets.rec().TimesheetID = Timesheet;
        timesheets.rec().EmployeeID = Employee;
        timesheets.rec().BatchID = "1";
        timesheets.rec().PeriodEndDate = makeDate(11, 1, 2024);
        ASSERT_EQ(timesheets.insert(), 0);
    }

    // Adds the line and leaves it in the PRTIMDET buffer; answers its id.
    std::int32_t addLine(const DistributedLine& line)
    {
        data::Table<data::PRTIMDET>& lines = session().access<data::PRTIMDET>();
        EXPECT_EQ(lines.open(), 0);
        lines.clear();
        data::PRTIMDET::Record& row = lines.rec();
        row.DetailID = ++lastLineId_;
        row.TimesheetID = Timesheet;
        row.EmployeeID = Employee;
        row.RecordType = line.recordType;
        row.DetailType = line.detailType;
        row.GLAccount = line.account;
        row.JobID = line.job;
        row.CostCode = line.costCode;
        row.EquipmentID = line.equipment;
        row.CostCategory = line.category;
        row.Amount = dec(line.amount);
        row.RegHours = dec(line.regHours);
        row.OvtHours = dec(line.ovtHours);
        row.PremiumHours = dec(line.premiumHours);
        row.RegRate = line.regRate;
        row.OvtRate = line.ovtRate;
        row.PremiumRate = line.premiumRate;
        row.State = line.state;
        row.UnempState = line.unempState;
        row.Description = line.description;
        row.Commission = line.commission;
        EXPECT_EQ(lines.insert(), 0);
        return row.DetailID;
    }

    // A run over a started journal with the employee, the timesheet and the check in their
    // buffers, as the payroll run leaves them before pass 2.
    void startRun(const char* checkGross)
    {
        openPayrollTables();
        run = newRun();
        run->PostingPeriod = 3;
        ASSERT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
        std::int64_t journal = 0;
        ASSERT_EQ(NextJournalNo(*run, journal), 0);
        run->JournalNo = Decimal(journal);
        ASSERT_EQ(LastGLRecordId(*run, run->GLTransRecordID), 0);
        PrimeGLTrans(*run);
        PrepareBurden(*run, true);
        pay = std::make_unique<payroll::PayrollRun>(*run);
        pay->PayrollYear = 2024;
        pay->CurrentEmployeeID = Employee;

        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = Employee;
        ASSERT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
        employees.rec().CheckGross = dec(checkGross).toDouble();
        data::Table<data::PRTIMHD>& timesheets = session().access<data::PRTIMHD>();
        timesheets.clear();
        timesheets.rec().TimesheetID = Timesheet;
        ASSERT_EQ(timesheets.fetch(data::PRTIMHD::KeyTimesheetID), 0);
        data::PRTRANS::Record& check = session().rec<data::PRTRANS>();
        check = data::PRTRANS::Record{};
        check.TransID = CheckId;
        check.EmployeeID = Employee;
        check.GROSSPAY = dec(checkGross);
        check.PERIODENDDATE = makeDate(11, 1, 2024);
        pay->CheckGrossLeft = dec(checkGross);
    }

    // The tables a payroll run makes ready before it computes.
    void openPayrollTables()
    {
        for (const data::TableDef* table :
             {&data::PRDETAIL::def(), &data::PRPRIOR::def(), &data::PRTDED::def(), &data::PREMPD::def(),
              &data::PRDED::def(), &data::ARINVC::def(), &data::ARINVCP::def(), &data::EQCOST::def(),
              &data::JCCOD::def(), &data::JCCOST::def(), &data::JCHEADER::def(), &data::PREMPS::def(),
              &data::PREMPL::def(), &data::PRLOCAL::def(), &data::PRSTATE::def(), &data::PRTAXYR::def(),
              &data::PRTIMDET::def(), &data::PRTIMHD::def(), &data::PREMP::def(), &data::GLTRANS::def(),
              &data::GLTRANSALIAS::def(), &data::GLBAL::def()})
            ASSERT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
    }

    // Reads the line of `id` into the PRTIMDET buffer and gives it its gross and pay by kind, as
    // the timesheet computation leaves them; change the line's figures before distribute().
    void prepare(std::int32_t id, const char* gross, const char* regular = nullptr, const char* overtime = "0",
                 const char* premium = "0")
    {
        data::Table<data::PRTIMDET>& lines = session().access<data::PRTIMDET>();
        lines.clear();
        lines.rec().DetailID = id;
        ASSERT_EQ(lines.fetch(data::PRTIMDET::KeyDetailID), 0);
        pay->resetLine();
        pay->line.LineGross = dec(gross);
        pay->line.LineRegularPay = dec(regular != nullptr ? regular : gross);
        pay->line.LineOvertimePay = dec(overtime);
        pay->line.LinePremiumPay = dec(premium);
        pay->line.LineUnempWages = dec(gross);
        session().rec<data::PRDETAIL>() = data::PRDETAIL::Record{};
    }

    std::uint8_t distribute() { return payroll::PRdetail2(*pay); }

    // prepare() and distribute() in one, for lines without figures of their own.
    std::uint8_t distribute(std::int32_t id, const char* gross, const char* regular = nullptr,
                            const char* overtime = "0", const char* premium = "0")
    {
        prepare(id, gross, regular, overtime, premium);
        return distribute();
    }

    // The run's pending balance changes written, and the account's balance row of period 3.
    data::GLBAL::Record periodBalance(const char* account)
    {
        EXPECT_EQ(WritePendingBalances(*run), 0);
        return balance(account, 3);
    }

    std::vector<data::PRDETAIL::Record> detailRows()
    {
        data::Table<data::PRDETAIL>& details = session().access<data::PRDETAIL>();
        std::vector<data::PRDETAIL::Record> result;
        if (details.tryOpen() != 0 || details.setFirst(data::PRDETAIL::KeyDetailID) != 0)
            return result;
        while (details.tryNext() == 0)
            result.push_back(details.rec());
        return result;
    }

    std::unique_ptr<PostingRun> run;
    std::unique_ptr<payroll::PayrollRun> pay;

private:
    std::int32_t lastStateId_ = 0;
    std::int32_t lastEmployeeStateId_ = 0;
    std::int32_t lastLineId_ = 0;
};

} // namespace corlane::cormisc::testing::linedistribution
