/*
 * Fills the tables of a test session with one complete payroll company while the object is
 * constructed, so that a test starts with rows ready to post. The constructor goes from accounts
 * and settings through rates, states and deductions to employees, and last to the timesheets that
 * refer to them. Rows are tied together by the id constants and by texts such as "CA" or "SF1",
 * which the helpers store without checking. Each helper fills its table's record buffer and
 * inserts it, so the buffer keeps the last row written. newPayrollRun then sets up a run over this
 * data.
 */
#pragma once
// A company for the tests of the payroll computation: the source-routine test company with its
// payroll settings (checking account, accrual and leave accounts, deductions paid through
// payables, a 40-hour regular limit), the tax year 2024, two charge states (CA withholds income
// tax and charges unemployment, workers' compensation and liability with limits and caps; NV
// charges without income tax), the locality SF1, workers' compensation codes, the kinds of other
// pay (tips, an exempt per diem, the social security withholding adjustment), three deductions
// (a matched pre-tax 401K, union dues, a garnishment with a balance), an hourly and a salaried
// employee with their state, locality and deduction rows, and batch 1 whose timesheets hold every
// kind of line, and the payees of the deductions with the AP batch of their liability invoices.
// Helpers add further employees, timesheets and lines, and make a payroll run.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PROTHER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corlane::cormisc::testing {

// Employees of the company.
inline constexpr std::int32_t HourlyEmployee = 101;
inline constexpr std::int32_t SalariedEmployee = 102;
// Kinds of other pay.
inline constexpr std::int32_t TipsPay = 1;
inline constexpr std::int32_t PerDiemPay = 2;
inline constexpr std::int32_t SSAdjustmentPay = 3;
// Deductions.
inline constexpr std::uint16_t Retirement401K = 1;
inline constexpr std::uint16_t UnionDues = 2;
inline constexpr std::uint16_t Garnishment = 3;
// Vendors of the deductions' payables.
inline constexpr std::int32_t RetirementVendor = 500;
inline constexpr std::int32_t UnionVendor = 510;
// The next number, 521, is taken too: it is the salaried employee's own payee for her garnishment.
inline constexpr std::int32_t CourtVendor = 520;
// The AP batch that receives the deductions' payables.
inline constexpr std::int16_t LiabilityAPBatch = 7;
// The payroll batch and the period end of its timesheets.
inline constexpr std::uint16_t PayrollBatch = 1;
// The date falls in month 11 of 2024, the posting month and payroll year that newPayrollRun sets.
inline const Date PeriodEnd = makeDate(11, 1, 2024);

// One timesheet line; change the fields before addLine. RecordType: 1 hourly pay, 2 hourly pay
// given as an amount, 3 taxable other pay, 4 nontaxable other pay, 5 deduction, 6 salary.
struct TimesheetLine {
    // The kind decides which other fields matter: amount for kinds 2 to 6, hours and rates for
    // kind 1, deduction for kind 5 and otherPay for kinds 3 and 4. addLine copies them all
    // whatever the kind.
    std::uint8_t kind = 1;
    const char* detailType = "Job";
    const char* description = "";
    // Amounts and hours are text that addLine turns into Decimal with dec, so they must be valid
    // numbers and "0" stands for none.
    const char* amount = "0";
    std::uint16_t deduction = 0;
    const char* account = "";
    const char* job = "";
    const char* costCode = "";
    const char* equipment = "";
    // The four states are separate fields, so a line worked in another state must change them all,
    // as the Nevada line does; one left alone would still charge CA.
    const char* state = "CA";
    const char* unempState = "CA";
    const char* wcState = "CA";
    // Code 5403 is defined for both CA and NV, so a line can change its state and keep this
    // default.
    const char* wcCode = "5403";
    const char* liabilityState = "CA";
    const char* locality = "";
    const char* regularHours = "0";
    const char* overtimeHours = "0";
    const char* premiumHours = "0";
    double regularRate = 0;
    double overtimeRate = 0;
    double premiumRate = 0;
    std::int32_t otherPay = 0;
    const char* tips = "0";
    const char* equipmentUsed = "";
    const char* equipmentUnits = "0";
    double equipmentRate = 0;
    const char* equipmentCharge = "0";
    // A job here also makes addLine set the equipment's detail type to "Job". It must not be null,
    // because addLine looks at its first character.
    const char* equipmentJob = "";
    const char* equipmentCostCode = "";
    Date date = 0;
    const char* department = "";
    std::uint8_t noAccrual1 = 0;
};

