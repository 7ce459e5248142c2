/*
 * Moves posted journal lines, with the cost and units to date of their budgets, from one job and
 * cost code to another. The check does more than refuse: it gathers the jobs concerned and, for a
 * single code, the record ids to move or, for an entire job, the pair list. moveIn and the
 * rebuilds depend on those results, so check must run first. Budgets are read and changed in one
 * shared JCCOST buffer, so values needed after another fetch are copied out.
 */
#include "cormisc/utilities/moves/JobCostMove.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/moves/MoveKeys.h"
#include "cormisc/utilities/moves/MoveLogRecord.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"
#include "runtime/FixedDecimal.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>

namespace corlane::cormisc {

namespace {

// With 12 missing codes the first 11 are listed and "More..." stands in place of the twelfth;
// exactly 11 are listed in full.
constexpr std::size_t ListedMissingCodes = 11;

// The job's income account, or none when the job is not on file.
std::optional<std::string> jobIncomeAccount(data::Session& session, std::string_view job)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (jobs.open() != 0)
        return std::nullopt;
    jobs.clear();
    jobs.rec().JobID = job;
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return std::nullopt;
    // A job on file whose account is blank gives an empty string, not none, so callers can test
    // the result for existence alone.
    return std::string(jobs.rec().IncomeControl.clip());
}

// The budget of `key` (JCC:RecordID) fetched into the buffer.
bool fetchBudget(data::Session& session, const std::string& key)
{
    data::Table<data::JCCOST>& budgets = session.access<data::JCCOST>();
    if (budgets.open() != 0)
        return false;
    budgets.clear();
    budgets.rec().RecordID = key;
    return budgets.tryFetch(data::JCCOST::KeyRecordID) == 0;
}

std::string pairText(const CodePair& pair)
{
    return std::string(pair.CQJobFrom.clip()) + " " + std::string(pair.CQMaskFrom.clip()) + " to " +
           std::string(pair.CQJobTo.clip()) + " " + std::string(pair.CQCodeTo.clip());
}

// Adds a job once, in the order first met; blank ids are dropped so that the rebuild's selection
// holds no empty entry.
void addJob(std::vector<std::string>& jobs, std::string_view job)
{
    const std::string id = clip(job);
    if (!id.empty() && std::find(jobs.begin(), jobs.end(), id) == jobs.end())
        jobs.push_back(id);
}

} // namespace

std::string missingBudgetsText(const std::vector<std::string>& codes, std::string_view jobTo)
{
    std::string list;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (at == ListedMissingCodes) {
            list += "|More...";
            break;
        }
        list += "|" + codes[at];
    }
    return "The target job is missing one or more necessary cost code budgets to |complete this procedure. The "
           "missing budget codes are listed below:|" +
           clip(list) + "||These budgets must be added to job " + clip(jobTo) + " before this procedure|" +
           "can take place.";
}

int JobCostMove::costCodeLength() const
{
    return session_.globals().COSTCODELEN;
}

std::optional<MoveRefusal> JobCostMove::check()
{
    // Jobs of an earlier run would otherwise be rebuilt along with this one's.
    jobs_.clear();
    // The pairs carry their own jobs, so the window's JobFrom and JobTo are not looked at in this
    // scope.
    if (data_.MultipleCodes == MoveScope::Multiple)
        return checkPairs();
    if (!jobIncomeAccount(session_, data_.JobFrom.clip()))
        return MoveRefusal{{}, {}, MessageIcon::None, "?JOBFROM"};
    if (!jobIncomeAccount(session_, data_.JobTo.clip()))
        return MoveRefusal{{}, {}, MessageIcon::None, "?JOBTO"};
    return data_.MultipleCodes == MoveScope::Whole ? checkEntireJob() : checkOneCode();
}

std::optional<MoveRefusal> JobCostMove::checkOneCode()
{
    const std::string fromKey = jobCodeKey(data_.JobFrom.clip(), data_.CostCodeFrom.clip(), costCodeLength());
    const std::string toKey = jobCodeKey(data_.JobTo.clip(), data_.CostCodeTo.clip(), costCodeLength());
    if (!fetchBudget(session_, fromKey))
        return MoveRefusal{{}, {}, MessageIcon::None, "?COSTCODEFROM"};
    if (!fetchBudget(session_, toKey))
        return MoveRefusal{{}, {}, MessageIcon::None, "?COSTCODETO"};
    // The built keys are compared, not the entries as typed, and only after both budgets were
    // found, so an unknown code is refused first.
    if (fromKey == toKey)
        return MoveRefusal{SameFromAndTo, "Invalid Move", MessageIcon::Exclamation, "?COSTCODETO"};
    // The ids are fixed before the move because moveOneCode rewrites the job and code fields the
    // lines are found by.
    ids_ = lineIds(data::GLTRANS::KeySubsidiaryCode,
                   [&fromKey](data::GLTRANS::Record& line) { line.SubsidiaryCode = fromKey; });
    if (ids_.empty())
        return MoveRefusal{"No transactions to this job and cost code were found.", "No Transactions",
                           MessageIcon::Exclamation, {}};
    addJob(jobs_, data_.JobFrom.clip());
    addJob(jobs_, data_.JobTo.clip());
    return std::nullopt;
}

