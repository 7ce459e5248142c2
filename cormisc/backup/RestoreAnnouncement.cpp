/*
 * Tells a company's other stations about a restore through two channels: a flag in an INI file and
 * the station rows. Neither function stops the caller on a failure; a row that cannot be saved is
 * shown to the user and the work goes on.
 */
#include "cormisc/backup/RestoreAnnouncement.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <filesystem>

namespace corlane::cormisc::backup {

namespace {

void showSaveError(data::Session& session)
{
    Message message;
    message.text = session.errorText() + " Saving NetUser";
    session.context().messages().ask(message);
}

} // namespace

void writePostingAlert(data::Session& session, bool on)
{
    const data::Globals& globals = session.globals();
    IniFile notify(std::filesystem::path(clip(globals.CONTROLPATH.str())) / "NetNotify.ini");
    (void)notify.set(clip(globals.COMPANYID.str()), "Posting Alert", on ? "1" : "0");
}

int markStations(data::Session& session, std::uint8_t status, std::string_view activity, bool adviseOthers)
{
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (stations.tryOpen() != 0)
        return 0;
    const data::Globals& globals = session.globals();
    stations.clear();
    stations.rec().UserID = globals.USERID;
    stations.rec().CompanyID = globals.COMPANYID;
    // The own row is found by user and company together; when there is none, nothing is created
    // and the others are still advised.
    if (stations.tryFetch(data::NETUSER::KEYUSERCOMPANY) == 0) {
        stations.rec().Status = status;
        stations.rec().Activity = activity;
        if (stations.tryUpdate() != 0)
            showSaveError(session);
    }
    if (!adviseOthers)
        return 0;
    int marked = 0;
    // The walk covers the whole table in stored order, so rows of other companies and the own row
    // are skipped by hand.
    stations.setStored();
    while (stations.tryNext() == 0) {
        if (stations.rec().CompanyID != globals.COMPANYID || stations.rec().UserID == globals.USERID)
            continue;
        stations.rec().Advised = 1;
        // Rows that could not be saved are left out of the answer.
        if (stations.tryUpdate() != 0)
            showSaveError(session);
        else
            ++marked;
    }
    return marked;
}

} // namespace corlane::cormisc::backup
