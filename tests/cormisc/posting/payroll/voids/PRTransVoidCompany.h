#pragma once
// A company for the tests of the paycheck reversal: the payroll posting company whose batch also
// charges a job's cost lines, an equipment unit's cost category, a union fringe and an AR
// commission, and accrues vacation; helpers that post the batch, mark a check paid as a check
// run would, and reverse one paycheck row with PRTransVoid in the void pass of a later run.

#include "cormisc/posting/payroll/PayrollPostingCompany.h"

#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRUNDET.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollVoids.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace corlane::cormisc::testing {

inline constexpr std::int16_t VoidUnionTable = 3;
inline constexpr std::int16_t VoidPensionFringe = 4;
inline constexpr std::int32_t VoidCommission = 61;
inline constexpr const char* VoidEquipment = "EX-220";
inline constexpr const char* VoidCategory = "LABOR";
inline constexpr std::int32_t VoidJournal = 42;

class PRTransVoidCompany : public PayrollPostingCompany {
public:
    PRTransVoidCompany()
    {
        // The equipment time of a timesheet goes straight into the usage log.
        changeSetup([](data::SYSTEMS::Record& setup) { setup.EquipmentLogDirect = 1; });
        addCostLine("2701", "03-100", "L", "", "0", "0", "6080");
        addCostLine("2701", "01-100", "L", "", "0", "0", "6080");
        for (data::TableManager* table :
             {&session().access<data::PRUNDET>().manager(), &session().access<data::PRFRINGE>().manager(),
              &session().access<data::PRUNTRAN>().manager(), &session().access<data::PRPRIORF>().manager(),
              &session().access<data::ARINVC>().manager(), &session().access<data::ARINVCP>().manager(),
              &session().access<data::EQCOST>().manager()})
            EXPECT_EQ(table->tryOpen(), 0);
        addPensionFringe();
        addEquipmentCost();
        const std::int32_t framing = lineOfTimesheet(hourlyTimesheet, "Framing");
        changeLine(framing, [](data::PRTIMDET::Record& line) {
            line.FRTable = static_cast<std::uint16_t>(VoidUnionTable);
            line.Commission = 1;
        });
        addCommission(framing);
        TimesheetLine shop;
        shop.detailType = "Equipment";
        shop.description = "Shop repairs";
        shop.equipment = VoidEquipment;
        shop.regularHours = "4.00";
        shop.regularRate = 32.50;
        shop.date = makeDate(10, 29, 2024);
        changeLine(addLine(hourlyTimesheet, HourlyEmployee, shop),
                   [](data::PRTIMDET::Record& line) { line.CostCategory = VoidCategory; });
        changeEmployee(HourlyEmployee, [](data::PREMP::Record& employee) {
            employee.VacAccrualRate = 0.05;
            employee.VacAccrualBasis = "Hour";
            employee.VACTYPE = "H";
            employee.VACEARNED = 10;
        });
    }

    // Posts batch 1 as the posting dialog and the user do; the run finishes.
    void postBatch()
    {
        tag(PayrollBatch);
        setFinishRight(MayFinishWithErrors);
        port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
        post();
        ASSERT_EQ(globals().POSTTYPE, PostType::Committed);
    }

    // What a check run leaves on a paid row: its number, date, period and journal.
    void markPaid(std::int32_t employee, const char* checkNo)
    {
        data::Table<data::PRTRANS>& rows = session().access<data::PRTRANS>();
        rows.clear();
        rows.rec().TransID = checkOf(employee).TransID;
        ASSERT_EQ(rows.tryFetch(data::PRTRANS::KeyTransID), 0);
        rows.rec().CHECKNO = checkNo;
        rows.rec().Paid = 1;
        rows.rec().CHECKDATE = makeDate(11, 8, 2024);
        rows.rec().FPPaid = 3;
        rows.rec().CheckingAccount = "1010";
        ASSERT_EQ(rows.tryUpdate(), 0);
    }

    // Reverses the employee's check as the void pass of a later run does for a request of
    // `kind`: a fresh run frame under journal 42, the request in PRTIMHD, the row in PRTRANS.
    std::uint8_t reverse(std::int32_t employee, std::uint8_t kind)
    {
        pay = newPayrollRun(employee);
        PostingRun& frame = *run;
        frame.JournalNo = VoidJournal;
        EXPECT_EQ(LastGLRecordId(frame, frame.GLTransRecordID), 0);
        PrimeGLTrans(frame);
        PrepareBurden(frame, true);
        pay->VoidKind = kind;
        payroll::PayrollVoidWork& voids = pay->Voids;
        for (const data::PRTRANS::Record& row : checks())
            voids.LastPaycheckID = std::max(voids.LastPaycheckID, static_cast<std::int32_t>(row.TransID));
        voids.VoidBoundary = voids.LastPaycheckID + 1;
        for (const data::PRDETAIL::Record& line : allRows<data::PRDETAIL>())
            voids.LastDetailID = std::max(voids.LastDetailID, static_cast<std::int32_t>(line.DetailID));
        voids.TargetBatch = 2;

        // The request is a row of batch 1, as the user entered it.
        const data::PRTRANS::Record check = checkOf(employee);
        data::Table<data::PRTIMHD>& requests = session().access<data::PRTIMHD>();
        requests.clear();
        EXPECT_EQ(requests.tryPrimeAutoInc(), 0);
        data::PRTIMHD::Record& request = requests.rec();
        request.EmployeeID = static_cast<std::uint32_t>(employee);
        request.BatchID = "1";
        request.CheckType = kind <= 4 ? "V" : "S";
        request.VoidTransID = check.TransID;
        request.VoidNote = "Wrong rate";
        EXPECT_EQ(requests.tryInsert(), 0);
        data::Table<data::PRTRANS>& rows = session().access<data::PRTRANS>();
        rows.clear();
        rows.rec().TransID = check.TransID;
        EXPECT_EQ(rows.tryFetch(data::PRTRANS::KeyTransID), 0);
        const std::uint8_t result = payroll::PRTransVoid(*pay, voids);
        // The state and deduction totals the reversal lowered are held until written, as the
        // void pass writes them when it ends.
        voids.HeldStates.writeAll(frame);
        voids.HeldDeductions.writeAll(frame);
        return result;
    }

