/*
 * Restores a backup generation into the open company as a chain of steps that a window or
 * runToEnd() drives one at a time. The generation is first unpacked into a private work folder and
 * tested there, then the present data are kept aside and a record is written, and only after that
 * are stores and archives changed. From the record on, a failure goes through fail() and undo(),
 * which put the former data back, while a killed run is settled from the same record later. The
 * company's exclusive lock is held from start() until end(), which the ways of ending share.
 */
#include "cormisc/backup/RestoreRun.h"

#include "cordata/Company.h"
#include "cordata/CompanyPaths.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/SqlStatement.h"
#include "cordata/SqliteStore.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/BackupLogText.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/backup/RestoreRecord.h"
#include "cormisc/backup/RestoredPaths.h"
#include "cormisc/backup/StoreReload.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/frame/CompanyRecords.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <set>
#include <system_error>

namespace corlane::cormisc::backup {

namespace fs = std::filesystem;

namespace {

// Seconds that the journal's transaction and the session's transaction each wait for their locks
// before the restore gives up.
constexpr int LockSeconds = 1;



// Members for which this answers true are never listed in archives_, so place() does not move them
// into the data folder as plain files.
bool isStoreMember(std::string_view name)
{
    return name == data::Company::CompanyFile || name == data::Company::JournalFile || name == InstallationMember;
}

// The data folder's files that a whole restore replaces: the archives and report layouts.
bool isDataFolderArchive(std::string_view name)
{
    // The name is compared in upper case, so "plg2024.tps" and "Invoice.rpt" are replaced, while
    // "BackupInfo.tps" is not: it has the ending but neither prefix.
    const std::string key = upper(name);
    const auto ends = [&](std::string_view end) {
        return key.size() >= end.size() && key.compare(key.size() - end.size(), end.size(), end) == 0;
    };
    return ends(".RPT") || (ends(".TPS") && (key.rfind("PLG", 0) == 0 || key.rfind("DOC", 0) == 0));
}

void say(data::Session& session, std::string text, std::string caption, MessageIcon icon, bool failure = false)
{
    Message message;
    message.text = std::move(text);
    message.caption = std::move(caption);
    message.icon = icon;
    message.failure = failure;
    session.context().messages().ask(message);
}

// The data revision level the staged company store was written at; -1 when it holds no setup row.
bool stagedRevision(data::SqliteStore& staged, Decimal& level)
{
    // Declared before the statement, the lock is released after it, so the statement is also
    // finalized while the store's mutex is held.
    std::lock_guard lock(staged.mutex());
    data::SqlStatement statement;
    if (statement.prepare(staged, "SELECT \"DATAREVISIONLEVEL\" FROM \"SYSTEMS\" ORDER BY rowid LIMIT 1") != SQLITE_OK ||
        statement.step() != SQLITE_ROW)
        return false;
    level = Decimal::fromScaled(statement.columnInt64(0), 2);
    return true;
}

// The company name and the data folder of the staged company store's setup record; false when it
// holds none.
bool stagedCompanyOf(data::SqliteStore& staged, std::string& name, std::string& folder)
{
    std::lock_guard lock(staged.mutex());
    data::SqlStatement statement;
    if (statement.prepare(staged, "SELECT \"CompanyName\", \"DataFolder\" FROM \"SYSTEMS\" ORDER BY rowid LIMIT 1") !=
            SQLITE_OK ||
        statement.step() != SQLITE_ROW)
        return false;
    name = clip(statement.columnText(0));
    folder = clip(statement.columnText(1));
    return true;
}

// The tables of `tables` that keep folder and file names.
std::vector<const data::TableDef*> pathTablesAmong(const std::vector<const data::TableDef*>& tables)
{
    // Only tables that the restore replaces are to be re-rooted; the rows of the others stay the
    // company's own and did not come from the backup.
    std::vector<const data::TableDef*> chosen;
    for (const data::TableDef* table : restoredPathTables())
        if (std::find(tables.begin(), tables.end(), table) != tables.end())
            chosen.push_back(table);
    return chosen;
}

} // namespace

RestoreRun::RestoreRun(data::Session& session, RestoreRequest request)
    : session_(session), request_(std::move(request)), dataFolder_(session.company().folders().data)
{
    // An empty source is left empty instead of being resolved, so that checkSource() can still see
    // that none was given.
    if (!request_.source.empty())
        request_.source = data::companyPathOf(session, request_.source.string());
}

RestoreRun::~RestoreRun()
{
    end();
}

// Goes from the checks that touch nothing to the exclusive lock, and fills steps_ only once the
// lock is held. After a refusal the outcome is set and steps_ is empty, so a following step()
// returns false without doing anything.
bool RestoreRun::start()
{
    if (!checkSource())
        return false;
    // A restore cut off earlier is settled first: its record and work folder hold the only copy
    // of the data from before it.
    std::string note;
    // This takes and releases the company's exclusive lock by itself and may remove stray
    // ".Restore-" folders, so it has to run before this run takes the lock and makes its own work
    // folder.
    if (!settleCutOffRestore(session_, note)) {
        refuse(note, "Restore Failed");
        return false;
    }
    if (!session_.company().tryLockExclusive()) {
        const std::string name = data::Company::CompanyFile;
        const std::string gname = clip(session_.globals().GNAME.str());
        if (request_.utility == BackupUtility::Basic)
            refuse("The " + name + " file is in use, the backup cannot be |restored at this time.  Please make sure no "
                   "other terminals |are currently accessing data files for this company.||The existing data files "
                   "for this company will be reinstated.",
                   "Restore Failed");
        else
            refuse("The " + name + " file is in use, the backup cannot be restored at this time.  Please make sure no "
                   "other terminals are currently accessing " + gname + " data files for this company.||The "
                   "existing data files for this company will be reinstated.",
                   "Restore Failed");
        return false;
    }
    // Tells end() that the lock is this run's to release; a refusal before this point must not
    // unlock the company.
    locked_ = true;
    steps_ = {Step::Stage, Step::Check, Step::Hold, Step::Replace, Step::Place, Step::Finish};
    return true;
}

bool RestoreRun::checkSource()
{
    const std::string folder = clip(request_.source.string());
    if (folder.empty()) {
        refuse("Please specify a restore source folder.", "Missing Source", false);
        return false;
    }
    if (sameFolder(folder, dataFolder_)) {
        refuse("The Source Folder cannot be the same as the Data Folder", "Invalid Folder", false);
        return false;
    }
    return true;
}

// NotStarted also stands for "still running" here: refuse(), fail(), finish() and a declined
// confirmCompany() each replace it, which ends the run. The last step therefore answers false
// although it did its work, and the caller has to read the outcome to tell success from failure.
bool RestoreRun::step()
{
    if (next_ >= steps_.size() || outcome_ != RestoreOutcome::NotStarted)
        return false;
    // The index moves on before the step runs, so a step is never run twice, and a progress
    // display already counts the step at work as done.
    doStep(steps_[next_++]);
    return outcome_ == RestoreOutcome::NotStarted;
}

RestoreOutcome RestoreRun::runToEnd()
{
    if (!start())
        return outcome_;
    while (step()) {
    }
    return outcome_;
}

void RestoreRun::doStep(Step step)
{
    switch (step) {
    case Step::Stage: stage(); break;
    case Step::Check: check(); break;
    case Step::Hold: hold(); break;
    case Step::Replace: replace(); break;
    case Step::Place: place(); break;
    case Step::Finish: finish(); break;
    }
}

// Decides which members of the generation are unpacked. An empty file list means a whole restore.
// In a partial one the list names tables, not stores, so a store file is wanted as soon as one
// chosen table lives in it: a list with only journal tables leaves the company store packed.
bool RestoreRun::wanted(std::string_view member) const
{
    // These two are left out of whole and partial restores alike, even when the list names them.
    if (member == InstallationMember || member == BackupInfoName)
        return false;
    if (request_.files.empty())
        return true;
    if (member == data::Company::CompanyFile)
        return !chosenTables(data::Store::Company).empty();
    if (member == data::Company::JournalFile)
        return !chosenTables(data::Store::Journal).empty();
    return std::any_of(request_.files.begin(), request_.files.end(),
                       [&](const std::string& file) { return upper(file) == upper(member); });
}

// Turns the requested file names into table definitions of one store, ignoring case. Names that
// belong to the other store or to an archive match nothing here, so an empty answer means that
// this store is not touched by a partial restore.
std::vector<const data::TableDef*> RestoreRun::chosenTables(data::Store kind) const
{
    std::vector<const data::TableDef*> tables = storeTables(session_.company(), kind);
    if (request_.files.empty())
        return tables;
    std::set<std::string> chosen;
    for (const std::string& file : request_.files)
        chosen.insert(upper(file));
    std::erase_if(tables, [&](const data::TableDef* table) { return chosen.count(upper(table->fileName)) == 0; });
    return tables;
}

void RestoreRun::stage()
{
    prompt_ = "Preparing to Restore ...";
    // The folder is made inside the data folder because place() moves files by rename, which does
    // not work across file systems. The prefix is the one by which removeStrayWorkFolders() finds
    // folders that no record names. mkdtemp writes the final name into the pattern itself.
    std::string pattern = (dataFolder_ / ".Restore-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        fail("Cannot make a work folder in " + dataFolder_.string());
        return;
    }
    stage_ = pattern;
    if (request_.compressed)
        stageArchive();
    else
        stagePlainCopies();
    // stageArchive() and stagePlainCopies() report a failure by setting the outcome, and by then
    // end() has removed the folder and cleared stage_. Going on would look for the stores under an
    // empty path and fail a second time.
    if (outcome_ != RestoreOutcome::NotStarted)
        return;
    // A whole restore needs both stores in the generation, a partial one asks for the company
    // store only when it picks a table from it. The test comes before anything in the company is
    // changed.
    const bool needsCompany = request_.files.empty() || !chosenTables(data::Store::Company).empty();
    std::error_code error;
    if (needsCompany && !fs::exists(stage_ / data::Company::CompanyFile, error))
        fail("The backup holds no " + std::string(data::Company::CompanyFile));
    else if (request_.files.empty() && !fs::exists(stage_ / data::Company::JournalFile, error))
        fail("The backup holds no " + std::string(data::Company::JournalFile));
}

void RestoreRun::stageArchive()
{
    const fs::path archive = request_.source / archiveName(request_.generation);
    kits::ZipArchive zip;
    std::vector<kits::ZipMember> members;
    // The archive is read where it lies: it is never renamed, so a restore cut off leaves the
    // generation as it was.
    int rc = zip.open(archive, kits::ZipOpenMode::Read);
    if (rc == 0)
        rc = zip.members(members);
    for (std::size_t i = 0; rc == 0 && i < members.size(); ++i) {
        const std::string& name = members[i].name;
        if (!wanted(name))
            continue;
        current_ = name;
        rc = zip.extract(name, stage_);
        // Store files stay in the work folder to be read as databases; only the other members are
        // noted for place() to move.
        if (rc == 0 && !isStoreMember(name))
            archives_.push_back(name);
    }
    // One test serves opening, listing and extracting, since the first error stops the loop and
    // keeps its code in rc.
    if (rc != 0)
        fail(archive.filename().string() + ": " + zip.lastError());
}

void RestoreRun::stagePlainCopies()
{
    std::error_code error;
    std::vector<fs::path> copies;
    for (fs::directory_iterator it(request_.source, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == "." + request_.generation && it->is_regular_file())
            copies.push_back(it->path());
    // A directory is listed in no particular order; sorting makes the copies, and with them the
    // order of archives_, the same on each run.
    std::sort(copies.begin(), copies.end());
    for (const fs::path& copy : copies) {
        const std::string member = memberOfPlainCopy(copy.filename().string(), request_.generation);
        // A file may carry the generation's extension without being part of a backup; an empty
        // member name marks it and it is passed over.
        if (member.empty() || !wanted(member))
            continue;
        current_ = member;
        fs::copy_file(copy, stage_ / member, fs::copy_options::overwrite_existing, error);
        if (error) {
            fail(copy.filename().string() + ": " + error.message() + " Copying " + copy.filename().string());
            return;
        }
        if (!isStoreMember(member))
            archives_.push_back(member);
    }
}

// Tests the unpacked stores in a fixed order: integrity, then the revision level as the backup
// wrote it, then the opening that brings older tables up to the program's. What passes stays open
// in stagedCompany_ and stagedJournal_ for the later steps. Nothing in the company has changed
// yet, so a refusal here only has to drop the work folder.
void RestoreRun::check()
{
    prompt_ = "Testing file:";
    data::Company& company = session_.company();
    const struct {
        data::Store kind;
        const char* name;
        std::unique_ptr<data::SqliteStore>* staged;
    } stores[] = {{data::Store::Company, data::Company::CompanyFile, &stagedCompany_},
                  {data::Store::Journal, data::Company::JournalFile, &stagedJournal_}};
    for (const auto& store : stores) {
        const fs::path file = stage_ / store.name;
        std::error_code error;
        // A partial restore may have unpacked one store only; the pointer of the other stays null,
        // and later steps take that as "not part of this restore".
        if (!fs::exists(file, error))
            continue;
        current_ = store.name;
        if (const std::string problems = integrityProblems(file); !problems.empty()) {
            fail(std::string(store.name) + ": " + problems);
            return;
        }
        std::unique_ptr<data::SqliteStore> opened;
        std::string why;
        if (data::SqliteStore::open(file, store.kind, data::StoreConnection::DefaultBusyTimeoutMs, opened, why,
                                    false) != 0) {
            fail(std::string(store.name) + ": " + why);
            return;
        }
        Decimal level;
        const Decimal program = session_.globals().REVISIONLEVEL;
        // Only the company store is asked, as the level stands in its setup record. An equal or
        // lower level goes on, and so does a store without a setup row.
        if (store.kind == data::Store::Company && stagedRevision(*opened, level) && level > program) {
            refuse("This backup was made by a newer version of the program (data revision level " + level.toString(2) +
                       ") than this one (revision level " + program.toString(2) +
                       ").  It cannot be restored here.  Your current data files remain intact.",
                   "Backup Too New");
            return;
        }
        // The plain opening is closed before openStagedStore() opens the same file again and may
        // change its tables.
        opened.reset();
        // An older generation is brought up to the program's tables; one whose tables cannot be
        // (a field gone, a type changed) was written by a newer program.
        if (openStagedStore(company, store.kind, file, *store.staged, why) != 0) {
            refuse("This backup cannot be read by this version of the program: " + why +
                       "|Your current data files remain intact.",
                   "Backup Too New");
            return;
        }
    }
    if (stagedCompany_)
        confirmCompany();
}

// A backup of another company does not replace this one unasked: the backup names the company it
// holds, and the user says whether it is to take this company's place.
void RestoreRun::confirmCompany()
{
    std::string theirs;
    std::string folder;
    if (!stagedCompanyOf(*stagedCompany_, theirs, folder))
        return;
    // Kept before the names are compared, because a backup of the same company leaves this method
    // early and its stored paths still have to be re-rooted from this folder.
    backupDataFolder_ = folder;
    if (ReadSystemsRecord(session_) != 0)
        return;
    const std::string ours = clip(session_.rec<data::SYSTEMS>().CompanyName.str());
    if (upper(theirs) == upper(ours))
        return;
    Message message;
    message.text = "This backup holds the company \"" + theirs + "\", not \"" + ours + "\".||Do you wish to replace \"" +
                   ours + "\" with \"" + theirs + "\"?";
    message.caption = "Another Company";
    message.icon = MessageIcon::Question;
    message.buttons = "&Yes|&No";
    // The second button, No, is the default, so a hasty Enter does not replace the company; only
    // answer 1, Yes, goes on.
    message.defaultButton = 2;
    if (session_.context().messages().ask(message) == 1)
        return;
    // Set by hand instead of through refuse(), which would show a further message to a user who
    // has just declined.
    outcome_ = RestoreOutcome::Refused;
    failure_ = "The backup holds the company " + theirs;
    end();
}

// Copies the live stores into the work folder, lists the archives to be replaced and writes the
// record, in that order. The record has to be on disk before the first change, and the snapshots
// before the record, because an undo reloads the stores from them. A failure before the record
// needs no undo.
void RestoreRun::hold()
{
    prompt_ = "Holding file:";
    data::Company& company = session_.company();
    std::string why;
    if (stagedCompany_ && snapshotStore(company, data::Store::Company, stage_ / HeldCompanyName, why) != 0) {
        fail(why);
        return;
    }
    if (stagedJournal_ && !chosenTables(data::Store::Journal).empty() &&
        snapshotStore(company, data::Store::Journal, stage_ / HeldJournalName, why) != 0) {
        fail(why);
        return;
    }
    std::error_code error;
    // A whole restore replaces every archive of the data folder; a partial one the chosen ones.
    for (fs::directory_iterator it(dataFolder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only names are gathered here; the files stay in the data folder until place() moves
        // them. A cut-off before that does no harm to them, since undoRestore() passes over a held
        // name that is not in the held folder.
        const bool replaced = request_.files.empty() ? isDataFolderArchive(name)
                                                     : std::find(archives_.begin(), archives_.end(), name) != archives_.end();
        if (replaced && it->is_regular_file())
            held_.push_back(name);
    }
    RestoreRecord record;
    record.stage = stage_.filename().string();
    record.restored = archives_;
    record.held = held_;
    if (!writeRestoreRecord(dataFolder_, record, why)) {
        fail(why);
        return;
    }
    // From here on undo() has work to do, and end() keeps the work folder unless the undo succeeds
    // or the restore completes.
    recorded_ = true;
    restoreDone_ = true;
}

void RestoreRun::replace()
{
    prompt_ = "Restoring file:";
    data::Company& company = session_.company();
    // Copying pages overwrites a store's file as a whole, including tables nobody chose, so only a
    // whole restore with both stores staged may take that way. Both live stores must also allow
    // it; if one does not, both go by rows.
    const bool whole = request_.files.empty() && stagedCompany_ && stagedJournal_;
    if (whole && pageCopyable(company.store(data::Store::Company), *stagedCompany_) &&
        pageCopyable(company.store(data::Store::Journal), *stagedJournal_))
        replaceByPages();
    else
        replaceByRows();
}

// A whole restore into SQLite stores: each store's file takes the generation's pages in one
// transaction, then the restore's row goes into the restored log. A failure or a kill between
// the steps is undone from the run's record.
void RestoreRun::replaceByPages()
{
    data::Company& company = session_.company();
    std::string why;
    const struct {
        data::Store kind;
        data::SqliteStore* staged;
    } stores[] = {{data::Store::Journal, stagedJournal_.get()}, {data::Store::Company, stagedCompany_.get()}};
    for (const auto& store : stores) {
        current_ = data::storeNameOf(store.kind);
        // The cast rests on replace() having asked pageCopyable() for both live stores before
        // coming here.
        auto& live = static_cast<data::SqliteStore&>(company.store(store.kind));
        if (replaceStorePages(live, *store.staged, storeTables(company, store.kind), why) != SQLITE_OK) {
            fail(why);
            return;
        }
    }
    // The stores already hold the backup's data at this point. The re-rooted paths and the
    // restore's log row then share one session transaction, which logRestore() commits, so the log
    // does not report a restore whose paths were left pointing at the old folder.
    std::vector<const data::TableDef*> locked = restoredPathTables();
    locked.push_back(&data::POSTLOG::def());
    if (session_.logout(LockSeconds, locked) != 0) {
        fail(session_.errorText());
        return;
    }
    if (!rerootRestoredPaths(session_, restoredPathTables(), backupDataFolder_, dataFolder_, true, why) ||
        !logRestore(why)) {
        // An open transaction is rolled back before fail(), whose undo writes the former data into
        // the same store.
        if (session_.transactionActive())
            session_.rollback();
        fail(why);
    }
}

// A partial restore, or a store on the server: the chosen tables' rows are replaced in the
// store's transaction, the company store's together with the restore's row.
void RestoreRun::replaceByRows()
{
    // Runs two transactions side by side, the journal's own and the session's on the company
    // store. Each stage runs only while rc is SQLITE_OK, so the first failure skips the rest and
    // falls through to the rollback at the end with its reason in why.
    data::Company& company = session_.company();
    const std::vector<const data::TableDef*> companyTables = stagedCompany_ ? chosenTables(data::Store::Company)
                                                                            : std::vector<const data::TableDef*>{};
    const std::vector<const data::TableDef*> journalTables = stagedJournal_ ? chosenTables(data::Store::Journal)
                                                                            : std::vector<const data::TableDef*>{};
    data::StoreConnection& journal = company.store(data::Store::Journal);
    std::string why;
    bool journalBegun = false;
    int rc = SQLITE_OK;
    if (!journalTables.empty()) {
        rc = journal.begin(&session_, std::chrono::seconds(LockSeconds), why);
        journalBegun = rc == SQLITE_OK;
    }
    const std::vector<const data::TableDef*> pathTables = pathTablesAmong(companyTables);
    std::vector<const data::TableDef*> locked = pathTables;
    // The log takes the restore's row and the setup record is read for it, so both are locked even
    // when they are not being restored. The search keeps a table that is already among the path
    // tables from being listed twice.
    for (const data::TableDef* table : {&data::SYSTEMS::def(), &data::POSTLOG::def()})
        if (std::find(locked.begin(), locked.end(), table) == locked.end())
            locked.push_back(table);
    if (rc == SQLITE_OK && session_.logout(LockSeconds, locked) != 0) {
        why = session_.errorText();
        // The code only has to differ from SQLITE_OK to stop the chain; what the user sees is the
        // session's text in why.
        rc = SQLITE_BUSY;
    }
    const bool companyBegun = rc == SQLITE_OK;
    if (rc == SQLITE_OK && !companyTables.empty())
        rc = replaceTableRows(company.store(data::Store::Company), *stagedCompany_, companyTables, {}, why);
    if (rc == SQLITE_OK && !journalTables.empty())
        rc = replaceTableRows(journal, *stagedJournal_, journalTables, {}, why);
    if (rc == SQLITE_OK &&
        !rerootRestoredPaths(session_, pathTables, backupDataFolder_, dataFolder_, request_.files.empty(), why))
        rc = SQLITE_IOERR;
    // The row is added after the tables are replaced: when the log itself is among them, a row
    // written earlier would be lost with the old rows. This call also commits the company store.
    if (rc == SQLITE_OK && !logRestore(why))
        rc = SQLITE_IOERR;
    // The company store is committed by now. If the journal's commit fails, the session has no
    // transaction left to roll back, and fail() puts both stores back from the snapshots instead.
    if (rc == SQLITE_OK && journalBegun)
        rc = journal.commit(&session_, why);
    if (rc != SQLITE_OK) {
        if (companyBegun && session_.transactionActive())
            session_.rollback();
        std::string ignored;
        if (journalBegun)
            journal.rollback(&session_, ignored);
        fail(why);
    }
}

// The restore's own row goes into the restored log, in the session's transaction on the log,
// which it commits. False with the reason.
bool RestoreRun::logRestore(std::string& why)
{
    data::Table<data::POSTLOG>& log = session_.access<data::POSTLOG>();
    const bool described = request_.utility == BackupUtility::Basic;
    int code = log.open();
    // The setup record is read again because the one confirmCompany() read may have been replaced
    // since; the row's version number is then that of the company as restored.
    if (code == 0)
        code = ReadSystemsRecord(session_);
    log.clear();
    if (code == 0)
        code = log.primeAutoInc();
    data::POSTLOG::Record& row = log.rec();
    row.Type = "R";
    row.Error = restoreRowText(request_.generation, request_.source.string(), described ? request_.description : "");
    row.UserID = session_.globals().USERID;
    row.JournalID = 0;
    row.VersionNumber = session_.rec<data::SYSTEMS>().DATAREVISIONLEVEL;
    row.UsersOnline = 1;
    row.Date = session_.context().today();
    row.Time = session_.context().clock();
    // The fields above are filled even after an error, which is harmless because the row is
    // inserted only when opening, reading and numbering have succeeded.
    if (code == 0)
        code = log.insert();
    if (code == 0)
        code = session_.commit();
    if (code != 0)
        why = "PostLog: " + session_.errorText();
    return code == 0;
}

// Moves files in two passes, the present archives out and then the restored ones in. With
// "Doc1.tps" on both sides, the old file goes to the held folder before the new one takes its
// name; a rename straight over it would destroy the only copy. undoRestore() tells from where each
// file lies how far this step came.
void RestoreRun::place()
{
    prompt_ = "Extracting file:";
    std::error_code error;
    fs::create_directories(stage_ / HeldFilesFolder, error);
    for (const std::string& name : held_) {
        current_ = name;
        fs::rename(dataFolder_ / name, stage_ / HeldFilesFolder / name, error);
        if (error) {
            fail(name + ": " + error.message());
            return;
        }
    }
    for (const std::string& name : archives_) {
        current_ = name;
        fs::rename(stage_ / name, dataFolder_ / name, error);
        if (error) {
            fail(name + ": " + error.message());
            return;
        }
    }
}

// Writing the record marked done is the point of no return: before it a cut-off restore is undone,
// after it only leftovers are cleared. If that write fails, the earlier record still names what
// was moved, and fail() takes the whole restore back.
void RestoreRun::finish()
{
    prompt_ = "Cleaning up file:";
    RestoreRecord record;
    record.done = true;
    record.stage = stage_.filename().string();
    std::string why;
    if (!writeRestoreRecord(dataFolder_, record, why)) {
        fail(why);
        return;
    }
    outcome_ = RestoreOutcome::Restored;
    // The restored names were re-rooted in this folder (RestoredPaths.h).
    if (request_.files.empty())
        session_.company().setStoredPathsFolder(dataFolder_);
    // Ending the run before the message releases the company's lock, so other stations need not
    // wait until the user has pressed OK.
    end();
    prompt_.clear();
    current_.clear();
    say(session_, "Restore Complete", "", MessageIcon::Tick);
}

// Ends the run for a reason found before the company was changed, so there is nothing to undo. The
// text is copied into failure_ before it is moved into the message.
void RestoreRun::refuse(std::string text, std::string caption, bool failure)
{
    outcome_ = RestoreOutcome::Refused;
    failure_ = text;
    end();
    say(session_, std::move(text), std::move(caption), MessageIcon::Warning, failure);
}

void RestoreRun::fail(std::string why)
{
    outcome_ = RestoreOutcome::Failed;
    failure_ = std::move(why);
    // The undo has to come before end(): it needs the work folder with the former data and the
    // exclusive lock, and end() gives up both. It may also add to failure_, which the message
    // below then shows.
    undo();
    end();
    prompt_.clear();
    current_.clear();
    say(session_, "The restore process was NOT successful.  Your current data files remain intact||" + failure_,
        "RESTORE NOT SUCCESSFUL", MessageIcon::Warning, true);
}

// Puts back what the run kept aside; the record stays when that fails, for the next opening.
void RestoreRun::undo()
{
    if (!recorded_)
        return;
    RestoreRecord record;
    record.stage = stage_.filename().string();
    record.restored = archives_;
    record.held = held_;
    std::string why;
    if (!undoRestore(session_, record, why)) {
        failure_ += "|The former data could not be put back yet (" + why +
                    "); they will be when the company is next opened.";
        // The folder now holds the former data that the next opening needs. Clearing the path
        // keeps end() from touching it, and recorded_ stays true.
        stage_.clear();
        return;
    }
    // With the former data back in place the work folder is only leftovers, and this lets end()
    // remove it.
    recorded_ = false;
    std::error_code error;
    fs::remove(dataFolder_ / RestoreRecordName, error);
}

// Releases what the run holds and may be called more than once, as the destructor calls it again
// after a finished run. A run dropped between the record and its end keeps both folder and record
// here, so that the next opening can undo it.
void RestoreRun::end()
{
    // The staged stores are open files in the work folder, so they are closed before it is
    // removed.
    stagedCompany_.reset();
    stagedJournal_.reset();
    std::error_code error;
    if (!stage_.empty() && !recorded_) {
        fs::remove_all(stage_, error);
        stage_.clear();
    } else if (!stage_.empty() && outcome_ == RestoreOutcome::Restored) {
        // The folder goes before the record: if the machine stops in between, the record marked
        // done still names the folder and the next opening clears it.
        fs::remove_all(stage_, error);
        fs::remove(dataFolder_ / RestoreRecordName, error);
        stage_.clear();
        recorded_ = false;
    }
    if (locked_) {
        session_.company().unlockExclusive();
        locked_ = false;
    }
}

// Lists what a user may pick for a partial restore, in the names that chosenTables() and wanted()
// compare with. A store file is not offered itself but stands for its tables, so a generation with
// the company store and "Doc1.tps" gives the file name of each company table plus "Doc1.tps". An
// archive that cannot be read gives an empty list.
std::vector<std::string> restorableFiles(data::Session& session, const fs::path& source, std::string_view generation,
                                         bool compressed)
{
    std::vector<std::string> members;
    if (compressed) {
        kits::ZipArchive zip;
        std::vector<kits::ZipMember> listed;
        if (zip.open(source / archiveName(generation), kits::ZipOpenMode::Read) != 0 || zip.members(listed) != 0)
            return {};
        for (const kits::ZipMember& member : listed)
            members.push_back(member.name);
    } else {
        std::error_code error;
        for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error))
            if (std::string member = memberOfPlainCopy(it->path().filename().string(), generation); !member.empty())
                members.push_back(member);
    }
    std::vector<std::string> files;
    for (const std::string& member : members) {
        if (member == data::Company::CompanyFile || member == data::Company::JournalFile) {
            const data::Store kind =
                member == data::Company::CompanyFile ? data::Store::Company : data::Store::Journal;
            // The tables come from the program's definitions; the backup's store is not opened for
            // this.
            for (const data::TableDef* table : storeTables(session.company(), kind))
                files.emplace_back(table->fileName);
        } else if (member != InstallationMember && member != BackupInfoName) {
            files.push_back(member);
        }
    }
    // Compared in upper case, so that names differing only in case style do not fall into separate
    // groups.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    return files;
}

} // namespace corlane::cormisc::backup
