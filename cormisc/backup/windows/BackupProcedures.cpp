/*
 * Puts nine backup and restore procedures into the registry under the names by which these windows
 * call one another. All nine get the same context, so a folder, queue or answer that one window
 * leaves in the BackupModule is there for the next one to read.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "framework/core/ProcedureRegistry.h"

#include <memory>

namespace corlane::cormisc::backup {

namespace {

using Window = void (*)(data::Session&, fw::WindowEnvironment&, const BackupContext&);

void add(fw::ProcedureRegistry& registry, const BackupContext& context, const char* name, const char* title,
         Window window)
{
    // The lambda holds its own copy of the context, and with it a share in the module, so the
    // module lives as long as the registry keeps an entry.
    registry.add(name, title, [context, window](data::Session& session, fw::WindowEnvironment& environment) {
        window(session, environment, context);
    });
}

} // namespace

void registerBackupProcedures(fw::ProcedureRegistry& registry)
{
    const BackupContext context{std::make_shared<BackupModule>(), &registry};
    add(registry, context, "BackupSelect", "Backup or Restore", BackupSelect);
    add(registry, context, "BackupEnhanced", "Enhanced Data File Backup Utility", BackupEnhanced);
    add(registry, context, "BackupBasic", "Data File Backup Utility", BackupBasic);
    add(registry, context, "UpdateBackups", "Update the Backups File", UpdateBackups);
    add(registry, context, "ChangeBackupDestination", "Changing the Backup Destination", ChangeBackupDestination);
    add(registry, context, "BrowseRestoreQ", "Select a Backup to Restore", BrowseRestoreQ);
    add(registry, context, "CheckSystemsPasswordForBackups", "System File Maintenance", CheckSystemsPasswordForBackups);
    add(registry, context, "BackupRestorePartial", "Select Files to Restore", BackupRestorePartial);
    add(registry, context, "PrePostBackup", "Backup Data Files?", PrePostBackup);
}

} // namespace corlane::cormisc::backup
