#include "cormisc/posting/sources/payroll/PRBatchAdj.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payroll/PayrollTimesheetKinds.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

std::string batchWhere(const data::PRTIMHD::Record& header)
{
    return " - PRTH:BatchID=" + header.BatchID.padded() + " PRTH:TimesheetID=" + std::to_string(header.TimesheetID);
}

// Removes every row of `Table` whose key prefix is the timesheet; answers false after a failure.
template <class Table, class Fill>
bool removeRowsOf(PostingRun& run, int key, const Fill& fill, const std::string& failure, const std::string& rest)
{
    data::Table<Table>& rows = run.session.access<Table>();
    rows.clear();
    fill(rows.rec());
    if (rows.setPrefix(key, 1) != 0)
        return true;
    bool removed = true;
    while (rows.tryNext() == 0) {
        if (const int code = rows.tryRemove()) {
            logError(run, failure + std::to_string(code) + rest);
            removed = false;
        }
    }
    return removed;
}

// Timesheet ids at most this far apart have their lines removed in one walk: the lines of the few
// timesheets between them that stay cost less to pass over than a walk of their own for each.
constexpr std::int64_t CloseTimesheets = 16;

using WalkedLines = std::map<std::uint32_t, std::vector<std::int64_t>>;

// The lines of the timesheets a batch empties, removed before their headers. The lines of a
// timesheet whose lines pass 1 walked to the end go by the row ids that walk met, while the table
// holds as many lines of the timesheet as it met (the run writes lines but never moves one to
// another timesheet: the count catches a line added or removed since); the lines of the others,
// and of a timesheet whose count differs, in one walk in the order of the timesheet key over
// each run of close ids, rather than one walk per timesheet. The
// failures are kept per timesheet, to be logged when the clean-up comes to its header, in the
// order the clean-up of that one timesheet would log them.
class TimesheetLineRemoval {
public:
    // `ids` sorted and distinct.
    TimesheetLineRemoval(PostingRun& run, const std::vector<std::uint32_t>& ids, const WalkedLines& walked)
        : run_(run)
    {
        std::vector<std::uint32_t> left;
        for (const std::uint32_t id : ids)
            if (!removeWalkedLines(id, walked))
                left.push_back(id);
        std::size_t first = 0;
        while (first < left.size()) {
            std::size_t last = first;
            while (last + 1 < left.size() && static_cast<std::int64_t>(left[last + 1]) - left[last] <= CloseTimesheets)
                ++last;
            removeRun(left, first, last);
            first = last + 1;
        }
    }

    // Logs the failures met removing the timesheet's lines; answers whether all of them went.
    bool linesGone(const data::PRTIMHD::Record& header)
    {
        const auto found = failures_.find(header.TimesheetID);
        if (found == failures_.end())
            return true;
        const std::string rest = ", PRBatchAdj04" + batchWhere(header);
        for (const int code : found->second)
            logError(run_, "PRTimDet Delete Error" + std::to_string(code) + rest);
        return false;
    }

private:
    // The lines of the timesheet in the table now, counted through the key (only its first
    // component is taken from the buffer); -1 when they cannot be counted.
    std::int64_t linesNow(std::uint32_t id)
    {
        data::Table<data::PRTIMDET>& lines = run_.session.access<data::PRTIMDET>();
        lines.rec().TimesheetID = static_cast<std::int32_t>(id);
        const std::int64_t count = lines.prefixEntries(data::PRTIMDET::KeyTimesheetID, 1);
        return run_.session.errorCode() == 0 ? count : -1;
    }

    // The timesheet's lines removed by the row ids pass 1 walked, when the table holds as many of
    // its lines as that walk met. False, with the rows it could remove gone, when the timesheet's
    // lines are still to be walked: none were walked, the count differs, a row was gone already,
    // or the lines left are not the ones whose removal failed.
    bool removeWalkedLines(std::uint32_t id, const WalkedLines& walked)
    {
        const auto found = walked.find(id);
        if (found == walked.end() || linesNow(id) != static_cast<std::int64_t>(found->second.size()))
            return false;
        data::Table<data::PRTIMDET>& lines = run_.session.access<data::PRTIMDET>();
        std::vector<int> failed;
        bool rowGone = false;
        for (const std::int64_t rowId : found->second) {
            lines.adoptRow(rowId);
            if (const int code = lines.tryRemove()) {
                rowGone = rowGone || code == data::ErrorCode::RecordNotFound;
                failed.push_back(code);
            }
        }
        if (rowGone || linesNow(id) != static_cast<std::int64_t>(failed.size()))
            return false;
        if (!failed.empty())
            failures_[id] = std::move(failed);
        return true;
    }