class PayrollCompany : public SourceRoutineCompany {
public:
    PayrollCompany()
    {
        // The post type is set before any row is written, so the whole company is built as a
        // payroll posting.
        globals().POSTTYPE = PostType::Payroll;
        // The accounts named by the settings, the deductions and the timesheet lines below are in
        // this list, so a new account used there belongs here too.
        for (const char* account : {"1010", "2100", "2110", "2120", "2130", "2140", "2150", "2160", "2170",
                                    "6010", "6020", "6030", "6040", "6050", "6060", "6070", "6080"}) {
            addAccount(account, account);
            addBalances(account);
        }
        addJob("2701", "D1", 0);
        changeSetup([](data::SYSTEMS::Record& setup) {
            setup.PRChecking = "1010";
            setup.Country = 0;
            setup.PayrollLiabilitiesToAP = 1;
            setup.UnionAP = 1;
            setup.RegularHourLimit = 40;
            setup.OvertimeByEmployee = 1;
            setup.PRGLDetail = 0;
            // The office settings are all accounts, while most field settings below are a cost
            // code with its type. An accrual setting that is an account queues by department and
            // one that is a cost code queues by job, so this company exercises both ways.
            setup.OfficeAccrualsFICA = "6010";
            setup.OfficeAccrualsUnemployement = "6020";
            setup.OfficeAccrualsWorkComp = "6030";
            setup.OfficeAccrualsLiability = "6040";
            setup.OfficeAccrualsMatch = "6050";
            // The match is the one field accrual set to an account, so job lines too have a
            // category that is not carried by a cost code.
            setup.FieldAccrualsMatch = "6050";
            setup.FieldAccrualsFICA = "01-100L";
            setup.FieldAccrualsUnemployment = "01-100L";
            setup.FieldAccrualsWorkComp = "01-100L";
            setup.FieldAccrualsLiability = "01-100L";
            setup.UnionAccruals = "01-100L";
            setup.UnionAccrualsNonJob = "6060";
            setup.PremiumEarnings = "01-100L";
            setup.VacationAccount = "6070";
            setup.VacationAccount2 = "2160";
            setup.SickAccount = "6080";
            setup.SickAccount2 = "2170";
            // Pension shares its two accounts with vacation, so a balance on 6070 or 2160 can come
            // from either; a test that must tell them apart has to look at the entries or change
            // one setting.
            setup.PensionAccount = "6070";
            setup.PensionAccount2 = "2160";
            setup.VACATIONTITLE = "Vacation";
            setup.SICKTITLE = "Sick";
            setup.PENSIONTITLE = "Pension";
        });
        addTaxYear();
        addStates();
        addLocality("SF1", "San Francisco", dec("0.00"));
        // The weekly cap sits in different places: for CA the codes have 0 and the state row has
        // 2,000.00, while for NV the code has 1,500.00 and the state row sets none.
        addCompensationCode("CA", "5403", "Carpentry", "0");
        addCompensationCode("CA", "8810", "Clerical", "0");
        addCompensationCode("NV", "5403", "Carpentry", "1500.00");
        addOtherPay(TipsPay, "Tips", [](data::PROTHER::Record& kind) { kind.Tips = 1; });
        // The per diem is exempt from every tax and charge flagged here, so its 150.00 adds to the
        // pay without adding to those wage bases.
        addOtherPay(PerDiemPay, "Per Diem", [](data::PROTHER::Record& kind) {
            kind.ExemptFederal = kind.ExemptState = kind.ExemptLocal = kind.ExemptOther = 1;
            kind.ExemptFUTA = kind.ExemptSUTA = kind.ExemptWC = kind.ExemptLiability = 1;
            kind.ExemptSocSec = kind.ExemptMedicare = 1;
        });
        // No flag is set, so this kind differs from ordinary other pay by its id and description
        // alone.
        addOtherPay(SSAdjustmentPay, "Social Security Withholding Adjustment", [](data::PROTHER::Record&) {});
        addDeductions();
        addLiabilityPayees();
        addEmployee(HourlyEmployee, "Hale", "Hank", 52);
        // Two states, because this employee's timesheet has a CA line and an NV line; the salaried
        // employee works in CA alone.
        addEmployeeState(HourlyEmployee, "CA");
        addEmployeeState(HourlyEmployee, "NV");
        addEmployeeLocality(HourlyEmployee, "SF1");
        addEmployeeDeduction(HourlyEmployee, Retirement401K, 0);
        addEmployeeDeduction(HourlyEmployee, UnionDues, 0);
        addEmployee(SalariedEmployee, "Soto", "Sara", 26);
        addEmployeeState(SalariedEmployee, "CA");
        addEmployeeDeduction(SalariedEmployee, Retirement401K, 0);
        // Vendor 521 replaces the 520 of the deduction itself, so the choice between the
        // employee's payee and the deduction's payee can be tested.
        addEmployeeDeduction(SalariedEmployee, Garnishment, CourtVendor + 1);
        // This comes last because the lines name the job, states, codes, deductions and employees
        // added above.
        addBatchWithTimesheets();
    }

