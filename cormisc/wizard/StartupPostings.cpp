/*
 * Posts the wizard's start-up figures through the posting engine, using a temporary batch with a
 * fixed id. The general-ledger postings compare entered with posted values, collect the
 * differences in StartupLines and write them as a GLBATCH row, a group and its GLTRANSB rows; the
 * invoice postings add just a batch row. Batch id and posting type reach the engine through the
 * session's globals, and its outcome comes back in POSTTYPE. The batch must be committed before
 * the engine starts and is removed afterwards. A public posting function returns false when the
 * engine was not started; true says that it ran, not that it committed.
 */
#include "cormisc/wizard/StartupPostings.h"

#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace corlane::cormisc {

namespace {

// One fixed id serves all the postings, so a batch left behind by an earlier run is found and
// removed before a new one is written.
constexpr std::int16_t StartupBatch = 99;
// The same id for GLTRANSGROUP, whose BatchID is filled and searched as text; the two constants
// must name the same number.
constexpr std::string_view StartupBatchText = "99";
constexpr const char* StartupPostingCaption = "Startup Wizard";

// One amount of a start-up batch, as a GLTRANSB row carries it.
struct StartupLine {
    std::string account;
    std::string journal;
    std::string kind; // "Job", "G/L Account" or empty
    // Job rows set "J"; offset rows and beginning balances keep this default.
    std::string subsidiary = "N";
    // The job id followed by ten zeros for job amounts, the JCCOST record id for job costs.
    std::string subsidiaryCode;
    std::string jobId;
    std::string entryMask;
    std::string costCode;
    std::string costType;
    std::string groupCode;
    std::string unit;
    std::string description;
    std::string direction; // "D" or "C"
    Decimal amount;        // never negative
    // Counted in the row's direction and, unlike the amount, possibly negative.
    Decimal units;
};

// What the rows of one account add up to, debits less credits, with the journal of the row added
// last.
struct StartupOffset {
    std::string account;
    Decimal amount; // net debit
    std::string journal;
};

// The rows of one batch and the offset rows that balance them per account.
class StartupLines {
public:
    // Adds `difference` (entered minus posted): above 0 a debit when `debitWhenUp` (else a
    // credit) of it, otherwise the other direction of its absolute value; and books it into the
    // offset of its account.
    void add(StartupLine line, const Decimal& difference, bool debitWhenUp)
    {
        // With `debitWhenUp` false, a difference of -50 becomes a debit of 50 and one of 50 a
        // credit of 50. A difference of 0 counts as not up: with `debitWhenUp` true it gives a
        // credit of 0, which is how a change in units alone gets its row.
        const bool up = difference > Decimal();
        line.direction = (up == debitWhenUp) ? "D" : "C";
        line.amount = up ? difference : -difference;
        book(line);
        offset(line);
        // The move comes last because book and offset still read the line.
        lines_.push_back(std::move(line));
    }

    // Adds a row as it is, without an offset.
    void addPlain(StartupLine line)
    {
        book(line);
        lines_.push_back(std::move(line));
    }

    // One row per offset account: a debit of what the account's rows credited net, or a credit.
    void addOffsets(const StartupLine& pattern)
    {
        // Must run after the last add, since a row added later would have no counterpart. An
        // account whose rows credited 300 net stands at -300 and gets a debit of 300; one that
        // nets to 0 still gets a row, a debit of 0.
        for (const StartupOffset& entry : offsets_) {
            StartupLine line = pattern;
            line.account = entry.account;
            // A pattern without a journal leaves the offset in the journal of its account's own
            // rows.
            line.journal = pattern.journal.empty() ? entry.journal : pattern.journal;
            line.direction = entry.amount <= Decimal() ? "D" : "C";
            line.amount = entry.amount <= Decimal() ? -entry.amount : entry.amount;
            // Offsets count in the totals too, so debits and credits come out equal when the other
            // rows all came through add.
            book(line);
            lines_.push_back(std::move(line));
        }
    }