    void removeRun(const std::vector<std::uint32_t>& ids, std::size_t first, std::size_t last)
    {
        const auto runBegin = ids.begin() + static_cast<std::ptrdiff_t>(first);
        const auto runEnd = ids.begin() + static_cast<std::ptrdiff_t>(last + 1);
        data::Table<data::PRTIMDET>& lines = run_.session.access<data::PRTIMDET>();
        lines.clear();
        lines.rec().TimesheetID = static_cast<std::int32_t>(ids[first]);
        if (lines.set(data::PRTIMDET::KeyTimesheetID) != 0) {
            removeEachAlone(runBegin, runEnd);
            return;
        }
        int code = 0;
        while ((code = lines.tryNext()) == 0) {
            const std::int64_t timesheet = lines.rec().TimesheetID;
            if (timesheet > static_cast<std::int64_t>(ids[last]))
                return;
            if (timesheet < 0 || !std::binary_search(runBegin, runEnd, static_cast<std::uint32_t>(timesheet)))
                continue;
            if (const int failed = lines.tryRemove())
                failures_[static_cast<std::uint32_t>(timesheet)].push_back(failed);
        }
        // A walk that a read error ended may have left lines of the run: each timesheet of the run
        // is then walked on its own, as the clean-up of a single timesheet does.
        if (code != data::ErrorCode::RecordNotAvailable)
            removeEachAlone(runBegin, runEnd);
    }

    void removeEachAlone(std::vector<std::uint32_t>::const_iterator begin, std::vector<std::uint32_t>::const_iterator end)
    {
        data::Table<data::PRTIMDET>& lines = run_.session.access<data::PRTIMDET>();
        for (auto id = begin; id != end; ++id) {
            lines.clear();
            lines.rec().TimesheetID = static_cast<std::int32_t>(*id);
            if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
                continue;
            while (lines.tryNext() == 0)
                if (const int failed = lines.tryRemove())
                    failures_[*id].push_back(failed);
        }
    }

    PostingRun& run_;
    std::map<std::uint32_t, std::vector<int>> failures_;
};

// The headers of a batch as its walk read them, each with its row id, and the header table's
// write mark after the walk, moved on by each header the clean-up removes itself: while the mark
// stands, a header walked is still the stored row and is removed without being read again.
struct BatchHeaders {
    std::vector<KeptRow<data::PRTIMHD>> rows;
    TableWriteMark stands;
    TableWriteCounter writes{data::PRTIMHD::def()}; // finds the header table's mark
};

// Removes the header of the timesheet: the walked row while the header table has had no write
// since but the clean-up's own removals, else the row read again by its key. A walked row that
// cannot be removed is read again too, so that what is logged is what a read and remove meets.
int removeHeader(PostingRun& run, BatchHeaders& batch, const KeptRow<data::PRTIMHD>& walked)
{
    data::Table<data::PRTIMHD>& headers = run.session.access<data::PRTIMHD>();
    if (batch.writes.mark(run.session) == batch.stands) {
        walked.giveTo(headers);
        if (headers.tryRemove() == 0) {
            batch.stands = batch.writes.mark(run.session);
            return 0;
        }
    }
    headers.clear();
    headers.rec().TimesheetID = walked.row.TimesheetID;
    int code = headers.tryFetch(data::PRTIMHD::KeyTimesheetID);
    if (code == 0)
        code = headers.tryRemove();
    return code;
}

// `handCheckRows`: the hand-check deduction table held rows when the clean-up began; without
// any, no timesheet has rows there to remove (the clean-up only removes rows). The timesheet's
// lines went before, through `lines`.
void emptyTimesheet(PostingRun& run, BatchHeaders& batch, const KeptRow<data::PRTIMHD>& walked, bool handCheckRows,
                    TimesheetLineRemoval& lines)
{
    const data::PRTIMHD::Record& header = walked.row;
    const std::uint32_t id = header.TimesheetID;
    if (handCheckRows)
        removeRowsOf<data::PRHCKDET>(
            run, data::PRHCKDET::KeyTimesheetID,
            [&](data::PRHCKDET::Record& r) { r.TimesheetID = static_cast<std::int32_t>(id); }, "PRHCkDet Delete Error",
            ", PRBatchAdj03" + batchWhere(header));
    // A header whose lines could not all be removed stays, so that no line is left without it.
    if (!lines.linesGone(header))
        return;
    // The header's place is spelled out only for the log, when its removal fails.
    if (const int code = removeHeader(run, batch, walked))
        logError(run, "PRTimHd Delete Error" + std::to_string(code) + ", PRBatchAdj05" + batchWhere(header),
                 "PRBatchAdj05");
}

