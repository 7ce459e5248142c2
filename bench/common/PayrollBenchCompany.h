/*
 * Fills a company with payroll data in a single transaction that the constructor opens and
 * commits, then gives a benchmark the means to run on it, show its log and write its changes
 * again. The setup goes in first, then the optional tax data, then each employee followed by their
 * timesheets, so rows that others refer to exist before them. The adding methods work on the
 * session's record buffers: they clear one, fill it and insert it, with ready opening the table at
 * first use. Rows are tied together by plain literals such as account numbers and table ids, which
 * have to be changed in step.
 */
#pragma once
// The company of the payroll benchmarks: a payroll setup with a weekly regular-hour limit, the
// ledger accounts the lines post to, a state with every charge, a deduction, batch 1, and
// employees with timesheets of three lines each (regular and overtime hours, more hours on
// another account, a deduction); with taxes, also the year's contribution rates, a federal and a
// state table and two standard deductions per employee.

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchRunControl.h"

#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXITM.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace corlane::cormisc::bench {

// Inheritance is protected: a derived benchmark reaches the session, globals and context, while
// other code has only the public methods. Equal arguments give equal rows in equal order, as every
// value is a constant or comes from a counter.
class PayrollBenchCompany : protected corlane::bench::BenchCompanySession {
public:
    // `employees` employees with `timesheetsPerEmployee` timesheets each, numbered on from 1.
    PayrollBenchCompany(const std::filesystem::path& root, int employees, int timesheetsPerEmployee,
                        bool withTaxes)
        : BenchCompanySession(root), withTaxes_(withTaxes)
    {
        // User, date and time are fixed before any row is written, so the data and the runs do not
        // depend on the day they are made.
        globals_.USERID = "ABC";
        context_.setToday(makeDate(11, 5, 2024));
        context_.setClock(makeTime(14, 7, 33));
        corlane::bench::check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        // Must come before addTaxesAndDeductions, which reads back and extends the tax year row
        // added here.
        addSetup();
        if (withTaxes_)
            addTaxesAndDeductions();
        // Numbers run on over all employees instead of restarting: with two timesheets each,
        // employee 1 has 1 and 2, employee 2 has 3 and 4.
        std::uint32_t timesheet = 0;
        for (int employee = 1; employee <= employees; ++employee) {
            addEmployee(static_cast<std::uint32_t>(employee));
            for (int sheet = 0; sheet < timesheetsPerEmployee; ++sheet)
                addTimesheet(++timesheet, static_cast<std::uint32_t>(employee));
        }
        corlane::bench::check(session_->commit() == 0, "committing the setup");
    }

    // The first ten lines of the run log, to show why a run did not go through.
    void printRunLog()
    {
        data::Table<data::CONVERTLOG>& log = session_->access<data::CONVERTLOG>();
        // A log that cannot be opened or positioned is passed over silently, since this is called
        // when a run has already failed.
        if (log.tryOpen() != 0 || log.setStored() != 0)
            return;
        // The count is tested before the read, so no eleventh row is fetched; a shorter log ends
        // the loop at its last row.
        for (int shown = 0; shown < 10 && log.tryNext() == 0; ++shown)
            std::fprintf(stderr, "  %s\n", log.rec().Error.str().c_str());
    }

    // The company keeps the session, so the reference must not be used after the company is gone.
    data::Session& session() { return *session_; }

    // What a run changed (a TableSetChanges of the tables it writes), written again through the
    // data layer alone in one transaction. Answers the seconds it took.
    template <class Changes>
    double writeChanges(const Changes& changes)
    {
        // Opening the transaction and committing it are both inside the measured time.
        const BenchClock::time_point start = BenchClock::now();
        // Changes::tables() has to cover each table that write touches, because the transaction is
        // opened on that list alone.
        corlane::bench::check(session_->logout(5, Changes::tables()) == 0, "starting the baseline");
        changes.write(*session_);
        corlane::bench::check(session_->commit() == 0, "committing the baseline");
        return secondsBetween(start, BenchClock::now());
    }

protected:
    // PostedPeriod must lie from 1 to LastPeriod: addAccount makes balance rows for exactly those
    // periods, so period 3 has one for each account.
    static constexpr int PostedPeriod = 3;
    static constexpr int LastPeriod = 12;

