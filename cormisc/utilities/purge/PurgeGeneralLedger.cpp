/*
 * Purges the general ledger journal up to a cutoff period, moving the lines into GLTARC under the
 * day's archive name. The balances are first recomputed from the journal and compared with the
 * stored ones; a difference stops the purge before a row is touched. Then the lines that qualify
 * are archived and removed, entry groups left without lines are deleted, and the purged periods
 * are locked. total() must run before work(), since it copies the settings the later steps read.
 * The members filled during work() (archive name, checking accounts, purged periods, removed
 * images) carry results from one step to the next and on to recordFileWork().
 */
#include "cormisc/utilities/purge/PurgeGeneralLedger.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/utilities/purge/PurgeFileSteps.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

struct LedgerPeriod {
    std::uint16_t number;
    bool locked;
};

// One GLBAL row: the net change of the account within the period, and the total carried forward up
// to and including it.
struct StoredBalance {
    Decimal balance;
    Decimal running;
};

using AccountPeriod = std::pair<std::string, std::int64_t>;

// The row id is what the store removes by; the record id is kept to name the line to the user if
// its removal fails.
struct PurgedLine {
    std::int64_t rowId;
    std::int32_t id;
};

// The rows handed to the data layer's removal at once: what it removes a statement at a time,
// many times over, so that the row ids are held for a few statements and not for every line.
constexpr std::size_t LinesRemovedTogether = 1000;

// The order of the list matters: balancesAgree carries a running balance from one period to the
// next in this order.
std::vector<LedgerPeriod> ledgerPeriods(data::Session& session)
{
    std::vector<LedgerPeriod> periods;
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    calendar.clear();
    calendar.setFirst(data::GLFISCAL::KeyFiscalPeriodUp);
    while (calendar.tryNext() == 0)
        periods.push_back({calendar.rec().FiscalPeriod, clip(calendar.rec().Status.str()) == "L"});
    return periods;
}

// Also fills `checking` with the first ten characters of each checking account's number. Accounts
// that share those ten characters are treated alike: if "1000000000-01" is a checking account, a
// line on "1000000000-02" is held to the checking rule in archiveLines too.
std::vector<std::string> ledgerAccounts(data::Session& session, std::set<std::string>& checking)
{
    std::vector<std::string> accounts;
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    chart.clear();
    chart.setFirst(data::GLMASTER::KeyAccount);
    while (chart.tryNext() == 0) {
        accounts.push_back(clip(chart.rec().AccountNumber.str()));
        if (chart.rec().CheckingAccount != 0)
            checking.insert(clip(accounts.back().substr(0, 10)));
    }
    return accounts;
}

std::map<AccountPeriod, StoredBalance> storedBalances(data::Session& session)
{
    std::map<AccountPeriod, StoredBalance> balances;
    data::Table<data::GLBAL>& rows = session.access<data::GLBAL>();
    rows.setStored();
    while (rows.tryNext() == 0)
        balances[{clip(rows.rec().AccountNumber.str()), rows.rec().FiscalPeriod}] = {rows.rec().Balance,
                                                                                   rows.rec().RunningBalance};
    return balances;
}

// The net change of each account (its number without trailing blanks) in each period.
using NetChanges = std::map<std::string, std::map<std::int64_t, Decimal>, std::less<>>;

