/*
 * Reads the rows that belong to one paycheck and the definitions they refer to, copying them out
 * of the table buffers so that later reads do not change what a caller holds. The two list
 * functions walk a key range by TransID, and the two lookups fetch a single row by its number.
 */
#include "cormisc/postingreports/PayrollReportRows.h"

#include "cordata/Session.h"

namespace corlane::cormisc {

std::vector<data::PRDETAIL::Record> checkDetails(data::Session& session, std::uint32_t transId)
{
    std::vector<data::PRDETAIL::Record> details;
    data::Table<data::PRDETAIL>& lines = session.access<data::PRDETAIL>();
    if (lines.tryOpen() != 0)
        return details;
    lines.clear();
    lines.rec().TransID = transId;
    // Only the first key part, TransID, is held fixed, so the walk covers this paycheck's lines
    // and no others. Any nonzero code ends it, a read error just as the end of the range, and the
    // rows gathered so far are returned.
    int code = lines.setPrefix(data::PRDETAIL::KeyTransID, 1);
    while (code == 0 && (code = lines.tryNext()) == 0)
        details.push_back(lines.rec());
    return details;
}

std::vector<data::PRTDED::Record> checkDeductions(data::Session& session, std::uint32_t transId)
{
    std::vector<data::PRTDED::Record> deductions;
    data::Table<data::PRTDED>& rows = session.access<data::PRTDED>();
    if (rows.tryOpen() != 0)
        return deductions;
    rows.clear();
    rows.rec().TransID = static_cast<std::int32_t>(transId);
    int code = rows.setPrefix(data::PRTDED::KeyTransID, 1);
    while (code == 0 && (code = rows.tryNext()) == 0)
        deductions.push_back(rows.rec());
    return deductions;
}

data::PREMP::Record payrollEmployee(data::Session& session, std::uint32_t employeeId)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    employees.clear();
    if (employees.tryOpen() == 0) {
        employees.rec().EmployeeID = employeeId;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            return employees.rec();
    }
    // Clearing again removes the searched id, so a missing employee comes back with no EmployeeID
    // either.
    employees.clear();
    return employees.rec();
}

std::optional<data::PRDED::Record> payrollDeduction(data::Session& session, std::uint16_t dedNumber)
{
    data::Table<data::PRDED>& deductions = session.access<data::PRDED>();
    if (deductions.tryOpen() != 0)
        return std::nullopt;
    deductions.clear();
    deductions.rec().DedNumber = dedNumber;
    // A miss gives no value at all, so a caller can tell it from a definition with blank fields.
    if (deductions.tryFetch(data::PRDED::KeyDedNumber) != 0)
        return std::nullopt;
    return deductions.rec();
}

} // namespace corlane::cormisc
