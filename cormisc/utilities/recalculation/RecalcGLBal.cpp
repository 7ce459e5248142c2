/*
 * Rebuilds the general ledger balances from the journal. One walk of the journal sums the net
 * change of each account and open period in memory and notes lines to repair and accounts the
 * chart lacks; the repairs, the recovered accounts and then the balances are written afterwards.
 * The passes share the chart, the sums and the two lists, so their order is fixed: the chart is
 * read before the walk, and accounts are recovered before balances are written. The work can run
 * in a caller's transaction through rebuildIn or in its own through run.
 */
#include "cormisc/utilities/recalculation/RecalcGLBal.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/GLJournalRepair.h"
#include "cormisc/utilities/recalculation/UTRepairFiles.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

const char* const GLBalCaption = "Recalculate Balances";

// The columns the journal walk reads: what a repair or a tidy looks at, and the amount.
constexpr std::array<int, 16> JournalWalkFields = {
    data::GLTRANS::F::RecordID,       data::GLTRANS::F::AccountNumber,    data::GLTRANS::F::FiscalPeriod,
    data::GLTRANS::F::FiscalPeriodLabel, data::GLTRANS::F::TransDate,     data::GLTRANS::F::ClearedStatus,
    data::GLTRANS::F::SubsidiaryID,   data::GLTRANS::F::SubsidiaryCode,   data::GLTRANS::F::JobID,
    data::GLTRANS::F::CodeTypeGroup,  data::GLTRANS::F::CostCode,         data::GLTRANS::F::CostType,
    data::GLTRANS::F::GroupCode,      data::GLTRANS::F::SubsidiaryQuantity, data::GLTRANS::F::CreditDebit,
    data::GLTRANS::F::Amount,
};

using AccountPeriod = std::pair<std::string, int>;

// Carries the state from one pass to the next; each public method relies on what the earlier ones
// left behind, and none of them empties it, so an object serves one rebuild.
class GLBalPasses {
public:
    GLBalPasses(data::Session& session, UtilityProgress& progress, UtilityTransaction& transaction)
        : session_(session), progress_(progress), transaction_(transaction), repair_(session)
    {
    }

    void readChart();
    void walkJournal();
    void writeRepairedLines();
    void recoverAccounts();
    void writeBalances();

private:
    void writeBalance(const std::string& account, const FiscalPeriodRow& period, bool first, Decimal& running);

    data::Session& session_;
    UtilityProgress& progress_;
    UtilityTransaction& transaction_;
    GLJournalRepair repair_;
    std::set<std::string> chart_;
    // A set, so an account used by many lines is recovered once.
    std::set<std::string> missing_;
    // The net change of each account and open period, summed in one walk of the journal: its
    // size is the chart's times the calendar's, whatever the number of lines.
    std::map<AccountPeriod, Decimal> changes_;
    // The lines that need a repair or a tidy, written once the walk is done.
    std::vector<std::int32_t> linesToWrite_;
};

void GLBalPasses::readChart()
{
    data::Table<data::GLMASTER>& accounts = session_.access<data::GLMASTER>();
    accounts.setStored();
    const std::array<int, 1> fields = {data::GLMASTER::F::AccountNumber};
    accounts.narrowWalk(fields);
    while (accounts.next() == 0)
        chart_.insert(std::string(accounts.rec().AccountNumber.clip()));
}

// Writes nothing: repairs are applied to the record in memory, and the ids of changed lines are
// kept for writeRepairedLines.
void GLBalPasses::walkJournal()
{
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    lines.setStored();
    lines.narrowWalk(JournalWalkFields);
    while (lines.next() == 0) {
        progress_.step();
        data::GLTRANS::Record& line = lines.rec();
        if (repair_.apply(line))
            linesToWrite_.push_back(line.RecordID);
        // After apply() the line carries its padded account number.
        std::string account(line.AccountNumber.clip());
        // Null means the line adds to no balance. Its account is still checked against the chart
        // below.
        const FiscalPeriodRow* period = repair_.summedPeriod(line);
        if (period != nullptr) {
            Decimal& change = changes_[{account, period->number}];
            // Debits raise and credits lower the change: a debit of 100.00 and a credit of 30.00
            // in one period leave 70.00.
            if (line.CreditDebit.clip() == "C")
                change -= line.Amount;
            else
                change += line.Amount;
        }
        // Comes last because the account string is moved away here, after the sum above has used
        // it.
        if (!chart_.contains(account))
            missing_.insert(std::move(account));
    }
}

void GLBalPasses::writeRepairedLines()
{
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    for (const std::int32_t id : linesToWrite_) {
        lines.clear();
        lines.rec().RecordID = id;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0) {
            transaction_.reportFailure(" Saving GLTrans");
            continue;
        }
        // The walk kept only the id, so the repair is worked out again on the fetched row. It has
        // to come out as it did in the walk, since the sums already rest on the repaired values.
        repair_.apply(lines.rec());
        if (lines.tryUpdate() != 0)
            transaction_.reportFailure(" Saving GLTrans");
    }
}

