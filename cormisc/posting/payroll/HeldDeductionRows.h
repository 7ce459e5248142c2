#pragma once
// The deduction rows the deduction lines of a check raise, held from their first read until the
// computation leaves the employee's last timesheet of the pass, and written once: the deduction's
// week-to-date totals (PRDED, SavePRDedWTD), the employee's deduction row (PREMPD, SavePREmpDWTD)
// and the check's deduction row of the line's state and locality (PRTDED, FillDeduction). Each
// deduction line of each of the check's timesheets read those rows again and rewrote them, while
// only the last write of each stays.
//
// The holding follows the state rows' (HeldStateRows): it starts with a timesheet's computation,
// the rows are kept for the employee's next timesheet of the pass while the run goes on, and they
// are written when the computation leaves the last one, or with the employee row's write when that
// timesheet is not computed. Between two lines nothing reads those rows from the store: the lines'
// other steps take the PRDED and PREMPD rows from the buffers, where a held row is given as the
// read would have given it, and read from the store only fields the lines never raise (a
// deduction's exemptions and payees).
//
// Each row remembers the raises the lines made to it since it was stored. A table written by
// anything else while rows of it are held has them written at once, each row read again and its
// raises added to what is stored now, and the next line reads the row again; rows held over a
// transaction the store has undone since are let go unwritten, their raises undone with it.
// A write that fails is made again raise by raise, each read and written as the line did, so that
// the stored row and the failure lines (text and count) are what writing line by line left.

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRTDED.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <deque>
#include <type_traits>
#include <vector>

namespace corlane::cormisc {
class PostingRun;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

// One line's raise of a deduction row: the amount deducted, the employer match, and whether the
// amount goes to the week's other pay too (a deduction line of a timesheet).
struct DeductionRaise {
    Decimal amount;
    Decimal match;
    bool otherPay = false;
};

// How each table's row takes a raise, by which key a held row is read again, and what a failed
// write of it logs.
struct DeductionTotalRows {
    using Table = data::PRDED;
    static constexpr int Key = data::PRDED::KeyDedNumber;
    static void raise(data::PRDED::Record& row, const DeductionRaise& raise);
    static void logWriteFailure(PostingRun& run);
    // The held row just written over its stored row (the buffer), and the table's mark before:
    // the definitions the run keeps (DeductionDefinitionsKept) take it.
    static void written(PayrollRun& payroll, data::Session& session, const TableWriteMark& before);
    // The kept definitions let go: the stored row is not known.
    static void forgetKept(PayrollRun& payroll);
};

struct EmployeeDeductionRows {
    using Table = data::PREMPD;
    static constexpr int Key = data::PREMPD::KeyRecordID;
    static void raise(data::PREMPD::Record& row, const DeductionRaise& raise);
    static void logWriteFailure(PostingRun& run);
    static void written(PayrollRun&, data::Session&, const TableWriteMark&) {}
    static void forgetKept(PayrollRun&) {}
};

struct CheckDeductionRows {
    using Table = data::PRTDED;
    static constexpr int Key = data::PRTDED::KeyRecordID;
    static void raise(data::PRTDED::Record& row, const DeductionRaise& raise);
    static void logWriteFailure(PostingRun& run);
    static void written(PayrollRun&, data::Session&, const TableWriteMark&) {}
    static void forgetKept(PayrollRun&) {}
};

template <class Rows>
class HeldDeductionTable {
public:
    using T = typename Rows::Table;
    using Record = typename T::Record;

    HeldDeductionTable() = default;
    HeldDeductionTable(const HeldDeductionTable&) = delete;
    HeldDeductionTable& operator=(const HeldDeductionTable&) = delete;

    // Before the rows are used: when anything else has written the table since they were last
    // used, they are written now (or let go, after an undone transaction) and read again later.
    void standOrWrite(PayrollRun& payroll, data::Session& session)
    {
        if (!rows_.empty() && writes_.mark(session) != mark_)
            writeAll(payroll, session);
    }

    // After the caller's own reads and writes of the table: the rows stand as held from here.
    void settle(data::Session& session) { mark_ = writes_.mark(session); }