    const std::vector<StartupLine>& lines() const { return lines_; }
    const Decimal& debits() const { return debits_; }
    const Decimal& credits() const { return credits_; }

private:
    // Needs the direction set beforehand: whatever isn't "D" is added to the credits.
    void book(const StartupLine& line) { (line.direction == "D" ? debits_ : credits_) += line.amount; }

    void offset(const StartupLine& line)
    {
        const Decimal signedAmount = line.direction == "D" ? line.amount : -line.amount;
        // Accounts are matched on their exact text, and offsets come out in the order in which the
        // accounts first appeared.
        for (StartupOffset& entry : offsets_)
            if (entry.account == line.account) {
                entry.amount += signedAmount;
                entry.journal = line.journal;
                return;
            }
        offsets_.push_back({line.account, signedAmount, line.journal});
    }

    std::vector<StartupLine> lines_;
    std::vector<StartupOffset> offsets_;
    Decimal debits_;
    Decimal credits_;
};

// Period 0 with a blank label stands for a SYSTEMS record that couldn't be read; a period without
// a GLFISCAL row has its number but no label.
struct StartupPeriodChoice {
    std::int16_t period = 0;
    std::string label;
};

// The company's current period with its label.
StartupPeriodChoice startupCurrentPeriod(data::Session& session)
{
    StartupPeriodChoice choice;
    if (ReadSystemsRecord(session) != 0)
        return choice;
    choice.period = static_cast<std::int16_t>(session.access<data::SYSTEMS>().rec().CurrentFiscalPeriod.toInt());
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(choice.period);
    if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0)
        choice.label = periods.rec().Label.str();
    return choice;
}

// Hands batch 99 to the engine: the first open period is the one posted into.
void startupHandOver(data::Session& session, std::uint8_t postType, const StartupPostingCall& post)
{
    data::Globals& globals = session.globals();
    // The queue is emptied first so that batch 99 is its one entry and nothing tagged earlier is
    // posted along with it.
    globals.TAGQUE.free();
    globals.TAGQUE.buffer.id = StartupBatch;
    globals.TAGQUE.add();
    // The engine gets the type of posting and the start mark summed in one number. The same global
    // is compared with PostType::Committed after the run, so the type can't be read back from it
    // then.
    globals.POSTTYPE = static_cast<std::uint8_t>(postType + PostType::ProgramStarted);
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    if (periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) == 0) {
        while (periods.tryNext() == 0) {
            if (periods.rec().Status == "O") {
                globals.SELECTEDFISCALPERIOD = periods.rec().FiscalPeriod;
                globals.SELECTEDFPLABEL = periods.rec().Label;
                break;
            }
        }
    }
    // The run has to finish within this call: the callers read the outcome or remove the batch
    // right after it.
    post();
}

const std::vector<const data::TableDef*>& startupGLTables()
{
    // The same list serves for opening the tables and for both transactions, so a table that the
    // batch comes to need has to be added just here.
    static const std::vector<const data::TableDef*> tables = {&data::GLTRANSB::def(), &data::GLTRANSGROUP::def(),
                                                              &data::GLBATCH::def()};
    return tables;
}

// Removes the GLBATCH row and the groups of batch 99, with the unposted rows of each group
// when `withUnpostedRows`.
bool startupRemoveBatch(data::Session& session, bool withUnpostedRows)
{
    data::Table<data::GLBATCH>& batches = session.access<data::GLBATCH>();
    batches.clear();
    batches.rec().BatchID = StartupBatch;
    // A batch that isn't there is fine; only a row that is found and can't be removed makes the
    // call fail.
    if (batches.tryFetch(data::GLBATCH::KeyBatchID) == 0 && batches.tryRemove() != 0)
        return false;
    data::Table<data::GLTRANSGROUP>& groups = session.access<data::GLTRANSGROUP>();
    data::Table<data::GLTRANSB>& rows = session.access<data::GLTRANSB>();
    // The ids are gathered before anything is removed, because the removal below reuses the
    // GLTRANSGROUP buffer and would upset a walk still under way.
    std::vector<std::int16_t> groupIds;
    groups.clear();
    groups.rec().BatchID = StartupBatchText;
    if (groups.setPrefix(data::GLTRANSGROUP::KeyBatchID, 1) == 0)
        while (groups.tryNext() == 0)
            groupIds.push_back(groups.rec().GroupID);
    for (const std::int16_t groupId : groupIds) {
        rows.clear();
        rows.rec().GroupID = groupId;
        if (rows.setPrefix(data::GLTRANSB::KeyGroupID, 1) == 0)
            while (rows.tryNext() == 0)
                if (withUnpostedRows && rows.rec().Posted == 0 && rows.tryRemove() != 0)
                    return false;
        groups.clear();
        groups.rec().GroupID = groupId;
        if (groups.tryFetch(data::GLTRANSGROUP::KeyGroupID) == 0 && groups.tryRemove() != 0)
            return false;
    }
    return true;
}