// Debits add and credits subtract: a debit of 150 and a credit of 50 in one period give 100.
// Anything other than "C" counts as a debit.
NetChanges journalNetChanges(data::Session& session)
{
    NetChanges changes;
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    using F = data::GLTRANS::F;
    const int fields[] = {F::AccountNumber, F::FiscalPeriod, F::CreditDebit, F::Amount};
    journal.setStored();
    // Only the four fields listed are asked for in this walk, so code added to the loop must add
    // its field to the list before reading it.
    journal.narrowWalk(fields);
    auto account = changes.end();
    while (journal.tryNext() == 0) {
        const data::GLTRANS::Record& line = journal.rec();
        // Lines of one account often follow one another: its changes are looked up once for them.
        const std::string_view number = line.AccountNumber.clip();
        // An all-blank number gives npos, and npos + 1 wraps to 0, so the key becomes the empty
        // text. The view points into the current record; it is copied into a string only when a
        // new account is added.
        const std::string_view kept = number.substr(0, number.find_last_not_of(' ') + 1);
        if (account == changes.end() || account->first != kept) {
            account = changes.find(kept);
            if (account == changes.end())
                account = changes.emplace(std::string(kept), std::map<std::int64_t, Decimal>()).first;
        }
        // A period met for the first time starts from a zero amount. The cached iterator stays
        // valid as accounts are added, because a map's insertions do not move its other entries.
        Decimal& change = account->second[line.FiscalPeriod.toInt()];
        if (clip(line.CreditDebit.str()) == "C")
            change = change - line.Amount;
        else
            change = change + line.Amount;
    }
    return changes;
}

std::string recordIdText(std::int64_t id)
{
    return "Reference # " + std::to_string(id);
}

// The records that have notes of the kind, by their ids read as numbers: one read of the notes,
// so that a line without notes costs no search.
std::set<std::int64_t> ownersOfNotes(data::Session& session, const char* kind)
{
    std::set<std::int64_t> owners;
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    notes.clear();
    notes.rec().Filename = kind;
    notes.setPrefix(data::NOTES::KeyEntityID, 1);
    // EntityID is text: "123" followed by blanks reads as 123, and text that does not begin with a
    // number reads as 0.
    while (notes.tryNext() == 0)
        owners.insert(std::atoll(std::string(notes.rec().EntityID.clip()).c_str()));
    return owners;
}

std::set<std::int64_t> ownersOfLineImages(data::Session& session)
{
    std::set<std::int64_t> owners;
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    images.clear();
    images.rec().Type = "GLTrans";
    images.setPrefix(data::IMAGES::KeyTypeNumericID, 1);
    while (images.tryNext() == 0)
        owners.insert(images.rec().NumericID);
    return owners;
}

// The lines go many to a statement; a line the store refuses is named as when each went alone.
bool removeLines(PurgeRun& run, const std::vector<PurgedLine>& purged)
{
    data::TableManager& journal = run.session.access<data::GLTRANS>().manager();
    std::vector<std::int64_t> rows;
    rows.reserve(std::min(purged.size(), LinesRemovedTogether));
    // 2500 lines go as 1000, 1000 and 500. An empty list makes no call and succeeds.
    for (std::size_t start = 0; start < purged.size(); start += LinesRemovedTogether) {
        const std::size_t end = std::min(purged.size(), start + LinesRemovedTogether);
        rows.clear();
        for (std::size_t at = start; at < end; ++at)
            rows.push_back(purged[at].rowId);
        std::size_t removed = 0;
        const int code = journal.tryRemoveRows(rows, removed);
        // Counted before the code is tested, because part of a batch may have gone. The same count
        // finds the refused line: with start 1000 and 12 removed, it is purged[1012].
        run.counters.newRecordTotal += static_cast<std::int64_t>(removed);
        if (code != 0)
            return run.failed(" Deleting GLTrans", recordIdText(purged[start + removed].id));
    }
    return true;
}

} // namespace

std::vector<const data::TableDef*> PurgeGeneralLedger::tables() const
{
    return {&data::GLMASTER::def(), &data::GLBAL::def(),  &data::GLTRANS::def(), &data::GLFISCAL::def(),
            &data::GLTARC::def(),   &data::NOTES::def(),  &data::GLTGRPP::def(), &data::IMAGES::def(),
            &data::JCHEADER::def()};
}