    // Gives the buffer the held row `isRow` answers true for, as the table's current row, and
    // answers true; false when none is held.
    template <class IsRow>
    bool load(data::Session& session, IsRow isRow)
    {
        for (Held& held : rows_)
            if (isRow(held.row)) {
                data::Table<T>& table = session.access<T>();
                table.rec() = held.row;
                // When it is the current row already, the table keeps what it knows of the row
                // as stored, so that a write sends only what changed.
                if (table.rowId() != held.rowId)
                    table.adoptRow(held.rowId);
                return true;
            }
        return false;
    }

    // The row the caller has just read into the buffer is held from now on.
    void holdRead(data::Session& session)
    {
        data::Table<T>& table = session.access<T>();
        rows_.push_back(Held{table.rec(), table.rowId(), {}, false});
    }

    // The row the caller has just added from the buffer is held from now on, as the store holds
    // it: its decimals as the insert left them.
    void holdAdded(data::Session& session)
    {
        data::Table<T>& table = session.access<T>();
        decimals().roundAsWritten(&table.rec());
        rows_.push_back(Held{table.rec(), table.rowId(), {}, true});
    }

    // The buffer, raised by `raise` over the held current row, is the row the caller would have
    // written: its decimals as the write leaves them, in the buffer and the held row. False when
    // the current row is not held (the caller writes it).
    bool raised(data::Session& session, const DeductionRaise& raise)
    {
        data::Table<T>& table = session.access<T>();
        for (Held& held : rows_)
            if (held.rowId == table.rowId() && held.rowId != 0) {
                decimals().roundAsWritten(&table.rec());
                held.row = table.rec();
                held.raises.push_back(raise);
                return true;
            }
        return false;
    }

    // Every held row with raises written, then every row let go; the buffer and the current row
    // are left as they were. After an undone transaction the rows are let go unwritten.
    void writeAll(PayrollRun& payroll, data::Session& session);

    bool empty() const { return rows_.empty(); }
    void dropAll() { rows_.clear(); }

private:
    struct Held {
        Record row;
        std::int64_t rowId = 0;
        std::vector<DeductionRaise> raises; // since the row was stored
        // Added by the caller: the table does not know its stored values (as it knows a row it
        // read), so it is read again before its write, which then sends only what changed.
        bool added = false;
    };

    // The held row read again and its raises added to it, one after the other, as the lines
    // did; written once. The buffer is left on the row. Answers the read's or the write's code.
    int writeRaisedOverStored(data::Table<T>& table, const Held& held);
    // The lines' writes made one by one, each failure logged.
    void writeRaiseByRaise(PayrollRun& payroll, data::Table<T>& table, const Held& held);

    static const DecimalColumns& decimals()
    {
        static const DecimalColumns columns(T::def());
        return columns;
    }

    std::deque<Held> rows_;
    TableWriteCounter writes_{T::def()};
    TableWriteMark mark_; // the table's when the rows were last used
};

// The three tables' held rows, and when they are held.
class HeldDeductionRows {
public:
    // The holding of a timesheet's lines starts; rows kept from the employee's timesheet before
    // are written first when their tables have been written since, or let go after an undone
    // transaction.
    void start(PayrollRun& payroll);
    // The holding ends with the rows kept for the employee's next timesheet of the pass.
    void keepForNextTimesheet() { holding_ = false; }
    // The held rows written and let go; the holding ends.
    void writeAll(PayrollRun& payroll);

    // The held rows of one table, ready for use, while the lines hold them; nullptr otherwise
    // (rows kept for a next timesheet are then written first).
    template <class Rows>
    HeldDeductionTable<Rows>* use(PayrollRun& payroll, data::Session& session)
    {
        HeldDeductionTable<Rows>& rows = tableOf<Rows>();
        if (!holding_) {
            if (!rows.empty())
                writeAll(payroll);
            return nullptr;
        }
        rows.standOrWrite(payroll, session);
        return &rows;
    }

private:
    template <class Rows>
    HeldDeductionTable<Rows>& tableOf()
    {
        if constexpr (std::is_same_v<Rows, DeductionTotalRows>)
            return totals_;
        else if constexpr (std::is_same_v<Rows, EmployeeDeductionRows>)
            return employeeRows_;
        else
            return checkRows_;
    }

    bool holding_ = false;
    HeldDeductionTable<CheckDeductionRows> checkRows_;
    HeldDeductionTable<DeductionTotalRows> totals_;
    HeldDeductionTable<EmployeeDeductionRows> employeeRows_;
};

} // namespace corlane::cormisc::payroll
