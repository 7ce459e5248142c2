/*
 * Removes another user's station row after three gates: an entry must be selected, the current
 * user must hold the right, and the question must be answered with Yes. The row is read by its
 * station id before the question and again after it, and the entry is then taken off the list. A
 * refusal or any answer but Yes leaves both row and list as they are.
 */
#include "cormisc/posting/clearance/ClearanceDelete.h"

#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/clearance/PostingClearanceList.h"
#include "cormisc/posting/engine/StaleStations.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/WindowEnvironment.h"

#include <string>

namespace corlane::cormisc {

namespace {

int askAboutDelete(data::Session& session, Message message)
{
    return session.context().messages().ask(message);
}

// Looks up the right of the logged-on user (USERID), not of the station's user. A user file that
// does not open or a user without a row counts as no right.
bool maySupervisorDelete(data::Session& session)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    if (users.tryOpen() != 0)
        return false;
    users.clear();
    users.rec().UserID = session.globals().USERID;
    return users.tryFetch(data::USERFILE::KeyUserID) == 0 && users.rec().FinishWithErrors == MayFinishWithErrors;
}

std::string deleteStationQuestion(data::Session& session, const data::NETUSER::Record& row)
{
    const std::string question = "Are you sure you want to delete this user record?";
    if (!stationStillActive(session, row))
        return question;
    return "Deleting this user record will cause the user's |" + session.globals().GNAME.str() +
           " session to close down.|" + question;
}

// Leaves the row in the NETUSER buffer, where the question's activity check and the later removal
// find it.
bool readDeletedStationRow(data::Session& session, std::int32_t stationId)
{
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (stations.tryOpen() != 0)
        return false;
    stations.clear();
    stations.rec().StationID = stationId;
    return stations.tryFetch(data::NETUSER::KEYSTATIONID) == 0;
}

} // namespace

bool deleteClearanceEntry(data::Session& session, fw::WindowEnvironment& environment, PostingClearanceList& list,
                          std::size_t position)
{
    Queue<ClearanceEntry>& entries = list.entries();
    // A get that succeeds also loads the entry into the queue's buffer, from which the station id
    // is taken below.
    if (position == 0 || entries.get(position) != 0) {
        askAboutDelete(session, {.text = "Please select a user to delete.", .caption = "No User Selected"});
        return false;
    }
    if (!maySupervisorDelete(session)) {
        askAboutDelete(session, {.text = "You may not delete another user's log-on record.|"
                                         "Only a user who may finish postings with errors can delete it.",
                                 .caption = "Delete User Refused",
                                 .icon = MessageIcon::Exclamation});
        return false;
    }

    // Copied out of the buffer because the window's poll loads other entries into it while the
    // question is open.
    const std::int32_t stationId = entries.buffer.stationId;
    if (!readDeletedStationRow(session, stationId)) {
        // The station logged off meanwhile: its entry goes, as at the next poll.
        list.removeStation(stationId);
        return true;
    }
    const int answer = askAboutDelete(session, {.text = deleteStationQuestion(session, session.rec<data::NETUSER>()),
                                                .caption = "Confirm Delete User",
                                                .icon = MessageIcon::Exclamation,
                                                .buttons = "&Yes|&No"});
    // Answers count from 1 in the order of the buttons, so 1 is Yes.
    if (answer != 1)
        return false;
    // The window's poll may have read other rows while the question was open.
    if (readDeletedStationRow(session, stationId) && session.access<data::NETUSER>().tryRemove() != 0)
        askAboutDelete(session, {.text = session.errorText() + " deleting NetUser record",
                                 .caption = environment.errors().procedureName(),
                                 .icon = MessageIcon::Exclamation});
    // Also reached when the row vanished while the question was open: the failed read then skips
    // the removal without a message.
    list.removeStation(stationId);
    return true;
}

} // namespace corlane::cormisc
