#include "cormisc/overview/statements/FinancialOverviewJobs.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "runtime/Strings.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

namespace financial_overview_jobs_detail {

// The ids of the counted jobs, found by the text a walk's buffer holds without a copy of it.
struct OverviewJobIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};
using OverviewJobIds = std::unordered_set<std::string, OverviewJobIdHash, std::equal_to<>>;

int endOfJobsRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Puts JOBFIELD back when the pass ends, however it ends.
class OverviewJobFieldKeeper {
public:
    explicit OverviewJobFieldKeeper(data::Session& session)
        : session_(session), saved_(session.globals().JOBFIELD.str())
    {
        session_.globals().JOBFIELD = "OpenFiles";
    }
    ~OverviewJobFieldKeeper() { session_.globals().JOBFIELD = saved_; }
    OverviewJobFieldKeeper(const OverviewJobFieldKeeper&) = delete;
    OverviewJobFieldKeeper& operator=(const OverviewJobFieldKeeper&) = delete;

private:
    data::Session& session_;
    std::string saved_;
};

// The active, open jobs: their header amounts are added here, once each. The walk reads only
// the fields it tests and adds, not the whole of each wide job row.
int addJobHeaders(data::Session& session, FinancialOverviewFigures& f, OverviewJobIds& jobs)
{
    using F = data::JCHEADER::F;
    static constexpr std::array<int, 8> Fields = {F::JobID,  F::Active,   F::Closed,  F::OriginalContract,
                                                  F::CurrentContract, F::Billed, F::Received, F::Retained};
    data::Table<data::JCHEADER>& table = session.access<data::JCHEADER>();
    int code = table.manager().isOpen() ? 0 : table.tryOpen();
    const data::JCHEADER::Record& job = table.rec();
    if (code == 0) {
        table.clear();
        code = table.setFirst(data::JCHEADER::KeyJobID);
    }
    if (code == 0)
        code = table.narrowWalk(Fields);
    while (code == 0 && (code = table.tryNext()) == 0) {
        if (job.Active != 1 || job.Closed != 0 || !jobs.insert(job.JobID.str()).second)
            continue;
        f.TOTALJOBORIGINALCONTRACTS += job.OriginalContract;
        f.TOTALJOBCONTRACTS += job.CurrentContract;
        f.TOTALBILLED += job.Billed;
        f.TOTALRECEIVED += job.Received;
        f.TOTALRETAINED += job.Retained;
    }
    return endOfJobsRead(code);
}

// The cost type of a line's type letter in either case, -1 for none of the six.
int costTypeIndex(std::string_view type)
{
    if (type.size() != 1)
        return -1;
    const char letter = type[0] >= 'a' && type[0] <= 'z' ? static_cast<char>(type[0] - 'a' + 'A') : type[0];
    for (std::size_t at = 0; at < OverviewCostTypes.size(); ++at)
        if (letter == OverviewCostTypes[at])
            return static_cast<int>(at);
    return -1;
}

// A counted cost line: its id is kept in one text shared by all the lines (from `keyAt`,
// `keySize` characters), so that the pass makes no text of its own for each line.
struct OverviewCostLine {
    std::size_t keyAt = 0;
    std::size_t keySize = 0;
    int type = -1;
    Decimal cost;
};

