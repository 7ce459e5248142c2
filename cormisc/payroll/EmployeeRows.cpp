/*
 * Finds or makes the rows that hold an employee's figures for a state, a locality or a state's
 * year, and offers small helpers for adding amounts and reading exemption flags. The employee is
 * taken from the timesheet header in its buffer, so that record must be loaded first. Each
 * FindOrMake function sets the keys, tries a fetch, has makeEmployeeRow add the row if that fails,
 * and then judges success by what the buffer holds. Failures along the way are logged and do not
 * stop the run by themselves.
 */
#include "cormisc/payroll/EmployeeRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/payroll/ChargeArithmetic.h"
#include "cormisc/posting/RunLog.h"
#include "runtime/Strings.h"

namespace corlane::cormisc::payroll {

namespace {

std::int32_t timesheetEmployee(PayrollRun& payroll)
{
    return static_cast<std::int32_t>(payroll.run.session.rec<data::PRTIMHD>().EmployeeID);
}

// Clears the buffer, lets `setKeys` fill its key, numbers it and adds it; each failure is logged
// with its text and tag.
template <class T, class SetKeys>
void makeEmployeeRow(PayrollRun& payroll, std::string_view rowName, const MakeRowTags& tags, SetKeys setKeys)
{
    data::Table<T>& table = payroll.run.session.access<T>();
    // Clears what the failed fetch or an earlier row left in the buffer, so that the new row
    // starts with nothing but its keys.
    table.clear();
    setKeys(table.rec());
    // A failure here is only logged, and the insert below is still tried.
    if (table.tryPrimeAutoInc() != 0) {
        logError(payroll.run, "Error AutoIncrementing " + std::string(rowName) + ", " + std::string(tags.autoIncrement),
                 tags.autoIncrement);
    }
    // The keys are set a second time so that the inserted row carries them whatever the numbering
    // did to the buffer.
    setKeys(table.rec());
    if (table.tryInsert() != 0) {
        logError(payroll.run, "Error Inserting " + std::string(rowName) + " record, " + std::string(tags.insert),
                 tags.insert);
    }
}

} // namespace

std::string employeeText(PayrollRun& payroll)
{
    return std::to_string(timesheetEmployee(payroll));
}

void addToReal(double& field, const Decimal& amount)
{
    // The sum is formed in Decimal and turned into a double once, at the end, so the addition
    // itself is not done in binary floating point.
    field = (exactReal(field) + amount).toDouble();
}

void addToCents(Decimal& field, const Decimal& amount)
{
    // The total is brought to cents on each call, so a fraction is not carried into the next one:
    // 10.00 plus 0.333 is kept as 10.33.
    field = toCents(field + amount);
}

bool isExempt(const PayrollRun& payroll, int position)
{
    const std::string_view flags = payroll.ExemptFlags.clip();
    // Positions count from 1 and the text from 0. With flags "0100", position 2 reads index 1 and
    // is exempt, while positions 0 and 5 fall outside the text and answer false. The range tests
    // must come before the index.
    return position >= 1 && static_cast<std::size_t>(position) <= flags.size() && flags[position - 1] == '1';
}

// On true the PREMPS buffer holds the row, ready for the caller to add to. On false its contents
// must not be taken for the employee's row.
bool FindOrMakeEmployeeState(PayrollRun& payroll, std::string_view state, const MakeRowTags& tags)
{
    const std::int32_t employee = timesheetEmployee(payroll);
    data::Table<data::PREMPS>& rows = payroll.run.session.access<data::PREMPS>();
    const auto setKeys = [&](data::PREMPS::Record& row) {
        row.EmployeeID = employee;
        row.STATEID = state;
    };
    // The fetch looks the row up by the key fields in the buffer, so they have to be set first.
    setKeys(rows.rec());
    if (rows.tryFetch(data::PREMPS::KeyEmployeeState) != 0)
        makeEmployeeRow<data::PREMPS>(payroll, "PREmpS", tags, setKeys);
    // Matching keys alone prove nothing, because setKeys writes them even when no row was read or
    // stored. The row id must be nonzero as well.
    return rows.rowId() != 0 && rows.rec().EmployeeID == employee && rows.rec().STATEID == state;
}

bool FindOrMakeEmployeeLocality(PayrollRun& payroll, std::string_view locality, const MakeRowTags& tags)
{
    const std::int32_t employee = timesheetEmployee(payroll);
    data::Table<data::PREMPL>& rows = payroll.run.session.access<data::PREMPL>();
    const auto setKeys = [&](data::PREMPL::Record& row) {
        row.EmployeeID = employee;
        row.LOCALITYID = locality;
    };
    // The same lambda serves the lookup here and the new row below, so both use the same employee
    // and locality.
    setKeys(rows.rec());
    if (rows.tryFetch(data::PREMPL::KeyEmployeeLocality) != 0)
        makeEmployeeRow<data::PREMPL>(payroll, "PREmpL", tags, setKeys);
    return rows.rowId() != 0 && rows.rec().EmployeeID == employee && rows.rec().LOCALITYID == locality;
}

// The year is part of the key, so a row for the same state in another year does not match, and a
// separate one is made for the payroll year.
bool FindOrMakeStateYear(PayrollRun& payroll, std::string_view state, const MakeRowTags& tags)
{
    const std::int32_t employee = timesheetEmployee(payroll);
    const std::int16_t year = payroll.PayrollYear;
    data::Table<data::PRPRIORS>& rows = payroll.run.session.access<data::PRPRIORS>();
    const auto setKeys = [&](data::PRPRIORS::Record& row) {
        row.EmployeeID = employee;
        row.STATEID = state;
        row.EarningsYear = year;
    };
    setKeys(rows.rec());
    if (rows.tryFetch(data::PRPRIORS::KeyEmployeeStateYear) != 0)
        makeEmployeeRow<data::PRPRIORS>(payroll, "PRPriorS", tags, setKeys);
    return rows.rowId() != 0 && rows.rec().EmployeeID == employee && rows.rec().STATEID == state &&
           rows.rec().EarningsYear == year;
}

// Call this before any further table operation, which could replace the text.
std::string lastErrorText(PayrollRun& payroll)
{
    return clip(payroll.run.session.errorText());
}

} // namespace corlane::cormisc::payroll