    // A payroll run beside a new posting run frame, for the payroll year 2024 and its employee.
    std::unique_ptr<payroll::PayrollRun> newPayrollRun(std::int32_t employee = HourlyEmployee)
    {
        // The frame is made first because the payroll run is built on it. Another call replaces
        // the frame in `run`, so finish with an earlier payroll run before asking for a new one.
        run = newRun();
        auto payrollRun = std::make_unique<payroll::PayrollRun>(*run);
        payrollRun->CurrentEmployeeID = employee;
        // The year must match the row of addTaxYear, the one tax year the company has.
        payrollRun->PayrollYear = 2024;
        payrollRun->PostingMonth = 11;
        payrollRun->GLDate = module.EFFECTIVEDATE;
        return payrollRun;
    }

    // The company's setup row, changed by `change` and written back; the buffer keeps it.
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

    void addTaxYear()
    {
        data::Table<data::PRTAXYR>& years = session().access<data::PRTAXYR>();
        // An ASSERT that fails returns from this helper alone; the constructor goes on with the
        // next one, so the first failure reported is the one to look at.
        ASSERT_EQ(years.tryOpen(), 0);
        years.clear();
        data::PRTAXYR::Record& year = years.rec();
        year.Year = 2024;
        // Rates are percentages, so 6.200 means 6.2%. Both social security rates are equal here,
        // so a test that must show which side's rate was used has to change one of them.
        year.SSRate = dec("6.200");
        year.SSEmployeeRate = dec("6.200");
        year.MedicareRate = dec("1.450");
        year.FUTARate = dec("0.600");
        year.T2EmployeeRate = dec("4.900");
        year.T2Rate = dec("13.100");
        year.MedicareWageLimit = dec("200000.00");
        year.FUTAWageLimit = dec("7000.00");
        year.T2WageLimit = dec("124500.00");
        year.T2WageLimit2 = dec("168600.00");
        ASSERT_EQ(years.tryInsert(), 0);
    }

