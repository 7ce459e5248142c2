#pragma once
// The windows of backup and restore. Every procedure works on the backup module's shared values
// (BackupModule.h) and calls its neighbours by name through the registry.
//
//   BackupSelect                    "Backup or Restore": the user's rights, then a utility
//   BackupEnhanced, BackupBasic     the utilities, in backup mode when JOBFIELD is "B", in
//                                   restore mode when it is "R"
//   UpdateBackups                   "Update the Backups File": one backup definition
//   ChangeBackupDestination         the basic utility's folder
//   BrowseRestoreQ                  "Select a Backup to Restore"
//   CheckSystemsPasswordForBackups  "System File Maintenance": the gate of a partial restore
//   BackupRestorePartial            "Select Files to Restore"
//   PrePostBackup                   "Backup Data Files?": a backup offered before a posting

#include "cormisc/backup/BackupModule.h"

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc::backup {

struct BackupContext {
    SharedBackupModule module;
    const fw::ProcedureRegistry* registry = nullptr;
};

void BackupSelect(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);
void BackupEnhanced(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);
void BackupBasic(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);
void UpdateBackups(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);
void ChangeBackupDestination(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);
void BrowseRestoreQ(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);
void CheckSystemsPasswordForBackups(data::Session& session, fw::WindowEnvironment& environment,
                                    const BackupContext& context);
void BackupRestorePartial(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);
void PrePostBackup(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context);

// For a call nobody attends (`corlane call BACKUPBASIC --set JOBFIELD=B`): the utility presses
// its backup or restore button once it has opened, then closes; the restore's choices take the
// newest generation and its questions the call's answers.
void workBackupUtilityUnattended(fw::WindowBase& window);
// Restores the newest backup of the list; when the list is empty or the restore is not
// confirmed, cancels the list and throws fw::ProcedureFailed, since nobody is there to choose.
void chooseNewestBackupUnattended(fw::WindowBase& window);

// The procedures, registered with one backup module shared by them all.
void registerBackupProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc::backup