    // Opens the table only if it is not open yet, so the adding methods can call it for each row.
    // The record may still hold the row added last, which is why callers clear it before filling
    // it.
    template <class T>
    data::Table<T>& ready()
    {
        data::Table<T>& table = session_->access<T>();
        if (!table.manager().isOpen())
            corlane::bench::check(table.tryOpen() == 0, "opening " + std::string(T::Name));
        return table;
    }

    // Adds the account and one balance row for each period, twelve in all, with the account number
    // doubling as its description.
    void addAccount(const char* account)
    {
        data::Table<data::GLMASTER>& accounts = ready<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = account;
        accounts.rec().Description = account;
        corlane::bench::check(accounts.tryInsert() == 0, "adding an account");
        data::Table<data::GLBAL>& balances = ready<data::GLBAL>();
        for (int period = 1; period <= LastPeriod; ++period) {
            balances.clear();
            // The counter belongs to the class and runs on across accounts: the first gets 1 to
            // 12, the second 13 to 24, and the six accounts of the setup end at 72.
            balances.rec().RecordID = ++lastBalanceId_;
            balances.rec().AccountNumber = account;
            balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
            corlane::bench::check(balances.tryInsert() == 0, "adding a balance row");
        }
    }

    void addSetup()
    {
        module_.HighestFiscalPeriod = LastPeriod;
        module_.LowestFiscalPeriod = 1;
        module_.EFFECTIVEDATE = makeDate(11, 4, 2024);
        globals_.SELECTEDFISCALPERIOD = PostedPeriod;
        // The label is written by hand and must follow PostedPeriod when that changes.
        globals_.SELECTEDFPLABEL = "P03";
        // Holds every account that the setup, the state, the deductions and the timesheet lines
        // refer to. A new account on any of them must be added here as well.
        for (const char* account : {"1000", "2100", "5200", "6100", "6200", "9999"})
            addAccount(account);
        data::Table<data::PRTAXYR>& years = ready<data::PRTAXYR>();
        years.clear();
        years.rec().Year = 2024;
        // Rates are in per cent, and fromScaled takes the digits and the number of decimals: 6
        // with one decimal is 0.6.
        years.rec().FUTARate = Decimal::fromScaled(6, 1);
        years.rec().FUTAWageLimit = Decimal(7000);
        corlane::bench::check(years.tryInsert() == 0, "adding the tax year");

        data::Table<data::SYSTEMS>& systems = ready<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Benchmark Contracting";
        // A timesheet carries 36 + 8 = 44 regular hours, so even a single one goes 4 hours over
        // this limit.
        systems.rec().RegularHourLimit = Decimal(40);
        systems.rec().VacationCostCode = "900-VAC";
        systems.rec().MissingAccounts = "9999";
        systems.rec().PRChecking = "1000";
        systems.rec().LastJournalNo = 10;
        // Points all these setup fields at one liability account, so the ledger needs no account
        // of its own for each charge. A setup account left out of the list stays as clear left it.
        for (String<12>* account : {&systems.rec().OfficeAccrualsFICA, &systems.rec().OfficeAccrualsUnemployement,
                                    &systems.rec().OfficeAccrualsWorkComp, &systems.rec().OfficeAccrualsLiability,
                                    &systems.rec().OfficeAccrualsMatch, &systems.rec().FieldAccrualsMatch,
                                    &systems.rec().WagesPayable, &systems.rec().FederalTax, &systems.rec().SSDeduct,
                                    &systems.rec().SSAccrual, &systems.rec().MCDeduct, &systems.rec().MCAccrual,
                                    &systems.rec().T2Deduct, &systems.rec().T2Accrual, &systems.rec().FedUnempAcct})
            *account = "2100";
        corlane::bench::check(systems.tryInsert() == 0, "adding the setup");

        data::Table<data::PRSTATE>& states = ready<data::PRSTATE>();
        states.clear();
        // The timesheet lines name this state for tax, workers' compensation, unemployment and
        // liability alike, so this one row serves all four.
        states.rec().StateID = "TX";
        states.rec().WithholdsTax = 1;
        states.rec().AddWCEmplrRate = 0.10;
        states.rec().WCWageLimit = Decimal(50000);
        states.rec().WCWeeklyCap = Decimal(2000);
        states.rec().UnempEmplrLimit = Decimal(9000);
        states.rec().LiabWageLimit = Decimal(60000);
        states.rec().FUTAcredit = Decimal::fromScaled(54, 1);
        for (String<12>* account : {&states.rec().WithholdingAccount, &states.rec().SDIAccount,
                                    &states.rec().WCEmployerAcct, &states.rec().WCEmployeeAcct,
                                    &states.rec().AddWCEmployerAcct, &states.rec().AddWCEmployeeAcct,
                                    &states.rec().UnempEmployerAcct, &states.rec().UnemEmployeeAcct,
                                    &states.rec().LBEmployerAcct, &states.rec().LBEmployeeAcct})
            *account = "2100";
        corlane::bench::check(states.tryInsert() == 0, "adding the state");

        data::Table<data::PRDED>& deductions = ready<data::PRDED>();
        deductions.clear();
        // The third line of each timesheet refers to this number. Unlike the two deductions added
        // with taxes, it is given no account or kind here.
        deductions.rec().DedNumber = 1;
        deductions.rec().DESCRIPTION = "Union dues";
        deductions.rec().FedExempt = 1;
        corlane::bench::check(deductions.tryInsert() == 0, "adding the deduction");

        data::Table<data::PRBATCH>& batches = ready<data::PRBATCH>();
        batches.clear();
        batches.rec().BatchID = 1;
        corlane::bench::check(batches.tryInsert() == 0, "adding the batch");
    }

