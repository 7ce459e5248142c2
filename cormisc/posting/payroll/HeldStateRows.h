#pragma once
// The state and locality rows the lines of one timesheet read and raise, held from their first
// read until the computation leaves the timesheet (HeldRows): the employee's state and locality
// rows (PREMPS, PREMPL), the states (PRSTATE), the employee's state-year rows (PRPRIORS) and the
// states' compensation codes (PRSTWC). Every line of a check reads the rows of its few states and
// localities again and rewrote them, in both passes, while only the last write of each stays.
//
// The rows are read into the tables' buffers from the held copies, and a rewrite of a held row
// raises the held copy (its decimals rounded as a write rounds them) instead of writing it. The
// rows raised are written once, when the computation leaves the timesheet (PRdetail), before
// anything else of the run reads those tables from the store; rows only read are let go. The
// line steps that read these rows by other means only read fields the lines never raise (a
// state's flags and rates), and read them from the store.
//
// When more timesheets of the same employee follow in the pass (HeldEmployeeRow's
// moreTimesheetsFollow) and the run goes on, the rows are kept instead and held on by the next
// timesheet's computation: between two timesheets of one employee the run reads only the
// timesheet and its batch. They are written at the end of the employee's last timesheet of the
// pass, or by the employee row's write (HeldEmployeeRow::write) when that timesheet is not
// computed. Kept rows are let go unwritten when the store has undone a transaction since (their
// raises were undone with it), and written before the next timesheet holds rows again when
// anything else has written one of their tables since.

#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace corlane::cormisc::payroll {

class PayrollRun;

class HeldStateRows {
public:
    // True while the computation holds the rows of a timesheet's lines.
    bool holding() const { return holding_; }
    // The holding starts, with the rows kept from the employee's timesheet before, if any.
    void start(PayrollRun& payroll);
    // The raised rows written, every held row let go, and the holding ended. A failed write is
    // logged as the line's rewrite logged it ("Emp#", the employee, ": PREmpS Write Error", the
    // code, ", " and the tag of the row's last raise).
    void writeAll(PayrollRun& payroll);
    // The holding ended with the rows kept for the employee's next timesheet of the pass; each
    // table's buffer is left as writeAll leaves it.
    void keepForNextTimesheet(PayrollRun& payroll);
    // The rows kept for a next timesheet written (writeAll); nothing while holding.
    void writeKept(PayrollRun& payroll);

    // The compensation codes a read found missing, remembered for the run (not only while
    // holding) while the codes' table has had no write and the store no undone transaction since:
    // every line of such a code would read it again, and a code missing once stays missing until
    // the table changes. True when the state's code `code` is known missing now.
    bool compensationCodeMissing(PayrollRun& payroll, const FixedText& state, const FixedText& code);
    // A read of the state's code `code` has just found no row.
    void noteMissingCompensationCode(PayrollRun& payroll, const FixedText& state, const FixedText& code);

    // The held rows of table T while holding; nullptr otherwise, and for a table not held here.
    template <class T>
    HeldRows<T>* rowsOf()
    {
        if (!holding_)
            return nullptr;
        if constexpr (std::is_same_v<T, data::PREMPS>)
            return &employeeStates_;
        else if constexpr (std::is_same_v<T, data::PREMPL>)
            return &employeeLocalities_;
        else if constexpr (std::is_same_v<T, data::PRSTATE>)
            return &states_;
        else if constexpr (std::is_same_v<T, data::PRPRIORS>)
            return &stateYears_;
        else if constexpr (std::is_same_v<T, data::PRSTWC>)
            return &compensationCodes_;
        else
            return nullptr;
    }

private:
    // The five tables' write marks (TableWrites.h), in the order of the members below.
    using Marks = std::array<TableWriteMark, 5>;
    Marks marks(PayrollRun& payroll);
    void dropAll();

    bool holding_ = false;
    bool kept_ = false; // rows kept for the employee's next timesheet
    Marks keptMarks_{};
    const std::array<TableWriteCounter, 5> counters_{TableWriteCounter(data::PREMPS::def()),
                                                     TableWriteCounter(data::PREMPL::def()),
                                                     TableWriteCounter(data::PRSTATE::def()),
                                                     TableWriteCounter(data::PRPRIORS::def()),
                                                     TableWriteCounter(data::PRSTWC::def())};
    HeldRows<data::PREMPS> employeeStates_{data::PREMPS::KeyEmployeeState};
    HeldRows<data::PREMPL> employeeLocalities_{data::PREMPL::KeyEmployeeLocality};
    HeldRows<data::PRSTATE> states_{data::PRSTATE::KeyStateID};
    HeldRows<data::PRPRIORS> stateYears_{data::PRPRIORS::KeyEmployeeStateYear};
    HeldRows<data::PRSTWC> compensationCodes_{data::PRSTWC::KeyStateWCID};
    std::vector<std::pair<std::string, std::string>> missingCodes_; // (state, code), few
    TableWriteMark missingCodesMark_; // the codes' table's when the missing codes were found
};

// Holds the rows of the timesheet's lines from its construction; writes them when destroyed.
class HoldingStateRows {
public:
    explicit HoldingStateRows(PayrollRun& payroll);
    ~HoldingStateRows();
    HoldingStateRows(const HoldingStateRows&) = delete;
    HoldingStateRows& operator=(const HoldingStateRows&) = delete;

private:
    PayrollRun& payroll_;
};

} // namespace corlane::cormisc::payroll
