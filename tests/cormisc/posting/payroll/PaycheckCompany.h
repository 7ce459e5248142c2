#pragma once
// A company for the tests of a paycheck's standard deductions and withholding: the tax test
// company with the deduction tables made ready, a federal table of weekly rows for every form
// kind (nothing on the first 300.00, 10% above), and helpers that add the employee's
// deductions and compute a check through the driver with the work between and after the passes.

#include "TaxCompany.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRTDED.h"
#include "cormisc/posting/payroll/DeductionPasses.h"
#include "cormisc/posting/payroll/PaycheckPasses.h"

#include <functional>
#include <vector>

namespace corlane::cormisc::payroll::testing {

class PaycheckCompany : public TaxCompany {
public:
    PaycheckCompany()
    {
        for (data::TableManager* table :
             {&session().access<data::PRDED>().manager(), &session().access<data::PREMPD>().manager(),
              &session().access<data::PRMONDED>().manager(), &session().access<data::PRPRIORD>().manager(),
              &session().access<data::PRTDED>().manager()}) {
            if (!table->isOpen()) {
                EXPECT_EQ(table->tryOpen(), 0) << table->def().name;
            }
        }
        addTaxYear([](data::PRTAXYR::Record& year) {
            year.SSRate = dec("6.200");
            year.SSEmployeeRate = dec("6.200");
            year.MedicareRate = dec("1.450");
            year.SSMaxWithheld = dec("10453.20");
            year.SSMaxEmployer = dec("10453.20");
            year.AddlMedicareThreshold = dec("200000.00");
            year.AddlMedicareRate = dec("0.90");
            year.AllowanceAmount = dec("4300.00");
            year.StandardSingle = dec("14600.00");
            year.StandardMarried = dec("29200.00");
            year.NonresidentAmount = dec("10400.00");
            year.Nonresident2020Amount = dec("13000.00");
        });
        federalTable = addTable("US", "Single");
        for (std::uint8_t formKind : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
            addWeeklyRow(federalTable, formKind, "0", 0);
            addWeeklyRow(federalTable, formKind, "300", 10);
        }
        changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.W4Year = Decimal(2019); });
        changeState("TX", [](data::PRSTATE::Record& state) { state.WithholdsTax = 0; });
    }

    // A deduction definition; `change` sets its kind, flags and match.
    void defineDeduction(std::uint16_t number, const char* kind, std::function<void(data::PRDED::Record&)> change = {})
    {
        addDeduction(number, [&](data::PRDED::Record& deduction) {
            deduction.Kind = kind;
            if (change)
                change(deduction);
        });
    }

    // The employee's row of deduction `number` at `rate`; `change` sets its limits.
    std::int32_t addEmployeeDeduction(std::uint16_t number, std::int16_t priority, const char* rate,
                                      std::function<void(data::PREMPD::Record&)> change = {})
    {
        data::Table<data::PREMPD>& rows = session().access<data::PREMPD>();
        rows.clear();
        rows.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        rows.rec().DedNumber = number;
        rows.rec().Priority = priority;
        rows.rec().Rate = std::stod(rate);
        if (change)
            change(rows.rec());
        EXPECT_EQ(rows.tryPrimeAutoInc(), 0);
        EXPECT_EQ(rows.tryInsert(), 0);
        return rows.rec().RecordID;
    }

    data::PREMPD::Record employeeDeduction(std::uint16_t number)
    {
        return fetched<data::PREMPD>(
            [&](data::PREMPD::Record& r) {
                r.EmployeeID = static_cast<std::int32_t>(Worker);
                r.DedNumber = number;
            },
            data::PREMPD::KeyEmployeeDed);
    }

    // The check's deduction rows of `number`, in the order they were added.
    std::vector<data::PRTDED::Record> checkDeductions(std::uint16_t number, std::uint32_t transId = FirstCheck)
    {
        std::vector<data::PRTDED::Record> found;
        data::Table<data::PRTDED>& rows = session().access<data::PRTDED>();
        rows.clear();
        rows.rec().TransID = static_cast<std::int32_t>(transId);
        rows.rec().DedNumber = number;
        if (rows.setPrefix(data::PRTDED::KeyTransDed, 2) == 0)
            while (rows.tryNext() == 0)
                found.push_back(rows.rec());
        return found;
    }

    // The sum of the check's deduction rows of `number`.
    std::string deducted(std::uint16_t number, std::uint32_t transId = FirstCheck)
    {
        Decimal total;
        for (const data::PRTDED::Record& row : checkDeductions(number, transId))
            total += Decimal(row.Amount);
        return cents(total);
    }

    // Computes the check with the work between and after the passes.
    std::uint8_t computePaycheck(std::vector<std::int32_t> timesheets, std::uint32_t transId = FirstCheck)
    {
        newPayroll();
        payroll->run.PostingPeriod = 7;
        return driver->computeCheck(
            EmployeeCheck{Worker, transId, std::move(timesheets)},
            [&](PayrollRun& figures) { PaycheckBetweenPasses(figures, *control); },
            [&](PayrollRun& figures) { PaycheckAfterPasses(figures, *control); });
    }

    // computePaycheck with pass 2 giving every line its shares and writing its detail row;
    // `afterLine`, when given, runs after each line's distribution with the line's number from 1.
    std::uint8_t computePaycheckWithLines(std::vector<std::int32_t> timesheets, std::uint32_t transId = FirstCheck,
                                          std::function<void(int)> afterLine = {})
    {
        PassTwoRoutines routines = lineDistributionRoutines();
        if (afterLine) {
            auto distribute = routines.PRdetail2;
            routines.PRdetail2 = [line = 0, distribute, afterLine](PayrollRun& computed) mutable -> std::uint8_t {
                const std::uint8_t result = distribute(computed);
                afterLine(++line);
                return result;
            };
        }
        newPayroll(std::move(routines));
        payroll->run.PostingPeriod = 7;
        return driver->computeCheck(
            EmployeeCheck{Worker, transId, std::move(timesheets)},
            [&](PayrollRun& figures) { PaycheckBetweenPasses(figures, *control); },
            [&](PayrollRun& figures) { PaycheckAfterPasses(figures, *control); });
    }

    // A week of 40 hours at `rate` (TX, no state income tax).
    std::int32_t weekAt(const char* rate)
    {
        const std::int32_t sheet = addTimesheet(Worker);
        addHours(sheet, "40", rate);
        return sheet;
    }

    std::uint16_t federalTable = 0;
};

} // namespace corlane::cormisc::payroll::testing