    // The year's contribution rates, a federal table of weekly rows, a state table, and two
    // standard deductions: a pre-tax 401K of 5% of gross and flat dues after tax.
    void addTaxesAndDeductions()
    {
        data::Table<data::PRTAXYR>& years = ready<data::PRTAXYR>();
        years.clear();
        years.rec().Year = 2024;
        // The key is set and the whole row fetched before it is changed, so the FUTA rate and
        // limit from addSetup survive the update.
        corlane::bench::check(years.tryFetch(data::PRTAXYR::KeyYear) == 0, "reading the tax year");
        years.rec().SSRate = Decimal::fromScaled(62, 1);
        years.rec().SSEmployeeRate = Decimal::fromScaled(62, 1);
        years.rec().MedicareRate = Decimal::fromScaled(145, 2);
        // 1045320 with two decimals is 10453.20, which is 6.2% of wages of 168600. The cap is on
        // the tax and not on the wages, so it has to move with the rate.
        years.rec().SSMaxWithheld = Decimal::fromScaled(1045320, 2);
        years.rec().SSMaxEmployer = Decimal::fromScaled(1045320, 2);
        years.rec().AddlMedicareThreshold = Decimal(200000);
        years.rec().AddlMedicareRate = Decimal::fromScaled(9, 1);
        years.rec().StandardSingle = Decimal(14600);
        corlane::bench::check(years.tryUpdate() == 0, "writing the tax year");

        data::Table<data::PRTAXTBL>& tables = ready<data::PRTAXTBL>();
        data::Table<data::PRTAXITM>& rows = ready<data::PRTAXITM>();
        // The name is the same for both tables and must match the TaxTable text that addEmployee
        // writes.
        const auto addTable = [&](std::uint16_t id, const char* state) {
            tables.clear();
            tables.rec().TableID = id;
            tables.rec().StateID = state;
            tables.rec().Year = 2024;
            tables.rec().Name = "Single";
            corlane::bench::check(tables.tryInsert() == 0, "adding a tax table");
        };
        // Rows are tied to their table by the id the caller gives, while their own key is numbered
        // automatically.
        const auto addRow = [&](std::uint16_t table, const char* frequency, int over, double rate) {
            rows.clear();
            rows.rec().TableID = table;
            rows.rec().PayFrequency = frequency;
            rows.rec().Over = Decimal(over);
            rows.rec().Rate = rate;
            corlane::bench::check(rows.tryPrimeAutoInc() == 0 && rows.tryInsert() == 0, "adding a tax table row");
        };
        addTable(1, "US");
        // Thresholds rise from 0, each row reaching up to the next. One timesheet at its plain
        // rates is 44 × 31.25 + 4 × 46.875 = 1562.50, which lies between 911 and 1944 and so in
        // the range of the 22% row.
        addRow(1, "Weekly", 0, 10);
        addRow(1, "Weekly", 224, 12);
        addRow(1, "Weekly", 911, 22);
        addRow(1, "Weekly", 1944, 24);
        addTable(2, "TX");
        addRow(2, "", 0, 3);

        data::Table<data::PRDED>& deductions = ready<data::PRDED>();
        deductions.clear();
        deductions.rec().DedNumber = 2;
        deductions.rec().DESCRIPTION = "401K";
        deductions.rec().GLAccount = "2100";
        // The kind decides how the employee's own rate is meant; the rate itself is stored per
        // employee by addEmployeeDeductions.
        deductions.rec().Kind = "Percent of Gross";
        deductions.rec().FedExempt = 1;
        corlane::bench::check(deductions.tryInsert() == 0, "adding the 401K");
        // Without this clear the dues would keep FedExempt from the 401K and no longer be an
        // after-tax deduction.
        deductions.clear();
        deductions.rec().DedNumber = 3;
        deductions.rec().DESCRIPTION = "Dues";
        deductions.rec().GLAccount = "2100";
        deductions.rec().Kind = "Flat Amount";
        corlane::bench::check(deductions.tryInsert() == 0, "adding the dues");
    }