bool startupWriteBatch(data::Session& session, std::string_view description, const StartupLines& lines,
                       UtilityTransaction& transaction)
{
    // Clearing out an earlier batch belongs to the same transaction as writing the new one, so
    // both are committed together.
    if (!startupRemoveBatch(session, true)) {
        transaction.reportFailure(" Deleting GLTransB");
        return false;
    }
    const std::string user = session.globals().USERID.str();
    data::Table<data::GLBATCH>& batches = session.access<data::GLBATCH>();
    batches.clear();
    batches.rec().BatchID = StartupBatch;
    batches.rec().UserID = user;
    batches.rec().Description = description;
    if (batches.tryInsert() != 0) {
        transaction.reportFailure(" Adding GLBatch");
        return false;
    }
    const StartupPeriodChoice period = startupCurrentPeriod(session);
    const Date today = session.context().today();
    data::Table<data::GLTRANSGROUP>& groups = session.access<data::GLTRANSGROUP>();
    groups.clear();
    // Priming puts the new GroupID into the buffer, so it has to come after the clear and before
    // the fields are filled; the GLTRANSB rows below follow the same order.
    if (groups.tryPrimeAutoInc() != 0) {
        transaction.reportFailure(" Error Incrementing GLTransGroup");
        return false;
    }
    data::GLTRANSGROUP::Record& group = groups.rec();
    group.BatchID = StartupBatchText;
    group.FiscalPeriod = period.period;
    group.FPLabel = period.label;
    group.Date = today;
    group.JournalID = "G/J";
    group.AutoJournalNo = 1;
    // The totals are taken as they stand, so `lines` must be complete, offsets included, before
    // the batch is written.
    group.Debits = lines.debits();
    group.Credits = lines.credits();
    if (groups.tryInsert() != 0) {
        transaction.reportFailure(" Error Inserting GLTransGroup Record");
        return false;
    }
    // This id ties the rows to their group, and startupRemoveBatch finds them again by it.
    const std::int16_t groupId = group.GroupID;
    data::Table<data::GLTRANSB>& rows = session.access<data::GLTRANSB>();
    int lineNo = 0;
    for (const StartupLine& line : lines.lines()) {
        rows.clear();
        if (rows.tryPrimeAutoInc() != 0) {
            transaction.reportFailure(" Error Incrementing GLTransB");
            return false;
        }
        data::GLTRANSB::Record& row = rows.rec();
        row.GroupID = groupId;
        row.AccountNumber = line.account;
        row.FiscalPeriod = Decimal(period.period);
        row.FiscalPeriodLabel = period.label;
        // The line's own journal, which may differ from the group's "G/J": job amounts bring "S/J"
        // and "C/R" rows.
        row.JournalID = line.journal;
        // Numbered from 1 in the order the lines were added, which puts the offsets last.
        row.LineNo = Decimal(++lineNo);
        row.TransDate = today;
        row.ClearedStatus = "N";
        row.SubsidiaryType = line.kind;
        row.SubsidiaryID = line.subsidiary;
        row.SubsidiaryCode = line.subsidiaryCode;
        row.JobID = line.jobId;
        row.CodeTypeGroup = line.entryMask;
        row.CostCode = line.costCode;
        row.CostType = line.costType;
        row.GroupCode = line.groupCode;
        row.SubsidiaryUnit = line.unit;
        row.SubsidiaryQuantity = line.units;
        row.Description = line.description;
        row.CreditDebit = line.direction;
        row.Amount = line.amount;
        row.UserID = user;
        if (rows.tryInsert() != 0) {
            transaction.reportFailure(" Error Inserting GLTransB Record");
            return false;
        }
    }
    return true;
}

