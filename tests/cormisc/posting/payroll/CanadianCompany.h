#pragma once
// A small Canadian company for the tests of a Canadian check computed through the driver: the
// paycheck test company turned Canadian (CPP at 5.95% above a basic exemption of 3,500.00 a year,
// EI at 1.66% up to 1,049.12 a year), a federal table "CF" of weekly rows (15% to 500.00 a week,
// 20.5% above), the provinces ON (5.05%) and QC (14%) with annual tables, and the worker in both:
// a week of 30 hours in ON and 10 in QC at 25.00.

#include "PaycheckCompany.h"

#include "cordata/tables/PRPRIOR.h"

namespace corlane::cormisc::payroll::testing {

class CanadianCompany : public PaycheckCompany {
public:
    CanadianCompany()
    {
        changeSetup([](data::SYSTEMS::Record& setup) {
            setup.Country = 1;
            setup.CppBasicExemption = dec("3500.00");
            setup.CanadaEmploymentAmount = dec("0");
        });
        changeTaxYear([](data::PRTAXYR::Record& year) {
            year.SSRate = dec("5.950");
            year.SSEmployeeRate = dec("5.950");
            year.SSMaxWithheld = dec("3867.50");
            year.SSMaxEmployer = dec("3867.50");
            year.CppMaximum = dec("200.00");
            year.MedicareRate = dec("1.660");
            year.EiMaximum = dec("1049.12");
        });
        changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.FICASubject = 1; });
        addFederalTable();
        for (const auto& [province, rate] : {std::pair{"ON", 5.05}, std::pair{"QC", 14.0}}) {
            addState(province, [](data::PRSTATE::Record&) {});
            const std::uint16_t table = addTable(province, province);
            addRow(table, "0", rate);
            addEmployeeState(province,
                             [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
        }
    }

    void addFederalTable()
    {
        const std::uint16_t table = addTable("CF", "Canada");
        addRow(table, "0", 15, weeklyOfKind2);
        addRow(table, "500.00", 20.5, weeklyOfKind2);
    }

    template <class Change>
    void changeTaxYear(Change change)
    {
        data::Table<data::PRTAXYR>& years = session().access<data::PRTAXYR>();
        years.clear();
        years.rec().Year = PayYear;
        ASSERT_EQ(years.tryFetch(data::PRTAXYR::KeyYear), 0);
        change(years.rec());
        ASSERT_EQ(years.tryUpdate(), 0);
    }

    // The employee's EI of the year before the check.
    void addYearInsurance(const char* premiums)
    {
        data::Table<data::PRPRIOR>& years = session().access<data::PRPRIOR>();
        ASSERT_EQ(years.open(), 0);
        years.clear();
        years.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        years.rec().EarningsYear = PayYear;
        years.rec().YTDMEDICAREUSER = dec(premiums);
        ASSERT_EQ(years.tryPrimeAutoInc(), 0);
        ASSERT_EQ(years.tryInsert(), 0);
    }

    std::int32_t weekInTwoProvinces()
    {
        const std::int32_t sheet = addTimesheet(Worker);
        addHours(sheet, "30", "25.00", [](data::PRTIMDET::Record& line) { line.State = "ON"; });
        addHours(sheet, "10", "25.00", [](data::PRTIMDET::Record& line) { line.State = "QC"; });
        return sheet;
    }

    // The tax a province withheld on the check, as the province's row holds it for pass 2 to
    // spread over the lines (the stand-in pass 2 leaves it whole).
    std::string provincialTax(const char* province)
    {
        return cents(employeeState(Worker, province).CheckStateWithLeft);
    }

private:
    static void weeklyOfKind2(data::PRTAXITM::Record& row)
    {
        row.PayFrequency = "Weekly";
        row.W4FormKind = 2;
    }
};

} // namespace corlane::cormisc::payroll::testing
