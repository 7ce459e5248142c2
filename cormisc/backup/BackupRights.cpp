/*
 * Reads and changes the backup settings in the current user's row. Both public functions go
 * through fetchUser(), which leaves the row in the session's USERFILE record, where they then use
 * it.
 */
#include "cormisc/backup/BackupRights.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"

namespace corlane::cormisc::backup {

namespace {

// Answers 0 or the code of the call that failed; the record may be used only after 0.
int fetchUser(data::Session& session)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    if (const int code = users.tryOpen())
        return code;
    users.clear();
    users.rec().UserID = session.globals().USERID;
    return users.tryFetch(data::USERFILE::KeyUserID);
}

} // namespace

BackupRights readBackupRights(data::Session& session)
{
    BackupRights rights;
    if (fetchUser(session) != 0) {
        // The rights keep their false defaults here, so an unread row grants nothing.
        rights.errorText = session.errorText();
        return rights;
    }
    const data::USERFILE::Record& user = session.rec<data::USERFILE>();
    rights.found = true;
    rights.allowBackup = user.BackupData != 0;
    rights.allowRestore = user.RestoreData != 0;
    rights.promptPrePost = user.AskPrePostBackup != 0;
    return rights;
}

bool stopPrePostBackupOffer(data::Session& session)
{
    // The row is fetched afresh, so the update changes one field of the row as just read.
    if (fetchUser(session) != 0)
        return false;
    session.rec<data::USERFILE>().AskPrePostBackup = 0;
    return session.access<data::USERFILE>().tryUpdate() == 0;
}

} // namespace corlane::cormisc::backup
