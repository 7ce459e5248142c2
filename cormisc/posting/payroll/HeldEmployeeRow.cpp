#include "cormisc/posting/payroll/HeldEmployeeRow.h"

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"
#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "cormisc/posting/engine/RunLog.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

// One write of the row that waits: the row it writes, and how its failure is logged.
struct HeldEmployeeRow::Write {
    data::PREMP::Record row;
    std::string tag;
    bool carriedOn = false; // a caller's write carried on ("PREmp Write Error", code, ", ", tag)
};

struct HeldEmployeeRow::Noted {
    DecimalColumns decimals{data::PREMP::def()}; // the decimal columns of PREMP, which a write rounds
    bool waiting = false;
    bool carried = false; // left by write() for the caller's next write of the buffer
    data::PREMP::Record row;
    std::int64_t rowId = 0;
    std::uint64_t tableWrites = 0; // the table's writes when the row was noted
    std::string tag;
    bool carriedOn = false; // the noted row is a caller's write carried on (Write::carriedOn)
    // The writes the noted row carries, in the order they came: the first `earlierCount`, the
    // others kept from an earlier check for their room.
    std::vector<Write> earlier;
    std::size_t earlierCount = 0;
    TableWriteCounter writes{data::PREMP::def()}; // PREMP's writes, found once
};

namespace {

void logWriteFailure(PayrollRun& payroll, int code, const std::string& tag)
{
    logError(payroll.run, "Emp#" + employeeText(payroll) + ": PREmp Write Error" + std::to_string(code) + ", " + tag,
             tag);
}

// Writes `row` over the noted stored row `rowId`; the buffer keeps its values. A failed read back
// of the buffer's row is logged with `tag`. Answers the code of the write.
int writeNotedRow(PayrollRun& payroll, std::int64_t rowId, const data::PREMP::Record& row, const std::string& tag)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    const data::PREMP::Record current = employees.rec();
    int code = data::ErrorCode::Ok;
    if (rowId == employees.manager().rowId()) {
        employees.rec() = row;
        code = employees.tryUpdate();
    } else {
        // The buffer has moved to another row: the noted one is read again to be written, and
        // the other one read back under the buffer's values.
        employees.rec().EmployeeID = row.EmployeeID;
        code = employees.tryFetch(data::PREMP::KeyEmployeeID);
        if (code == data::ErrorCode::Ok) {
            employees.rec() = row;
            code = employees.tryUpdate();
        }
        employees.rec().EmployeeID = current.EmployeeID;
        if (const int back = employees.tryFetch(data::PREMP::KeyEmployeeID)) {
            // No row stands under the buffer: a later write must not go to the noted one.
            employees.manager().adoptRow(0);
            logError(payroll.run, "PREmp Read Error" + std::to_string(back) + ", " + tag, tag);
        }
    }
    employees.rec() = current;
    return code;
}

void logRefusal(PayrollRun& payroll, int code, const std::string& tag, bool carriedOn)
{
    if (carriedOn)
        logError(payroll.run, "PREmp Write Error" + std::to_string(code) + ", " + tag, tag);
    else
        logWriteFailure(payroll, code, tag);
}

} // namespace

HeldEmployeeRow::HeldEmployeeRow() = default;
HeldEmployeeRow::~HeldEmployeeRow() = default;

void HeldEmployeeRow::note(PayrollRun& payroll, std::string_view tag)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.manager().rowId() == 0) {
        // No row to write: the write fails now, as it always did.
        writeRows(payroll, false);
        rewriteEmployeeRow<data::PREMP>(payroll, ": PREmp Write Error", tag);
        return;
    }
    if (!noted_)
        noted_ = std::make_unique<Noted>();
    Noted& noted = *noted_;
    if (noted.waiting && (noted.rowId != employees.manager().rowId() || noted.earlierCount != 0))
        writeRows(payroll, false);
    noted.decimals.roundAsWritten(&employees.rec());
    noted.row = employees.rec();
    noted.rowId = employees.manager().rowId();
    noted.tableWrites = noted.writes.mark(session).writes;
    noted.tag = std::string(tag);
    noted.carriedOn = false;
    noted.waiting = true;
    noted.carried = false;
}

bool HeldEmployeeRow::restore(PayrollRun& payroll, std::uint32_t employee)
{
    if (!noted_ || !noted_->waiting)
        return false;
    data::Session& session = payroll.run.session;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    const Noted& noted = *noted_;
    if (noted.row.EmployeeID != employee || noted.rowId != employees.manager().rowId() ||
        noted.tableWrites != noted.writes.mark(session).writes) {
        writeRows(payroll, false);
        return false;
    }
    employees.rec() = noted.row;
    return true;
}