void keepRepeatingTimesheet(PostingRun& run, const data::PRTIMHD::Record& header)
{
    const std::string where = batchWhere(header);
    data::Table<data::PRTIMHD>& headers = run.session.access<data::PRTIMHD>();
    headers.clear();
    headers.rec().TimesheetID = header.TimesheetID;
    int code = headers.tryFetch(data::PRTIMHD::KeyTimesheetID);
    if (code == 0) {
        headers.rec().PeriodFlag = 0;
        code = headers.tryUpdate();
    }
    if (code != 0)
        logError(run, "PRTimHd Write Error" + std::to_string(code) + ", PRBatchAdj02" + where, "PRBatchAdj02");
    data::Table<data::PRTIMDET>& lines = run.session.access<data::PRTIMDET>();
    lines.clear();
    lines.rec().TimesheetID = static_cast<std::int32_t>(header.TimesheetID);
    if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
        return;
    while (lines.tryNext() == 0) {
        if (lines.rec().Commission == 0)
            continue;
        if (const int failed = lines.tryRemove())
            logError(run, "PRTimDet Delete Error" + std::to_string(failed) + ", PRBatchAdj04" + where, "PRBatchAdj04");
    }
}

void warnNotPosted(PostingRun& run, const data::PRTIMHD::Record& header, const PayrollPostingWork& work)
{
    const std::string why = isVoidRequest(header)                                  ? "its void request was refused"
                            : work.employeesNotFound.count(header.EmployeeID) != 0 ? "its employee does not exist"
                                                                                   : "it was not posted";
    logWarning(run, "Timesheet " + std::to_string(header.TimesheetID) + " of Emp#" +
                        std::to_string(header.EmployeeID) + " stays in batch " + clip(header.BatchID.str()) + ": " +
                        why + ", PRBatchAdj");
}

// The headers of the batch, read before any is changed.
BatchHeaders batchHeaders(PostingRun& run, std::int32_t batch)
{
    BatchHeaders headers;
    data::Table<data::PRTIMHD>& table = run.session.access<data::PRTIMHD>();
    table.clear();
    table.rec().BatchID = std::to_string(batch);
    if (table.set(data::PRTIMHD::KeyBatchID) == 0) {
        while (table.tryNext() == 0) {
            if (std::strtol(table.rec().BatchID.str().c_str(), nullptr, 10) != batch)
                break;
            headers.rows.push_back(KeptRow<data::PRTIMHD>::of(table));
        }
    }
    headers.stands = headers.writes.mark(run.session);
    return headers;
}

// A batch from which the run posted a timesheet takes today as its posted date.
void markBatchPosted(PostingRun& run, const BatchHeaders& headers, const PayrollPostingWork& work)
{
    bool posted = false;
    for (const KeptRow<data::PRTIMHD>& header : headers.rows)
        posted = posted || work.postedTimesheets.count(header.row.TimesheetID) != 0;
    if (!posted)
        return;
    data::Table<data::PRBATCH>& batches = run.session.access<data::PRBATCH>();
    batches.rec().DatePosted = run.today();
    if (const int code = batches.tryUpdate())
        logError(run, "PRBatch Write Error" + std::to_string(code) + ", PRposting33", "PRposting33");
}