    // The employee's deductions and the state row that names the state table.
    void addEmployeeDeductions(std::uint32_t id)
    {
        data::Table<data::PREMPS>& states = ready<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = static_cast<std::int32_t>(id);
        states.rec().STATEID = "TX";
        // Id of the state table added by addTaxesAndDeductions; table 1 is the federal one.
        states.rec().TableID = 2;
        corlane::bench::check(states.tryPrimeAutoInc() == 0 && states.tryInsert() == 0, "adding the employee's state row");

        data::Table<data::PREMPD>& rows = ready<data::PREMPD>();
        // Pairs of deduction number and rate: 5 is a percentage of gross for the 401K, 12.5 a flat
        // amount for the dues. The number also serves as the priority, so the two never share one.
        for (const auto& [number, rate] : {std::pair<std::uint16_t, double>{2, 5}, {3, 12.5}}) {
            rows.clear();
            rows.rec().EmployeeID = static_cast<std::int32_t>(id);
            rows.rec().DedNumber = number;
            rows.rec().Priority = static_cast<std::int16_t>(number);
            rows.rec().Rate = rate;
            corlane::bench::check(rows.tryPrimeAutoInc() == 0 && rows.tryInsert() == 0, "adding an employee deduction");
        }
    }

    void addEmployee(std::uint32_t id)
    {
        data::Table<data::PREMP>& employees = ready<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().LastName = "Worker " + std::to_string(id);
        // 52 periods a year is weekly pay, in line with the weekly rows of the federal table.
        employees.rec().PayPeriods = Decimal(52);
        // Without taxes these fields stay as clear left them, and no state row or deduction is
        // added for the employee.
        if (withTaxes_) {
            employees.rec().TaxTable = "Single";
            employees.rec().W4Year = Decimal(2024);
            employees.rec().FICASubject = 1;
        }
        corlane::bench::check(employees.tryInsert() == 0, "adding an employee");
        if (withTaxes_)
            addEmployeeDeductions(id);
    }