bool HeldEmployeeRow::nextTimesheetWaits(const PayrollRun& payroll) const
{
    const bool goesOn = payroll.run.runState == PayrollRunState::Gathering ||
                        payroll.run.runState == PayrollRunState::Distributing;
    return moreTimesheetsFollow && goesOn;
}

void HeldEmployeeRow::write(PayrollRun& payroll)
{
    writeRows(payroll, carryToNextWrite);
}

void HeldEmployeeRow::writeRows(PayrollRun& payroll, bool carry)
{
    payroll.HeldStates.writeKept(payroll); // the state rows kept for a timesheet not computed
    payroll.StoredPrior.writeHeld(payroll); // the year row the same lines hold
    // Only once the run has written the row and while no write of it was refused: a store that
    // refuses the row's writes from the start meets a write made where it always was, which
    // logs its line in its place, and the writes stay apart from then on.
    if (carry && writes_ == RunWrites::Written && noted_ && noted_->waiting)
        noted_->carried = true;
    else
        writeNoted(payroll);
}

int HeldEmployeeRow::writeCarried(PayrollRun& payroll, const std::function<int()>& attempt, std::string_view carryOnAs)
{
    carryToNextWrite = false;
    if (!noted_ || !noted_->carried)
        return noteRefusal(attempt());
    Noted& noted = *noted_;
    noted.carried = false;
    data::Session& session = payroll.run.session;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (noted.waiting && noted.rowId == employees.manager().rowId() &&
        noted.row.EmployeeID == employees.rec().EmployeeID && noted.tableWrites == noted.writes.mark(session).writes) {
        if (!carryOnAs.empty()) {
            // The buffer, as this write would leave it, waits in turn for the next write.
            if (noted.earlierCount == noted.earlier.size())
                noted.earlier.emplace_back();
            Write& carried = noted.earlier[noted.earlierCount++];
            carried.row = noted.row;
            carried.tag = noted.tag;
            carried.carriedOn = noted.carriedOn;
            noted.decimals.roundAsWritten(&employees.rec());
            noted.row = employees.rec();
            noted.tag = std::string(carryOnAs);
            noted.carriedOn = true;
            noted.carried = true;
            return data::ErrorCode::Ok;
        }
        // The buffer is the noted row with what came after it: its write is the noted row's.
        if (const int code = attempt(); code == data::ErrorCode::Ok) {
            noted.waiting = false;
            noted.earlierCount = 0;
            return code;
        }
        employees.manager().adoptRow(noted.rowId); // where the refused write found the row
    }
    writeNoted(payroll);
    return noteRefusal(attempt());
}

int HeldEmployeeRow::noteRefusal(int code)
{
    if (code != data::ErrorCode::Ok)
        writes_ = RunWrites::Refused;
    else if (writes_ == RunWrites::None)
        writes_ = RunWrites::Written;
    return code;
}

void HeldEmployeeRow::writeCarriedAlone(PayrollRun& payroll)
{
    carryToNextWrite = false;
    if (noted_ && noted_->carried)
        writeNoted(payroll);
}

void HeldEmployeeRow::writeNoted(PayrollRun& payroll)
{
    if (!noted_ || !noted_->waiting)
        return;
    Noted& noted = *noted_;
    noted.waiting = false;
    noted.carried = false;
    const std::size_t earlier = noted.earlierCount;
    noted.earlierCount = 0;
    data::Session& session = payroll.run.session;
    // A write since the note wrote the buffer, the noted figures within it.
    if (noted.tableWrites != noted.writes.mark(session).writes)
        return;
    const int code = noteRefusal(writeNotedRow(payroll, noted.rowId, noted.row, noted.tag));
    if (code == data::ErrorCode::Ok)
        return;
    if (earlier == 0) {
        logRefusal(payroll, code, noted.tag, noted.carriedOn);
        return;
    }
    // Refused, the writes the row carries are made one after the other, as they came.
    for (std::size_t at = 0; at < earlier; ++at) {
        const Write& write = noted.earlier[at];
        if (const int refused = noteRefusal(writeNotedRow(payroll, noted.rowId, write.row, noted.tag)))
            logRefusal(payroll, refused, write.tag, write.carriedOn);
    }
    if (const int refused = noteRefusal(writeNotedRow(payroll, noted.rowId, noted.row, noted.tag)))
        logRefusal(payroll, refused, noted.tag, noted.carriedOn);
}

} // namespace corlane::cormisc::payroll
