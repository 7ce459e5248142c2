#include "cormisc/posting/sources/payroll/ClearWTDfields.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <array>
#include <string>

namespace corlane::cormisc::payroll {

ClearWTDfields::ClearWTDfields(PayrollRun& payroll, const PayrollPostingWork& work) : payroll_(payroll), work_(work)
{
}

std::string ClearWTDfields::caption() const
{
    switch (group_) {
    case Group::States:
        return "(6) Exit Posting Process";
    case Group::Localities:
        return "(7) Exit Posting Process";
    default:
        return "(5) Exit Posting Process";
    }
}

bool ClearWTDfields::step()
{
    switch (group_) {
    case Group::EmployeeDeductions:
        return stepEmployeeDeductions();
    case Group::Deductions:
        return stepTable<data::PRDED>(
            Group::Fringes,
            [](data::PRDED::Record& row) {
                row.WTDAmount = Decimal(0);
                row.WTDMatch = Decimal(0);
                row.WTDOtherPay = Decimal(0);
            },
            " - Write PRDed, ClearWTDfields09");
    case Group::Fringes:
        return stepTable<data::PRFRINGE>(
            Group::States, [](data::PRFRINGE::Record& row) { row.WTDAmount = Decimal(0); },
            " - Write PRFringe, ClearWTDfields10");
    case Group::States:
        return stepTable<data::PRSTATE>(
            Group::Localities,
            [](data::PRSTATE::Record& row) {
                row.StateWithTotal = 0;
                row.SDIWithTotal = Decimal(0);
                row.WCEmplrTotal = 0;
                row.WCEmpleTotal = 0;
                row.AddWCEmplrTotal = Decimal(0);
                row.AddWCEmpleTotal = Decimal(0);
                row.SUTAEmplrTotal = 0;
                row.SUTAEmpleTotal = 0;
                row.LiabEmplrTotal = 0;
                row.LiabEmpleTotal = 0;
            },
            " - Write PRState, ClearWTDfields11");
    case Group::Localities:
        return stepTable<data::PRLOCAL>(
            Group::Done, [](data::PRLOCAL::Record& row) { row.WithheldTotal = Decimal(0); },
            " - Write PRLocal, ClearWTDfields12");
    case Group::Done:
        break;
    }
    return false;
}

ClearWTDfields::~ClearWTDfields()
{
    // A run cancelled within the employees' group still writes the rows it reset.
    writeHeldRows();
    leaveLastRow();
}

// One employee of the employee list per step, the last entry first.
bool ClearWTDfields::stepEmployeeDeductions()
{
    if (employeeAt_ >= work_.employeeList.size()) {
        writeHeldRows();
        leaveLastRow();
        group_ = Group::Deductions;
        return true;
    }
    const ResetEmployee& entry = work_.employeeList[work_.employeeList.size() - 1 - employeeAt_];
    ++employeeAt_;
    // An employee listed again whose rows wait to be written is known reset once they are.
    if (heldOf(entry.employeeId))
        writeHeldRows();
    if (employeesReset_.count(entry.employeeId) != 0)
        return true;
    holdEmployeeDeductions(entry.employeeId);
    if (heldRows_.size() >= RowsAWrite)
        writeHeldRows();
    return true;
}

// The employee's rows, walked for their ids alone and held to be written at 0. A walk that fails
// leaves the employee to be walked again at its next entry, the rows it gave still written.
void ClearWTDfields::holdEmployeeDeductions(std::uint32_t employee)
{
    static constexpr std::array<int, 1> WalkFields = {data::PREMPD::F::RecordID};
    PostingRun& run = payroll_.run;
    data::Table<data::PREMPD>& rows = run.session.access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::int32_t>(employee);
    lastWalkGaveRows_ = false;
    if (rows.setPrefix(data::PREMPD::KeyEmployeeID, 1) != 0)
        return;
    (void)rows.narrowWalk(WalkFields); // a walk of whole rows gives the same rows
    HeldEmployee held{employee, 0, false};
    int code = 0;
    while ((code = rows.tryNext()) == 0) {
        heldRows_.push_back(rows.rowId());
        lastRow_ = rows.rec().RecordID;
        ++held.rows;
    }
    held.walked = code == data::ErrorCode::RecordNotAvailable;
    lastWalkGaveRows_ = held.rows > 0;
    heldEmployees_.push_back(held);
}

// The buffer as the reset leaves it: the last row walked, whole, at 0, when the last walk gave
// rows; otherwise the last walk's cleared buffer, as it stands.
void ClearWTDfields::leaveLastRow()
{
    if (!lastWalkGaveRows_)
        return;
    lastWalkGaveRows_ = false;
    data::Table<data::PREMPD>& rows = payroll_.run.session.access<data::PREMPD>();
    rows.clear();
    rows.rec().RecordID = lastRow_;
    if (rows.tryFetch(data::PREMPD::KeyRecordID) != 0)
        return;
    rows.rec().WTDAmount = Decimal(0);
    rows.rec().WTDMatch = Decimal(0);
}

bool ClearWTDfields::heldOf(std::uint32_t employee) const
{
    for (const HeldEmployee& held : heldEmployees_)
        if (held.employee == employee)
            return true;
    return false;
}

// The held rows written at 0 by one write of many, in the order walked; when it fails each row
// is written alone and each that cannot be is logged. An employee is reset when its walk ended
// and every row of it was written.
void ClearWTDfields::writeHeldRows()
{
    static constexpr std::array<int, 2> WeekFields = {data::PREMPD::F::WTDAmount, data::PREMPD::F::WTDMatch};
    if (heldEmployees_.empty())
        return;
    PostingRun& run = payroll_.run;
    data::Table<data::PREMPD>& rows = run.session.access<data::PREMPD>();
    data::PREMPD::Record& buffer = rows.rec();
    const Decimal amount = buffer.WTDAmount;
    const Decimal match = buffer.WTDMatch;
    buffer.WTDAmount = Decimal(0);
    buffer.WTDMatch = Decimal(0);
    const bool allAtOnce = heldRows_.empty() || rows.tryUpdateFieldsOfRows(WeekFields, heldRows_) == 0;
    const std::int64_t current = rows.rowId();
    std::size_t next = 0;
    for (const HeldEmployee& held : heldEmployees_) {
        bool allWritten = true;
        for (std::size_t i = 0; i < held.rows && !allAtOnce; ++i) {
            rows.manager().adoptRow(heldRows_[next + i]);
            if (rows.tryUpdateFields(WeekFields) != 0) {
                allWritten = false;
                logError(run, clip(run.session.errorText()) + " - Write PREmpD, ClearWTDfields07", "ClearWTDfields07");
            }
        }
        next += held.rows;
        if (allWritten && held.walked)
            employeesReset_.insert(held.employee);
    }
    if (!allAtOnce)
        rows.manager().adoptRow(current);
    buffer.WTDAmount = amount;
    buffer.WTDMatch = match;
    heldRows_.clear();
    heldEmployees_.clear();
}

// Every row of the table, one per step.
template <class Table, class Reset>
bool ClearWTDfields::stepTable(Group next, const Reset& reset, const char* failure)
{
    PostingRun& run = payroll_.run;
    data::Table<Table>& rows = run.session.access<Table>();
    if (!positioned_) {
        rows.clear();
        positioned_ = true;
        if (rows.setStored() != 0) {
            positioned_ = false;
            group_ = next;
            return true;
        }
    }
    if (rows.tryNext() != 0) {
        positioned_ = false;
        group_ = next;
        return true;
    }
    reset(rows.rec());
    if (rows.tryUpdate() != 0)
        logError(run, clip(run.session.errorText()) + failure);
    return true;
}

} // namespace corlane::cormisc::payroll
