/*
 * Clears an employee's state, locality, deduction and fringe year rows before a rebuild and fills
 * their empty user figures after it. Each resetter hands walkEmployeeRows a way to read the row's
 * year and a rule that decides its fate; the walk does the fetching, year test, saving and
 * deleting. Removed rows leave their ids in the context for rows added again later.
 * resetSecondaryPriors has to run before the checks are added and fillSecondaryUserFigures after
 * them, since both work on the same rows.
 */
#include "cormisc/utilities/recalculation/SecondaryPriorReset.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/CurrentYearConversion.h"
#include "cormisc/utilities/recalculation/PayrollPassContext.h"
#include "cormisc/utilities/recalculation/PriorPairs.h"
#include "cormisc/utilities/recalculation/SecondaryPriorGroups.h"

#include <functional>

namespace corlane::cormisc {

namespace {

// Keep saves the row with whatever the rule changed in it, Remove deletes it, and Untouched does
// neither, so changes made in the buffer are not written.
enum class RowFate { Keep, Remove, Untouched };

struct ResetTags {
    const char* deleting;
    const char* saving;
};

// Walks the employee's rows of one table in its employee key; `fate` decides each row of the
// years in range and may change it.
template <class T>
void walkEmployeeRows(PayrollPassContext& context, std::int32_t employee, int key, ResetTags tags,
                      const std::function<int(const typename T::Record&)>& yearOfRow,
                      const std::function<RowFate(typename T::Record&)>& fate)
{
    data::Table<T>& rows = context.session.access<T>();
    rows.clear();
    rows.rec().EmployeeID = employee;
    // Only the employee id is set, so the key passed in must begin with it. Keys that go on with a
    // year or a fringe still give all the employee's rows.
    rows.setPrefix(key, 1);
    while (rows.next() == 0) {
        if (!context.yearInRange(yearOfRow(rows.rec())))
            continue;
        const RowFate decided = fate(rows.rec());
        if (decided == RowFate::Keep && rows.tryUpdate() != 0)
            context.transaction.reportFailure(tags.saving);
        else if (decided == RowFate::Remove) {
            // The id and key fields are read from the buffer, so they are noted before the row is
            // deleted.
            context.removedRows.note<T>(rows.rec());
            if (rows.tryRemove() != 0)
                context.transaction.reportFailure(tags.deleting);
        }
    }
}

// The override test of every pair of the row (none under "Overwrite User-Supplied Totals").
bool keepsAnOverride(const PayrollPassContext& context, const data::TableDef& table, void* row)
{
    // The call also resets the pairs of the row, so it must run once per row, before the row is
    // saved. Under overwriting it is skipped and the answer is false, which removes the row.
    return !context.options.overwriteUserFigures && resetPriorPairs(table, row);
}

// A user figure that differs from its computed one counts as an override. User 500 beside computed
// 450 leaves 500 and 0 and keeps the row; 300 beside 300 leaves 0 and 0. One differing pair among
// the quarters and the year is enough to answer true.
template <class Record>
bool resetGroupPairs(Record& row, const payroll::PriorGroup<Record, Decimal>& group)
{
    bool overridden = false;
    for (int quarter = 1; quarter <= payroll::YearToDate; ++quarter) {
        Decimal& computed = payroll::priorField(row, group, quarter, payroll::PriorCopy::Value);
        Decimal& user = payroll::priorField(row, group, quarter, payroll::PriorCopy::User);
        if (user != computed)
            overridden = true;
        else
            user = Decimal(0);
        // Cleared only after the comparison, which needs the old computed figure.
        computed = Decimal(0);
    }
    return overridden;
}

void resetStateRows(PayrollPassContext& context, std::int32_t employee)
{
    walkEmployeeRows<data::PRPRIORS>(
        context, employee, data::PRPRIORS::KeyEmployeeID, {" Deleting PRPriorS", " Saving PRPriorS"},
        [](const data::PRPRIORS::Record& row) { return static_cast<int>(row.EarningsYear); },
        [&](data::PRPRIORS::Record& row) {
            // A row without a state goes at once, even if it holds an override.
            if (row.STATEID.clip().empty())
                return RowFate::Remove;
            // The disability wages are cleared on every row that stays, user copies too, so
            // they hold no override that could keep a row.
            clearDisabilityWages(row);
            bool keep = false;
            // In an automatic run the current year's row is converted, and the conversion decides
            // whether it stays. The override test serves the other cases.
            if (context.options.autoRun && row.EarningsYear == context.currentYear) {
                keep = convertStateRow(context.session, row, context.currentYear);
            } else {
                keep = keepsAnOverride(context, data::PRPRIORS::def(), &row);
                // These figures have no user copy and so play no part in the override test. They
                // are set to 0 so that a kept row does not start from its old shares.
                clearEmployerShares(row);
            }
            return keep ? RowFate::Keep : RowFate::Remove;
        });
}

void resetLocalityRows(PayrollPassContext& context, std::int32_t employee)
{
    walkEmployeeRows<data::PRPRIORL>(
        context, employee, data::PRPRIORL::KeyEmployeeID, {" Deleting PRPriorL", " Saving PRPriorL"},
        [](const data::PRPRIORL::Record& row) { return static_cast<int>(row.EarningsYear); },
        [&](data::PRPRIORL::Record& row) {
            const bool keep = context.options.autoRun && row.EarningsYear == context.currentYear
                                  ? convertLocalityRow(context.session, row, context.currentYear)
                                  : keepsAnOverride(context, data::PRPRIORL::def(), &row);
            return keep ? RowFate::Keep : RowFate::Remove;
        });
}

void resetDeductionRows(PayrollPassContext& context, std::int32_t employee)
{
    walkEmployeeRows<data::PRPRIORD>(
        context, employee, data::PRPRIORD::KeyEmployeeYear, {" Deleting PRPriorD", " Saving PRPriorD"},
        [](const data::PRPRIORD::Record& row) { return static_cast<int>(row.EarningsYear); },
        [&](data::PRPRIORD::Record& row) {
            bool keep = false;
            if (context.options.autoRun && row.EarningsYear == context.currentYear) {
                keep = convertDeductionRow(context.session, row, context.currentYear);
            } else {
                keep = keepsAnOverride(context, data::PRPRIORD::def(), &row);
                // The monthly amounts are emptied on a kept row as well; an override saves the
                // row, not its months.
                row.MonthAmount.fill(Decimal(0));
            }
            return keep ? RowFate::Keep : RowFate::Remove;
        });
}

void resetFringeRows(PayrollPassContext& context, std::int32_t employee)
{
    walkEmployeeRows<data::PRPRIORF>(
        context, employee, data::PRPRIORF::KeyEmployeeFringe, {" Deleting PRPriorF", " Saving PRPriorF"},
        [](const data::PRPRIORF::Record& row) { return static_cast<int>(row.Year); },
        [&](data::PRPRIORF::Record& row) {
            // An automatic run removes fringe rows in range without looking for overrides, as
            // overwriting does.
            if (context.options.autoRun || context.options.overwriteUserFigures)
                return RowFate::Remove;
            return resetGroupPairs(row, payroll::fringePriorGroup()) ? RowFate::Keep : RowFate::Remove;
        });
}

// Goes through all the employee's rows without a year test, so rows outside the chosen years get
// their empty user figures filled too.
template <class T>
void fillRows(PayrollPassContext& context, std::int32_t employee, int key, const char* savingTag,
              const std::function<void(typename T::Record&)>& fill)
{
    data::Table<T>& rows = context.session.access<T>();
    rows.clear();
    rows.rec().EmployeeID = employee;
    rows.setPrefix(key, 1);
    while (rows.next() == 0) {
        fill(rows.rec());
        if (rows.tryUpdate() != 0)
            context.transaction.reportFailure(savingTag);
    }
}

} // namespace

void resetSecondaryPriors(PayrollPassContext& context, std::int32_t employee)
{
    resetStateRows(context, employee);
    resetLocalityRows(context, employee);
    resetDeductionRows(context, employee);
    resetFringeRows(context, employee);
}

void fillSecondaryUserFigures(PayrollPassContext& context, std::int32_t employee)
{
    fillRows<data::PRPRIORS>(context, employee, data::PRPRIORS::KeyEmployeeID, " Saving PRPriorS",
                             [](data::PRPRIORS::Record& row) { fillEmptyUserFigures(data::PRPRIORS::def(), &row); });
    fillRows<data::PRPRIORL>(context, employee, data::PRPRIORL::KeyEmployeeID, " Saving PRPriorL",
                             [](data::PRPRIORL::Record& row) { fillEmptyUserFigures(data::PRPRIORL::def(), &row); });
    fillRows<data::PRPRIORD>(context, employee, data::PRPRIORD::KeyEmployeeYear, " Saving PRPriorD",
                             [](data::PRPRIORD::Record& row) { fillEmptyUserFigures(data::PRPRIORD::def(), &row); });
    fillRows<data::PRPRIORF>(context, employee, data::PRPRIORF::KeyEmployeeFringe, " Saving PRPriorF",
                             [](data::PRPRIORF::Record& row) {
                                 const payroll::PriorGroup<data::PRPRIORF::Record, Decimal>& group =
                                     payroll::fringePriorGroup();
                                 for (int quarter = 1; quarter <= payroll::YearToDate; ++quarter) {
                                     Decimal& user = payroll::priorField(row, group, quarter, payroll::PriorCopy::User);
                                     // A 0 counts as not supplied. A computed 300 is copied to the
                                     // user figure, and on the next run the equal pair tells
                                     // resetGroupPairs that there is no override.
                                     if (user.isZero())
                                         user = payroll::priorField(row, group, quarter, payroll::PriorCopy::Value);
                                 }
                             });
}

} // namespace corlane::cormisc
