// The employee's latest paid work date after a check void: the latest work date of the paid
// checks of the most recent paid fiscal period that has detail lines. Checks awaiting payment
// (a check-only void has just returned some) do not count.

#include "cormisc/posting/payroll/VoidPassSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANSALIAS.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Both walks only read: each row is read for the fields the date is found from (and the walked
// key's), not whole.
constexpr int LineFields[] = {data::PRDETAIL::F::TransID, data::PRDETAIL::F::Date};
constexpr int CheckFields[] = {data::PRTRANSALIAS::F::TransID, data::PRTRANSALIAS::F::EmployeeID,
                               data::PRTRANSALIAS::F::FPPaid, data::PRTRANSALIAS::F::Paid};

Date latestLineDate(data::Session& session, std::uint32_t transId)
{
    Date latest = 0;
    data::Table<data::PRDETAIL>& lines = session.access<data::PRDETAIL>();
    lines.clear();
    lines.rec().TransID = transId;
    if (lines.setPrefix(data::PRDETAIL::KeyTransID, 1) == 0 && lines.narrowWalk(LineFields) == 0)
        while (lines.tryNext() == 0)
            latest = std::max(latest, lines.rec().Date);
    return latest;
}

Date latestPaidWorkDate(data::Session& session, std::uint32_t employee)
{
    data::Table<data::PRTRANSALIAS>& checks = session.access<data::PRTRANSALIAS>();
    checks.clear();
    checks.rec().EmployeeID = employee;
    if (checks.setPrefix(data::PRTRANSALIAS::KeyEmployeeFPPaid, 1) != 0 || checks.narrowWalk(CheckFields) != 0)
        return 0;
    Date found = 0;
    bool seenPaid = false;
    std::uint16_t previousPeriod = 0;
    while (checks.tryPrevious() == 0) {
        const data::PRTRANSALIAS::Record& check = checks.rec();
        if (check.Paid == 0)
            continue;
        if (seenPaid && found != 0 && check.FPPaid < previousPeriod)
            break;
        seenPaid = true;
        previousPeriod = check.FPPaid;
        found = std::max(found, latestLineDate(session, check.TransID));
    }
    return found;
}

} // namespace

int writeVoidEmployee(PostingRun& run, PayrollVoidWork& voids)
{
    const int code = run.session.access<data::PREMP>().tryUpdate();
    HeldRowWrite& timeOff = voids.HeldTimeOffWrite;
    if (code != 0 && timeOff.waits())
        logError(run, "PREmp Write Error" + std::to_string(code) + timeOff.rest, timeOff.tag);
    timeOff = {};
    return code;
}

void writeHeldEmployee(PostingRun& run, PayrollVoidWork& voids)
{
    HeldRowWrite& held = voids.HeldEmployeeWrite;
    if (!held.waits() && !voids.HeldTimeOffWrite.waits())
        return;
    if (const int code = writeVoidEmployee(run, voids); code != 0 && held.waits())
        logError(run, "PREmp Write Error" + std::to_string(code) + held.rest, held.tag);
    held = {};
}

std::uint8_t LastPaidWorkDate(PayrollRun& payroll, std::uint32_t employee, PayrollVoidWork& voids)
{
    PostingRun& run = payroll.run;
    data::Table<data::PREMP>& employees = run.session.access<data::PREMP>();
    HeldRowWrite& held = voids.HeldEmployeeWrite;
    // The row the request left changed in the buffer is the employee's as read, with nothing
    // since that read or changed it: it takes the date there and is written once.
    const bool inBuffer =
        (held.waits() || voids.HeldTimeOffWrite.waits()) && employees.rec().EmployeeID == employee;
    int code = 0;
    if (!inBuffer) {
        writeHeldEmployee(run, voids);
        employees.clear();
        employees.rec().EmployeeID = employee;
        code = employees.tryFetch(data::PREMP::KeyEmployeeID);
    }
    if (code == 0) {
        employees.rec().LastPaidWorkDate = latestPaidWorkDate(run.session, employee);
        code = writeVoidEmployee(run, voids);
        // Refused, the row is refused for both writes it holds, each logged as it would be.
        if (code != 0 && inBuffer)
            logError(run, "PREmp Write Error" + std::to_string(code) + held.rest, held.tag);
    }
    held = {};
    if (code != 0)
        logError(run, "PREmp Write Error" + std::to_string(code) + ", PRLoopVoids25 - Emp#" + std::to_string(employee),
                 "PRLoopVoids25");
    return 0;
}

} // namespace corlane::cormisc::payroll
