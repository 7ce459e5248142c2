/*
 * Reads all of JCHEADER into a list, then takes the open jobs one by one: their cost line keys are
 * collected, each key goes through the caller's calculation, and addJobBilling adds the job to the
 * under or the over total. Jobs and keys are gathered before the calculation is called, so it
 * never runs inside one of the read loops here. A read that fails ends the pass with its code, and
 * the figures then hold only the jobs added before it.
 */
#include "cormisc/overview/statements/OverUnderBillings.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace over_under_detail {

// RecordNotAvailable is how a read loop ends normally, so it becomes 0; other codes, a failed open
// among them, pass through.
int endOfJobRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int costLineKeys(data::Session& session, const std::string& job, std::vector<std::string>& keys)
{
    using namespace data::filter;
    const data::TableDef& JCCOST = data::JCCOST::def();
    data::View view(session, JCCOST);
    view.setOrder(data::JCCOST::KeyJobID);
    view.setFilter(field(JCCOST, "JobID") == job);
    const data::JCCOST::Record& line = session.rec<data::JCCOST>();
    int code = view.open();
    // The code is set inside the condition, so a failed open skips the loop and the first failing
    // next ends it.
    while (code == 0 && (code = view.next()) == 0)
        keys.push_back(line.RecordID.str());
    view.close();
    return endOfJobRead(code);
}

struct OpenJob {
    bool closed = false;
    std::string id;
    JobBillingFigures figures;
    Decimal estimate;
};

int readJobs(data::Session& session, std::vector<OpenJob>& jobs, long long& total)
{
    data::Table<data::JCHEADER>& headers = session.access<data::JCHEADER>();
    int code = headers.manager().isOpen() ? 0 : headers.tryOpen();
    if (code == 0)
        code = headers.setStored();
    while (code == 0 && (code = headers.tryNext()) == 0) {
        ++total;
        const data::JCHEADER::Record& job = headers.rec();
        if (job.Closed != 0) {
            // A closed job keeps an entry so that the later progress count still reaches the
            // total.
            jobs.push_back({.closed = true});
            continue;
        }
        OpenJob open;
        open.id = job.JobID.str();
        open.figures.contract = job.CurrentContract;
        open.figures.billed = job.Billed;
        open.estimate = job.EstimatedTotalCost;
        jobs.push_back(std::move(open));
    }
    return endOfJobRead(code);
}

// Puts JOBFIELD back when the pass ends, however it ends.
class JobFieldKeeper {
public:
    explicit JobFieldKeeper(data::Session& session) : session_(session), saved_(session.globals().JOBFIELD.str())
    {
        session_.globals().JOBFIELD = "OpenFiles";
    }
    ~JobFieldKeeper() { session_.globals().JOBFIELD = saved_; }
    JobFieldKeeper(const JobFieldKeeper&) = delete;
    JobFieldKeeper& operator=(const JobFieldKeeper&) = delete;

private:
    data::Session& session_;
    std::string saved_;
};

} // namespace over_under_detail

// With contract 1000, projected cost 800 and cost to date 400, half of the profit of 200 is earned
// and earned revenue is 500. Billed 450 adds 50 to the under billings, billed 560 adds 60 to the
// over billings.
void addJobBilling(const JobBillingFigures& job, OverUnderFigures& figures)
{
    const Decimal projectedProfit = job.contract - job.projectedCost;
    // Without a projected cost there is no share to work out, so no profit is earned and the
    // division by zero is avoided.
    const Decimal earnedProfit =
        job.projectedCost == 0 ? Decimal(0) : job.costToDate / job.projectedCost * projectedProfit;
    const Decimal earnedRevenue = (job.costToDate + earnedProfit).roundedTo(2);
    if (earnedRevenue > job.billed)
        figures.underBillings += earnedRevenue - job.billed;
    else
        figures.overBillings += job.billed - earnedRevenue;
}

int ComputeOverUnderBillings(data::Session& session, const CostLineCalculation& calculate, OverUnderFigures& figures,
                             const std::function<void(long long done, long long total)>& progress)
{
    using namespace over_under_detail;
    figures = {};
    const JobFieldKeeper jobField(session);
    std::vector<OpenJob> jobs;
    long long total = 0;
    int code = readJobs(session, jobs, total);
    if (code != 0)
        return code;
    long long done = 0;
    for (OpenJob& job : jobs) {
        if (progress)
            progress(++done, total);
        if (job.closed)
            continue;
        std::vector<std::string> keys;
        if ((code = costLineKeys(session, job.id, keys)) != 0)
            return code;
        for (const std::string& key : keys) {
            std::array<double, 15> result{};
            if (!calculate(key, result))
                continue;
            job.figures.projectedCost += Decimal::fromDouble(result[1], 2);
            job.figures.costToDate += Decimal::fromDouble(result[2], 2);
        }
        // The estimate replaces the projected cost alone; the cost to date still comes from the
        // lines.
        if (job.estimate != 0)
            job.figures.projectedCost = job.estimate;
        addJobBilling(job.figures, figures);
    }
    return 0;
}

// A statement profit of -500 with a difference of 120 gives 620.
Decimal netProfitWithBillings(const Decimal& statementProfit, const Decimal& difference)
{
    return -statementProfit + difference;
}

} // namespace corlane::cormisc
