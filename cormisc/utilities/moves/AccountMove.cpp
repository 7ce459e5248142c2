/*
 * Moves the journal lines of one account to another and carries the opening balance along. check()
 * refuses a move that cannot go ahead and, when it passes, leaves the ids of the From account's
 * lines in ids_; moveIn() works from that list, so it needs a passed check() first. moveIn() then
 * writes the balances, the lines and the log entry in that order and stops at the first failure.
 * rebuilds() names the balance recalculation that the changed lines call for.
 */
#include "cormisc/utilities/moves/AccountMove.h"

#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/moves/MoveLogRecord.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"

namespace corlane::cormisc {

namespace {

bool accountOnFile(data::Session& session, const FixedText& account)
{
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    // A chart that cannot be opened gives the same answer as an account that is not in it.
    if (chart.open() != 0)
        return false;
    chart.clear();
    chart.rec().AccountNumber = account;
    return chart.tryFetch(data::GLMASTER::KeyAccount) == 0;
}

} // namespace

std::optional<MoveRefusal> AccountMove::check()
{
    // Both accounts are looked up before they are compared, so an unknown account entered on both
    // sides is refused at the From entry and not as a move to the same account.
    if (!accountOnFile(session_, data_.AccountFrom))
        return MoveRefusal{{}, {}, MessageIcon::None, "?ACCOUNTFROM"};
    if (!accountOnFile(session_, data_.AccountTo))
        return MoveRefusal{{}, {}, MessageIcon::None, "?ACCOUNTTO"};
    if (data_.AccountFrom == data_.AccountTo)
        return MoveRefusal{SameFromAndTo, "Invalid Move", MessageIcon::Exclamation, "?ACCOUNTTO"};
    ids_ = lineIds(data::GLTRANS::KeyAccountNumber,
                   [this](data::GLTRANS::Record& line) { line.AccountNumber = data_.AccountFrom; });
    if (ids_.empty())
        return MoveRefusal{"No transactions to account number " + std::string(data_.AccountFrom.clip()) +
                               " were found.",
                           "No Transactions", MessageIcon::Exclamation, {}};
    return std::nullopt;
}

std::vector<const data::TableDef*> AccountMove::movedTables() const
{
    return {&data::GLMASTER::def()};
}

bool AccountMove::carryBeginningBalance(UtilityTransaction& transaction)
{
    data::Table<data::GLMASTER>& chart = session_.access<data::GLMASTER>();
    chart.clear();
    chart.rec().AccountNumber = data_.AccountFrom;
    if (chart.tryFetch(data::GLMASTER::KeyAccount) != 0) {
        transaction.reportFailure(" Saving GLMaster (account " + std::string(data_.AccountFrom.clip()) + ")");
        return false;
    }
    // The balance is kept in a local because the To account is read into the same buffer below.
    // With 500.00 on From and 200.00 on To, From is saved with 0 and To with 200.00 + 500.00 =
    // 700.00.
    const auto carried = chart.rec().OpeningBalance;
    chart.rec().OpeningBalance = 0;
    if (chart.tryUpdate() != 0) {
        transaction.reportFailure(" Saving GLMaster (account " + std::string(data_.AccountFrom.clip()) + ")");
        return false;
    }
    chart.clear();
    chart.rec().AccountNumber = data_.AccountTo;
    if (chart.tryFetch(data::GLMASTER::KeyAccount) != 0) {
        transaction.reportFailure(" Saving GLMaster (account " + std::string(data_.AccountTo.clip()) + ")");
        return false;
    }
    chart.rec().OpeningBalance = chart.rec().OpeningBalance + carried;
    if (chart.tryUpdate() != 0) {
        transaction.reportFailure(" Saving GLMaster (account " + std::string(data_.AccountTo.clip()) + ")");
        return false;
    }
    return true;
}

bool AccountMove::moveIn(UtilityTransaction& transaction)
{
    if (!carryBeginningBalance(transaction))
        return false;
    data_.MoveType = 'G';
    progress().start(static_cast<std::int64_t>(ids_.size()));
    const String<12> to = data_.AccountTo;
    if (!moveLines(transaction, ids_, [&to](data::GLTRANS::Record& line) { line.AccountNumber = to; }))
        return false;
    // The count comes from MovedTransQ, so it can be taken only after moveLines() has run.
    return logMove(transaction, static_cast<std::int64_t>(data_.MovedTransQ.size()),
                   accountMoveText(static_cast<std::int64_t>(data_.MovedTransQ.size()), data_.AccountFrom.clip(),
                                   data_.AccountTo.clip()));
}

std::vector<std::unique_ptr<RebuildStep>> AccountMove::rebuilds(bool planning)
{
    (void)planning;
    std::vector<std::unique_ptr<RebuildStep>> steps;
    steps.push_back(std::make_unique<RecalcGLBalRun>(session_));
    return steps;
}

} // namespace corlane::cormisc
