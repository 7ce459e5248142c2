// Buttons 51, 53 and 55 of the support toolbox as procedures: the repairs from a backup run with
// the generation the user selects.

#include "cormisc/support/windows/BackupRepairs.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/support/AttachmentRefresh.h"
#include "cormisc/support/InvoiceReceiptLinkRepair.h"
#include "cormisc/support/NotesMerge.h"
#include "cormisc/support/RepairRun.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

namespace {

// Binds the window environment and list title into a picker that needs only a session, so the
// repair can ask for the generation itself. The environment is held by reference and the title as
// a bare pointer, so both must outlive the picker.
BackupGenerationPicker backupRepairPicker(fw::WindowEnvironment& environment, const char* title)
{
    return [&environment, title](data::Session& session) { return SelectBackupGeneration(session, environment, title); };
}

} // namespace

int RepairARInvRecFromBackup(data::Session& session, fw::WindowEnvironment& environment)
{
    // The right is checked before the repair is built, so a refused user never sees the list of
    // backups.
    if (!userMayRestore(session, "51. Repair ARInvRec File"))
        return data::RequestCancelled;
    const RepairOutcome outcome = runRepair(
        session, invoiceReceiptLinkRepair(backupRepairPicker(environment, "Select File from Prior Backup")), nullptr);
    // Every outcome other than Completed is answered as RequestCancelled, so the caller cannot
    // tell a cancelled selection from a repair that stopped.
    return outcome == RepairOutcome::Completed ? data::RequestCompleted : data::RequestCancelled;
}

int MergeBackedUpNotes(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, "55. Merge Backed Up Notes File"))
        return data::RequestCancelled;
    const RepairOutcome outcome =
        mergeBackedUpNotes(session, backupRepairPicker(environment, "Select a Notes.tps File"), nullptr);
    return outcome == RepairOutcome::Completed ? data::RequestCompleted : data::RequestCancelled;
}

// Takes the environment only to match the other procedures; it builds no picker.
int RefreshAttachments(data::Session& session, fw::WindowEnvironment&)
{
    if (!userMayRestore(session, "53. Refresh Attachments"))
        return data::RequestCancelled;
    const AttachmentRefreshResult result = refreshAttachments(session, nullptr);
    // Completed takes both a finished run and an empty failure list: a run that finishes with one
    // failure still answers RequestCancelled.
    return result.outcome == RepairOutcome::Completed && result.failures.empty() ? data::RequestCompleted
                                                                               : data::RequestCancelled;
}

void registerBackupRepairs(fw::ProcedureRegistry& registry)
{
    registry.add(RepairARInvRecFromBackupName, "Repair ARInvRec File from a Backup",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     // The request code is dropped here, so a caller that goes through the
                     // registry does not get the outcome from this lambda.
                     RepairARInvRecFromBackup(session, environment);
                 });
    registry.add(MergeBackedUpNotesName, "Merge Backed Up Notes File",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     MergeBackedUpNotes(session, environment);
                 });
    registry.add(RefreshAttachmentsName, "Refresh Attachments",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     RefreshAttachments(session, environment);
                 });
}

} // namespace corlane::cormisc