// The frame of the three general-ledger postings: the batch written in one transaction, the
// engine run, and the batch removed again (its unposted rows too when the run did not commit).
bool startupPostGLBatch(data::Session& session, std::string_view description, const StartupLines& lines,
                        const StartupPostingCall& post)
{
    if (!openUtilityTables(session, startupGLTables()))
        return false;
    {
        // The block ends this transaction object before the engine is started, and the commit
        // inside it makes the batch available to the run.
        UtilityTransaction transaction(session, StartupPostingCaption);
        if (!transaction.begin(startupGLTables()))
            return false;
        if (!startupWriteBatch(session, description, lines, transaction) || !transaction.commit())
            return false;
    }
    startupHandOver(session, PostType::GeneralLedger, post);
    // Noted before the clean-up, since it decides whether the unposted rows are removed as well.
    const bool committed = session.globals().POSTTYPE == PostType::Committed;
    UtilityTransaction cleanUp(session, StartupPostingCaption);
    // From here on the answer is true whatever happens, because the engine has run; a batch that
    // can't be removed now is cleared by the next posting.
    if (!cleanUp.begin(startupGLTables()))
        return true;
    if (!startupRemoveBatch(session, !committed)) {
        cleanUp.reportFailure(" Deleting GLTransGroup");
        return true;
    }
    cleanUp.commit();
    return true;
}

// The running balance of an account in a period; none without a row.
std::optional<Decimal> startupRunningBalance(data::Session& session, const std::string& account, std::int16_t period)
{
    // The table isn't opened here; the caller must have done so.
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = period;
    if (balances.tryFetch(data::GLBAL::KeyAccountFP) != 0)
        return std::nullopt;
    return balances.rec().RunningBalance;
}

// Adds a batch row of an AP or AR invoice posting after removing one left behind.
template <class Batch>
bool startupAddInvoiceBatch(data::Session& session)
{
    data::Table<Batch>& batches = session.access<Batch>();
    if (batches.open() != 0)
        return false;
    UtilityTransaction transaction(session, StartupPostingCaption);
    if (!transaction.begin({&Batch::def()}))
        return false;
    batches.clear();
    batches.rec().BatchID = StartupBatch;
    if (batches.tryFetch(Batch::KeyBatchID) == 0 && batches.tryRemove() != 0) {
        transaction.reportFailure(" Deleting Batch");
        return false;
    }
    // Cleared again because the fetch may have filled the buffer with the old batch, whose values
    // would otherwise go into the new row.
    batches.clear();
    batches.rec().BatchID = StartupBatch;
    batches.rec().Description = "Invoices";
    // Settled at compile time: a batch type without this field skips the assignment and still
    // builds.
    if constexpr (requires { batches.rec().DefaultDetailType; })
        batches.rec().DefaultDetailType = "Job";
    if (batches.tryInsert() != 0) {
        transaction.reportFailure(" Adding Batch");
        return false;
    }
    return transaction.commit();
}

// Runs after the engine whatever the outcome was. A failure here doesn't change the posting's
// answer, and a row left behind is removed by the next startupAddInvoiceBatch.
template <class Batch>
void startupRemoveInvoiceBatch(data::Session& session)
{
    UtilityTransaction transaction(session, StartupPostingCaption);
    if (!transaction.begin({&Batch::def()}))
        return;
    data::Table<Batch>& batches = session.access<Batch>();
    batches.clear();
    batches.rec().BatchID = StartupBatch;
    if (batches.tryFetch(Batch::KeyBatchID) == 0 && batches.tryRemove() != 0) {
        transaction.reportFailure(" Deleting Batch");
        return;
    }
    transaction.commit();
}

