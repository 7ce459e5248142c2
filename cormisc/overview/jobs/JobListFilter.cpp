/*
 * Translates the user's limits row for the job overview into a predicate on the job header, and
 * keeps that row in the database. The predicate joins up to three parts with "and": the job ids,
 * the status boxes and the department. The row is found by report and user id; reading, creating
 * and resetting it all go through the session's JCLIMITS buffer, so each call replaces what the
 * buffer held.
 */
#include "cormisc/overview/jobs/JobListFilter.h"

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/LIMLIST.h"

namespace corlane::cormisc {

namespace {

// Combines the three status boxes into one test on Active and Closed, with the wider combinations
// tested first. A closed job can still carry Active 1: the active box alone leaves it out, active
// with closed lists it.
data::Predicate jobListStatusCondition(const data::JCLIMITS::Record& limits)
{
    using namespace data::filter;
    const data::TableDef& JCHEADER = data::JCHEADER::def();
    const bool active = limits.TYPEG != 0;
    const bool inactive = limits.TYPEE != 0;
    const bool closed = limits.TYPEB != 0;
    const data::Operand isActive = field(JCHEADER, "Active");
    const data::Operand isClosed = field(JCHEADER, "Closed");
    if (active && inactive && closed)
        return always(true);
    if (active && inactive)
        return isClosed == 0;
    // "Or" is needed because Closed is tested apart from Active: a job with Active 1 and Closed 1
    // passes through the second half only.
    if (inactive && closed)
        return isActive == 0 || isClosed == 1;
    if (active && closed)
        return isActive == 1 || isClosed == 1;
    if (active)
        return isActive == 1 && isClosed == 0;
    if (inactive)
        return isActive == 0 && isClosed == 0;
    if (closed)
        return isClosed == 1;
    return always(true); // no box set: every status passes
}

int jobListWalkEnd(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace

// Reads the ids stored for this limits row; the three range values narrow the key to its LimitID
// and to entries of the kind "JobID". The list is emptied first, and a failed read leaves it
// partly filled.
int readLimitedJobIds(data::Session& session, const data::JCLIMITS::Record& limits, std::vector<std::string>& ids)
{
    using namespace data::filter;
    const data::TableDef& LIMLIST = data::LIMLIST::def();
    ids.clear();
    data::View view(session, LIMLIST);
    view.setOrder(data::LIMLIST::KEYLIMIT);
    view.setRange({data::FieldValue(std::string("JCLimits")), data::FieldValue(static_cast<std::int64_t>(limits.LimitID)),
                   data::FieldValue(std::string("JobID"))});
    const data::LIMLIST::Record& row = session.rec<data::LIMLIST>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        ids.push_back(row.StringValue.str());
    view.close();
    return jobListWalkEnd(code);
}

JobFilter BuildJobFilter(data::Session& session, const data::JCLIMITS::Record& limits)
{
    using namespace data::filter;
    const data::TableDef& JCHEADER = data::JCHEADER::def();
    JobFilter result;
    // The row as clearJobOverviewLimits leaves it, with TYPEG and TYPEE at 1 and the rest at 0,
    // counts as not limited.
    result.limited = !(limits.TYPEG != 0 && limits.TYPEE != 0 && limits.TYPEB != 1 && limits.SELECTSUPERVISOR == 0 &&
                       limits.SELECTMANAGER == 0 && limits.SELECTEDJOBS == 0 && limits.SELECTEDREF == 0);
    data::Predicate condition;
    const data::Operand jobId = upper(field(JCHEADER, "JobID"));
    if (limits.SELECTEDJOBS == 1) {
        const std::string from = limits.JobFrom.str();
        const std::string to = limits.JobTo.str();
        // Both ends are included, and equal ends become a plain equality. The field is compared in
        // upper case, so the stored bounds need upper case too.
        condition = from == to ? (jobId == from) : (jobId >= from && jobId <= to);
    } else if (limits.SELECTEDJOBS == 2) {
        std::vector<std::string> ids;
        // The condition is still built after a failed read, from the ids that were read. Callers
        // must test `error` before using it, as BuildJobList does.
        result.error = readLimitedJobIds(session, limits, ids);
        std::vector<data::Operand> values(ids.begin(), ids.end());
        // An empty list lists no job (no stand-in value that a job could carry).
        condition = values.empty() ? always(false) : inList(jobId, values);
    }
    // With SELECTEDJOBS at 0 the condition is still a default Predicate here, so only the status
    // part narrows the jobs.
    condition = condition && jobListStatusCondition(limits);
    if (limits.SELECTEDREF == 1)
        condition = condition && field(JCHEADER, "DepartmentID") == std::to_string(limits.REFFROM);
    result.condition = condition;
    return result;
}

// ReportTitle holds the user id, which gives each user a row of their own. The buffer is cleared
// first so that nothing of an earlier row mixes with the key values.
int readJobOverviewLimits(data::Session& session)
{
    data::Table<data::JCLIMITS>& limits = readyTable<data::JCLIMITS>(session);
    const std::string user = session.globals().USERID.str();
    limits.clear();
    limits.rec().Report = JobOverviewLimitsReport;
    limits.rec().ReportTitle = user;
    return limits.tryFetch(data::JCLIMITS::KeyReport);
}

int ensureJobOverviewLimits(data::Session& session)
{
    const int read = readJobOverviewLimits(session);
    // Only "not found" leads on to creating a row. Success and every other error return here, so a
    // failed read never adds a second row for the user.
    if (read != data::ErrorCode::RecordNotFound)
        return read;
    data::Table<data::JCLIMITS>& limits = readyTable<data::JCLIMITS>(session);
    const std::string user = session.globals().USERID.str();
    limits.clear();
    // The new row's number is drawn after the clear and before the fields are filled; clearing
    // later would lose it.
    if (const int primed = limits.primeAutoInc(); primed != 0)
        return primed;
    limits.rec().UserID = user;
    limits.rec().Report = JobOverviewLimitsReport;
    limits.rec().ReportTitle = user;
    limits.rec().TYPEG = 1;
    limits.rec().TYPEE = 1;
    return limits.insert();
}

int clearJobOverviewLimits(data::Session& session)
{
    // The row must be fetched first, since update() writes back the record in the buffer. A user
    // without a row gets the "not found" code and none is created.
    if (const int read = readJobOverviewLimits(session); read != 0)
        return read;
    data::JCLIMITS::Record& row = session.rec<data::JCLIMITS>();
    row.TYPEG = 1;
    row.TYPEE = 1;
    row.TYPEB = 0;
    row.SELECTEDREF = 0;
    row.SELECTEDJOBS = 0;
    // MANAGERID and SUPERVISORID keep their values; with both flags at 0, jobListManagers ignores
    // them.
    row.SELECTMANAGER = 0;
    row.SELECTSUPERVISOR = 0;
    row.MANAGER = "";
    row.SUPERVISOR = "";
    row.JobFrom = "";
    row.JobTo = "";
    row.REFFROM = 0;
    return readyTable<data::JCLIMITS>(session).update();
}

} // namespace corlane::cormisc
