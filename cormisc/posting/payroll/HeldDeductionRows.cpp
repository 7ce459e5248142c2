/*
 * Applies the raises of deduction lines to the rows of three tables and stores each raised row
 * once. The table's write mark decides how: rows held over an undone transaction are dropped, rows
 * of an untouched table are written as they stand, and otherwise the stored row is read again and
 * the raises added to it. A refused write falls back to one write per raise. Rows are handed out
 * for holding only between start and the end of the holding.
 */
#include "cormisc/posting/payroll/HeldDeductionRows.h"

#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

namespace corlane::cormisc::payroll {

void DeductionTotalRows::raise(data::PRDED::Record& row, const DeductionRaise& raise)
{
    row.WTDAmount = Decimal(row.WTDAmount) + raise.amount;
    row.WTDMatch = Decimal(row.WTDMatch) + raise.match;
    if (raise.otherPay)
        row.WTDOtherPay = Decimal(row.WTDOtherPay) + raise.amount;
}

void DeductionTotalRows::logWriteFailure(PostingRun& run)
{
    logError(run, clip(run.session.errorText()) + " - Write PRDed, SavePRDedWTD", "SavePRDedWTD");
}

void DeductionTotalRows::written(PayrollRun& payroll, data::Session& session, const TableWriteMark& before)
{
    payroll.DeductionDefinitions.written(session, before);
}

void DeductionTotalRows::forgetKept(PayrollRun& payroll)
{
    payroll.DeductionDefinitions.forget();
}

void EmployeeDeductionRows::raise(data::PREMPD::Record& row, const DeductionRaise& raise)
{
    // CurAmount is raised as a double, the week-to-date columns as decimals; otherPay has no
    // effect on this row.
    row.CurAmount = row.CurAmount + raise.amount.toDouble();
    row.WTDAmount = Decimal(row.WTDAmount) + raise.amount;
    row.WTDMatch = Decimal(row.WTDMatch) + raise.match;
}

void EmployeeDeductionRows::logWriteFailure(PostingRun& run)
{
    logError(run, clip(run.session.errorText()) + " - Write PREmpD, SavePREmpDWTD04", "SavePREmpDWTD04");
}

void CheckDeductionRows::raise(data::PRTDED::Record& row, const DeductionRaise& raise)
{
    row.Amount = Decimal(row.Amount) + raise.amount;
    row.Match = Decimal(row.Match) + raise.match;
}

void CheckDeductionRows::logWriteFailure(PostingRun& run)
{
    logError(run, clip(run.session.errorText()) + " - Write PRTDed, FillDeduction", "FillDeduction");
}

template <class Rows>
void HeldDeductionTable<Rows>::writeAll(PayrollRun& payroll, data::Session& session)
{
    if (rows_.empty())
        return;
    // Taken once, before the loop: the loop's own writes move the mark too, and must not make the
    // later rows look overtaken.
    const TableWriteMark now = writes_.mark(session);
    if (now.undone != mark_.undone) {
        rows_.clear(); // their raises were undone with the transaction
        mark_ = now;
        return;
    }
    // Nothing else wrote the table: each held row is the stored row with its raises.
    const bool standing = now == mark_;
    data::Table<T>& table = session.access<T>();
    const std::int64_t rowId = table.rowId();
    const Record buffer = table.rec();
    for (const Held& held : rows_) {
        // A row that was only read has nothing to store.
        if (held.raises.empty())
            continue;
        int code = 0;
        if (!standing) {
            Rows::forgetKept(payroll);
            code = writeRaisedOverStored(table, held);
        } else {
            // The table's current row is read again only when it is another row, or was added.
            if (table.rowId() != held.rowId || held.added) {
                table.rec() = held.row;
                code = table.tryFetch(Rows::Key);
            }
            if (code == 0) {
                // The read has just replaced the buffer with the stored values, so the held ones
                // are put back before the update.
                table.rec() = held.row;
                const TableWriteMark before = writes_.mark(session);
                code = table.tryUpdate();
                if (code == 0)
                    Rows::written(payroll, session, before);
            }
        }
        if (code != 0) {
            Rows::forgetKept(payroll);
            writeRaiseByRaise(payroll, table, held);
        }
    }
    rows_.clear();
    table.rec() = buffer;
    // Writing other rows may have moved the table's current row; without this, the caller's next
    // update would go to the wrong one.
    if (table.rowId() != rowId)
        table.adoptRow(rowId);
    // Marked after the writes above, so that the next use doesn't take them for someone else's.
    mark_ = writes_.mark(session);
}

template <class Rows>
int HeldDeductionTable<Rows>::writeRaisedOverStored(data::Table<T>& table, const Held& held)
{
    table.rec() = held.row;
    if (const int code = table.tryFetch(Rows::Key))
        return code;
    for (const DeductionRaise& raise : held.raises) {
        Rows::raise(table.rec(), raise);
        // Rounded after each raise, as separate writes would be: in a two-decimal column, 10.00
        // raised twice by 0.004 stays 10.00, while one rounding at the end would give 10.01.
        decimals().roundAsWritten(&table.rec());
    }
    return table.tryUpdate();
}

template <class Rows>
void HeldDeductionTable<Rows>::writeRaiseByRaise(PayrollRun& payroll, data::Table<T>& table, const Held& held)
{
    for (const DeductionRaise& raise : held.raises) {
        // The held row supplies the key only; the read brings in the stored figures, including the
        // raises already written by this loop.
        table.rec() = held.row;
        if (table.tryFetch(Rows::Key) != 0) {
            Rows::logWriteFailure(payroll.run);
            // A failed raise doesn't stop the next: three raises that all fail leave three log
            // lines.
            continue;
        }
        Rows::raise(table.rec(), raise);
        if (table.tryUpdate() != 0)
            Rows::logWriteFailure(payroll.run);
    }
}

// The member templates are defined in this source file, so the three tables are instantiated here
// for callers that see only the header.
template class HeldDeductionTable<DeductionTotalRows>;
template class HeldDeductionTable<EmployeeDeductionRows>;
template class HeldDeductionTable<CheckDeductionRows>;

void HeldDeductionRows::start(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    checkRows_.standOrWrite(payroll, session);
    totals_.standOrWrite(payroll, session);
    employeeRows_.standOrWrite(payroll, session);
    holding_ = true;
}

void HeldDeductionRows::writeAll(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    // In the order a deduction line writes them.
    checkRows_.writeAll(payroll, session);
    totals_.writeAll(payroll, session);
    employeeRows_.writeAll(payroll, session);
    // From here use answers nullptr, and the callers write their rows themselves until start is
    // called again.
    holding_ = false;
}

} // namespace corlane::cormisc::payroll