    // CA withholds income tax and charges everything by percent with limits and weekly caps; NV
    // withholds none and charges workers' compensation per hour.
    void addStates()
    {
        addState("CA", "California", [](data::PRSTATE::Record& state) {
            state.WithholdsTax = 1;
            state.Graduated = 1;
            state.ExemptionMethod = 'T';
            state.UnempEmplrLimit = dec("7000.00");
            state.UnempEmpleLimit = dec("153164.00");
            // Method 0 charges workers' compensation by percent and method 1, used for NV below,
            // per hour.
            state.WCMethod = 0;
            state.WCWageLimit = dec("0");
            state.WCWeeklyCap = dec("2000.00");
            state.LiabMethod = 0;
            state.LiabWageLimit = dec("100000.00");
            state.LiabWeeklyCap = dec("2500.00");
            state.FUTAcredit = dec("5.40");
        });
        // NV sets no workers' compensation or liability limits and no state caps, so its lines
        // take the path without them, while CA lines meet the liability limit and the weekly caps.
        addState("NV", "Nevada", [](data::PRSTATE::Record& state) {
            state.WithholdsTax = 0;
            state.UnempEmplrLimit = dec("40100.00");
            state.WCMethod = 1;
            state.AddWCEmplrRate = 0.25;
            state.LiabMethod = 0;
            state.FUTAcredit = dec("5.40");
        });
    }

