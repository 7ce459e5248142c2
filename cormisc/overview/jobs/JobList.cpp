/*
 * Turns a user's limits row into the list's rows, totals and graph entries in one pass over the
 * job headers. BuildJobFilter supplies the condition for the row; when a manager or superintendent
 * is chosen, the job ids from JCMANAGER are joined to it with "and". Rows are read through the
 * session's shared record buffers, so each row is copied out before the next read.
 */
#include "cormisc/overview/jobs/JobList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCMANAGER.h"
#include "cormisc/overview/jobs/JobListFilter.h"
#include "cormisc/overview/jobs/JobListRow.h"

#include <algorithm>
#include <vector>

namespace corlane::cormisc {

namespace {

// Running out of rows is how a read loop normally ends, so that code becomes 0; any other code
// passes through as a failure.
int jobListReadEnd(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The jobs of the managers: the union of their rows, each job once.
int managedJobCondition(data::Session& session, const JobListManagers& managers, data::Predicate& condition)
{
    using namespace data::filter;
    std::vector<std::string> ids;
    std::vector<std::string> more;
    if (const int code = readManagedJobIds(session, managers.managerId, ProjectManagerRole, ids); code != 0)
        return code;
    if (const int code = readManagedJobIds(session, managers.superintendentId, SuperintendentRole, more); code != 0)
        return code;
    ids.insert(ids.end(), more.begin(), more.end());
    // Sorting has to come first, because std::unique drops only neighbouring equals. Someone who
    // is both manager and superintendent of a job would otherwise put its id in twice.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<data::Operand> values(ids.begin(), ids.end());
    // No ids must mean no jobs. Leaving the condition out here would list every job for a manager
    // who has none.
    condition = values.empty() ? always(false) : inList(field(data::JCHEADER::def(), "JobID"), values);
    return 0;
}

} // namespace

JobListManagers jobListManagers(const data::JCLIMITS::Record& limits, std::int32_t selectedManagerId)
{
    // A selected id of 42 gives {42, 0}: the superintendent chosen in the row is dropped as well,
    // not combined with it.
    if (selectedManagerId != 0)
        return {selectedManagerId, 0};
    return {limits.SELECTMANAGER != 0 ? static_cast<std::int32_t>(limits.MANAGERID) : 0,
            limits.SELECTSUPERVISOR != 0 ? static_cast<std::int32_t>(limits.SUPERVISORID) : 0};
}

// An employee id of 0 answers 0 with an empty list and without a read, so callers can pass an
// unset choice. After a failed read, ids keeps what was read before it.
int readManagedJobIds(data::Session& session, std::int32_t employeeId, const char* role,
                      std::vector<std::string>& ids)
{
    using namespace data::filter;
    ids.clear();
    if (employeeId == 0)
        return 0;
    const data::TableDef& JCMANAGER = data::JCMANAGER::def();
    data::View view(session, JCMANAGER);
    view.setOrder(data::JCMANAGER::KeyEmployeeID);
    view.setRange({data::FieldValue(static_cast<std::int64_t>(employeeId))});
    // The role compares exactly, case as stored.
    view.setFilter(field(JCMANAGER, "Role") == std::string(role));
    const data::JCMANAGER::Record& row = session.rec<data::JCMANAGER>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        ids.push_back(row.JobID.str());
    view.close();
    return jobListReadEnd(code);
}

int BuildJobList(data::Session& session, const data::JCLIMITS::Record& limits, std::int32_t selectedManagerId,
                 JobList& list)
{
    list = JobList{};
    JobFilter filter = BuildJobFilter(session, limits);
    if (filter.error != 0)
        return filter.error;
    list.limited = filter.limited;
    const JobListManagers managers = jobListManagers(limits, selectedManagerId);
    data::Predicate condition = filter.condition;
    // The test is on the flags, not the ids. A row with SELECTMANAGER set but MANAGERID 0 still
    // counts as filtered by manager, and its list is empty.
    if (selectedManagerId != 0 || limits.SELECTMANAGER != 0 || limits.SELECTSUPERVISOR != 0) {
        list.filteredByManager = true;
        data::Predicate managed;
        if (const int code = managedJobCondition(session, managers, managed); code != 0)
            return code;
        condition = managed && condition;
    }
    data::View view(session, data::JCHEADER::def());
    view.setOrder(data::JCHEADER::KeyJobID);
    view.setFilter(condition);
    // The job header is wide; a row reads a few of its fields.
    view.narrow(data::JCHEADER::def(), std::vector<int>(JobListRowFields.begin(), JobListRowFields.end()));
    // A reference to the session's buffer, which each next() fills again; makeJobListRow therefore
    // runs inside the loop, and it can rely only on the fields named in JobListRowFields.
    const data::JCHEADER::Record& job = session.rec<data::JCHEADER>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        list.rows.push_back(makeJobListRow(job));
        list.totals.add(list.rows.back());
        list.graph.push_back(makeJobGraphEntry(list.rows.back()));
    }
    view.close();
    // The key's order mostly is the rows' order already; sorting moves every (wide) row.
    const auto byJobId = [](const JobListRow& a, const JobListRow& b) { return a.jobId < b.jobId; };
    // Only the rows are sorted here. The graph entries keep reading order, so after a sort the
    // same index need not mean the same job in both.
    if (!std::is_sorted(list.rows.begin(), list.rows.end(), byJobId))
        std::stable_sort(list.rows.begin(), list.rows.end(), byJobId);
    // A failure midway answers its code, while the rows read until then stay in the list with
    // their totals.
    return jobListReadEnd(code);
}

} // namespace corlane::cormisc
