/*
 * Takes one purge module through a single transaction: tables opened and locked, the module's
 * work, the user's confirmation, the owed file work and audit row, the commit, and then the work
 * on files outside the database. runPurgeModule wraps runPurgeTransaction, so the module hears the
 * outcome once the transaction object is gone, however it ended. PurgeRun carries the session,
 * settings, progress and counters into the module and gives it one way to report a failed row.
 * Until the commit succeeds, an early return leaves the purge undone.
 */
#include "cormisc/utilities/purge/PurgeFrame.h"

#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PURGEFILE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/attachments/AttachmentRights.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/purge/PurgeFileSteps.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// The wording follows the module's asksExclusiveAccess(), and runPurgeTransaction picks the
// caption by the same test, so the two must change together.
std::string purgeLockText(data::Session& session, bool exclusive)
{
    const std::string name = clip(session.globals().GNAME.str());
    if (exclusive)
        return name + " could not gain exclusive access to the files necessary for this process."
                      "|Please try again when files are available.";
    return name + " could not get exclusive access to the appropriate data files.  "
                  "Please try again when these files are available.";
}

std::vector<const data::TableDef*> purgeFrameTables(const PurgeModule& module)
{
    std::vector<const data::TableDef*> tables = module.tables();
    // These three serve the frame itself: the audit row, the owed file work and the count of users
    // online. A module may list one of them already, so it is added only when absent.
    for (const data::TableDef* table : {&data::POSTLOG::def(), &data::PURGEFILE::def(), &data::NETUSER::def()})
        if (std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    return tables;
}

bool addPurgeAuditRow(PurgeRun& run, const std::string& text)
{
    data::Session& session = run.session;
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    const std::int64_t online = session.access<data::NETUSER>().records();
    if (ReadSystemsRecord(session) != 0)
        session.access<data::SYSTEMS>().clear(); // a company without a setup record reads as blank
    log.clear();
    if (log.tryPrimeAutoInc() != 0)
        return run.failed(" Adding PostLog", "the purge's audit row");
    data::POSTLOG::Record& row = log.rec();
    row.Type = "G";
    row.Error = text;
    row.UserID = session.globals().USERID;
    row.JournalID = 0;
    row.VersionNumber = session.rec<data::SYSTEMS>().DATAREVISIONLEVEL;
    // The field holds one byte: 300 rows in NETUSER are stored as 255, where a plain cast would
    // wrap to 44.
    row.UsersOnline = static_cast<std::uint8_t>(std::clamp<std::int64_t>(online, 0, 255));
    row.ConfirmationNo = "";
    row.Date = session.context().today();
    row.Time = session.context().clock();
    if (log.tryInsert() != 0)
        return run.failed(" Adding PostLog", "the purge's audit row");
    return true;
}

// Answers 1 for OK and 2 for Undo. Escape counts as Undo, so dismissing the question does not
// commit the purge.
int askPurgeCompletion(data::Session& session, const std::string& text)
{
    Message question;
    question.caption = PurgeCompletionCaption;
    question.text = text;
    question.icon = MessageIcon::Question;
    question.buttons = PurgeCompletionButtons;
    question.defaultButton = 1;
    question.escapeButton = 2;
    return session.context().messages().ask(question);
}

} // namespace

bool PurgeRun::failed(std::string_view step, std::string_view row)
{
    transaction_.reportFailure(std::string(step) + "|" + std::string(row) +
                               "|The purge has been undone; nothing was changed.");
    return false;
}

void PurgeRun::read()
{
    ++counters.recordsRead;
    progress.step();
}

std::int64_t PurgeRun::startCounters(std::int64_t records)
{
    counters.oldRecordTotal = records;
    counters.newRecordTotal = records;
    return records;
}

bool mayRemovePurgedAttachments(PurgeRun& run)
{
    // Reads a flag that the module's work sets, so it must be called after that work. When no
    // attachment row was removed the right is not checked at all.
    return !run.attachmentsRemoved || checkMayEditAttachments(run.session, "remove");
}

namespace {

PurgeOutcome runPurgeTransaction(data::Session& session, const PurgeSettings& settings, PurgeModule& module,
                                 UtilityProgress& progress, PurgeCounters& counters)
{
    const std::vector<const data::TableDef*> tables = purgeFrameTables(module);
    if (!openUtilityTables(session, tables))
        return PurgeOutcome::Refused;
    UtilityTransaction transaction(session, std::string(module.name()) + " Purge");
    transaction.setRefusedMessage(purgeLockText(session, module.asksExclusiveAccess()),
                                  module.asksExclusiveAccess() ? "File Access Denied" : "Problem Accessing Files");
    if (!transaction.begin(tables))
        return PurgeOutcome::Refused;
    PurgeRun run(session, settings, transaction, progress, counters);
    // Cleared before total() is called, because a module may set the totals there through
    // startCounters.
    counters.recordsRead = 0;
    counters.newRecordTotal = 0;
    progress.start(module.total(run));
    if (!module.work(run))
        return PurgeOutcome::Failed; // the transaction rolls back as it goes
    if (!mayRemovePurgedAttachments(run))
        return PurgeOutcome::NotAllowed;
    if (askPurgeCompletion(session, module.completionText()) != 1)
        return PurgeOutcome::Undone;
    counters.processDescription = "Saving Changed Files to Disk";
    if (!module.recordFileWork(run) || !addPurgeAuditRow(run, module.auditText(session)))
        return PurgeOutcome::Failed;
    if (!transaction.commit())
        return PurgeOutcome::Failed;
    // The purge stands from here on: a stop at this point leaves the PURGEFILE rows for the next
    // opening of the company.
    data::faultAtStep("PurgeCommitted");
    finishPurgeFileSteps(session);
    return PurgeOutcome::Committed;
}

} // namespace

PurgeOutcome runPurgeModule(data::Session& session, const PurgeSettings& settings, PurgeModule& module,
                            UtilityProgress& progress, PurgeCounters& counters)
{
    counters.newRecordPrompt = module.newRecordPrompt();
    const PurgeOutcome outcome = runPurgeTransaction(session, settings, module, progress, counters);
    // The counters belong to the caller, so the module's own prompt is replaced by the common one
    // again, whatever the outcome.
    counters.newRecordPrompt = NewRecordTotalPrompt;
    module.ended(session, outcome);
    return outcome;
}

} // namespace corlane::cormisc
