/*
 * Finds the paychecks an employee has under one check number with a TransID below a boundary, as
 * full rows or, built on the same scan, as ids alone.
 */
#include "cormisc/posting/payroll/VoidPassSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"

namespace corlane::cormisc::payroll {

// The scan uses the session's shared PRTRANS buffer and does not restore it, so a caller needing
// its current row must save it first.
std::vector<data::PRTRANS::Record> paycheckRowsOfCheck(PayrollRun& payroll, std::uint32_t employee,
                                                       std::string_view checkNo, std::int32_t boundary)
{
    std::vector<data::PRTRANS::Record> found;
    data::Table<data::PRTRANS>& rows = payroll.run.session.access<data::PRTRANS>();
    rows.clear();
    rows.rec().EmployeeID = employee;
    rows.rec().CHECKNO = checkNo;
    if (rows.setPrefix(data::PRTRANS::KeyEmployeeCheck, 2) != 0)
        return found;
    // The boundary is exclusive: with 500, row 499 is kept and row 500 is not. Widening to 64 bits
    // keeps the comparison signed.
    while (rows.tryNext() == 0)
        if (static_cast<std::int64_t>(rows.rec().TransID) < boundary)
            found.push_back(rows.rec());
    return found;
}

std::vector<std::uint32_t> paychecksOfCheck(PayrollRun& payroll, std::uint32_t employee, std::string_view checkNo,
                                            std::int32_t boundary)
{
    std::vector<std::uint32_t> ids;
    for (const data::PRTRANS::Record& row : paycheckRowsOfCheck(payroll, employee, checkNo, boundary))
        ids.push_back(row.TransID);
    return ids;
}

} // namespace corlane::cormisc::payroll
