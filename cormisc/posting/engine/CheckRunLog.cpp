/*
 * Settles the CHECKLOG rows when an AP or payroll check run ends, branching first on the run's
 * type and then on whether it was committed. The helpers work on one CHECKLOG buffer, so what an
 * earlier step leaves there is input to the next, above all the payroll run's row id. Table
 * failures are shown to the user as messages and not returned, so the caller gets no sign of them.
 */
#include "cormisc/posting/engine/CheckRunLog.h"

#include "cordata/tables/CHECKLOG.h"

#include <string>

namespace corlane::cormisc {

namespace {

void show(PostingRun& run, std::string text, std::string caption = {},
          MessageIcon icon = MessageIcon::None)
{
    Message message;
    message.text = std::move(text);
    message.caption = std::move(caption);
    message.icon = icon;
    run.session.context().messages().ask(message);
}

void warnChecksNotAccountedFor(PostingRun& run, const std::string& caption)
{
    show(run,
         "WARNING!  All Checks created during this check run MUST| BE DESTROYED.  They are not "
         "accounted for in " + run.globals().GNAME.str() + ".",
         caption, MessageIcon::Exclamation);
}

// Reads the session's error text at the moment of the call, so it belongs straight after the table
// call that failed.
std::string failure(PostingRun& run, const std::string& what)
{
    return run.session.errorText() + " - " + what;
}

// Clears the warning flag of every row of `type` that has it set.
void clearWarnings(PostingRun& run, data::Table<data::CHECKLOG>& log, const char* type, const char* tag)
{
    log.clear();
    log.rec().Type = type;
    log.rec().Warning = 1;
    // Both key fields set above bound the walk to flagged rows of this type; a nonzero code ends
    // the routine without a message.
    if (log.setPrefix(data::CHECKLOG::KeyTypeWarning, 2) != 0)
        return;
    while (log.tryNext() == 0) {
        log.rec().Warning = 0;
        // The first failed write stops the walk, so rows not yet reached keep their flag.
        if (log.tryUpdate() != 0) {
            show(run, failure(run, std::string("CheckLog Write Error, ") + tag + "."));
            return;
        }
    }
}

void addAPWarningRow(PostingRun& run, data::Table<data::CHECKLOG>& log)
{
    log.clear();
    log.rec().Type = "AP";
    log.rec().Date = run.today();
    log.rec().UserID = run.globals().USERID;
    log.rec().Warning = 1;
    // The new row needs its id before the insert; when none can be had, nothing is inserted.
    if (log.tryPrimeAutoInc() != 0) {
        show(run, "Error AutoIncrementing CheckLog, RollbackCommit24.1");
        return;
    }
    if (log.tryInsert() != 0)
        show(run, "Error Inserting CheckLog record, RollbackCommit24.2 - Unable to add to CheckLog");
}

// The payroll check posting's own row is the one whose id the buffer holds.
void removePayrollRunRow(PostingRun& run, data::Table<data::CHECKLOG>& log)
{
    if (log.rec().RecordID == 0)
        return; // the run kept no row
    if (log.tryFetch(data::CHECKLOG::KeyRecordID) != 0 || log.tryRemove() != 0)
        show(run, failure(run, "CheckLog Write Error, RollbackCommit14."));
}

// The row stays as the run left it in the buffer: written back over its row, or added again
// under its id when it is not there.
void keepPayrollRunRow(PostingRun& run, data::Table<data::CHECKLOG>& log)
{
    // Copied before the fetch, because a successful fetch loads the stored row over the run's
    // values.
    const data::CHECKLOG::Record row = log.rec();
    if (row.RecordID == 0)
        return; // the run kept no row
    // Any nonzero code counts as absent and leads to an insert.
    const bool present = log.tryFetch(data::CHECKLOG::KeyRecordID) == 0;
    log.rec() = row;
    if ((present ? log.tryUpdate() : log.tryInsert()) != 0)
        show(run, failure(run, "Unable to add to CheckLog, RollbackCommit22."));
}

} // namespace

void KeepCheckRunLog(PostingRun& run, std::uint8_t runPostingType, bool committed)
{
    if (runPostingType != PostType::APChecks && runPostingType != PostType::PayrollChecks)
        return;
    data::Table<data::CHECKLOG>& log = run.session.access<data::CHECKLOG>();
    if (log.tryOpen() != 0) {
        show(run, failure(run, "CheckLog Write Error, RollbackCommit23."));
        return;
    }
    if (runPostingType == PostType::APChecks) {
        if (committed) {
            clearWarnings(run, log, "AP", "RollbackCommit23");
        } else {
            addAPWarningRow(run, log);
            warnChecksNotAccountedFor(run, "A/P Checks are not accounted for");
        }
        return;
    }
    if (committed) {
        // Has to precede clearWarnings, which clears the buffer and with it the id that identifies
        // the run's row.
        removePayrollRunRow(run, log);
        clearWarnings(run, log, "PR", "RollbackCommit14");
    } else {
        keepPayrollRunRow(run, log);
        warnChecksNotAccountedFor(run, "P/R Checks are not accounted for");
    }
}

} // namespace corlane::cormisc
