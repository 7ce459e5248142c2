#pragma once
// The jobs the vidaroR upload lists: each with its project managers and superintendent (from
// JCMANAGER, named by PREMP), its original anticipated profit (the original contract less the
// original budgets of its cost lines) and its profit to date (billed less costs, or the figure
// the user set for it), and the entries of the jobs prepared or sent while the window is open.

#include "runtime/Decimal.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A job prepared or sent (UploadJobQueue); profitToDate is the figure uploaded.
struct UploadJobEntry {
    std::uint32_t recordId = 0;
    std::string jobId;
    std::string jobName;
    std::string projectManager;
    std::string pm2;
    std::string pm3;
    std::string super;
    Decimal originalContract;
    Decimal originalBudget;
    Decimal originalProfit;
    Decimal billed;
    Decimal costs;
    Decimal profit;
    Decimal profitToDate;
};

using UploadJobQueue = std::vector<UploadJobEntry>;

// The entry of the job with JCH:RECORDID `recordId`; null when there is none.
UploadJobEntry* findUploadJob(UploadJobQueue& queue, std::uint32_t recordId);

// Which jobs the list shows: closed jobs with `closed`, open active ones with `active`, open
// inactive ones with `inactive`.
struct VidarorJobFilter {
    bool active = true;
    bool inactive = true;
    bool closed = false;
};

// One line of the list.
struct VidarorJobLine {
    std::uint32_t recordId = 0;
    std::string jobId;
    std::string jobName;
    std::string jobProjectManager; // JCH:ProjectManager, the job's own text
    std::string pm1;
    std::string pm2;
    std::string pm3;
    std::string super;
    bool active = false;
    bool closed = false;
    Decimal originalContract;
    Decimal originalBudget;
    Decimal billed;
    Decimal costs;
    Decimal originalProfit;
    Decimal profitToDate;
};

// The four manager columns of a job: the main project manager first, then the other project
// managers in key order up to three, and the first manager of any other role as superintendent;
// a manager whose employee is not in PREMP fills nothing. `names` caches the names read.
struct VidarorManagers {
    std::string pm1;
    std::string pm2;
    std::string pm3;
    std::string super;
};
VidarorManagers vidarorManagers(data::Session& session, const std::string& jobId,
                                std::map<std::uint32_t, std::string>& names);

// The lines of the jobs that pass `filter`, in job id order; a job with an entry in `queue`
// shows the entry's profit to date.
std::vector<VidarorJobLine> vidarorJobLines(data::Session& session, const VidarorJobFilter& filter,
                                            const UploadJobQueue& queue, std::map<std::uint32_t, std::string>& names);

// The entry made for a line; `projectManager` fills LJQ:PROJECTMANAGER (the job's own text for
// an upload, the line's first project manager for a change of the profit).
UploadJobEntry uploadJobEntry(const VidarorJobLine& line, const std::string& projectManager);

// "1,234 Records", "1 Record".
std::string vidarorRecordCountText(std::size_t count);

} // namespace corlane::cormisc
