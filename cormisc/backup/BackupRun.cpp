/*
 * Takes one backup of a company as a chain of steps, driven by start() and repeated step() calls
 * or in one go by runToEnd(). Data flows from the stores and the data folder into members_, from
 * there into an archive or plain copies in the work folder, and by rename into the destination.
 * The steps share generation_, day_, clock_ and members_, so each relies on those before it. A
 * step that meets trouble calls fail(), which sets outcome_ and so ends the run; until the end
 * outcome_ stays NotStarted.
 */
#include "cormisc/backup/BackupRun.h"

#include "cordata/Company.h"
#include "cordata/CompanyPaths.h"
#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/BackupGenerations.h"
#include "cormisc/backup/BackupInfoFile.h"
#include "cormisc/backup/BackupLogText.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/backup/BackupWorkFolder.h"
#include "cormisc/backup/RecentBackups.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/frame/CompanyRecords.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/SharedFileModes.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <system_error>

namespace corlane::cormisc::backup {

namespace fs = std::filesystem;

namespace {

// The start probe and both log row transactions use this wait, so a change alters all three.
constexpr int ProbeSeconds = 5;
constexpr int ArchiveLevel = 5;

struct StoreMember {
    data::Store store;
    const char* name;
};

// The stores a generation holds, each under its SQLite file's name.
constexpr StoreMember StoreMembers[] = {
    {data::Store::Company, data::Company::CompanyFile},
    {data::Store::Journal, data::Company::JournalFile},
    {data::Store::Installation, InstallationMember},
};



// The data folder's files that travel as they are: the posting log and attachment archives and
// the report layouts.
bool travelsAsFile(std::string_view name)
{
    if (endsWithNoCase(name, ".rpt"))
        return true;
    return endsWithNoCase(name, ".tps") && (startsWithNoCase(name, "PLG") || startsWithNoCase(name, "Doc"));
}

// 7 gives "07" and 12 stays "12", for the date in the archive's comment.
std::string twoDigits(int value)
{
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}


// Drops the answer, so it serves notices only; a question needs its own Message, as in
// checkDestination().
void ask(data::Session& session, std::string text, std::string caption, MessageIcon icon, bool failure = false)
{
    Message message;
    message.text = std::move(text);
    message.caption = std::move(caption);
    message.icon = icon;
    message.failure = failure;
    session.context().messages().ask(message);
}

} // namespace

// The body must use request_, because the parameter has already been moved from.
BackupRun::BackupRun(data::Session& session, BackupRequest request)
    : session_(session), request_(std::move(request)), dataFolder_(session.company().folders().data)
{
    // A folder inside the data folder is stored relative to it ("Backups").
    if (!request_.destination.empty())
        request_.destination = data::companyPathOf(session, request_.destination.string());
}

BackupRun::~BackupRun() = default;

// On false steps_ stays empty, so a later step() does nothing and outcome_ remains NotStarted.
bool BackupRun::start()
{
    if (!checkDestination() || !probeSystems())
        return false;
    // Read once, so that the info file, the log row, the archive's comment and the recent list
    // agree even when the run passes midnight.
    day_ = session_.context().today();
    clock_ = session_.context().clock();
    // The log row comes before the snapshots, so that the generation holds the row of its own
    // backup and a restore of it keeps that row.
    steps_ = {Step::Info, Step::Log, Step::Snapshot, Step::Check, Step::Write, Step::Place, Step::Recent};
    return true;
}

bool BackupRun::checkDestination()
{
    const std::string folder = clip(request_.destination.string());
    if (folder.empty()) {
        ask(session_, "Please specify a backup destination folder.", "Missing Destination", MessageIcon::Warning);
        return false;
    }
    if (sameFolder(folder, dataFolder_)) {
        ask(session_, "The Destination Folder cannot be the same as the Data Folder", "Invalid Folder",
            MessageIcon::Warning);
        return false;
    }
    std::error_code error;
    // A path that cannot be examined counts as missing and leads to the question below.
    if (fs::is_directory(folder, error))
        return true;
    Message question;
    question.text = "The selected folder (" + folder + ") does not exist.  Do you wish to create this folder?";
    question.caption = "Create Folder?";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    question.defaultButton = 1;
    question.escapeButton = 2;
    // The answer is the button's position: 1 is Yes; No, and Escape with it, is 2.
    if (session_.context().messages().ask(question) != 1)
        return false;
    // Creates missing parent folders as well.
    fs::create_directories(folder, error);
    if (error) {
        ask(session_, "Unable to create folder.  (Error #" + std::to_string(error.value()) + ")", "",
            MessageIcon::Cross, true);
        return false;
    }
    return true;
}

// A transaction on the setup record alone, ended at once without a write: it proves that no
// other station holds the company's data in a transaction of its own.
bool BackupRun::probeSystems()
{
    if (session_.logout(ProbeSeconds, {&data::SYSTEMS::def()}) != 0) {
        ask(session_,
            "The Systems.tps file could not be logged out. |This may be an indication that data files are |"
            "in use by another station.  The backup cannot |be performed at this time.",
            "Insufficient File Access", MessageIcon::Information, true);
        return false;
    }
    if (request_.utility == BackupUtility::Enhanced)
        session_.rollback();
    else
        session_.commit();
    return true;
}

// Runs one step and answers whether more remain. The last step and finish() share a call, so the
// seventh call of a good run already answers false. Calls after the end do nothing.
bool BackupRun::step()
{
    if (next_ >= steps_.size() || outcome_ != BackupOutcome::NotStarted)
        return false;
    doStep(steps_[next_++]);
    if (outcome_ == BackupOutcome::NotStarted && next_ == steps_.size())
        finish();
    return outcome_ == BackupOutcome::NotStarted;
}

// NotStarted as the answer means that start() refused the run, not that a step failed.
BackupOutcome BackupRun::runToEnd()
{
    if (!start())
        return outcome_;
    while (step()) {
    }
    return outcome_;
}

void BackupRun::doStep(Step step)
{
    // The order of the cases means nothing; start() sets the order of the steps.
    switch (step) {
    case Step::Info: writeInfo(); break;
    case Step::Snapshot: takeSnapshots(); break;
    case Step::Check: checkSnapshots(); break;
    case Step::Write: writeGeneration(); break;
    case Step::Place: placeGeneration(); break;
    case Step::Log: logBackup(); break;
    case Step::Recent: recordRecent(); break;
    }
}

// Comes first because the info file must be on disk, with this run's values, before it is gathered
// as a member.
void BackupRun::writeInfo()
{
    prompt_ = "Preparing to backup data ...";
    std::string why;
    if (!writeBackupInfo(dataFolder_, day_, clock_, session_.globals().USERID.str(), why))
        fail(why);
    // The number is fixed this early because the log row, written next, names it.
    generation_ = nextGeneration(request_.maxBackups, generationFiles(request_.destination));
}

void BackupRun::takeSnapshots()
{
    // What a run killed earlier left in this destination goes first.
    removeAbandonedBackupFolders(request_.destination);
    std::string why;
    if (!work_.make(request_.destination, why)) {
        fail(why);
        return;
    }
    // Snapshots keep their member names in the work folder, where checkSnapshots() looks for them
    // again.
    const fs::path& stage = work_.path();
    for (const StoreMember& member : StoreMembers) {
        current_ = member.name;
        const fs::path target = stage / member.name;
        if (snapshotStore(session_.company(), member.store, target, why) != 0) {
            fail(std::string(member.name) + ": " + why);
            return;
        }
        // A member pairs the path to read from with its name in the generation. Stores are read
        // from their snapshots, the other files straight from the data folder.
        members_.push_back({target, member.name});
    }
    for (const Member& file : dataFolderMembers())
        members_.push_back(file);
    data::faultAtStep("SnapshotsTaken");
}

// Runs before anything is written for the generation, so a damaged snapshot never replaces an
// older backup. An empty answer from integrityProblems() means that the store passed.
void BackupRun::checkSnapshots()
{
    for (const StoreMember& member : StoreMembers) {
        current_ = member.name;
        const std::string problems = integrityProblems(work_.path() / member.name);
        if (!problems.empty()) {
            fail(std::string(member.name) + ": " + problems);
            return;
        }
    }
}

std::vector<BackupRun::Member> BackupRun::dataFolderMembers() const
{
    // The info file is put in by name and leads the list. travelsAsFile() does not match it, so it
    // cannot appear twice.
    std::vector<Member> files{{dataFolder_ / BackupInfoName, BackupInfoName}};
    std::error_code error;
    std::vector<Member> found;
    for (fs::directory_iterator it(dataFolder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (travelsAsFile(name) && it->is_regular_file(kind))
            found.push_back({it->path(), name});
    }
    // A directory is read in no set order; sorting gives the members the same order on each run.
    std::sort(found.begin(), found.end(), [](const Member& a, const Member& b) { return a.name < b.name; });
    files.insert(files.end(), found.begin(), found.end());
    return files;
}

void BackupRun::writeGeneration()
{
    // A file the run cannot read is named before anything is written, rather than left to the
    // archive's own error, which names only the archive.
    for (const Member& member : members_) {
        current_ = member.name;
        std::FILE* probe = std::fopen(member.source.c_str(), "rb");
        if (probe == nullptr) {
            fail(member.name + ": " + std::strerror(errno));
            return;
        }
        std::fclose(probe);
    }
    if (request_.compressed)
        writeArchive();
    else
        writePlainCopies();
}

void BackupRun::writeArchive()
{
    prompt_ = "Compressing file:";
    // The archive is written inside the work folder, so that a run killed while writing it
    // leaves nothing in the destination that the next run does not remove.
    const fs::path work = work_.path() / ArchiveWorkName;
    std::error_code error;
    // Clears the path first, so that opening for update cannot add to an older archive.
    fs::remove(work, error);
    kits::ZipArchive zip;
    const data::Globals& globals = session_.globals();
    // For 7 March 2024 the comment ends in " Backup - 03/07/2024".
    const std::string comment = clip(globals.GNAME.str()) + " Backup - " + twoDigits(monthOf(day_)) + "/" +
                                twoDigits(dayOf(day_)) + "/" + std::to_string(yearOf(day_));
    int rc = zip.open(work, kits::ZipOpenMode::Update);
    if (rc == 0)
        rc = zip.setCompressionLevel(ArchiveLevel);
    // rc carries the first error through: once it is not 0, the remaining members, the comment and
    // the close are skipped.
    for (std::size_t i = 0; rc == 0 && i < members_.size(); ++i) {
        current_ = members_[i].name;
        rc = zip.addFile(members_[i].source, members_[i].name);
    }
    if (rc == 0)
        rc = zip.setComment(comment);
    if (rc == 0)
        rc = zip.close();
    if (rc != 0) {
        fail(work.filename().string() + ": " + zip.lastError());
        fs::remove(work, error);
        return;
    }
    // The archive must read back whole before it may stand for the generation.
    kits::ZipArchive check;
    // Three stores, the info file and two reports make six members, so the reopened archive must
    // list six.
    std::vector<kits::ZipMember> listed;
    if (check.open(work, kits::ZipOpenMode::Read) != 0 || check.members(listed) != 0 ||
        listed.size() != members_.size()) {
        fail(work.filename().string() + ": the archive does not read back whole");
        fs::remove(work, error);
        return;
    }
    data::faultAtStep("ArchiveWritten");
}

void BackupRun::writePlainCopies()
{
    prompt_ = "Backing up file:";
    for (const Member& member : members_) {
        current_ = member.name;
        // The "copy-" in front keeps a copy apart from the snapshots in the same folder;
        // placeGeneration() takes it off again.
        const fs::path copy = work_.path() / ("copy-" + plainCopyName(member.name, generation_));
        std::error_code error;
        fs::copy_file(member.source, copy, fs::copy_options::overwrite_existing, error);
        if (error) {
            fail(member.name + ": " + error.message() + " Copying " + member.name);
            return;
        }
        written_.push_back(copy);
    }
}

void BackupRun::placeGeneration()
{
    prompt_ = "Finalizing ...";
    std::error_code error;
    if (request_.compressed) {
        // The generation holds the company's data: the owner's and the office group's alone.
        (void)setMode(work_.path() / ArchiveWorkName, SharedFileMode);
        // On POSIX the rename replaces an older archive of this number in one step, so the name
        // stands for either the old archive or the new one.
        fs::rename(work_.path() / ArchiveWorkName, generationFile(), error);
        if (error)
            fail(generationFile().filename().string() + ": " + error.message());
        return;
    }
    // The old generation of this number stops being one (its company copy goes first), then
    // its files give way to the new ones, whose company copy comes last.
    const fs::path marker = generationFile();
    fs::remove(marker, error);
    // Takes every regular file with this number as extension, an archive "CNBackup.004" included,
    // since both kinds share the numbering. The new copies are not reached, because the loop does
    // not enter subfolders.
    for (fs::directory_iterator it(request_.destination, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == "." + generation_ && it->is_regular_file())
            fs::remove(it->path(), error);
    error.clear();
    std::vector<fs::path> ordered = written_;
    // The test is true for all but the company copy, which therefore moves to the end while the
    // others keep their order.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [&](const fs::path& p) { return p.filename().string() != "copy-" + marker.filename().string(); });
    for (const fs::path& copy : ordered) {
        // Drops the five characters of "copy-": "copy-rpt_Checks.004" becomes "rpt_Checks.004".
        const fs::path target = request_.destination / copy.filename().string().substr(5);
        (void)setMode(copy, SharedFileMode);
        fs::rename(copy, target, error);
        if (error) {
            fail(target.filename().string() + ": " + error.message());
            return;
        }
    }
}

// The file whose presence makes the generation listed: "CNBackup.004" for an archive,
// "Corlane.004" for plain copies.
fs::path BackupRun::generationFile() const
{
    if (request_.compressed)
        return request_.destination / archiveName(generation_);
    return request_.destination / (std::string(PlainMarkerStem) + "." + generation_);
}

void BackupRun::logBackup()
{
    data::Table<data::POSTLOG>& log = session_.access<data::POSTLOG>();
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    // The setup record is read here because the row takes its data revision level from it.
    if (log.open() != 0 || stations.open() != 0 || ReadSystemsRecord(session_) != 0) {
        fail("PostLog: " + session_.errorText());
        return;
    }
    const auto online = stations.records();
    if (session_.logout(ProbeSeconds, {&data::POSTLOG::def()}) != 0) {
        fail("PostLog: " + session_.errorText());
        return;
    }
    // The record is cleared and its number primed before the fields are filled, so that neither
    // call can undo them.
    log.clear();
    int rc = log.primeAutoInc();
    data::POSTLOG::Record& row = log.rec();
    row.Type = "B";
    row.Error = backupRowText(request_.compressed, generation_, request_.destination.string(), request_.description);
    row.UserID = session_.globals().USERID;
    row.JournalID = 0;
    row.VersionNumber = session_.rec<data::SYSTEMS>().DATAREVISIONLEVEL;
    // The field holds one byte, so 300 stations are stored as 255 instead of wrapping to 44.
    row.UsersOnline = static_cast<std::uint8_t>(std::clamp<std::int64_t>(online, 0, 255));
    row.ConfirmationNo = "";
    row.Date = day_;
    row.Time = clock_;
    if (rc == 0)
        rc = log.insert();
    if (rc == 0)
        rc = session_.commit();
    // Remembered only after the commit, so loggedRow_ never names a row that was rolled back.
    if (rc == 0)
        loggedRow_ = log.rec().RecordID;
    if (rc != 0) {
        // The text is taken before the rollback, which is a session call of its own and might
        // change it.
        const std::string why = session_.errorText();
        if (session_.transactionActive())
            session_.rollback();
        fail("PostLog: " + why);
    }
}

// Runs after the generation is in place, so a failed backup does not enter the recent list.
void BackupRun::recordRecent()
{
    IniFile setup(fs::path(clip(session_.globals().INIPATH.str())) / "CNSetup.ini");
    recordRecentBackup(setup, session_.globals().COMPANYNAME.str(), day_, clock_, request_.destination.string());
}

// The log row of a backup that failed goes again: no generation stands for it.
void BackupRun::removeLogRow()
{
    // Zero means that no row was committed, as when the info file fails or the log step itself
    // does.
    if (loggedRow_ == 0)
        return;
    data::Table<data::POSTLOG>& log = session_.access<data::POSTLOG>();
    if (session_.logout(ProbeSeconds, {&data::POSTLOG::def()}) != 0)
        return;
    log.clear();
    log.rec().RecordID = loggedRow_;
    // The row is fetched by its number inside the transaction, so the removal acts on this run's
    // row and no other.
    int rc = log.tryFetch(data::POSTLOG::KeyRecordID);
    if (rc == 0)
        rc = log.tryRemove();
    if (rc == 0)
        rc = session_.commit();
    if (rc != 0 && session_.transactionActive())
        session_.rollback();
    // Forgotten only once the removal is committed.
    if (rc == 0)
        loggedRow_ = 0;
}

// Ends the run, since step() goes no further once outcome_ is Failed. It returns normally, so a
// step that must not go on has to return after calling it.
void BackupRun::fail(std::string why)
{
    // The row goes before the message is shown, so it does not stand in the log while the user has
    // yet to answer.
    removeLogRow();
    failure_ = std::move(why);
    outcome_ = BackupOutcome::Failed;
    prompt_.clear();
    current_.clear();
    ask(session_, "Backup Failed|" + failure_, "", MessageIcon::Cross, true);
}

// Reached only from step(), after the last step has left outcome_ unchanged.
void BackupRun::finish()
{
    outcome_ = BackupOutcome::Complete;
    prompt_.clear();
    current_.clear();
    ask(session_, "Backup Complete", "", MessageIcon::Tick);
}

} // namespace corlane::cormisc::backup