    // A timesheet of three lines: regular and overtime hours, more hours on another account,
    // a deduction.
    void addTimesheet(std::uint32_t timesheet, std::uint32_t employee)
    {
        data::Table<data::PRTIMHD>& timesheets = ready<data::PRTIMHD>();
        timesheets.clear();
        timesheets.rec().TimesheetID = timesheet;
        timesheets.rec().EmployeeID = employee;
        // Held as text here but as a number in the batch row, so both literals must be changed
        // together.
        timesheets.rec().BatchID = "1";
        // The same date goes on each timesheet, so several timesheets of one employee fall in the
        // same week and their hours add up: two of them hold 88 regular hours.
        timesheets.rec().PeriodEndDate = makeDate(11, 2, 2024);
        corlane::bench::check(timesheets.tryInsert() == 0, "adding a timesheet");

        addLine(timesheet, employee, 1, "G/L Account", [](data::PRTIMDET::Record& line) {
            line.GLAccount = "5200";
            line.RegHours = Decimal(36);
            line.OvtHours = Decimal(4);
        });
        addLine(timesheet, employee, 1, "G/L Account", [](data::PRTIMDET::Record& line) {
            line.GLAccount = "6100";
            line.RegHours = Decimal(8);
        });
        // A line of another record type, carrying an amount and deduction 1 instead of hours. It
        // still gets the job, state and rates that addLine puts on every line.
        addLine(timesheet, employee, 5, "G/L Account", [](data::PRTIMDET::Record& line) {
            line.GLAccount = "6200";
            line.Deduction = 1;
            line.Amount = Decimal(25);
        });
    }

    // Puts the shared values on the line, then lets change add or replace what is special to it,
    // so the callers state only the differences.
    template <class Change>
    void addLine(std::uint32_t timesheet, std::uint32_t employee, std::uint8_t kind, const char* detailType, Change change)
    {
        data::Table<data::PRTIMDET>& lines = ready<data::PRTIMDET>();
        lines.clear();
        data::PRTIMDET::Record& line = lines.rec();
        line.TimesheetID = static_cast<std::int32_t>(timesheet);
        line.EmployeeID = static_cast<std::int32_t>(employee);
        line.RecordType = kind;
        line.DetailType = detailType;
        line.JobID = "2701";
        line.CostCode = "100-L";
        line.State = "TX";
        line.WCState = "TX";
        line.WCID = "5403";
        line.WCEmplrRate = 4.75;
        line.WCEmpleRate = 0.25;
        line.UnempState = "TX";
        line.UnempEmplrRate = 2.7;
        line.LBState = "TX";
        line.LBEmplrRate = 1.2;
        line.RegRate = 31.25;
        // One and a half times the regular rate: 31.25 × 1.5 = 46.875.
        line.OvtRate = 46.875;
        line.SpecialType = "N";
        // Must stay after the shared values, which would otherwise overwrite the caller's, and
        // before the insert, which stores the record as it then stands.
        change(line);
        corlane::bench::check(lines.tryPrimeAutoInc() == 0 && lines.tryInsert() == 0, "adding a timesheet line");
    }

    // Its period range and effective date are set by addSetup; it is protected so that a derived
    // benchmark can hand it to its run.
    PostingModule module_;
    std::int32_t lastBalanceId_ = 0;
    // Set in the initialiser list, before any employee is added, because addEmployee reads it for
    // each one.
    bool withTaxes_ = false;
};



} // namespace corlane::cormisc::bench