template <class Batch>
bool startupPostInvoices(data::Session& session, std::uint8_t postType, const StartupPostingCall& post)
{
    // If the batch row can't be added, the engine isn't started and there is nothing to take away.
    if (!startupAddInvoiceBatch<Batch>(session))
        return false;
    startupHandOver(session, postType, post);
    startupRemoveInvoiceBatch<Batch>(session);
    return true;
}

} // namespace

JobAmountQueue SnapshotJobAmounts(data::Session& session)
{
    JobAmountQueue queue;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (jobs.open() != 0 || jobs.setStored() != 0)
        return queue;
    while (jobs.tryNext() == 0) {
        const data::JCHEADER::Record& job = jobs.rec();
        // Billed and Received are each taken twice, as the old and the new value, so an entry the
        // user doesn't touch shows no difference and posts nothing.
        queue.push_back({job.JobID.str(), job.Billed, job.Billed, job.Received, job.Received});
    }
    return queue;
}

// Puts the entered cost and units back to the posted ones, after which PostStartupJobCosts finds
// no line to post.
bool ResetJobCostEntries(data::Session& session)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (lines.open() != 0)
        return false;
    UtilityTransaction transaction(session, StartupPostingCaption);
    if (!transaction.begin({&data::JCCOST::def()}))
        return false;
    if (lines.setStored() == 0) {
        while (lines.tryNext() == 0) {
            data::JCCOST::Record& line = lines.rec();
            // Lines already in step aren't written.
            if (line.NewCostToDate == line.CostToDate && line.NewUnitsToDate == line.UnitsToDate)
                continue;
            line.NewCostToDate = line.CostToDate;
            line.NewUnitsToDate = line.UnitsToDate;
            if (lines.tryUpdate() != 0) {
                transaction.reportFailure(" Saving JCCost");
                return false;
            }
        }
    }
    return transaction.commit();
}

bool PostStartupJobAmounts(data::Session& session, JobAmountQueue& queue, const StartupPostingCall& post)
{
    if (ReadSystemsRecord(session) != 0)
        return false;
    // A reference into the SYSTEMS buffer, which startupPostGLBatch reads again; the account
    // numbers are copied into the lines before that.
    const data::SYSTEMS::Record& setup = session.access<data::SYSTEMS>().rec();
    StartupLines lines;
    for (const JobAmountEntry& entry : queue) {
        StartupLine line;
        line.kind = "Job";
        line.subsidiary = "J";
        line.subsidiaryCode = entry.jobId + "0000000000";
        line.jobId = entry.jobId;
        line.costCode = "0000000000";
        line.description = "Startup Value from Wizard";
        // Billed raised from 1000 to 1500 gives a credit of 500 to JobIncome; lowered from 1000 to
        // 800 it gives a debit of 200. The offset later books the opposite on the same account.
        if (entry.newBilled != entry.oldBilled) {
            line.account = setup.JobIncome.str();
            line.journal = "S/J";
            // The line is passed by value, so it can be used again for the received amount with
            // just account and journal replaced.
            lines.add(line, entry.newBilled - entry.oldBilled, false);
        }
        if (entry.newReceived != entry.oldReceived) {
            line.account = setup.AccountsReceivableTrade.str();
            line.journal = "C/R";
            lines.add(line, entry.newReceived - entry.oldReceived, false);
        }
    }
    // The journal is left empty so that each offset takes the one of its account's rows.
    StartupLine offset;
    offset.description = "Startup Values from Wizard (Offset)";
    lines.addOffsets(offset);
    session.globals().REPORTFILTER = "wizard job stuff";
    if (!startupPostGLBatch(session, "Startup Job Amounts", lines, post))
        return false;
    // Entries are dropped only once they are committed; after any other outcome they stay in the
    // queue and can be posted again.
    if (session.globals().POSTTYPE == PostType::Committed)
        queue.clear();
    return true;
}

