/*
 * Keeps one row in NETUSER for this station and answers through it the notices that other stations
 * put there. The methods share the session's single NETUSER buffer, so a scan of other rows
 * replaces the own row in it. That is why a write to a row already inserted follows a fresh
 * readOwnRow(), and why whatever is needed from the own row is taken before a scan. logOn() comes
 * first; tick() and keepAlive() then work on the row until logOff() removes it or it is found
 * gone.
 */
#include "host/StationMonitor.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/USERFILE.h"

namespace corlane::host {

namespace {

// The values of NET:Response; 0 is also what takeNotice() uses for "write no answer".
constexpr std::uint8_t StationCleared = 1;
constexpr std::uint8_t StationNotCleared = 2;
constexpr std::uint8_t StationNoAnswer = 0;
constexpr std::uint8_t StationNothingAnnounced = 0;
// NET:Status of an announced, awaited or running restore; any other status but 0 is a posting.
constexpr std::uint8_t StationRestoreAnnounced = 11;
constexpr std::uint8_t StationRestoreUnderWay = 12;
constexpr std::uint8_t StationRestoreAwaitingClearance = 19;
// Two stations that log on at once may take one number; the later one moves on.
constexpr int StationNumberAttempts = 10;

// Decides just the wording of the question: a posting and a restore are answered in the same way.
bool isRestoreStatus(std::uint8_t status)
{
    return status == StationRestoreAnnounced || status == StationRestoreUnderWay ||
           status == StationRestoreAwaitingClearance;
}

} // namespace

// Takes the highest number plus one, inserts the row, and then settles whether another station did
// the same meanwhile. With 7 as the highest, two stations may both insert 8.
int StationMonitor::logOn()
{
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    if (const int code = stations.tryOpen())
        return code;
    std::int32_t highest = 0;
    if (const int code = highestStationId(highest))
        return code;
    const data::Globals& globals = session_.globals();
    stations.clear();
    data::NETUSER::Record& row = stations.rec();
    row.UserID = globals.USERID;
    row.StationID = highest + 1;
    row.CompanyID = globals.COMPANYID;
    row.LastDate = session_.context().today();
    row.LastTime = session_.context().clock();
    if (const int code = stations.tryInsert())
        return code;
    stationId_ = row.StationID;
    ownRowId_ = stations.rowId();
    // Set before the number is settled, so that logOff() still removes the inserted row when
    // takeUniqueNumber() fails.
    loggedOn_ = true;
    return takeUniqueNumber();
}

int StationMonitor::highestStationId(std::int32_t& highest)
{
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    stations.clear();
    const int code = stations.last(data::NETUSER::KEYSTATIONID);
    // An empty table is no error: the highest is 0 and the first station becomes number 1.
    if (code == data::ErrorCode::RecordNotAvailable) {
        highest = 0;
        return 0;
    }
    if (code == 0)
        highest = stations.rec().StationID;
    return code;
}

// Moves to a new number until no earlier row shares the current one. The new number may be
// contested as well, so the check is made again after each move, and after ten moves the log-on
// fails.
int StationMonitor::takeUniqueNumber()
{
    for (int attempt = 0; attempt < StationNumberAttempts; ++attempt) {
        bool taken = false;
        if (const int code = numberTakenEarlier(taken))
            return code;
        if (!taken)
            return 0;
        std::int32_t highest = 0;
        if (const int code = highestStationId(highest))
            return code;
        // The search for the highest number left another row in the buffer; updating without this
        // read would renumber that one.
        if (const int code = readOwnRow())
            return code;
        session_.rec<data::NETUSER>().StationID = highest + 1;
        if (const int code = session_.access<data::NETUSER>().tryUpdate())
            return code;
        stationId_ = highest + 1;
    }
    return session_.fail(data::ErrorCode::FileLocked, "no free station number");
}

// Of the rows with one number, the one with the lowest row id keeps it. If rows 20 and 21 both
// hold station 8, row 21 sees 20 < 21 and moves on, while row 20 finds no lower id and stays, so
// the two do not both give way.
int StationMonitor::numberTakenEarlier(bool& taken)
{
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    stations.clear();
    stations.rec().StationID = stationId_;
    if (const int code = stations.setPrefix(data::NETUSER::KEYSTATIONID, 1))
        return code;
    taken = false;
    int code = 0;
    while ((code = stations.tryNext()) == 0)
        taken = taken || stations.rowId() < ownRowId_;
    // Running out of rows is the normal end of the scan; another code is a real failure.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Brings the own row into the buffer, ready for an update or a removal. It looks through the rows
// with this station number and picks the one with the own row id, since the number may be shared
// for a moment. The end of the scan becomes RecordNotFound, which callers take as "deleted",
// unlike a read that failed.
int StationMonitor::readOwnRow()
{
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    if (const int code = stations.tryOpen())
        return code;
    stations.clear();
    stations.rec().StationID = stationId_;
    if (const int code = stations.setPrefix(data::NETUSER::KEYSTATIONID, 1))
        return code;
    int code = 0;
    while ((code = stations.tryNext()) == 0)
        if (stations.rowId() == ownRowId_)
            return 0;
    return code == data::ErrorCode::RecordNotAvailable ? data::ErrorCode::RecordNotFound : code;
}

// Reads the own row, then deals with a notice and with the sign of life. Once the row is found
// gone the station counts as logged off, so later ticks report RowGone without reading.
StationState StationMonitor::tick()
{
    if (!loggedOn_)
        return StationState::RowGone;
    const int code = readOwnRow();
    if (code == data::ErrorCode::RecordNotFound) {
        loggedOn_ = false;
        return StationState::RowGone;
    }
    // Another reason (the installation store busy): the next tick tries again.
    if (code != 0)
        return StationState::Working;
    // Judged on the own row before the notice reads other rows into the buffer.
    const bool signDue = signOfLifeDue();
    if (session_.rec<data::NETUSER>().Advised == 1)
        takeNotice();
    if (signDue)
        signLife();
    return StationState::Working;
}

void StationMonitor::keepAlive()
{
    // The order matters: signOfLifeDue() judges the buffer that readOwnRow() has just filled.
    if (loggedOn_ && readOwnRow() == 0 && signOfLifeDue())
        signLife();
}

// Answers the notice in the own row or, when its announcement is gone, just takes it down. The
// question may stay open for long, so both the announcement and the own row are read again after
// it.
void StationMonitor::takeNotice()
{
    // Read now, because liveAnnouncement() puts other stations' rows into the buffer.
    const bool answered = session_.rec<data::NETUSER>().Response != StationNoAnswer;
    const Announcement announcement = liveAnnouncement();
    std::uint8_t response = StationNoAnswer;
    if (announcement.live) {
        // Already answered and still announced: the row stays as it is and the user is not asked
        // twice.
        if (answered)
            return;
        response = askUser(announcement) ? StationCleared : StationNotCleared;
        // An announcement withdrawn while the question was open takes no answer.
        if (!liveAnnouncement().live)
            response = StationNoAnswer;
    }
    // If the row was deleted while the question was open, nothing is written and the next tick
    // reports it gone.
    if (readOwnRow() != 0)
        return;
    data::NETUSER::Record& row = session_.rec<data::NETUSER>();
    // Without a new answer, the Response that the row holds is left alone.
    if (response != StationNoAnswer)
        row.Response = response;
    row.Advised = 0;
    // A failed write leaves the notice standing: it is taken again at the next tick.
    session_.access<data::NETUSER>().tryUpdate();
}

// Looks for the first row of this company, under another user, that announces something. One is
// enough: if several stations announce at once, the question names the first one found.
StationMonitor::Announcement StationMonitor::liveAnnouncement()
{
    Announcement found;
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    if (stations.setStored() != 0)
        return found;
    const data::Globals& globals = session_.globals();
    while (stations.tryNext() == 0) {
        const data::NETUSER::Record& row = stations.rec();
        // A user's own stations never notify each other.
        if (row.CompanyID != globals.COMPANYID || row.UserID == globals.USERID || row.Status == StationNothingAnnounced)
            continue;
        found.live = true;
        found.restore = isRestoreStatus(row.Status);
        found.userId = row.UserID.str();
        break;
    }
    return found;
}

bool StationMonitor::askUser(const Announcement& announcement)
{
    const data::Globals& globals = session_.globals();
    const std::string company = globals.COMPANYNAME.empty() ? globals.COMPANYID.str() : globals.COMPANYNAME.str();
    const std::string who = userName(announcement.userId);
    Message question;
    question.icon = MessageIcon::Question;
    question.buttons = "&Clear|&Do Not Clear";
    if (announcement.restore) {
        question.caption = "Restore Notice";
        question.text = who + " is about to restore a backup of " + company + ".|Do you clear the restore?";
    } else {
        question.caption = "Posting Notice";
        question.text = who + " is about to post to " + company + ".|Do you clear the posting?";
    }
    // Button 1 is Clear; any other answer counts as not cleared.
    return session_.context().messages().ask(question) == 1;
}

// A user whose row cannot be read is named by the user ID, so the question can still be asked.
std::string StationMonitor::userName(const std::string& userId)
{
    data::Table<data::USERFILE>& users = session_.access<data::USERFILE>();
    if (users.tryOpen() != 0)
        return userId;
    users.clear();
    users.rec().UserID = userId;
    if (users.tryFetch(data::USERFILE::KeyUserID) != 0)
        return userId;
    return std::string(users.rec().FirstName.clip()) + " " + users.rec().LastName.str();
}

// By the sign of life that the own row, just read into the buffer, holds: a sign that did not reach the row, or
// that another station's write of the whole row took back, is given again.
bool StationMonitor::signOfLifeDue()
{
    const data::NETUSER::Record& row = session_.rec<data::NETUSER>();
    const Time now = session_.context().clock();
    // Times count in hundredths, so the interval of 1000 is ten seconds: after a sign at 500000,
    // 500999 is too early and 501000 is due. A new date or a clock behind the stored time also
    // makes it due, as the difference would mean nothing then.
    return session_.context().today() != row.LastDate || now < row.LastTime ||
           now - row.LastTime >= SignOfLifeInterval;
}

// Reads the row again although tick() has done so, because a notice handled in between has moved
// the buffer and may have changed the row.
void StationMonitor::signLife()
{
    if (readOwnRow() != 0)
        return;
    data::NETUSER::Record& row = session_.rec<data::NETUSER>();
    row.LastDate = session_.context().today();
    row.LastTime = session_.context().clock();
    // A failed write is given again at the next tick.
    session_.access<data::NETUSER>().tryUpdate();
}

int StationMonitor::logOff()
{
    if (!loggedOn_)
        return 0;
    const int code = readOwnRow();
    // Cleared whatever the read gave, so that a second call returns 0 at once.
    loggedOn_ = false;
    // Another station has already removed the row, which is the result wanted here.
    if (code == data::ErrorCode::RecordNotFound)
        return 0;
    if (code != 0)
        return code;
    return session_.access<data::NETUSER>().tryRemove();
}

} // namespace corlane::host
