/*
 * Gathers job lines from JCHEADER, each joined with manager names from JCMANAGER and PREMP and a
 * budget summed from JCCOST, and turns a line into an entry of the upload queue. Queue and list
 * are tied by the job's record id: a queued job shows the queue's profit to date instead of the
 * computed one. The caller owns the map of employee names, which is passed down through the
 * manager lookup so that names found for one job serve the next.
 */
#include "cormisc/transfer/outsidefiles/VidarorJobList.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/PREMP.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr const char* VidarorProjectManagerRole = "Project Manager";

struct VidarorManagerRow {
    std::uint32_t employeeId = 0;
    std::string role;
    bool mainManager = false;
};

// Rows come back in the order of the JobID key walk, which later decides who gets which column.
// The role is clipped here so that it can be compared directly with the role constant.
std::vector<VidarorManagerRow> vidarorManagerRows(data::Session& session, const std::string& jobId)
{
    std::vector<VidarorManagerRow> rows;
    data::Table<data::JCMANAGER>& managers = session.access<data::JCMANAGER>();
    if (managers.tryOpen() != 0)
        return rows;
    managers.clear();
    managers.rec().JobID = jobId;
    managers.setPrefix(data::JCMANAGER::KeyJobID, 1);
    while (managers.tryNext() == 0)
        rows.push_back({managers.rec().EmployeeID, clip(managers.rec().Role.str()),
                        managers.rec().MainProjectManager == 1});
    return rows;
}

// The employee's name, read once per list; blank when the employee is not there.
std::string vidarorEmployeeName(data::Session& session, std::uint32_t employeeId,
                                std::map<std::uint32_t, std::string>& names)
{
    const auto known = names.find(employeeId);
    if (known != names.end())
        return known->second;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.tryOpen() != 0)
        return "";
    employees.clear();
    employees.rec().EmployeeID = employeeId;
    if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
        return "";
    std::string name = clip(employees.rec().FullName.str());
    // Only employees that were found enter the map; a missing one is searched for again each time
    // it comes up.
    names.emplace(employeeId, name);
    return name;
}

Decimal vidarorOriginalBudget(data::Session& session, const std::string& jobId)
{
    Decimal sum;
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    if (costs.tryOpen() != 0)
        return sum;
    costs.clear();
    costs.rec().JobID = jobId;
    costs.setPrefix(data::JCCOST::KeyJobID, 1);
    while (costs.tryNext() == 0)
        sum = sum + costs.rec().OriginalBudget;
    return sum;
}

// Closed is tested first and outweighs active: a job with both flags set shows only when the
// filter asks for closed jobs.
bool vidarorJobShown(const VidarorJobFilter& filter, bool active, bool closed)
{
    if (closed)
        return filter.closed;
    return active ? filter.active : filter.inactive;
}

} // namespace

// The pointer leads to the entry inside the queue, so a change made through it changes the queue;
// null means the job is not queued.
UploadJobEntry* findUploadJob(UploadJobQueue& queue, std::uint32_t recordId)
{
    for (UploadJobEntry& entry : queue)
        if (entry.recordId == recordId)
            return &entry;
    return nullptr;
}

// Two passes are needed because the main project manager may stand anywhere among the rows but
// takes pm1. With project managers A, B (main) and D and a superintendent C, in the order A, B, C,
// D, the first pass sets pm1 to B; the second gives pm2 to A, super to C and pm3 to D. If the main
// manager's name is blank, pm1 stays open and A moves up into it.
VidarorManagers vidarorManagers(data::Session& session, const std::string& jobId,
                                std::map<std::uint32_t, std::string>& names)
{
    const std::vector<VidarorManagerRow> rows = vidarorManagerRows(session, jobId);
    VidarorManagers managers;
    const VidarorManagerRow* main = nullptr;
    for (const VidarorManagerRow& row : rows)
        if (row.role == VidarorProjectManagerRole && row.mainManager) {
            main = &row;
            break;
        }
    if (main != nullptr)
        managers.pm1 = vidarorEmployeeName(session, main->employeeId, names);
    for (const VidarorManagerRow& row : rows) {
        if (row.role == VidarorProjectManagerRole && row.mainManager)
            continue;
        const std::string name = vidarorEmployeeName(session, row.employeeId, names);
        if (name.empty())
            continue;
        // Any role other than the project manager's, a blank one included, competes for super, and
        // the first with a name keeps it.
        if (row.role != VidarorProjectManagerRole) {
            if (managers.super.empty())
                managers.super = name;
            continue;
        }
        // The name goes into the first empty column; once all three are filled, further project
        // managers are left out.
        for (std::string* column : {&managers.pm1, &managers.pm2, &managers.pm3})
            if (column->empty()) {
                *column = name;
                break;
            }
    }
    return managers;
}

