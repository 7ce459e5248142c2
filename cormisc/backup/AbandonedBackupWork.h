#pragma once
// Clears, when a company is opened, the work folders that backup runs killed on the way left in
// the company's backup destinations: every backup definition's folder and the basic utility's
// destination. Only folders whose run is gone go (BackupWorkFolder.h); the generations stay.

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::backup {

// Answers how many work folders went. `backupDataPath` is the company's stored basic destination.
int removeAbandonedBackupWork(data::Session& session, std::string_view backupDataPath);

} // namespace corlane::cormisc::backup