    // The reversing row of a voided row.
    data::PRTRANS::Record reversingRowOf(const data::PRTRANS::Record& voided)
    {
        for (const data::PRTRANS::Record& row : checks())
            if (static_cast<std::int32_t>(row.TransID) == voided.VoidLinkID)
                return row;
        ADD_FAILURE() << "no reversing row of " << voided.TransID;
        return {};
    }

    // The signed amount of every account over the ledger lines of the given paychecks.
    std::map<std::string, Decimal> ledgerOfChecks(std::initializer_list<std::int32_t> transIds)
    {
        std::map<std::string, Decimal> sums;
        for (const data::GLTRANS::Record& line : allRows<data::GLTRANS>()) {
            if (std::find(transIds.begin(), transIds.end(), line.PRTransIID) == transIds.end())
                continue;
            const Decimal amount = line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
            sums[clip(line.AccountNumber.str())] += amount;
        }
        return sums;
    }

    data::PREMP::Record employeeRow(std::int32_t employee)
    {
        for (const data::PREMP::Record& row : allRows<data::PREMP>())
            if (row.EmployeeID == static_cast<std::uint32_t>(employee))
                return row;
        ADD_FAILURE() << "no employee " << employee;
        return {};
    }

    data::PRPRIOR::Record priorOf(std::int32_t employee)
    {
        for (const data::PRPRIOR::Record& row : allRows<data::PRPRIOR>())
            if (row.EmployeeID == employee)
                return row;
        ADD_FAILURE() << "no year row of " << employee;
        return {};
    }

    std::unique_ptr<payroll::PayrollRun> pay;

    std::int32_t lineOfTimesheet(std::uint32_t timesheet, const char* description)
    {
        for (const data::PRTIMDET::Record& line : allRows<data::PRTIMDET>())
            if (line.TimesheetID == static_cast<std::int32_t>(timesheet) && line.Description.str() == description)
                return line.DetailID;
        ADD_FAILURE() << "no line " << description;
        return 0;
    }

    template <class Change>
    void changeLine(std::int32_t id, Change change)
    {
        data::Table<data::PRTIMDET>& lines = session().access<data::PRTIMDET>();
        lines.clear();
        lines.rec().DetailID = id;
        ASSERT_EQ(lines.tryFetch(data::PRTIMDET::KeyDetailID), 0);
        change(lines.rec());
        ASSERT_EQ(lines.tryUpdate(), 0);
    }

private:
    template <class Change>
    void changeEmployee(std::int32_t id, Change change)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(id);
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        change(employees.rec());
        ASSERT_EQ(employees.tryUpdate(), 0);
    }

    // An employer-paid pension fringe of 1.50 a regular and 2.25 an overtime hour.
    void addPensionFringe()
    {
        data::Table<data::PRFRINGE>& fringes = session().access<data::PRFRINGE>();
        fringes.clear();
        fringes.rec().FringeID = VoidPensionFringe;
        fringes.rec().Description = "Pension";
        fringes.rec().Account = "2330";
        ASSERT_EQ(fringes.tryInsert(), 0);
        data::Table<data::PRUNDET>& rules = session().access<data::PRUNDET>();
        rules.clear();
        data::PRUNDET::Record& rule = rules.rec();
        rule.TableID = VoidUnionTable;
        rule.FringeID = VoidPensionFringe;
        rule.Basis = "W";
        rule.Rate1 = 1.50;
        rule.Rate2 = 2.25;
        rule.PaidBy = "Employer";
        rule.VendorID = UnionVendor;
        rule.VendorSeq = LiabilityAPBatch;
        ASSERT_EQ(rules.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rules.tryInsert(), 0);
    }

    void addEquipmentCost()
    {
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        costs.clear();
        costs.rec().RecordID = std::string(VoidEquipment) + std::string(10 - std::string(VoidEquipment).size(), ' ') +
                               VoidCategory;
        costs.rec().CostCategory = VoidCategory;
        costs.rec().ControlDebit = "6080";
        costs.rec().CumulativeAmount = dec("1000.00");
        costs.rec().CumulativeUnitUsed = dec("50.00");
        ASSERT_EQ(costs.tryInsert(), 0);
    }

    // A commission of 45.00 to pay on the framing line (100.00 due).
    void addCommission(std::int32_t line)
    {
        data::Table<data::ARINVC>& commissions = session().access<data::ARINVC>();
        commissions.clear();
        data::ARINVC::Record& row = commissions.rec();
        row.COMMISSIONID = VoidCommission;
        row.EmployeeID = HourlyEmployee;
        row.INVOICEID = 961;
        row.CommissionDue = dec("100.00");
        row.CommissionPaid = dec("10.00");
        row.CommissionPaid2 = dec("45.00");
        row.TimesheetID = static_cast<std::int32_t>(hourlyTimesheet);
        row.TimesheetLineID = line;
        ASSERT_EQ(commissions.tryInsert(), 0);
    }
};

} // namespace corlane::cormisc::testing