std::int64_t PurgeGeneralLedger::total(PurgeRun& run)
{
    settings_ = run.settings;
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    journal.clear();
    journal.setFirst(data::GLTRANS::KeyFiscalPeriod);
    std::int64_t lines = 0;
    const int fields[] = {data::GLTRANS::F::FiscalPeriod};
    journal.narrowWalk(fields);
    while (journal.tryNext() == 0 && journal.rec().FiscalPeriod.toInt() <= settings_.fpTo)
        ++lines;
    run.counters.oldRecordTotal = lines;
    // Matches the steps taken later: balancesAgree steps once per account and period, archiveLines
    // once per line up to the cutoff. With 12 periods, 200 accounts and 5000 lines the total is
    // 7400.
    return run.session.access<data::GLFISCAL>().records() * run.session.access<data::GLMASTER>().records() + lines;
}

bool PurgeGeneralLedger::work(PurgeRun& run)
{
    // Taken once, so that a purge running past midnight keeps a single name for its GLTARC rows
    // and for the step recorded in PURGEFILE.
    archiveName_ = journalArchiveName(run.session.context().today());
    purgedPeriods_.clear();
    removedImages_.clear();
    run.counters.processDescription = "Recalculating General Ledger Balances";
    if (!balancesAgree(run))
        return false;
    run.counters.processDescription = "Removing General Ledger Transactions";
    // The order is needed: a group is an orphan only once its lines are gone, and the periods to
    // lock are complete only after the lines have been walked. The first step that fails skips the
    // rest.
    return archiveLines(run) && removeOrphanGroups(run) && lockPeriods(run);
}

// Changes no row; it compares and collects. It also fills checking_, which archiveLines relies on,
// and the periods up to the cutoff that lockPeriods will lock.
bool PurgeGeneralLedger::balancesAgree(PurgeRun& run)
{
    data::Session& session = run.session;
    checking_.clear();
    const std::vector<LedgerPeriod> periods = ledgerPeriods(session);
    const std::vector<std::string> accounts = ledgerAccounts(session, checking_);
    const std::map<AccountPeriod, StoredBalance> stored = storedBalances(session);
    const NetChanges changes = journalNetChanges(session);
    bool agree = true;
    for (const std::string& account : accounts) {
        Decimal running;
        bool first = true;
        for (const LedgerPeriod& period : periods) {
            if (period.number <= settings_.fpTo)
                purgedPeriods_.insert(period.number);
            run.counters.accountDesc = "Account: " + account + "  Fiscal Period: " + std::to_string(period.number);
            run.progress.step();
            const auto row = stored.find({account, period.number});
            if (row == stored.end()) {
                agree = false; // a row the purge would have to add
                continue;
            }
            Decimal balance = row->second.balance;
            // A locked period keeps its stored balance, since its lines may have been purged
            // earlier and the journal can no longer account for it. An open period is recomputed,
            // and comes to zero when the account has no lines in it.
            if (!period.locked) {
                balance = Decimal();
                if (const auto ofAccount = changes.find(account); ofAccount != changes.end())
                    if (const auto change = ofAccount->second.find(period.number); change != ofAccount->second.end())
                        balance = change->second;
            }
            // The first stored row supplies the opening figure, because what came before it cannot
            // be derived here. If that row runs to 500 and the next period's lines net 120, the
            // next row must hold a balance of 120 and a running balance of 620.
            if (first)
                running = row->second.running;
            else
                running = running + balance;
            if (balance != row->second.balance || running != row->second.running)
                agree = false;
            first = false;
        }
    }
    run.counters.accountDesc.clear();
    if (agree)
        return true;
    Message message;
    message.caption = PurgeFailedCaption;
    message.text = PurgeFailedText;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
    return false;
}

