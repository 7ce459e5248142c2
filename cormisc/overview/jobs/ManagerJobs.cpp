/*
 * Selects the open jobs assigned to a superintendent and strips manager tags from the job records.
 * The selection is handed back as a predicate for the caller to filter with, built from the job
 * ids that readManagedJobIds returns. The clean-up walks the whole job table inside one
 * transaction, so its changes are kept together or not at all.
 */
#include "cormisc/overview/jobs/ManagerJobs.h"

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/View.h"
#include "cordata/tables/JCHEADER.h"

#include <cstdio>

namespace corlane::cormisc {

int superintendentJobCondition(data::Session& session, std::int32_t superintendentId,
                               std::optional<bool> includeInactive, data::Predicate& condition,
                               std::vector<std::string>* ids)
{
    using namespace data::filter;
    const data::TableDef& JCHEADER = data::JCHEADER::def();
    std::vector<std::string> jobs;
    // A failed read returns before `condition` and `ids` are assigned, so the caller's values stay
    // as they were.
    if (const int code = readManagedJobIds(session, superintendentId, SuperintendentRole, jobs); code != 0)
        return code;
    std::vector<data::Operand> values(jobs.begin(), jobs.end());
    // An empty id list is turned into a condition that is never true, so a superintendent without
    // assignments gets no jobs instead of every open one.
    condition = field(JCHEADER, "Closed") == 0 && (values.empty() ? always(false) : inList(field(JCHEADER, "JobID"), values));
    // The active test is added for an explicit false alone; an empty option and true give the same
    // condition.
    if (includeInactive.has_value() && !*includeInactive)
        condition = condition && field(JCHEADER, "Active") == 1;
    if (ids != nullptr)
        *ids = std::move(jobs);
    return 0;
}

std::string managerTag(char role, std::int32_t employeeId)
{
    // Zeros fill the id up to seven digits: role 'P' with id 42 gives "P0000042". Sixteen
    // characters hold any 32-bit number with its sign and terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%07d", static_cast<int>(employeeId));
    return std::string(1, role) + digits;
}

std::string withoutManagerTag(const std::string& tags, const std::string& tag)
{
    const std::size_t at = tags.find(tag);
    if (at == std::string::npos)
        return tags;
    // Closes the gap: "P0000042S0000007" without "P0000042" is "S0000007".
    return tags.substr(0, at) + tags.substr(at + tag.size());
}

int removeManagerTags(data::Session& session, const JobListManagers& managers, int* changed)
{
    if (changed != nullptr)
        *changed = 0;
    const data::TableDef& JCHEADER = data::JCHEADER::def();
    data::Transaction transaction(session);
    // Without the table nothing is written: another station may be changing the same rows.
    if (const int code = transaction.begin(ManagerTagWaitSeconds, {&JCHEADER}); code != 0)
        return code;
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
    // An id of 0 means no such manager; its text stays empty and its removal is skipped below.
    const std::string managerText = managers.managerId != 0 ? managerTag('P', managers.managerId) : std::string();
    const std::string superText =
        managers.superintendentId != 0 ? managerTag('S', managers.superintendentId) : std::string();
    jobs.clear();
    // Starts at the top of the job id order with no prefix, so closed and inactive jobs are
    // visited too.
    int code = jobs.set(data::JCHEADER::KeyJobID);
    while (code == 0 && (code = jobs.tryNext()) == 0) {
        data::JCHEADER::Record& job = jobs.rec();
        std::string tags = job.ManagerTags.str();
        if (!managerText.empty())
            tags = withoutManagerTag(tags, managerText);
        if (!superText.empty())
            tags = withoutManagerTag(tags, superText);
        if (tags == job.ManagerTags.str())
            continue; // only a changed row is written
        job.ManagerTags = tags;
        const int fields[] = {data::JCHEADER::F::ManagerTags};
        // Leaving here or on a read error skips the commit, so rows already updated are undone.
        // `changed` has counted them by then, so its value holds only when the answer is 0.
        if (const int written = jobs.tryUpdateFields(fields); written != 0)
            return written; // the transaction rolls back
        if (changed != nullptr)
            ++*changed;
    }
    // The walk must have ended by running out of records; any other code means the table was not
    // fully visited.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    return transaction.commit();
}

} // namespace corlane::cormisc
