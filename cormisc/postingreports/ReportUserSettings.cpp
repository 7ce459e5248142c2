/*
 * Looks up the current user's row by USERID and copies the report settings from it, falling back
 * to the defaults when the table cannot be opened or the row is not found.
 */
#include "cormisc/postingreports/ReportUserSettings.h"

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Strings.h"


namespace corlane::cormisc {

ReportUserSettings reportUserSettings(data::Session& session)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    ReportUserSettings settings;
    if (users.tryOpen() != 0)
        return settings;
    users.clear();
    users.rec().UserID = session.globals().USERID.str();
    if (users.tryFetch(data::USERFILE::KeyUserID) != 0) {
        // Takes the searched id out of the session's shared buffer again.
        users.clear();
        return settings;
    }
    settings.fontName = clip(users.rec().ReportFontName.str());
    settings.fontSize = static_cast<int>(users.rec().ReportFontSize);
    settings.emailText = clip(users.rec().EmailText.str());
    return settings;
}

} // namespace corlane::cormisc
