#pragma once
// The lines of an employee's timesheets as pass 1 leaves them stored, kept for pass 2.
//
// Pass 2 computes the same lines that pass 1 has just walked: reading them again costs a walk
// per timesheet. Pass 1 keeps each line as the walk read it and, when the line is written (the
// regular-hour limit rewrites its hours), as that write left it. Pass 2 takes the kept lines
// instead of walking again, as long as the table has had no write since but the ones noted
// here and the store has undone no transaction: then every kept line is the stored row.
//
// Every write of a line on the lines' path notes itself (lineWritten) right after it succeeds,
// with the line in the buffer as its current row. Any other write of the table lets every kept
// line go, and the computation walks the table again. A timesheet is kept only when its walk in
// pass 1 went to its end.

#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace corlane::cormisc::payroll {

class KeptTimesheetLines {
public:
    using Line = KeptRow<data::PRTIMDET>;

    // Pass 1: the walk of a timesheet of `employee` starts. Lines kept of another employee are
    // let go.
    void beginTimesheet(data::Session& session, std::uint32_t employee, std::int32_t timesheet);
    // Pass 1: the walk has read the next line into the buffer.
    void lineRead(data::Session& session);
    // Pass 1: the walk ended; `complete` when it went past the last line.
    void walkEnded(bool complete);
    // Any pass: the line in the buffer has just been written over its current row.
    void lineWritten(data::Session& session);

    // Pass 2: the kept lines of the timesheet, taken out, when they are still the stored rows.
    std::optional<std::vector<Line>> takeLines(data::Session& session, std::int32_t timesheet);
    // Pass 2: whether the table has had no write since but the ones noted.
    bool unchanged(data::Session& session) const;
    // The row ids of the kept lines of the timesheet, in the walk's order, when they are kept and
    // still the stored rows; nothing otherwise. The lines stay kept.
    std::optional<std::vector<std::int64_t>> rowIdsOf(data::Session& session, std::int32_t timesheet) const;

    // Every kept line let go.
    void clear();

private:
    bool follows(const TableWriteMark& mark) const;

    std::map<std::int32_t, std::vector<Line>> timesheets_;
    std::uint32_t employee_ = 0;
    std::int32_t walking_ = 0;     // the timesheet pass 1 walks; 0 when none
    std::vector<Line>* walked_ = nullptr; // its lines so far
    TableWriteMark expected_;      // the table's mark after the last read or write noted
    TableWriteCounter writes_{data::PRTIMDET::def()};
};

} // namespace corlane::cormisc::payroll
