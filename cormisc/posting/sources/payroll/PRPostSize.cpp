#include "cormisc/posting/sources/payroll/PRPostSize.h"

#include "cordata/Session.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payroll/PayrollTimesheetKinds.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Counted through the key, without reading a line; a count that fails answers no lines, as a
// walk that cannot start finds none. The count takes only the key's first component from the
// buffer, so only that field is set for it and given back after: the buffer is left as it was.
bool timesheetHasLines(data::Session& session, std::uint32_t timesheet)
{
    data::Table<data::PRTIMDET>& lines = session.access<data::PRTIMDET>();
    std::int32_t& counted = lines.rec().TimesheetID;
    const std::int32_t saved = counted;
    counted = static_cast<std::int32_t>(timesheet);
    const bool found = lines.prefixEntries(data::PRTIMDET::KeyTimesheetID, 1) > 0;
    counted = saved;
    return found;
}

} // namespace

PRPostSize::PRPostSize(PayrollRun& payroll, PayrollPostingWork& work) : payroll_(payroll), work_(work) {}

void PRPostSize::start()
{
    data::Session& session = payroll_.run.session;
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().Paid = 0;
    if (checks.setPrefix(data::PRTRANS::KeyPaid, 1) == 0)
        while (checks.tryNext() == 0)
            work_.employeesWithUnpaidChecks.insert(checks.rec().EmployeeID);
    checks.clear();

    work_.postingSize = 0;
    work_.lastCountedEmployee = 0;
    data::Table<data::PRTIMHD>& timesheets = session.access<data::PRTIMHD>();
    timesheets.clear();
    work_.walkedHeaders.begin(session);
    reading_ = timesheets.set(data::PRTIMHD::KeyEmployeeID) == 0;
}

bool PRPostSize::step()
{
    if (!reading_)
        return false;
    if (payroll_.run.session.access<data::PRTIMHD>().tryNext() != 0) {
        reading_ = false;
        return false;
    }
    if (tagged())
        countTimesheet();
    return true;
}

// Whether the timesheet belongs to a tagged batch: its batch id, taken as a number, is one of
// the tagged ids (so batch 12 is not batch 120).
bool PRPostSize::tagged()
{
    PostingRun& run = payroll_.run;
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    const std::string batchText = run.session.rec<data::PRTIMHD>().BatchID.str();
    const long batch = std::strtol(batchText.c_str(), nullptr, 10);
    for (std::size_t position = tags.records(); position >= 1; --position) {
        if (const int code = tags.get(position)) {
            logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + " - GET(TagQue,i1#), PRPostSize03",
                     "PRPostSize03");
            continue;
        }
        if (tags.buffer.id == batch)
            return true;
    }
    return false;
}

void PRPostSize::countTimesheet()
{
    const data::PRTIMHD::Record& timesheet = payroll_.run.session.rec<data::PRTIMHD>();
    const std::uint32_t employee = timesheet.EmployeeID;
    ++work_.postingSize;
    const bool handCheck = isHandCheckTimesheet(timesheet);
    const auto handEntry = std::find_if(work_.handCheckEmployees.begin(), work_.handCheckEmployees.end(),
                                        [&](const ResetEmployee& entry) { return entry.employeeId == employee; });
    if (handCheck) {
        work_.handCheckEmployees.push_back({employee, std::uint8_t(work_.lastCountedEmployee == employee ? 1 : 0)});
    } else if (handEntry != work_.handCheckEmployees.end()) {
        handEntry->flag = 1;
    } else {
        work_.employeeList.push_back({employee, std::uint8_t(work_.employeesWithUnpaidChecks.count(employee))});
        work_.lastCountedEmployee = employee;
    }
    keepForLoop(handCheck);
}

// The employee loop posts what is kept here; a void request and a timesheet without lines stay
// in their batch.
void PRPostSize::keepForLoop(bool handCheck)
{
    data::Session& session = payroll_.run.session;
    const data::PRTIMHD::Record& timesheet = session.rec<data::PRTIMHD>();
    if (isVoidRequest(timesheet)) {
        work_.voidsPresent = true;
        return;
    }
    if (!timesheetHasLines(session, timesheet.TimesheetID))
        return;
    if (work_.employees.empty() || work_.employees.back().employeeId != timesheet.EmployeeID)
        work_.employees.push_back({timesheet.EmployeeID, {}, {}});
    EmployeeTimesheets& employee = work_.employees.back();
    (handCheck ? employee.handChecks : employee.regular).push_back(timesheet.TimesheetID);
    work_.walkedHeaders.keep(session.access<data::PRTIMHD>());
}

} // namespace corlane::cormisc::payroll
