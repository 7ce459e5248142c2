/*
 * Reads the signed-on user's row for its start-up choice, and sets ACCOUNTFIELD for the overview;
 * another name leaves that global untouched.
 */
#include "host/StartupOverview.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/CurrentUser.h"

namespace corlane::host {

bool opensOverviewAtStartup(data::Session& session)
{
    // The read goes first, because it fills the USERFILE buffer tested after it.
    return cormisc::ReadCurrentUser(session) == 0 && session.rec<data::USERFILE>().ShowOverviewAtStartup == 1;
}

void prepareMenuCall(data::Globals& globals, std::string_view name)
{
    if (name == StartupOverviewName)
        globals.ACCOUNTFIELD = "O";
}

} // namespace corlane::host