bool PurgeGeneralLedger::archiveLines(PurgeRun& run)
{
    data::Session& session = run.session;
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    std::map<std::string, bool> jobExists;
    const std::set<std::int64_t> noteOwners = ownersOfNotes(session, "GLTrans");
    const std::set<std::int64_t> imageOwners = ownersOfLineImages(session);
    // Every field of the line that the archive has, paired by name once.
    static const data::RecordCopyPlan toArchive(data::GLTRANS::def(), data::GLTARC::def());
    data::Table<data::GLTARC>& archive = session.access<data::GLTARC>();
    // The lines that go, each by its row and its record id. Each line goes into the archive, with
    // its notes and attachment rows removed, as the walk reads it whole; the lines themselves are
    // removed once the walk is over, in the order of their rows, so that the store goes through
    // the journal's keys once instead of once for every period.
    std::vector<PurgedLine> purged;
    journal.clear();
    // The walk goes by fiscal period, which is what lets the loop end at the first line past the
    // cutoff instead of reading the whole journal.
    if (journal.setFirst(data::GLTRANS::KeyFiscalPeriod) == 0)
        journal.readWholePages();
    while (journal.tryNext() == 0) {
        const data::GLTRANS::Record& line = journal.rec();
        if (line.FiscalPeriod.toInt() > settings_.fpTo)
            break;
        run.counters.accountDesc = recordIdText(line.RecordID);
        // Counted before the tests below, so that lines which stay in the journal still move the
        // progress towards the total that included them.
        run.read();
        const std::string account = clip(line.AccountNumber.str());
        if (line.Posted == 0)
            continue;
        // Both ends are included, and the comparison is of text, not numbers: "150" falls between
        // "1000" and "2000".
        if (settings_.selectAccounts == 1 && (account < clip(settings_.accountFrom) || account > clip(settings_.accountTo)))
            continue;
        // A job line stays for as long as its job has a header. The answer is remembered per job,
        // so that many lines of one job cost a single fetch.
        if (clip(line.SubsidiaryID.str()) == "J") {
            const std::string job = clip(line.JobID.str());
            auto known = jobExists.find(job);
            if (known == jobExists.end()) {
                jobs.clear();
                jobs.rec().JobID = job;
                known = jobExists.emplace(job, jobs.tryFetch(data::JCHEADER::KeyJobID) == 0).first;
            }
            if (known->second)
                continue;
        }
        // A line on a checking account stays until it is cleared. The number is cut to ten
        // characters exactly as in ledgerAccounts, or the lookup would miss.
        if (clip(line.ClearedStatus.str()) != "C" && checking_.count(clip(account.substr(0, 10))) > 0)
            continue;
        const std::int32_t id = line.RecordID;
        const std::string row = recordIdText(id);
        archive.clear();
        toArchive.copy(&line, &archive.rec());
        // Set after the copy, and needed on each row: the archive file is later written from the
        // GLTARC rows that carry this name.
        archive.rec().ArchiveName = archiveName_;
        if (archive.tryInsert() != 0)
            return run.failed(" Adding GLTArc", row);
        // Adds the line's period even if the calendar does not list it; lockPeriods passes over
        // such a period.
        purgedPeriods_.insert(static_cast<std::uint16_t>(line.FiscalPeriod.toInt()));
        purged.push_back({journal.rowId(), id});

        // The line's notes and attachment rows go with it; the attachments' documents leave the
        // archive after the commit.
        if (noteOwners.count(id) > 0 && !removeOwnedNotes(run, "GLTrans", id, row))
            return false;
        if (imageOwners.count(id) > 0 && !removeOwnedImages(run, "GLTrans", id, row, removedImages_))
            return false;
    }
    std::sort(purged.begin(), purged.end(),
              [](const PurgedLine& a, const PurgedLine& b) { return a.rowId < b.rowId; });
    if (!removeLines(run, purged))
        return false;
    run.counters.accountDesc.clear();
    return true;
}