// The timesheets of an ordinary batch that the run posted, sorted.
std::vector<std::uint32_t> emptiedTimesheets(const BatchHeaders& headers, const PayrollPostingWork& work)
{
    std::vector<std::uint32_t> ids;
    for (const KeptRow<data::PRTIMHD>& header : headers.rows)
        if (work.postedTimesheets.count(header.row.TimesheetID) != 0)
            ids.push_back(header.row.TimesheetID);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void cleanUpBatch(PayrollRun& payroll, const PayrollPostingWork& work, std::int32_t batch, bool handCheckRows)
{
    PostingRun& run = payroll.run;
    data::Table<data::PRBATCH>& batches = run.session.access<data::PRBATCH>();
    batches.clear();
    batches.rec().BatchID = static_cast<std::uint16_t>(batch);
    if (const int code = batches.tryFetch(data::PRBATCH::KeyBatchID)) {
        logError(run, "PRBatch Read Error" + std::to_string(code) + ", PRBatchAdj - batch " + std::to_string(batch) +
                          " kept as it is",
                 "PRBatchAdj");
        return;
    }
    const bool repeating = batches.rec().Repeating == 1;
    BatchHeaders headers = batchHeaders(run, batch);
    markBatchPosted(run, headers, work);
    TimesheetLineRemoval lines(run, repeating ? std::vector<std::uint32_t>{} : emptiedTimesheets(headers, work),
                               work.walkedLineRows);
    for (const KeptRow<data::PRTIMHD>& walked : headers.rows) {
        const data::PRTIMHD::Record& header = walked.row;
        if (work.postedTimesheets.count(header.TimesheetID) == 0)
            warnNotPosted(run, header, work);
        else if (repeating)
            keepRepeatingTimesheet(run, header);
        else
            emptyTimesheet(run, headers, walked, handCheckRows, lines);
    }
}

// The lines of a re-created timesheet whose header could not be moved go back into batch "0"
// with it: the void wrote them with the batch the header was to go to.
void keepLinesInBatchZero(PostingRun& run, const AssignBatchEntry& entry, const std::string& id)
{
    if (entry.Batch == 0)
        return;
    // Each line is rewritten where the walk stands on it: the batch is not part of the walk's key,
    // so no line moves in the walk's order.
    data::Table<data::PRTIMDET>& lines = run.session.access<data::PRTIMDET>();
    lines.clear();
    lines.rec().TimesheetID = entry.TimesheetID;
    if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
        return;
    while (lines.tryNext() == 0) {
        lines.rec().BatchID = 0;
        if (const int code = lines.tryUpdate())
            logError(run, "PRTimDet Write Error" + std::to_string(code) + ", PRBatchAdj09 - PRTD:TimesheetID=" + id,
                     "PRBatchAdj09");
    }
}

// A timesheet re-created by a void goes from batch "0" into its batch. Its lines are there
// already (the void wrote them so); they follow the header back when it cannot be moved.
void assignRecreatedTimesheet(PostingRun& run, const AssignBatchEntry& entry)
{
    const std::string id = std::to_string(entry.TimesheetID);
    data::Table<data::PRTIMHD>& headers = run.session.access<data::PRTIMHD>();
    headers.clear();
    headers.rec().TimesheetID = static_cast<std::uint32_t>(entry.TimesheetID);
    if (const int code = headers.tryFetch(data::PRTIMHD::KeyTimesheetID)) {
        logError(run, "PRTimHd Read Error" + std::to_string(code) + ", PRBatchAdj07 - PRTH:TimesheetID=" + id,
                 "PRBatchAdj07");
        keepLinesInBatchZero(run, entry, id);
        return;
    }
    headers.rec().BatchID = std::to_string(entry.Batch);
    if (const int code = headers.tryUpdate()) {
        logError(run, "PRTimHd Write Error" + std::to_string(code) + ", PRBatchAdj08 - PRTH:TimesheetID=" + id,
                 "PRBatchAdj08");
        keepLinesInBatchZero(run, entry, id);
        return;
    }
    if (entry.Batch == 0)
        logError(run, "PRTimHd Write Error: Wrong Batch - BatcbID=0, PRBatchAdj08 - PRTH:TimesheetID=" + id,
                 "PRBatchAdj08");
}

void assignRecreatedTimesheets(PayrollRun& payroll)
{
    Queue<AssignBatchEntry>& queue = payroll.Voids.AssignBatchQue;
    if (queue.records() == 0)
        return;
    for (std::size_t position = 1; position <= queue.records(); ++position) {
        if (const int code = queue.get(position)) {
            logError(payroll.run, "AssignBatchQue GET Error" + std::to_string(code) + ", PRBatchAdj06", "PRBatchAdj06");
            continue;
        }
        assignRecreatedTimesheet(payroll.run, queue.buffer);
    }
    queue.free();
}

} // namespace

std::uint8_t PRBatchAdj(PayrollRun& payroll, const PayrollPostingWork& work)
{
    PostingRun& run = payroll.run;
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    // A table that cannot be counted is walked for each timesheet, as one with rows.
    const bool handCheckRows =
        run.session.access<data::PRHCKDET>().records() != 0 || run.session.errorCode() != 0;
    for (std::size_t position = tags.records(); position >= 1; --position) {
        if (const int code = tags.get(position)) {
            logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + ", PRBatchAdj01", "PRBatchAdj01");
            continue;
        }
        cleanUpBatch(payroll, work, tags.buffer.id, handCheckRows);
    }
    assignRecreatedTimesheets(payroll);
    return 0;
}

} // namespace corlane::cormisc::payroll
