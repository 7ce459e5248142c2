#pragma once
// Fetching a prior-year or current-year row by its key, adding it when there is none (the key
// fields set, the auto-number primed), and the additions the payroll recalculation makes to the
// computed field of a quarter and of the year.

#include "cordata/Session.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RemovedRowIds.h"
#include "runtime/Decimal.h"

#include <functional>

namespace corlane::cormisc {

// Fetches the row whose key fields `setKey` fills, or inserts it (with the id of the row of that
// key the run removed, when `removed` holds one); false, after telling the user with
// `insertingTag`, when it can be neither.
template <class T>
bool fetchOrInsertRow(data::Session& session, UtilityTransaction& transaction, int key,
                      const std::function<void(typename T::Record&)>& setKey, const char* insertingTag,
                      const RemovedRowIds* removed = nullptr)
{
    data::Table<T>& table = session.access<T>();
    table.clear();
    setKey(table.rec());
    if (table.tryFetch(key) == 0)
        return true;
    table.clear();
    const bool numbered = table.def().autoIncKey < 0 || table.tryPrimeAutoInc() == 0;
    setKey(table.rec());
    if (removed != nullptr)
        removed->reuse<T>(table.rec());
    if (numbered && table.tryInsert() == 0)
        return true;
    transaction.reportFailure(insertingTag);
    return false;
}

// The rebuild adds to the computed figures only: a user figure is either an override, which
// stays as the user left it, or 0, which takes the computed figure once the employee is done.
template <class Record>
void addToComputedFigure(Record& record, const payroll::PriorGroup<Record, Decimal>& group, int quarter,
                         const Decimal& amount)
{
    for (const int which : {quarter, payroll::YearToDate})
        payroll::priorField(record, group, which, payroll::PriorCopy::Value) += amount;
}

template <class Record>
void addToComputedFigure(Record& record, const payroll::PriorGroup<Record, double>& group, int quarter, double amount)
{
    for (const int which : {quarter, payroll::YearToDate})
        payroll::priorField(record, group, which, payroll::PriorCopy::Value) += amount;
}

inline Decimal centOf(const Decimal& amount)
{
    return amount.round(Decimal::fromScaled(1, 2));
}

} // namespace corlane::cormisc