bool PostStartupJobCosts(data::Session& session, const StartupPostingCall& post)
{
    data::Table<data::JCCOST>& budget = session.access<data::JCCOST>();
    if (budget.open() != 0)
        return false;
    StartupLines lines;
    if (budget.setStored() == 0) {
        while (budget.tryNext() == 0) {
            const data::JCCOST::Record& entry = budget.rec();
            // A change in units alone is posted too, as a row with an amount of 0.
            const bool unitsChanged = entry.NewUnitsToDate != entry.UnitsToDate;
            if (entry.NewCostToDate == entry.CostToDate && !unitsChanged)
                continue;
            StartupLine line;
            line.account = entry.ControlAccount.str();
            line.journal = "G/J";
            line.kind = "Job";
            line.subsidiary = "J";
            line.subsidiaryCode = entry.RecordID.str();
            line.jobId = entry.JobID.str();
            line.entryMask = entry.EntryMask.str();
            line.costCode = entry.CostCode.str();
            line.costType = entry.CostType.str();
            line.groupCode = entry.GroupCode.str();
            if (unitsChanged)
                line.unit = entry.UnitName.str();
            line.description = "Startup Cost from Wizard";
            const Decimal cost = entry.NewCostToDate - entry.CostToDate;
            const Decimal units = (entry.NewUnitsToDate - entry.UnitsToDate).roundedTo(2);
            // Units are turned with the direction of the row. Cost and units down by 100 and 5
            // give a credit of 100 with 5 units; 3 more units at an unchanged cost give a credit
            // of 0 with -3 units.
            line.units = cost > Decimal() ? units : -units;
            lines.add(line, cost, true);
        }
    }
    StartupLine offset;
    // The journal is fixed here, so the offsets don't take it from their rows.
    offset.journal = "G/J";
    offset.description = "Startup Cost from Wizard (Offset)";
    lines.addOffsets(offset);
    return startupPostGLBatch(session, "Startup Job Costs", lines, post);
}

bool PostBeginningBalances(data::Session& session, const StartupPostingCall& post)
{
    if (ReadSystemsRecord(session) != 0)
        return false;
    const data::SYSTEMS::Record& setup = session.access<data::SYSTEMS>().rec();
    const std::string currentEarnings = clip(setup.CurrentEarnings.str());
    const auto period = static_cast<std::int16_t>(setup.CurrentFiscalPeriod.toInt());
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    // GLBAL is opened here because startupRunningBalance relies on it being open.
    if (chart.open() != 0 || session.manager(data::GLBAL::def()).open() != 0)
        return false;
    StartupLines lines;
    if (chart.setFirst(data::GLMASTER::KeyAccount) == 0) {
        while (chart.tryNext() == 0) {
            const data::GLMASTER::Record& account = chart.rec();
            const std::string number = account.AccountNumber.str();
            if (clip(number) == currentEarnings)
                continue;
            // The target is entered in the account's normal direction while running balances are
            // debit-positive, so it is turned before comparing: a credit account with target 400
            // and running balance -100 gives -400 + 100 = -300, a credit of 300.
            const Decimal target = account.DebitCredit == "C" ? -account.TEMPBALANCE : account.TEMPBALANCE;
            const Decimal difference = target - startupRunningBalance(session, number, period).value_or(Decimal());
            if (difference == Decimal())
                continue;
            StartupLine line;
            line.account = number;
            line.journal = "G/J";
            line.kind = "G/L Account";
            line.description = "Beginning Balance";
            line.direction = difference > Decimal() ? "D" : "C";
            line.amount = difference.abs();
            // Rows go in without offsets, since an offset on the same account would cancel the
            // change. Debits and credits therefore agree only when the differences over the
            // accounts add up to 0.
            lines.addPlain(line);
        }
    }
    return startupPostGLBatch(session, "Invoices", lines, post);
}

// Adds and removes just the APBATCH row; the invoices themselves aren't touched here.
bool PostStartupAPInvoices(data::Session& session, const StartupPostingCall& post)
{
    return startupPostInvoices<data::APBATCH>(session, PostType::APInvoices, post);
}

// Takes the same path as the payables posting, with ARBATCH for the batch row and its own posting
// type.
bool PostStartupARInvoices(data::Session& session, const StartupPostingCall& post)
{
    return startupPostInvoices<data::ARBATCH>(session, PostType::ARInvoices, post);
}

} // namespace corlane::cormisc
