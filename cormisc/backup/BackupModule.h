#pragma once
// The backup module's values, shared by the utilities and their satellite windows: one copy for
// the program, owned by the registration of the backup procedures (no global of its own).

#include "runtime/Dates.h"

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::backup {

// One generation found at a restore source.
struct RestoreQEntry {
    Date BackupDate = 0;
    Time BackupTime = 0;
    std::string BackupType;  // "Compressed" or "Uncompressed"
    std::string Description; // "None" when it has none, "Safety Backup" for the safety folder's
    bool SafetyBackup = false;
    std::string Generation; // "001"
};

// One file offered for a partial restore.
struct RestoreFileQEntry {
    bool Tagged = false;
    int Icon = 1; // 1 not ticked, 2 ticked
    std::string FileName;
};

struct BackupModule {
    std::string BackupDescription; // MOD:BackupDescription
    bool PartialRestore = false;   // MOD:PARTIALRESTORE
    std::string BACKUPDESTINATION;
    std::string BackupGeneration;
    std::string RestoreKind; // "Zip", "Regular", "None"
    std::string DefinitionFolder;
    std::string SafetyBackupPath;
    std::string DestinationMode; // "B" or "R"
    std::vector<RestoreQEntry> RestoreQ;
    RestoreQEntry RestoreQBuffer; // the row chosen last
    std::vector<RestoreFileQEntry> RestoreFileQ;
};

using SharedBackupModule = std::shared_ptr<BackupModule>;

} // namespace corlane::cormisc::backup
