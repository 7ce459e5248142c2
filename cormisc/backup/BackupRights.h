#pragma once
// The current user's backup rights and the offer of a backup before postings, read from and
// written to the user's row (USERFILE, by USERID).

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::backup {

struct BackupRights {
    bool found = false;       // the user's row was read
    bool allowBackup = false;  // USR:BackupData not 0
    bool allowRestore = false; // USR:RestoreData not 0
    bool promptPrePost = false; // USR:AskPrePostBackup not 0
    std::string errorText;    // why the row could not be read
};

BackupRights readBackupRights(data::Session& session);

// Sets USR:AskPrePostBackup to 0; false with the session's error when the row cannot be written.
bool stopPrePostBackupOffer(data::Session& session);

// The message of a right the user lacks.
inline constexpr const char* NoBackupRight = "You do not have the right to back up the data files of this company.";
inline constexpr const char* NoRestoreRight = "You do not have the right to restore the data files of this company.";

} // namespace corlane::cormisc::backup
