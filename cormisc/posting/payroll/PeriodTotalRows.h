#pragma once
// What the period-total routines share: reading an employee's total row by its key or adding it
// when there is none, writing it back with the run-log line of a failure, and adding an amount
// to a figure's quarter (when the check has one) and to its year.

#include "cordata/Session.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Decimal.h"

#include <string>

namespace corlane::cormisc::payroll {

// The run-log texts of a row that cannot be added: its auto-number, then its insert.
struct AddRowTexts {
    std::string primeText;
    std::string primeTag;
    std::string insertText;
    std::string insertTag;
};

// Puts the row whose key fields `setKeys` fills into the table's buffer: read by `key`, or, when
// there is none, made in the buffer only, with its keys and its number, for the caller to add
// once its figures are in (one insert, where adding it empty and writing it again took two):
// Stored, New, or None when it could not be numbered (logged with `texts`). A New row is not the
// table's current row: the caller must add it (tryInsert) and write it by no other means.
template <class T, class SetKeys>
TotalRow fetchOrStartRow(PostingRun& run, int key, SetKeys setKeys, const AddRowTexts& texts)
{
    data::Table<T>& table = run.session.access<T>();
    table.clear();
    setKeys(table.rec());
    if (table.tryFetch(key) == 0)
        return TotalRow::Stored;
    table.clear();
    setKeys(table.rec());
    if (table.tryPrimeAutoInc() != 0) {
        logError(run, texts.primeText, texts.primeTag);
        return TotalRow::None;
    }
    return TotalRow::New;
}

// Puts the row whose key fields `setKeys` fills into the table's buffer: read by `key`, or added
// with those keys when there is none. False when it could be neither read nor added (logged):
// the buffer then holds no row of the table, and the caller must not write it, or it would
// write over whichever row the table read last.
template <class T, class SetKeys>
bool fetchOrAddRow(PostingRun& run, int key, SetKeys setKeys, const AddRowTexts& texts)
{
    const TotalRow row = fetchOrStartRow<T>(run, key, setKeys, texts);
    if (row != TotalRow::New)
        return row == TotalRow::Stored;
    if (run.session.access<T>().tryInsert() != 0) {
        logError(run, texts.insertText, texts.insertTag);
        return false;
    }
    return true;
}

// Writes the row in the table's buffer back; a failure logs `rowName` + " Write Error" + code +
// ", " + tag.
template <class T>
void writeTotalRow(PostingRun& run, const std::string& rowName, const std::string& tag)
{
    if (const int code = run.session.access<T>().tryUpdate())
        logError(run, rowName + " Write Error" + std::to_string(code) + ", " + tag, tag);
}

// Adds `amount` to both fields of the quarter's pair (quarter 1 to 4; any other value adds to no
// quarter) and to both fields of the year's pair.
template <class Record, class Value>
void addToPeriod(Record& record, const PriorGroup<Record, Value>& group, int quarter, const Value& amount)
{
    if (quarter >= 1 && quarter <= 4) {
        priorField(record, group, quarter, PriorCopy::Value) += amount;
        priorField(record, group, quarter, PriorCopy::User) += amount;
    }
    priorField(record, group, YearToDate, PriorCopy::Value) += amount;
    priorField(record, group, YearToDate, PriorCopy::User) += amount;
}

// An amount in cents, as a DECIMAL(15,2) figure takes it.
inline Decimal inCents(const Decimal& amount) { return amount.roundedTo(2); }
inline Decimal inCents(double amount) { return Decimal::fromDouble(amount, 2); }

} // namespace corlane::cormisc::payroll