// Adds a chart entry for each account that the journal uses but the chart lacks, so that
// writeBalances gives it balance rows too.
void GLBalPasses::recoverAccounts()
{
    data::Table<data::GLMASTER>& accounts = session_.access<data::GLMASTER>();
    for (const std::string& number : missing_) {
        accounts.clear();
        if (accounts.def().autoIncKey >= 0 && accounts.tryPrimeAutoInc() != 0) {
            transaction_.reportFailure(" Inserting GLMaster");
            continue;
        }
        accounts.rec().AccountNumber = number;
        accounts.rec().Description = RecoveredAccountDescription;
        accounts.rec().DebitCredit = "D";
        accounts.rec().AccountType = "U";
        if (accounts.tryInsert() != 0)
            transaction_.reportFailure(" Inserting GLMaster");
        else
            chart_.insert(number);
    }
}

// Brings one account and period up to date and carries `running` on to the next call, so the calls
// for an account must follow the order of its periods.
void GLBalPasses::writeBalance(const std::string& account, const FiscalPeriodRow& period, bool first,
                               Decimal& running)
{
    progress_.step();
    data::Table<data::GLBAL>& balances = session_.access<data::GLBAL>();
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(period.number);
    const bool existing = balances.tryFetch(data::GLBAL::KeyAccountFP) == 0;
    if (!existing) {
        // Emptied after the failed fetch, so that a new row starts with nothing but its key.
        balances.clear();
        balances.rec().AccountNumber = account;
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(period.number);
    }
    data::GLBAL::Record& row = balances.rec();
    const Decimal storedBalance = row.Balance;
    const Decimal storedRunning = row.RunningBalance;
    // A locked period keeps its stored balance, which still enters the running balance below. An
    // open period without journal lines is set to zero, which clears an outdated figure.
    if (!period.locked) {
        const auto found = changes_.find({account, period.number});
        row.Balance = found != changes_.end() ? found->second : Decimal(0);
    }
    // With 500.00 stored as the running balance of the first period, that figure stands whatever
    // the period's own change is; a change of -120.00 in the second then gives 380.00. A zero
    // there counts as no opening balance, and the sum starts from the period's change.
    if (first && !storedRunning.isZero()) {
        running = storedRunning; // the opening balance stays as it is
    } else {
        running += row.Balance;
        row.RunningBalance = running;
    }
    if (!existing) {
        if (balances.def().autoIncKey >= 0 && balances.tryPrimeAutoInc() != 0) {
            transaction_.reportFailure(" Inserting GLBal");
            return;
        }
        if (balances.tryInsert() != 0)
            transaction_.reportFailure(" Inserting GLBal");
        return;
    }
    // Unchanged rows are not written again. The comparison needs the stored values copied above,
    // since `row` refers to the live record.
    if (row.Balance == storedBalance && row.RunningBalance == storedRunning)
        return;
    if (balances.tryUpdate() != 0)
        transaction_.reportFailure(" Saving GLBal|Acct: " + account + "|FP: " + std::to_string(period.number));
}

// Each account starts its running balance afresh, and each period of the calendar gets a row,
// whether or not the account has lines in it.
void GLBalPasses::writeBalances()
{
    for (const std::string& account : chart_) {
        Decimal running;
        bool first = true;
        for (const FiscalPeriodRow& period : repair_.periods()) {
            writeBalance(account, period, first, running);
            first = false;
        }
    }
}

} // namespace

bool silentRebuildAsked(data::Session& session)
{
    return session.globals().REPORTFILTER.clip() == SilentRebuildWord;
}

std::vector<const data::TableDef*> RecalcGLBalRun::tables() const
{
    return {&data::GLMASTER::def(), &data::GLBAL::def(), &data::GLTRANS::def(), &data::GLFISCAL::def()};
}

void RecalcGLBalRun::rebuildIn(UtilityTransaction& transaction)
{
    if (!openUtilityTables(session_, tables()))
        return;
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    data::Table<data::GLMASTER>& accounts = session_.access<data::GLMASTER>();
    data::Table<data::GLFISCAL>& periods = session_.access<data::GLFISCAL>();
    GLBalPasses passes(session_, progress_, transaction);
    passes.readChart();
    // The journal once, then each account and period once (the chart may still grow by the
    // accounts that the walk recovers, which the bar then counts past its end).
    progress_.start(lines.records() + accounts.records() * periods.records());
    passes.walkJournal();
    passes.writeRepairedLines();
    passes.recoverAccounts();
    passes.writeBalances();
}

// The stand-alone form of the rebuild, with its own transaction and end message.
bool RecalcGLBalRun::run()
{
    const bool silent = silentRebuildAsked(session_);
    // Runs ahead of the transaction, so what it does is not part of the commit below.
    UTRepairFilesRun(session_).run();
    UtilityTransaction transaction(session_, GLBalCaption);
    if (!openUtilityTables(session_, tables()))
        return false;
    if (!transaction.begin(tables())) {
        // Set only when the transaction cannot begin, which tells this case from the other ways of
        // answering false.
        refused_ = true;
        return false;
    }
    rebuildIn(transaction);
    if (!transaction.commit())
        return false;
    // The message comes after the commit, so it appears only once the new balances are stored.
    if (!silent) {
        Message message;
        message.text = RecalcGLBalDone;
        message.caption = "Finished";
        message.icon = MessageIcon::Information;
        session_.context().messages().ask(message);
    }
    return true;
}

} // namespace corlane::cormisc