// Every cost line of those jobs, in one pass over the cost lines that reads only the fields the
// totals need; the projected costs are asked for after the pass, so that the job cost library's
// reads of the cost lines do not meet the walk.
int addCostLines(data::Session& session, const CostLineCalculation& calculate,
                 const OverviewJobIds& jobs, FinancialOverviewFigures& f)
{
    using F = data::JCCOST::F;
    static constexpr std::array<int, 4> Fields = {F::RecordID, F::JobID, F::CostType, F::CostToDate};
    data::Table<data::JCCOST>& table = session.access<data::JCCOST>();
    int code = table.manager().isOpen() ? 0 : table.tryOpen();
    const data::JCCOST::Record& line = table.rec();
    std::vector<OverviewCostLine> lines;
    std::string keys;
    // In stored order: the sums do not depend on the order, and the table is read straight
    // through rather than looked up line by line from the job key.
    if (code == 0) {
        table.clear();
        code = table.setStored();
    }
    if (code == 0)
        code = table.narrowWalk(Fields);
    while (code == 0 && (code = table.tryNext()) == 0) {
        if (jobs.find(line.JobID.clip()) == jobs.end())
            continue;
        const std::string_view key = line.RecordID.clip();
        lines.push_back({keys.size(), key.size(), costTypeIndex(line.CostType.clip()), line.CostToDate});
        keys.append(key);
    }
    if ((code = endOfJobsRead(code)) != 0)
        return code;
    for (const OverviewCostLine& costLine : lines) {
        f.TOTALJOBCOSTS += costLine.cost;
        if (costLine.type >= 0)
            f.jobCost[static_cast<std::size_t>(costLine.type)] += costLine.cost;
        std::array<double, 15> result{};
        if (calculate && calculate(std::string_view(keys).substr(costLine.keyAt, costLine.keySize), result))
            f.TOTALPROJECTEDCOST += Decimal::fromDouble(result[1], 2);
    }
    return 0;
}

Decimal percentOfJobs(const Decimal& part, const Decimal& base)
{
    return base.isZero() ? Decimal(0) : (part / base * Decimal(100)).roundedTo(2);
}

void deriveJobFigures(FinancialOverviewFigures& f)
{
    f.TOTALCHANGEORDERS = f.TOTALJOBCONTRACTS - f.TOTALJOBORIGINALCONTRACTS;
    f.TOTALPROJECTEDPROFIT = f.TOTALJOBCONTRACTS - f.TOTALPROJECTEDCOST;
    f.TOTALPERCENTCOMPLETE = percentOfJobs(f.TOTALJOBCOSTS, f.TOTALPROJECTEDCOST);
    f.TOTALPROFITTODATE = (f.TOTALPROJECTEDPROFIT * f.TOTALPERCENTCOMPLETE / Decimal(100)).roundedTo(2);
    f.TOTALPROFITRATE = percentOfJobs(f.TOTALPROFITTODATE, f.TOTALJOBCONTRACTS);
}

void fillJobGraphs(data::Session& session, FinancialOverviewModule& module)
{
    const FinancialOverviewFigures& f = module.figures;
    module.graph(OverviewGraph::AnticipatedCostsAndProfit) = {{1, f.TOTALPROJECTEDCOST, "Anticipated Costs"},
                                                              {2, f.TOTALPROJECTEDPROFIT, "Anticipated Profit"}};
    const data::Globals& g = session.globals();
    const std::string names[] = {g.UDCOSTTYPEL.str(), g.UDCOSTTYPEM.str(), g.UDCOSTTYPES.str(),
                                 g.UDCOSTTYPEE.str(), g.UDCOSTTYPEG.str(), g.UDCOSTTYPE.str()};
    std::vector<OverviewGraphPoint>& byType = module.graph(OverviewGraph::JobCostByCostType);
    byType.clear();
    const char* const designs[] = {"Labor", "Material", "Subcontract", "Equipment", "General", "Burden"};
    for (std::size_t type = 0; type < OverviewCostTypes.size(); ++type) {
        // A company that has not named a cost type keeps its design name.
        const std::string named = corlane::clip(names[type]);
        byType.push_back({static_cast<int>(type) + 1, f.jobCost[type], named.empty() ? designs[type] : named});
    }
}

} // namespace financial_overview_jobs_detail

int addActiveJobTotals(data::Session& session, const CostLineCalculation& calculate, FinancialOverviewModule& module)
{
    using namespace financial_overview_jobs_detail;
    FinancialOverviewFigures& f = module.figures;
    const OverviewJobFieldKeeper jobField(session);
    OverviewJobIds jobs;
    int code = addJobHeaders(session, f, jobs);
    if (code == 0 && !jobs.empty())
        code = addCostLines(session, calculate, jobs, f);
    if (code != 0)
        return code;
    deriveJobFigures(f);
    fillJobGraphs(session, module);
    return 0;
}

} // namespace corlane::cormisc
