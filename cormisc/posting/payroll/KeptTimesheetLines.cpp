#include "cormisc/posting/payroll/KeptTimesheetLines.h"

#include "cordata/Session.h"
#include "cormisc/posting/payroll/HeldRows.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace corlane::cormisc::payroll {

namespace {

// Room for the lines of most timesheets at once.
constexpr std::size_t LinesReserved = 8;

const DecimalColumns& keptLineDecimals()
{
    static const DecimalColumns decimals(data::PRTIMDET::def());
    return decimals;
}

} // namespace

bool KeptTimesheetLines::follows(const TableWriteMark& mark) const
{
    return mark == expected_;
}

void KeptTimesheetLines::clear()
{
    timesheets_.clear();
    walking_ = 0;
    walked_ = nullptr;
}

void KeptTimesheetLines::beginTimesheet(data::Session& session, std::uint32_t employee, std::int32_t timesheet)
{
    const TableWriteMark mark = writes_.mark(session);
    if (employee != employee_ || !follows(mark))
        clear();
    employee_ = employee;
    expected_ = mark;
    walking_ = timesheet;
    walked_ = &timesheets_[timesheet];
    walked_->clear();
}

void KeptTimesheetLines::lineRead(data::Session& session)
{
    if (walked_ == nullptr)
        return;
    if (!follows(writes_.mark(session))) {
        clear();
        return;
    }
    data::Table<data::PRTIMDET>& lines = session.access<data::PRTIMDET>();
    // The row is copied once, into its place: a record's fields copy even when moved, and a
    // vector that grows copies the rows it holds.
    std::vector<Line>& walked = *walked_;
    if (walked.size() == walked.capacity())
        walked.reserve(std::max<std::size_t>(LinesReserved, 2 * walked.size()));
    Line& line = walked.emplace_back();
    line.row = lines.rec();
    line.rowId = lines.rowId();
}

void KeptTimesheetLines::walkEnded(bool complete)
{
    if (walked_ != nullptr && !complete)
        timesheets_.erase(walking_);
    walking_ = 0;
    walked_ = nullptr;
}

void KeptTimesheetLines::lineWritten(data::Session& session)
{
    // One write since the last one noted, or none: the table writes nothing when the row is
    // stored as the buffer holds it already.
    const TableWriteMark mark = writes_.mark(session);
    TableWriteMark written = expected_;
    ++written.writes;
    if (!(mark == written) && !follows(mark)) {
        clear();
        return;
    }
    expected_ = mark;
    data::Table<data::PRTIMDET>& lines = session.access<data::PRTIMDET>();
    // The row as the write left it, wherever it is kept (pass 1: the line just read).
    for (auto& timesheet : timesheets_)
        for (Line& line : timesheet.second)
            if (line.rowId == lines.rowId()) {
                line.row = lines.rec();
                keptLineDecimals().roundAsWritten(&line.row);
            }
}

std::optional<std::vector<KeptTimesheetLines::Line>> KeptTimesheetLines::takeLines(data::Session& session, std::int32_t timesheet)
{
    const auto found = timesheets_.find(timesheet);
    if (found == timesheets_.end() || !unchanged(session))
        return std::nullopt;
    std::vector<Line> lines = std::move(found->second);
    timesheets_.erase(found);
    return lines;
}

std::optional<std::vector<std::int64_t>> KeptTimesheetLines::rowIdsOf(data::Session& session,
                                                                       std::int32_t timesheet) const
{
    const auto found = timesheets_.find(timesheet);
    if (found == timesheets_.end() || !unchanged(session))
        return std::nullopt;
    std::vector<std::int64_t> rowIds;
    rowIds.reserve(found->second.size());
    for (const Line& line : found->second)
        rowIds.push_back(line.rowId);
    return rowIds;
}

bool KeptTimesheetLines::unchanged(data::Session& session) const
{
    return follows(writes_.mark(session));
}

} // namespace corlane::cormisc::payroll
