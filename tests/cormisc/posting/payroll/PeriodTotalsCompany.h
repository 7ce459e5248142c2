#pragma once
// A company for the tests of the period totals of posted checks: the payroll posting company
// (the hourly employee 101 with rows for CA, NV and the locality SF1) with a payroll run of the
// earnings year 2024 in period 3, the employee in the PREMP buffer with its month in period 3,
// and helpers that put a check and a detail line into their buffers and read the total rows back.

#include "PayrollPostingCompany.h"

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class PeriodTotalsCompany : public PayrollPostingCompany {
public:
    PeriodTotalsCompany()
    {
        globals().SELECTEDFISCALPERIOD = 3;
        globals().CURRENTFISCALPERIOD = 3;
        for (const data::TableDef* table :
             {&data::PREMPS::def(), &data::PREMPL::def(), &data::PRPRIORS::def(), &data::PRPRIORL::def(),
              &data::PRPRIOR::def(), &data::PRPRIORD::def(), &data::PREMPD::def(), &data::PRDETAIL::def(),
              &data::PRTRANS::def(), &data::PRTDED::def(), &data::PRDED::def(), &data::PREMP::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0);
        pay = newPayrollRun();
        EXPECT_EQ(StartRunLog(*run, "Start Payroll Posting"), 0);
        loadEmployee(HourlyEmployee);
        setCheck(makeDate(11, 15, 2024), "1000.00");
    }

    // The employee into the PREMP buffer, its month figures belonging to `monthPeriod`.
    void loadEmployee(std::int32_t employee, std::uint16_t monthPeriod = 3)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(employee);
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        employees.rec().MTDFiscalPeriod = monthPeriod;
    }

    void setCheck(Date checkDate, const char* gross)
    {
        data::PRTRANS::Record& check = session().rec<data::PRTRANS>();
        check = data::PRTRANS::Record{};
        check.TransID = 77;
        check.EmployeeID = HourlyEmployee;
        check.CHECKDATE = checkDate;
        check.GROSSPAY = dec(gross);
    }

    // A detail line of the check in the PRDETAIL buffer: pay of `kind` in CA for every purpose.
    data::PRDETAIL::Record& setLine(std::uint8_t kind, const char* amount)
    {
        data::PRDETAIL::Record& line = session().rec<data::PRDETAIL>();
        line = data::PRDETAIL::Record{};
        line.TransID = 77;
        line.EmployeeID = HourlyEmployee;
        line.RecordType = kind;
        line.AMOUNT = dec(amount);
        line.State = "CA";
        line.WCState = "CA";
        line.UnempState = "CA";
        line.LBState = "CA";
        return line;
    }

    std::optional<data::PREMPS::Record> stateRow(const std::string& state)
    {
        for (const data::PREMPS::Record& row : allRows<data::PREMPS>())
            if (row.EmployeeID == HourlyEmployee && row.STATEID.str() == state)
                return row;
        return std::nullopt;
    }

    std::optional<data::PRPRIORS::Record> stateYear(const std::string& state)
    {
        for (const data::PRPRIORS::Record& row : allRows<data::PRPRIORS>())
            if (row.EmployeeID == HourlyEmployee && row.STATEID.str() == state && row.EarningsYear == 2024)
                return row;
        return std::nullopt;
    }

    std::optional<data::PREMPL::Record> localityRow(const std::string& locality)
    {
        for (const data::PREMPL::Record& row : allRows<data::PREMPL>())
            if (row.EmployeeID == HourlyEmployee && row.LOCALITYID.str() == locality)
                return row;
        return std::nullopt;
    }

    std::optional<data::PRPRIORL::Record> localityYear(const std::string& locality)
    {
        for (const data::PRPRIORL::Record& row : allRows<data::PRPRIORL>())
            if (row.EmployeeID == HourlyEmployee && row.LOCALITYID.str() == locality && row.EarningsYear == 2024)
                return row;
        return std::nullopt;
    }

    // The period-total tables, one text per row.
    std::vector<std::string> totalTables()
    {
        return dumpTables({&data::PREMPS::def(), &data::PREMPL::def(), &data::PRPRIORS::def(),
                           &data::PRPRIORL::def(), &data::PRPRIOR::def(), &data::PRPRIORD::def(),
                           &data::PREMPD::def()});
    }

    std::unique_ptr<payroll::PayrollRun> pay;
};

} // namespace corlane::cormisc::testing
