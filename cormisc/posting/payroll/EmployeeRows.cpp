#include "cormisc/posting/payroll/EmployeeRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

namespace corlane::cormisc::payroll {

namespace {

std::int32_t timesheetEmployee(PayrollRun& payroll)
{
    return static_cast<std::int32_t>(payroll.run.session.rec<data::PRTIMHD>().EmployeeID);
}

// Clears the buffer, lets `setKeys` fill its key, numbers it and adds it; each failure is logged
// with its text and tag. Answers whether the row was added.
template <class T, class SetKeys>
bool makeEmployeeRow(PayrollRun& payroll, std::string_view rowName, const MakeRowTags& tags, SetKeys setKeys)
{
    data::Table<T>& table = payroll.run.session.access<T>();
    table.clear();
    setKeys(table.rec());
    if (table.tryPrimeAutoInc() != 0) {
        logError(payroll.run, "Error AutoIncrementing " + std::string(rowName) + ", " + std::string(tags.autoIncrement),
                 tags.autoIncrement);
    }
    setKeys(table.rec());
    if (table.tryInsert() != 0) {
        logError(payroll.run, "Error Inserting " + std::string(rowName) + " record, " + std::string(tags.insert),
                 tags.insert);
        return false;
    }
    return true;
}

// Found (held, while the timesheet's rows are held), or made when missing. A row that is
// neither leaves the table without a current row, so that the rewrites that follow fail (and are
// logged) instead of writing this row's keys and figures over the row read before it.
template <class T, class SetKeys, class IsRow>
bool findOrMakeEmployeeRow(PayrollRun& payroll, int key, std::string_view rowName, const MakeRowTags& tags,
                           SetKeys setKeys, IsRow isRow)
{
    data::Table<T>& table = payroll.run.session.access<T>();
    setKeys(table.rec());
    if (readEmployeeRow<T>(payroll, key, isRow) == 0)
        return true;
    if (makeEmployeeRow<T>(payroll, rowName, tags, setKeys)) {
        holdEmployeeRow<T>(payroll);
        return true;
    }
    table.adoptRow(0);
    return false;
}

} // namespace

std::string employeeText(PayrollRun& payroll)
{
    return std::to_string(timesheetEmployee(payroll));
}

void addToReal(double& field, const Decimal& amount)
{
    // Many of a line's charges add 0 (an employee part at no rate): such a field stays as it is.
    if (amount.isZero() && readsBackAsItself(field))
        return;
    field = realOf(exactReal(field) + amount);
}

void addToCents(Decimal& field, const Decimal& amount)
{
    // Two figures in cents, the usual case, add up to cents: the sum is the one toCents would
    // give, without the rounding.
    constexpr Int128 Bound = Int128(1) << 62;
    const Int128 a = field.mantissa();
    const Int128 b = amount.mantissa();
    if (field.places() == 2 && amount.places() == 2 && a < Bound && a > -Bound && b < Bound && b > -Bound) {
        field = Decimal::fromScaled(a + b, 2);
        return;
    }
    field = toCents(field + amount);
}

bool isExempt(const PayrollRun& payroll, int position)
{
    const std::string_view flags = payroll.ExemptFlags.clip();
    return position >= 1 && static_cast<std::size_t>(position) <= flags.size() && flags[position - 1] == '1';
}

bool FindOrMakeEmployeeState(PayrollRun& payroll, std::string_view state, const MakeRowTags& tags)
{
    const std::int32_t employee = timesheetEmployee(payroll);
    return findOrMakeEmployeeRow<data::PREMPS>(payroll, data::PREMPS::KeyEmployeeState, "PREmpS", tags,
                                               [&](data::PREMPS::Record& row) {
                                                   row.EmployeeID = employee;
                                                   row.STATEID = state;
                                               },
                                               [&](const data::PREMPS::Record& row) {
                                                   return row.EmployeeID == employee && row.STATEID == state;
                                               });
}

bool FindOrMakeEmployeeLocality(PayrollRun& payroll, std::string_view locality, const MakeRowTags& tags)
{
    const std::int32_t employee = timesheetEmployee(payroll);
    return findOrMakeEmployeeRow<data::PREMPL>(payroll, data::PREMPL::KeyEmployeeLocality, "PREmpL", tags,
                                               [&](data::PREMPL::Record& row) {
                                                   row.EmployeeID = employee;
                                                   row.LOCALITYID = locality;
                                               },
                                               [&](const data::PREMPL::Record& row) {
                                                   return row.EmployeeID == employee && row.LOCALITYID == locality;
                                               });
}

bool FindOrMakeStateYear(PayrollRun& payroll, std::string_view state, const MakeRowTags& tags)
{
    const std::int32_t employee = timesheetEmployee(payroll);
    const std::int16_t year = payroll.PayrollYear;
    return findOrMakeEmployeeRow<data::PRPRIORS>(payroll, data::PRPRIORS::KeyEmployeeStateYear, "PRPriorS", tags,
                                                 [&](data::PRPRIORS::Record& row) {
                                                     row.EmployeeID = employee;
                                                     row.STATEID = state;
                                                     row.EarningsYear = year;
                                                 },
                                                 [&](const data::PRPRIORS::Record& row) {
                                                     return row.EmployeeID == employee && row.STATEID == state &&
                                                            row.EarningsYear == year;
                                                 });
}

int readStateRow(PayrollRun& payroll, const FixedText& state)
{
    payroll.run.session.rec<data::PRSTATE>().StateID = state;
    return readEmployeeRow<data::PRSTATE>(payroll, data::PRSTATE::KeyStateID,
                                          [&](const data::PRSTATE::Record& row) { return row.StateID == state; });
}

std::string lastErrorText(PayrollRun& payroll)
{
    return clip(payroll.run.session.errorText());
}

} // namespace corlane::cormisc::payroll