bool PurgeGeneralLedger::removeOrphanGroups(PurgeRun& run)
{
    data::Session& session = run.session;
    data::Table<data::GLTGRPP>& groups = session.access<data::GLTGRPP>();
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    std::vector<std::int16_t> orphans;
    groups.setStored();
    std::vector<std::int16_t> all;
    while (groups.tryNext() == 0)
        all.push_back(groups.rec().GroupID);
    // The group numbers are gathered first and the deletions come last, so no row is removed while
    // its table is being walked. A group that had no lines before this purge is deleted as well.
    for (const std::int16_t group : all) {
        journal.clear();
        journal.rec().GroupID = group;
        journal.setPrefix(data::GLTRANS::KeyGroupID, 1);
        if (journal.tryNext() != 0)
            orphans.push_back(group);
    }
    for (const std::int16_t group : orphans) {
        const std::string row = "Entry " + std::to_string(group);
        // The ids are collected before any note is removed, because the fetch and removal below
        // reuse the record the walk reads into.
        std::vector<std::int32_t> noteIds;
        notes.clear();
        notes.rec().Filename = "GLTrnGrp";
        notes.rec().EntityID = std::to_string(group);
        notes.setPrefix(data::NOTES::KeyEntityID, 2);
        while (notes.tryNext() == 0)
            noteIds.push_back(notes.rec().RecordID);
        for (const std::int32_t note : noteIds) {
            notes.clear();
            notes.rec().RecordID = note;
            if (notes.tryFetch(data::NOTES::KeyRecordID) != 0 || notes.tryRemove() != 0)
                return run.failed(" Deleting Notes", row);
        }
        groups.clear();
        groups.rec().GroupID = group;
        if (groups.tryFetch(data::GLTGRPP::KeyGroupID) != 0 || groups.tryRemove() != 0)
            return run.failed(" Deleting GLTGrpP", row);
    }
    return true;
}

bool PurgeGeneralLedger::lockPeriods(PurgeRun& run)
{
    data::Table<data::GLFISCAL>& calendar = run.session.access<data::GLFISCAL>();
    for (const std::uint16_t period : purgedPeriods_) {
        calendar.clear();
        calendar.rec().FiscalPeriod = period;
        // A period missing from the calendar or already locked needs no update and is not a
        // failure.
        if (calendar.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) != 0 || clip(calendar.rec().Status.str()) == "L")
            continue;
        // The lock is what makes a later purge accept the stored balance. Left open, the period
        // would be recomputed from the lines that remain and would no longer agree with GLBAL, so
        // that purge would be refused.
        calendar.rec().Status = "L";
        if (calendar.tryUpdate() != 0)
            return run.failed(" Adding GLFiscal", "Fiscal Period " + std::to_string(period));
    }
    return true;
}

bool PurgeGeneralLedger::recordFileWork(PurgeRun& run)
{
    // newRecordTotal holds the number of lines removed. With none removed there are no new archive
    // rows, so no archive file is owed; the removed attachments are recorded either way.
    if (run.counters.newRecordTotal > 0 && !recordJournalArchiveStep(run.session, archiveName_))
        return run.failed(" Adding PurgeFile", archiveName_);
    return recordRemovedImages(run, removedImages_);
}

std::string PurgeGeneralLedger::auditText(data::Session& session) const
{
    return auditTextFor(session, settings_);
}

std::string PurgeGeneralLedger::auditTextFor(data::Session& session, const PurgeSettings& settings)
{
    // Each part follows the text without its trailing blanks, as the posting log keeps it.
    std::string text = "Purged transactions for";
    const std::string from = clip(settings.accountFrom);
    const std::string to = clip(settings.accountTo);
    // Accounts 1000 to 2000 give "Purged transactions for accounts 1000 to 2000,", and equal ends
    // give the single form "account 1000,". Each form ends in a comma because the cutoff phrase
    // follows.
    if (settings.selectAccounts != 1)
        text += " all accounts,";
    else if (from == to)
        text += " account " + from + ",";
    else
        text += " accounts " + from + " to " + to + ",";
    appendCutoffPeriodPhrase(session, text, settings.fpTo);
    return text;
}

} // namespace corlane::cormisc
