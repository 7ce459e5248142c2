#pragma once
// A company for the tests of the income taxes and contributions: the pay computation company
// with its tax tables made ready, helpers that add tax tables, their bracket rows, locality
// rows and the employee's state rows, and a payroll run whose employee (Worker, 52 pay periods)
// is read into its buffer.

#include "PayComputationCompany.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTAXITM.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/PRTAXYR.h"
#include "cormisc/posting/payroll/PayrollTaxes.h"

#include <functional>
#include <string>

namespace corlane::cormisc::payroll::testing {

// An amount as text with two places, for readable comparisons.
inline std::string cents(const Decimal& amount)
{
    return amount.toString(2);
}

class TaxCompany : public PayComputationCompany {
public:
    TaxCompany()
    {
        for (data::TableManager* table :
             {&session().access<data::PRTAXTBL>().manager(), &session().access<data::PRTAXITM>().manager(),
              &session().access<data::PRTAXYR>().manager(), &session().access<data::PREMPS>().manager(),
              &session().access<data::PREMPL>().manager(), &session().access<data::PRLOCAL>().manager(),
              &session().access<data::PRSTATE>().manager(), &session().access<data::PRPRIOR>().manager(),
              &session().access<data::PRPRIORS>().manager(), &session().access<data::PRTRANS>().manager(),
              &session().access<data::PRDETAIL>().manager(), &session().access<data::PREMP>().manager()}) {
            if (!table->isOpen()) {
                EXPECT_EQ(table->tryOpen(), 0) << table->def().name;
            }
        }
        changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.TaxTable = "Single"; });
        newPayroll();
        payroll->CurrentEmployeeID = Worker;
        readEmployee();
    }

    // The employee and the setup row into their buffers, as the payroll run has them.
    void readEmployee()
    {
        employee(Worker);
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
    }

    // A tax table of `state`; its id is the next one unless `id` names one (0 keeps it unnumbered).
    std::uint16_t addTable(const char* state, const char* name, std::function<void(data::PRTAXTBL::Record&)> change = {},
                           int id = -1)
    {
        data::Table<data::PRTAXTBL>& tables = session().access<data::PRTAXTBL>();
        tables.clear();
        data::PRTAXTBL::Record& table = tables.rec();
        table.TableID = static_cast<std::uint16_t>(id >= 0 ? id : ++lastTableId);
        table.StateID = state;
        table.Year = PayYear;
        table.Name = name;
        if (change)
            change(table);
        EXPECT_EQ(tables.tryInsert(), 0);
        return table.TableID;
    }

    // A row of a table; `change` sets the frequency, form kind, row kind or limit.
    void addRow(std::uint16_t tableId, const char* over, double rate,
                std::function<void(data::PRTAXITM::Record&)> change = {})
    {
        data::Table<data::PRTAXITM>& rows = session().access<data::PRTAXITM>();
        rows.clear();
        rows.rec().TableID = tableId;
        rows.rec().Over = dec(over);
        rows.rec().Rate = rate;
        if (change)
            change(rows.rec());
        EXPECT_EQ(rows.tryPrimeAutoInc(), 0);
        EXPECT_EQ(rows.tryInsert(), 0);
    }

    void addWeeklyRow(std::uint16_t tableId, std::uint8_t formKind, const char* over, double rate)
    {
        addRow(tableId, over, rate, [&](data::PRTAXITM::Record& row) {
            row.PayFrequency = "Weekly";
            row.W4FormKind = formKind;
        });
    }

    void addLocalRow(const char* locality, const char* over, double rate)
    {
        addRow(0, over, rate, [&](data::PRTAXITM::Record& row) { row.LocalID = locality; });
    }

    // The employee's row of `state`, left in the buffer.
    void addEmployeeState(const char* state, std::function<void(data::PREMPS::Record&)> change = {})
    {
        data::Table<data::PREMPS>& states = session().access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        states.rec().STATEID = state;
        if (change)
            change(states.rec());
        ASSERT_EQ(states.tryPrimeAutoInc(), 0);
        ASSERT_EQ(states.tryInsert(), 0);
    }

    void addTaxYear(std::function<void(data::PRTAXYR::Record&)> change)
    {
        data::Table<data::PRTAXYR>& years = session().access<data::PRTAXYR>();
        years.clear();
        years.rec().Year = PayYear;
        change(years.rec());
        ASSERT_EQ(years.tryInsert(), 0);
    }

    // The state and the employee's row of it into their buffers, as the payroll run has them
    // before FindStateTaxTable.
    void positionState(const char* stateId)
    {
        state(stateId);
        employeeState(Worker, stateId);
    }

    std::uint16_t lastTableId = 0;
};

} // namespace corlane::cormisc::payroll::testing