    template <class Fill>
    void addState(const char* id, const char* name, Fill fill)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        ASSERT_EQ(states.tryOpen(), 0);
        // Clearing comes before filling, so a field that `fill` leaves alone does not keep the
        // value of the state inserted before.
        states.clear();
        // The id is the count of rows before the insert plus one, so CA gets 1 and NV gets 2. This
        // holds as long as rows are added and not deleted; after a deletion the count could give
        // an id already in use.
        states.rec().RecordID = static_cast<std::int32_t>(states.records()) + 1;
        states.rec().StateID = id;
        states.rec().STATENAME = name;
        // The caller's changes come last, so they can also replace the id and names set above.
        fill(states.rec());
        ASSERT_EQ(states.tryInsert(), 0);
    }

    void addLocality(const char* id, const char* name, const Decimal& withheld)
    {
        data::Table<data::PRLOCAL>& localities = session().access<data::PRLOCAL>();
        ASSERT_EQ(localities.tryOpen(), 0);
        localities.clear();
        localities.rec().RecordID = static_cast<std::int32_t>(localities.records()) + 1;
        localities.rec().LocalID = id;
        localities.rec().Description = name;
        // The starting total is a parameter, so a test can see what a posting adds to it; SF1
        // starts at 0.00.
        localities.rec().WithheldTotal = withheld;
        ASSERT_EQ(localities.tryInsert(), 0);
    }

    void addCompensationCode(const char* state, const char* code, const char* description, const char* weeklyCap)
    {
        data::Table<data::PRSTWC>& codes = session().access<data::PRSTWC>();
        ASSERT_EQ(codes.tryOpen(), 0);
        codes.clear();
        codes.rec().StateID = state;
        codes.rec().WCID = code;
        codes.rec().Description = description;
        codes.rec().WeeklyCap = dec(weeklyCap);
        ASSERT_EQ(codes.tryInsert(), 0);
    }

    // Unlike states and localities, the id is given by the caller, because timesheet lines refer
    // to it through otherPay.
    template <class Fill>
    void addOtherPay(std::int32_t id, const char* description, Fill fill)
    {
        data::Table<data::PROTHER>& kinds = session().access<data::PROTHER>();
        ASSERT_EQ(kinds.tryOpen(), 0);
        kinds.clear();
        kinds.rec().RecordID = id;
        kinds.rec().Description = description;
        fill(kinds.rec());
        ASSERT_EQ(kinds.tryInsert(), 0);
    }

    void addDeductions()
    {
        addDeduction(Retirement401K, "401K Retirement", [](data::PRDED::Record& deduction) {
            deduction.Abbreviation = "401K";
            // The retirement deduction lowers federal, state and local taxable wages; no flag is
            // set here for social security or Medicare.
            deduction.FedExempt = deduction.StateExempt = deduction.LocalExempt = 1;
            deduction.MatchByPercent = 1;
            // Half of the deduction is matched, so the 75.00 on the hourly timesheet gives 37.50
            // before the limit. The 6 below is not a sum of money, as MatchLimitIsAmount is 0.
            deduction.MatchPercent = dec("50.0");
            deduction.MatchLimit = 6;
            deduction.MatchLimitIsAmount = 0;
            deduction.APVendorID = RetirementVendor;
            deduction.APBatchID = LiabilityAPBatch;
            // Deduction and match go to the same vendor and AP batch but to different ledger
            // accounts, 2110 and 2120, so the accounts tell them apart where the payee does not.
            deduction.MatchAPVendorID = RetirementVendor;
            deduction.MatchAPBatchID = LiabilityAPBatch;
            deduction.GLAccount = "2110";
            deduction.MatchGLAccount = "2120";
        });
        addDeduction(UnionDues, "Union Dues", [](data::PRDED::Record& deduction) {
            deduction.Abbreviation = "DUES";
            deduction.APVendorID = UnionVendor;
            deduction.APBatchID = LiabilityAPBatch;
            deduction.GLAccount = "2130";
            deduction.MatchGLAccount = "2130";
        });
        addDeduction(Garnishment, "Wage Garnishment", [](data::PRDED::Record& deduction) {
            deduction.Abbreviation = "GARN";
            // The balance itself is kept per employee: addEmployeeDeduction starts it at 500.00
            // for this deduction.
            deduction.TrackBalance = 1;
            deduction.APVendorID = CourtVendor;
            deduction.APBatchID = LiabilityAPBatch;
            deduction.GLAccount = "2140";
            deduction.MatchGLAccount = "2140";
        });
    }

    // The payees of the deductions (the salaried employee pays her garnishment to a payee of her
    // own) and the AP batch of their liability invoices.
    void addLiabilityPayees()
    {
        data::Table<data::APBATCH>& batches = session().access<data::APBATCH>();
        ASSERT_EQ(batches.tryOpen(), 0);
        batches.clear();
        // This must be the batch number that the deductions carry as APBatchID, or their invoices
        // would have no batch row here.
        batches.rec().BatchID = LiabilityAPBatch;
        batches.rec().Description = "Payroll liabilities";
        ASSERT_EQ(batches.tryInsert(), 0);
        for (const std::int32_t vendor : {RetirementVendor, UnionVendor, CourtVendor, CourtVendor + 1})
            addVendor(vendor, "Net 15", 15, "2000");
    }

    // The terms text and the number of days are stored separately and not compared, so the caller
    // has to keep them in step, as "Net 15" and 15.
    void addVendor(std::int32_t id, const char* dueTerms, std::uint8_t dueDays, const char* payablesAccount)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        ASSERT_EQ(vendors.tryOpen(), 0);
        vendors.clear();
        vendors.rec().VendorID = id;
        vendors.rec().VendorName = "Payee " + std::to_string(id);
        vendors.rec().DueTerms = dueTerms;
        vendors.rec().DueDays = dueDays;
        vendors.rec().APAccount = payablesAccount;
        ASSERT_EQ(vendors.tryInsert(), 0);
    }

    template <class Fill>
    void addDeduction(std::uint16_t number, const char* description, Fill fill)
    {
        data::Table<data::PRDED>& deductions = session().access<data::PRDED>();
        ASSERT_EQ(deductions.tryOpen(), 0);
        deductions.clear();
        deductions.rec().DedNumber = number;
        deductions.rec().DESCRIPTION = description;
        fill(deductions.rec());
        ASSERT_EQ(deductions.tryInsert(), 0);
    }

    // Gives every employee the same tax profile: active status, the "Single" table, the 2024 form
    // year and FICA kind 1. Pay periods are the one tax input the caller chooses, so a test of
    // another profile changes the row afterwards.
    void addEmployee(std::int32_t employee, const char* lastName, const char* firstName, int payPeriods)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        data::PREMP::Record& row = employees.rec();
        // The employee table keeps its id unsigned while the state, locality and deduction rows
        // keep it signed, hence the cast; ids are expected to be positive.
        row.EmployeeID = static_cast<std::uint32_t>(employee);
        row.LastName = lastName;
        row.FirstName = firstName;
        row.FullName = std::string(lastName) + ", " + firstName;
        row.Status = 1;
        row.TaxTable = "Single";
        row.W4Year = 2024;
        row.FICASubject = 1;
        row.PayPeriods = payPeriods;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    void addEmployeeState(std::int32_t employee, const char* state)
    {
        data::Table<data::PREMPS>& rows = session().access<data::PREMPS>();
        ASSERT_EQ(rows.tryOpen(), 0);
        rows.clear();
        // The row number is primed after the clear, which would otherwise wipe it, and before the
        // insert that needs it.
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().EmployeeID = employee;
        rows.rec().STATEID = state;
        rows.rec().Exemptions = 1;
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    void addEmployeeLocality(std::int32_t employee, const char* locality)
    {
        data::Table<data::PREMPL>& rows = session().access<data::PREMPL>();
        ASSERT_EQ(rows.tryOpen(), 0);
        rows.clear();
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().EmployeeID = employee;
        rows.rec().LOCALITYID = locality;
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    // The employee's row of a deduction; a vendor of 0 pays the deduction's own vendor.
    void addEmployeeDeduction(std::int32_t employee, std::uint16_t number, std::int32_t vendor)
    {
        data::Table<data::PREMPD>& rows = session().access<data::PREMPD>();
        ASSERT_EQ(rows.tryOpen(), 0);
        rows.clear();
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().EmployeeID = employee;
        rows.rec().DedNumber = number;
        // The deduction number doubles as the priority, so 401K is 1, union dues 2 and the
        // garnishment 3.
        rows.rec().Priority = static_cast<std::int16_t>(number);
        rows.rec().APVendorID = static_cast<std::uint32_t>(vendor);
        // Of the three deductions the garnishment alone tracks a balance. Her timesheet line of
        // 100.00 would bring the 500.00 down to 400.00.
        if (number == Garnishment)
            rows.rec().Balance = dec("500.00");
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    void addBatch(std::uint16_t batchId, const char* description)
    {
        data::Table<data::PRBATCH>& batches = session().access<data::PRBATCH>();
        ASSERT_EQ(batches.tryOpen(), 0);
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Description = description;
        // The batch is weekly with 7 days, which fits the hourly employee's 52 pay periods; the
        // salaried employee is paid 26 times a year but has her timesheet in the same batch.
        batches.rec().PayFrequency = "Weekly";
        batches.rec().PeriodDays = 7;
        ASSERT_EQ(batches.tryInsert(), 0);
    }

    // A timesheet of the batch; answers its id.
    std::uint32_t addTimesheet(std::uint16_t batchId, std::int32_t employee, bool pieceWork = false)
    {
        data::Table<data::PRTIMHD>& timesheets = session().access<data::PRTIMHD>();
        // EXPECT is used here and in addLine because ASSERT cannot be used in a function that
        // returns a value. A failure is reported and the function still answers an id.
        EXPECT_EQ(timesheets.tryOpen(), 0);
        timesheets.clear();
        EXPECT_EQ(timesheets.tryPrimeAutoInc(), 0);
        data::PRTIMHD::Record& row = timesheets.rec();
        row.EmployeeID = static_cast<std::uint32_t>(employee);
        // The timesheet header keeps the batch number as text, while the batch row keeps it as a
        // number.
        row.BatchID = std::to_string(batchId);
        row.PeriodEndDate = PeriodEnd;
        row.PieceWork = pieceWork ? 1 : 0;
        EXPECT_EQ(timesheets.tryInsert(), 0);
        // The id was primed into the buffer before the insert, so it is read from there without
        // finding the row again.
        return row.TimesheetID;
    }

    // A line of the timesheet; answers its id.
    std::int32_t addLine(std::uint32_t timesheet, std::int32_t employee, const TimesheetLine& line)
    {
        data::Table<data::PRTIMDET>& lines = session().access<data::PRTIMDET>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        data::PRTIMDET::Record& row = lines.rec();
        row.TimesheetID = static_cast<std::int32_t>(timesheet);
        // The employee is stored on the line as well as on the header and nothing compares them,
        // so pass the one the timesheet was made for.
        row.EmployeeID = employee;
        row.RecordType = line.kind;
        row.DetailType = line.detailType;
        row.Description = line.description;
        row.Amount = dec(line.amount);
        row.Deduction = line.deduction;
        row.GLAccount = line.account;
        row.JobID = line.job;
        row.CostCode = line.costCode;
        row.EquipmentID = line.equipment;
        row.State = line.state;
        row.UnempState = line.unempState;
        // The unemployment, workers' compensation and liability rates are the same on every line,
        // whatever its state: 3.4, 8.5 and 1.25. A test that needs other rates must change the row
        // after the insert.
        row.UnempEmplrRate = 3.4;
        row.WCState = line.wcState;
        row.WCID = line.wcCode;
        row.WCEmplrRate = 8.5;
        row.LBState = line.liabilityState;
        row.LBID = "GL1";
        row.LBEmplrRate = 1.25;
        row.Locality = line.locality;
        row.RegHours = dec(line.regularHours);
        row.OvtHours = dec(line.overtimeHours);
        row.PremiumHours = dec(line.premiumHours);
        row.RegRate = line.regularRate;
        row.OvtRate = line.overtimeRate;
        row.PremiumRate = line.premiumRate;
        row.OtherPayID = line.otherPay;
        row.Tips = dec(line.tips);
        row.SpecialType = line.kind == 3 ? "N" : "";
        row.EquipmentUsed = line.equipmentUsed;
        row.EquipmentUnits = dec(line.equipmentUnits);
        row.EquipmentRate = line.equipmentRate;
        row.EquipmentCharge = dec(line.equipmentCharge);
        // The detail type is filled when a job is given and left blank otherwise, so lines without
        // equipment do not look like a charge to a job.
        row.EquipmentDetailType = line.equipmentJob[0] != '\0' ? "Job" : "";
        row.EquipmentJob = line.equipmentJob;
        row.EquipmentCostCode = line.equipmentCostCode;
        row.Date = line.date;
        row.Department = line.department;
        row.NoAccrual1 = line.noAccrual1;
        EXPECT_EQ(lines.tryInsert(), 0);
        return row.DetailID;
    }

    // Batch 1: the hourly employee's week on job 2701 with overtime, a day in NV, equipment
    // time, leave, tips, per diem and deductions; the salaried employee's salary, an amount-pay
    // line and a deduction.
    void addBatchWithTimesheets()
    {
        addBatch(PayrollBatch, "Week ending Nov 1");
        hourlyTimesheet = addTimesheet(PayrollBatch, HourlyEmployee);
        TimesheetLine week;
        week.description = "Framing";
        week.job = "2701";
        week.costCode = "03-100L";
        week.locality = "SF1";
        // With the 8.00 hours of the Nevada line the regular hours of work come to 40.00, exactly
        // the company's regular limit. The 4.50 overtime hours are given at 1.5 times the regular
        // rate, 48.75.
        week.regularHours = "32.00";
        week.overtimeHours = "4.50";
        week.regularRate = 32.50;
        week.overtimeRate = 48.75;
        week.date = makeDate(10, 28, 2024);
        week.department = "D1";
        addLine(hourlyTimesheet, HourlyEmployee, week);
        // Starts as a copy of the CA line, so job, cost code, department and rates carry over.
        // What must not carry over is reset below: the states, the locality, the overtime hours
        // and the date.
        TimesheetLine nevada = week;
        nevada.description = "Framing, Reno";
        nevada.state = nevada.unempState = nevada.wcState = nevada.liabilityState = "NV";
        nevada.locality = "";
        nevada.regularHours = "8.00";
        nevada.overtimeHours = "0";
        nevada.premiumHours = "2.00";
        nevada.premiumRate = 65.00;
        nevada.date = makeDate(11, 1, 2024);
        nevada.equipmentUsed = "EX-220";
        nevada.equipmentUnits = "6.00";
        nevada.equipmentRate = 95.00;
        // The charge is entered, not computed by addLine, so it has to agree with units and rate:
        // 6.00 x 95.00 = 570.00.
        nevada.equipmentCharge = "570.00";
        nevada.equipmentJob = "2701";
        nevada.equipmentCostCode = "03-100E";
        addLine(hourlyTimesheet, HourlyEmployee, nevada);
        TimesheetLine vacation;
        vacation.kind = 2;
        vacation.detailType = "G/L Account";
        vacation.description = "Vacation";
        vacation.account = "6070";
        // A kind 2 line is paid by its amount; hours and rate are given to agree with it, 8.00 x
        // 32.50 = 260.00.
        vacation.amount = "260.00";
        vacation.regularHours = "8.00";
        vacation.regularRate = 32.50;
        addLine(hourlyTimesheet, HourlyEmployee, vacation);
        TimesheetLine tips;
        tips.kind = 3;
        tips.detailType = "G/L Account";
        tips.description = "Tips";
        tips.account = "2150";
        tips.amount = "40.00";
        // The tips field holds 85.00 while the line's amount is 40.00; the two differ so that a
        // mix-up of the fields shows in the results.
        tips.tips = "85.00";
        tips.otherPay = TipsPay;
        addLine(hourlyTimesheet, HourlyEmployee, tips);
        TimesheetLine perDiem;
        perDiem.kind = 4;
        perDiem.detailType = "G/L Account";
        perDiem.description = "Per Diem";
        perDiem.account = "6060";
        perDiem.amount = "150.00";
        perDiem.otherPay = PerDiemPay;
        addLine(hourlyTimesheet, HourlyEmployee, perDiem);
        // std::pair deduces const char* for both texts, so the two pairs have the one type that
        // the braced list needs. The lines take 75.00 + 22.50 = 97.50 from the check.
        for (const auto& [number, amount] : {std::pair{Retirement401K, "75.00"}, std::pair{UnionDues, "22.50"}}) {
            TimesheetLine deduction;
            deduction.kind = 5;
            deduction.detailType = "G/L Account";
            deduction.deduction = number;
            deduction.amount = amount;
            addLine(hourlyTimesheet, HourlyEmployee, deduction);
        }

        salariedTimesheet = addTimesheet(PayrollBatch, SalariedEmployee);
        TimesheetLine salary;
        salary.kind = 6;
        salary.detailType = "G/L Account";
        salary.description = "Salary";
        salary.account = "6010";
        salary.amount = "2500.00";
        // The salary uses the clerical code, while the supervision line below keeps the default
        // 5403, so one check spreads its workers' compensation over two codes.
        salary.wcCode = "8810";
        salary.regularHours = "80.00";
        addLine(salariedTimesheet, SalariedEmployee, salary);
        TimesheetLine bonus;
        bonus.kind = 2;
        bonus.detailType = "Job";
        bonus.description = "Site supervision";
        bonus.job = "2701";
        bonus.costCode = "01-100L";
        // The amount is given with hours but no rate; 400.00 over 10.00 hours comes to 40.00 an
        // hour.
        bonus.amount = "400.00";
        bonus.regularHours = "10.00";
        addLine(salariedTimesheet, SalariedEmployee, bonus);
        TimesheetLine garnishment;
        garnishment.kind = 5;
        garnishment.detailType = "G/L Account";
        garnishment.deduction = Garnishment;
        garnishment.amount = "100.00";
        addLine(salariedTimesheet, SalariedEmployee, garnishment);
    }

    // The timesheet ids come from the table's auto-increment, so tests take them from here rather
    // than assume a number. The zero initializers run before the constructor body, which then
    // stores the real ids.
    std::uint32_t hourlyTimesheet = 0;
    std::uint32_t salariedTimesheet = 0;
};

} // namespace corlane::cormisc::testing