std::vector<VidarorJobLine> vidarorJobLines(data::Session& session, const VidarorJobFilter& filter,
                                            const UploadJobQueue& queue, std::map<std::uint32_t, std::string>& names)
{
    std::vector<VidarorJobLine> lines;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (jobs.tryOpen() != 0)
        return lines;
    jobs.clear();
    jobs.setFirst(data::JCHEADER::KeyJobID);
    while (jobs.tryNext() == 0) {
        const data::JCHEADER::Record job = jobs.rec();
        // The filter comes before the manager and budget reads, so a hidden job costs no walk
        // through those tables.
        if (!vidarorJobShown(filter, job.Active == 1, job.Closed == 1))
            continue;
        VidarorJobLine line;
        line.recordId = static_cast<std::uint32_t>(job.RecordID);
        line.jobId = clip(job.JobID.str());
        line.jobName = clip(job.JobName.str());
        line.jobProjectManager = clip(job.ProjectManager.str());
        const VidarorManagers managers = vidarorManagers(session, job.JobID.str(), names);
        line.pm1 = managers.pm1;
        line.pm2 = managers.pm2;
        line.pm3 = managers.pm3;
        line.super = managers.super;
        line.active = job.Active == 1;
        line.closed = job.Closed == 1;
        line.originalContract = job.OriginalContract;
        line.originalBudget = vidarorOriginalBudget(session, job.JobID.str());
        line.billed = job.Billed;
        line.costs = job.TotalCostToDate;
        line.originalProfit = line.originalContract - line.originalBudget;
        line.profitToDate = line.billed - line.costs;
        // This must follow the computed figure, which it replaces. The other amounts stay as read
        // from the tables.
        for (const UploadJobEntry& entry : queue)
            if (entry.recordId == line.recordId)
                line.profitToDate = entry.profitToDate;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The project manager is passed separately, so it may differ from the line's pm1. Names are cut to
// 30 characters; shorter ones pass unchanged.
UploadJobEntry uploadJobEntry(const VidarorJobLine& line, const std::string& projectManager)
{
    UploadJobEntry entry;
    entry.recordId = line.recordId;
    entry.jobId = line.jobId;
    entry.jobName = line.jobName;
    entry.projectManager = projectManager.substr(0, 30);
    entry.pm2 = line.pm2.substr(0, 30);
    entry.pm3 = line.pm3.substr(0, 30);
    entry.super = line.super.substr(0, 30);
    entry.originalContract = line.originalContract;
    entry.originalBudget = line.originalBudget;
    entry.originalProfit = line.originalProfit;
    entry.profitToDate = line.profitToDate;
    entry.billed = line.billed;
    entry.costs = line.costs;
    // Worked out afresh, since profitToDate may carry the queue's figure: with billed 500, costs
    // 420 and a queued 60, profitToDate is 60 and profit 80.
    entry.profit = line.billed - line.costs;
    return entry;
}

// The number is moved to the front of its 13-character field and clipped, so no gap stands before
// the noun. Zero takes the plural.
std::string vidarorRecordCountText(std::size_t count)
{
    return clip(left(format(Decimal(static_cast<long long>(count)), "@n13"), 13)) + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