std::optional<MoveRefusal> JobCostMove::checkEntireJob()
{
    if (data_.JobFrom == data_.JobTo)
        return MoveRefusal{SameFromAndTo, "Invalid Move", MessageIcon::Exclamation, "?JOBTO"};
    std::vector<std::string> codes;
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    lines.clear();
    lines.rec().JobID = data_.JobFrom;
    bool anyLine = false;
    // The codes are all a line tells here: the walk reads no other column of the wide line.
    static constexpr std::array<int, 1> Fields = {data::GLTRANS::F::CodeTypeGroup};
    if (lines.setPrefix(data::GLTRANS::KeyJobID, 1) == 0 && lines.narrowWalk(Fields) == 0 &&
        lines.readWholePages() == 0)
        while (lines.tryNext() == 0) {
            anyLine = true;
            // Only CodeTypeGroup may be read from the buffer during this narrowed walk; using
            // another field here means adding it to Fields.
            const std::string code(lines.rec().CodeTypeGroup.clip());
            if (std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(code);
        }
    if (!anyLine)
        return MoveRefusal{"No transactions to this job and cost code were found.", "No Transactions",
                           MessageIcon::Exclamation, {}};
    std::sort(codes.begin(), codes.end());
    std::vector<std::string> missing;
    // Blank and job-level codes need no budget in the To job. The others do, because movePair
    // takes the new account and adds the totals there. If the From lines use codes 100 and 200 and
    // the To job has only 100, the move is refused naming 200.
    for (const std::string& code : codes)
        if (!code.empty() && !jobLevelCode(code) &&
            !fetchBudget(session_, jobCodeKey(data_.JobTo.clip(), code, costCodeLength())))
            missing.push_back(code);
    if (!missing.empty())
        return MoveRefusal{missingBudgetsText(missing, data_.JobTo.clip()), "Missing Cost Code Budgets",
                           MessageIcon::Information, {}};
    // The pairs: the job-level lines first, then each budget of the From job.
    std::vector<CodePair>& pairs = data_.CodePairQ.entries();
    pairs.clear();
    CodePair jobLevel;
    jobLevel.CQJobFrom = data_.JobFrom;
    jobLevel.CQMaskFrom = JobLevelCode;
    jobLevel.CQJobTo = data_.JobTo;
    jobLevel.CQCodeTo = JobLevelCode;
    jobLevel.CQCodeFrom = JobLevelCode;
    pairs.push_back(jobLevel);
    data::Table<data::JCCOST>& budgets = session_.access<data::JCCOST>();
    budgets.clear();
    budgets.rec().JobID = data_.JobFrom;
    if (budgets.setPrefix(data::JCCOST::KeyJobID, 1) == 0)
        while (budgets.tryNext() == 0) {
            CodePair pair;
            pair.CQJobFrom = data_.JobFrom;
            pair.CQMaskFrom = budgets.rec().EntryMask;
            // From and To take the same mask, so a line keeps its cost code and changes only its
            // job. A budget without lines still makes a pair, which then writes no log row.
            pair.CQCodeTo = budgets.rec().EntryMask;
            pair.CQJobTo = data_.JobTo;
            pair.CQCodeFrom = budgets.rec().CostCode;
            pair.CQTypeFrom = budgets.rec().CostType;
            pair.CQGroupFrom = budgets.rec().GroupCode;
            pairs.push_back(pair);
        }
    addJob(jobs_, data_.JobFrom.clip());
    addJob(jobs_, data_.JobTo.clip());
    return std::nullopt;
}

std::optional<MoveRefusal> JobCostMove::checkPairs()
{
    const std::vector<CodePair>& pairs = data_.CodePairQ.entries();
    // An empty list is refused with neither a text nor an entry, so nothing is told.
    if (pairs.empty())
        return MoveRefusal{};
    std::string bad;
    for (const CodePair& pair : pairs) {
        // A pair counts as the same only when the jobs and the built keys both match. This is
        // tested first, so checkCodePair is not asked about such a pair.
        const bool same = pair.CQJobFrom == pair.CQJobTo &&
                          jobCodeKey(pair.CQJobFrom.clip(), codePairMask(pair), costCodeLength()) ==
                              jobCodeKey(pair.CQJobTo.clip(), pair.CQCodeTo.clip(), costCodeLength());
        if (same)
            bad += "|" + pairText(pair) + ": the From and To are the same.";
        else if (const std::optional<CodePairProblem> problem = checkCodePair(session_, pair))
            bad += "|" + pairText(pair) + ": " + (problem->side == CodePairProblem::Side::From
                                                      ? "no transactions have been posted to the From code."
                                                      : "the To job has no budget of the To code.");
        addJob(jobs_, pair.CQJobFrom.clip());
        addJob(jobs_, pair.CQJobTo.clip());
    }
    if (!bad.empty())
        return MoveRefusal{"These cost code pairs cannot be moved:" + bad + "||Nothing was moved.",
                           "Invalid Cost Code Pairs", MessageIcon::Exclamation, {}};
    return std::nullopt;
}

std::vector<const data::TableDef*> JobCostMove::movedTables() const
{
    // JCCOST has its totals rewritten; JCHEADER is only read here, for the income accounts of
    // job-level pairs.
    return {&data::JCCOST::def(), &data::JCHEADER::def()};
}

bool JobCostMove::moveIn(UtilityTransaction& transaction)
{
    data_.MoveType = 'J';
    if (data_.MultipleCodes == MoveScope::One)
        return moveOneCode(transaction);
    progress().start(static_cast<std::int64_t>(data_.CodePairQ.entries().size()));
    // Pairs run in list order and each finds its lines when its turn comes, so a later pair sees
    // what an earlier one left: with A to B and then B to C, the lines of A end up on C.
    for (const CodePair& pair : data_.CodePairQ.entries())
        if (!movePair(transaction, pair))
            return false;
    return true;
}

bool JobCostMove::moveOneCode(UtilityTransaction& transaction)
{
    data::Table<data::JCCOST>& budgets = session_.access<data::JCCOST>();
    const std::string fromKey = jobCodeKey(data_.JobFrom.clip(), data_.CostCodeFrom.clip(), costCodeLength());
    const std::string toKey = jobCodeKey(data_.JobTo.clip(), data_.CostCodeTo.clip(), costCodeLength());
    if (!fetchBudget(session_, fromKey)) {
        transaction.reportFailure(" Saving JCCost 1 (" + fromKey + ")");
        return false;
    }
    data_.AccountFrom = budgets.rec().ControlAccount;
    // Cost and units are copied out before the row is zeroed, because the fetch of the To budget
    // reuses the same buffer. From 500.00 and To 200.00 become 0 and 700.00.
    const auto cost = budgets.rec().CostToDate;
    const auto units = budgets.rec().UnitsToDate;
    budgets.rec().CostToDate = 0;
    budgets.rec().UnitsToDate = 0;
    if (budgets.tryUpdate() != 0 || !fetchBudget(session_, toKey)) {
        transaction.reportFailure(" Saving JCCost 1 (" + fromKey + ")");
        return false;
    }
    data_.AccountTo = budgets.rec().ControlAccount;
    budgets.rec().CostToDate = budgets.rec().CostToDate + cost;
    budgets.rec().UnitsToDate = budgets.rec().UnitsToDate + units;
    if (budgets.tryUpdate() != 0) {
        transaction.reportFailure(" Saving JCCost 2 (" + toKey + ")");
        return false;
    }
    progress().start(static_cast<std::int64_t>(ids_.size()));
    const String<12> account = data_.AccountTo;
    const String<10> job = data_.JobTo;
    const String<14> code = data_.CostCodeTo;
    const int length = costCodeLength();
    if (!moveLines(transaction, ids_, [&](data::GLTRANS::Record& line) {
            // Every line takes the To account here, C/R lines included, unlike a move by pairs.
            line.AccountNumber = account;
            putLineOnJobCode(line, job.clip(), code.clip(), length);
        }))
        return false;
    // The count is the whole queue, so this path relies on the queue holding no lines of an
    // earlier run.
    const auto moved = static_cast<std::int64_t>(data_.MovedTransQ.size());
    return logMove(transaction, moved,
                   jobMoveText(moved, data_.JobFrom.clip(), data_.CostCodeFrom.clip(), data_.JobTo.clip(),
                               data_.CostCodeTo.clip()));
}

// Takes the totals out of the From budget, adds them to the To budget, then moves the lines and
// writes the log row. A job-level side has no budget, so its budget step is passed over.
bool JobCostMove::movePair(UtilityTransaction& transaction, const CodePair& pair)
{
    data::Table<data::JCCOST>& budgets = session_.access<data::JCCOST>();
    const bool jobLevel = jobLevelCode(pair.CQCodeTo.clip());
    const std::string fromKey = jobCodeKey(pair.CQJobFrom.clip(), pair.CQMaskFrom.clip(), costCodeLength());
    const std::string toKey = jobCodeKey(pair.CQJobTo.clip(), pair.CQCodeTo.clip(), costCodeLength());
    FixedDecimal<15, 2> cost;
    FixedDecimal<15, 4> units;
    // A From budget that is not found is no failure: cost and units keep their initial values and
    // the lines still move.
    if (!jobLevelCode(pair.CQMaskFrom.clip()) && fetchBudget(session_, fromKey)) {
        data_.AccountFrom = budgets.rec().ControlAccount;
        cost = budgets.rec().CostToDate;
        units = budgets.rec().UnitsToDate;
        budgets.rec().CostToDate = 0;
        budgets.rec().UnitsToDate = 0;
        if (budgets.tryUpdate() != 0) {
            transaction.reportFailure(" Saving JCCost 3 (" + fromKey + ")");
            return false;
        }
    }
    std::string fromIncome;
    // Job-level lines have no budget to name a control account, so the income accounts of the two
    // jobs are used. When the To job is not on file, the From income account serves for both and
    // the lines keep their account.
    if (jobLevel) {
        fromIncome = jobIncomeAccount(session_, pair.CQJobFrom.clip()).value_or(std::string());
        data_.AccountFrom = fromIncome;
        data_.AccountTo = jobIncomeAccount(session_, pair.CQJobTo.clip()).value_or(fromIncome);
    } else if (fetchBudget(session_, toKey)) {
        data_.AccountTo = budgets.rec().ControlAccount;
        budgets.rec().CostToDate = budgets.rec().CostToDate + cost;
        budgets.rec().UnitsToDate = budgets.rec().UnitsToDate + units;
        if (budgets.tryUpdate() != 0) {
            transaction.reportFailure(" Saving JCCost 4 (" + toKey + ")");
            return false;
        }
    }
    const std::string linesKey = codePairFromKey(pair);
    data::GLTRANS::Record target;
    target.AccountNumber = String<12>(data_.AccountTo);
    putLineOnJobCode(target, pair.CQJobTo.clip(), pair.CQCodeTo.clip(), costCodeLength());
    // The queue grows across the pairs, so the size before is needed to count this one: 120 before
    // and 150 after logs 30.
    const std::size_t before = data_.MovedTransQ.size();
    if (!moveLinesOnto(
            transaction, data::GLTRANS::KeySubsidiaryCode,
            [&linesKey](data::GLTRANS::Record& line) { line.SubsidiaryCode = linesKey; }, target,
            [&](const data::GLTRANS::Record& line) {
                // This decides the account alone; the job and code change either way. C/R lines
                // keep their account. On a job-level pair a line must also be on the From income
                // account: with From income 4000 and To income 4100, a line on 4000 goes to 4100
                // and one on 1200 stays.
                const bool receipt = line.JournalID.clip() == "C/R";
                return jobLevel ? !receipt && line.AccountNumber.clip() == fromIncome : !receipt;
            },
            pair.CQJobFrom.clip(), pair.CQMaskFrom.clip()))
        return false;
    const auto moved = static_cast<std::int64_t>(data_.MovedTransQ.size() - before);
    return logMove(transaction, moved,
                   jobMoveText(moved, pair.CQJobFrom.clip(), pair.CQMaskFrom.clip(), pair.CQJobTo.clip(),
                               pair.CQCodeTo.clip()));
}

std::vector<std::unique_ptr<RebuildStep>> JobCostMove::rebuilds(bool planning)
{
    std::vector<std::unique_ptr<RebuildStep>> steps;
    // While planning, no line has moved and accountsChanged cannot tell yet, so the balance
    // rebuild is included to have its tables in the transaction.
    if (planning || accountsChanged())
        steps.push_back(std::make_unique<RecalcGLBalRun>(session_));
    auto jobs = std::make_unique<RecalcJobCostRun>(session_, silentJobCostOptions());
    // Limits the rebuild to the jobs check gathered, From and To alike, since cost leaves one and
    // arrives in the other.
    jobs->selectOnly(jobs_);
    steps.push_back(std::move(jobs));
    return steps;
}

} // namespace corlane::cormisc
