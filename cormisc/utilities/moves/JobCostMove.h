#pragma once
// The move of posted job cost history ("Job Costs"), by MultipleCodes:
//   One Cost Code   the lines of JobFrom / CostCodeFrom go to JobTo / CostCodeTo and the
//                   account of the To budget; the From budget's cost and units to date are added
//                   to the To budget's and set to 0.
//   Entire Job      the pairs are built from JobFrom's budgets (and its job-level lines, code
//                   "0000000000"), each to the same code of JobTo, which must budget every code
//                   JobFrom's lines carry ("Missing Cost Code Budgets"); then as below.
//   Multiple Cost Codes  each pair of CodePairQ in turn: the From budget's figures carried to the
//                   To budget, the lines moved (a receipt line, "C/R", keeps its account), one
//                   "M" row per pair that moved lines. Job-level lines take the To job's income
//                   account, and only those that stood on the From job's income account change.
// Every pair is checked before anything is written, and the bad ones listed. The job totals of
// the moved jobs are rebuilt, and the account balances when a line changed its account.

#include "cormisc/utilities/moves/HistoryMove.h"

#include <string>

namespace corlane::cormisc {

class JobCostMove : public HistoryMove {
public:
    using HistoryMove::HistoryMove;

protected:
    std::optional<MoveRefusal> check() override;
    std::vector<const data::TableDef*> movedTables() const override;
    bool moveIn(UtilityTransaction& transaction) override;
    std::vector<std::unique_ptr<RebuildStep>> rebuilds(bool planning) override;

private:
    std::optional<MoveRefusal> checkOneCode();
    std::optional<MoveRefusal> checkEntireJob();
    std::optional<MoveRefusal> checkPairs();
    bool moveOneCode(UtilityTransaction& transaction);
    bool movePair(UtilityTransaction& transaction, const CodePair& pair);
    int costCodeLength() const;

    std::vector<std::int32_t> ids_;
    std::vector<std::string> jobs_; // the jobs whose totals are rebuilt
};

// The message of an entire-job move to a job that lacks budgets: the first eleven codes, then
// "|More..." when there are more.
std::string missingBudgetsText(const std::vector<std::string>& codes, std::string_view jobTo);

} // namespace corlane::cormisc
