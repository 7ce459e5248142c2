/*
 * Keeps the clearance window's entries in step with the station rows. fill builds the list once
 * from a walk over NETUSER; after that each poll reads the rows again one by one by user and
 * company, so stations that log on later do not join until the next fill. The poll and Proceed's
 * check share the NETUSER buffer, the queue's buffer and the polling flag.
 */
#include "cormisc/posting/clearance/PostingClearanceList.h"

#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/USERFILE.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

ClearancePicture clearancePictureOf(std::uint8_t answer)
{
    return answer == AnsweredCleared ? ClearancePicture::Cleared : ClearancePicture::NotCleared;
}

} // namespace

Time PostingClearanceList::elapsedTime(long seconds)
{
    // Clock values count hundredths of a second from midnight, so 65 seconds add 6500 and show as
    // "00:01:05". Zero stays reserved for no time at all.
    return seconds <= 0 ? 0 : makeTime(0, 0, 0) + static_cast<Time>(seconds) * 100;
}

std::string PostingClearanceList::elapsedText(Time time)
{
    if (time == 0)
        return {};
    const auto twoDigits = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(hoursOf(time)) + ":" + twoDigits(minutesOf(time)) + ":" + twoDigits(secondsOf(time));
}

void PostingClearanceList::fill()
{
    entries_.free();
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    if (stations.tryOpen() != 0 || stations.setStored() != 0)
        return;
    const data::Globals& globals = session_.globals();
    while (stations.tryNext() == 0) {
        const data::NETUSER::Record& row = stations.rec();
        if (row.CompanyID != globals.COMPANYID || row.UserID == globals.USERID)
            continue;
        ClearanceEntry& entry = entries_.buffer;
        // The buffer still holds the previous entry; the reset gives the new one no answer, the
        // waiting picture and no response time.
        entry = ClearanceEntry();
        entry.userId = row.UserID;
        entry.stationId = row.StationID;
        entry.name = nameOf(row.UserID);
        entries_.add();
    }
}

std::string PostingClearanceList::nameOf(const String<3>& userId)
{
    data::Table<data::USERFILE>& users = session_.access<data::USERFILE>();
    if (users.tryOpen() != 0)
        return userId.str();
    users.clear();
    users.rec().UserID = userId;
    if (users.tryFetch(data::USERFILE::KeyUserID) != 0)
        return userId.str();
    // The first name is clipped so that its padding does not stand between the two names.
    return std::string(users.rec().FirstName.clip()) + " " + users.rec().LastName.str();
}

bool PostingClearanceList::readRow(const ClearanceEntry& entry)
{
    data::Table<data::NETUSER>& stations = session_.access<data::NETUSER>();
    if (stations.tryOpen() != 0)
        return false;
    stations.clear();
    stations.rec().UserID = entry.userId;
    stations.rec().CompanyID = session_.globals().COMPANYID;
    return stations.tryFetch(data::NETUSER::KEYUSERCOMPANY) == 0;
}

void PostingClearanceList::tick()
{
    // Counted before the polling check: the clock runs on while Proceed's question is open.
    ++elapsedSeconds_;
    if (!polling_)
        return;
    // A reference to the table's buffer, not a copy: each readRow below changes what it shows.
    const data::NETUSER::Record& row = session_.rec<data::NETUSER>();
    // Going backwards, a removal shifts just the entries already visited, so none is skipped. An
    // empty queue starts at 0 and does not enter the loop.
    for (std::size_t position = entries_.records(); position >= 1; --position) {
        entries_.get(position);
        if (!readRow(entries_.buffer)) {
            entries_.remove();
            continue;
        }
        const std::uint8_t response = row.Response;
        // An unchanged answer keeps its first response time. A response back at 0 does not wipe an
        // answer already shown, while a change from 2 to 1 is taken with a new time.
        if (response == entries_.buffer.answer || (response != AnsweredCleared && response != AnsweredNotCleared))
            continue;
        entries_.buffer.answer = response;
        entries_.buffer.picture = clearancePictureOf(response);
        entries_.buffer.responseTime = elapsed();
        entries_.put();
    }
}

bool PostingClearanceList::allAnswered()
{
    // Polling stays off after either result; the caller turns it on again with resumePolling if
    // the wait goes on.
    polling_ = false;
    const data::NETUSER::Record& row = session_.rec<data::NETUSER>();
    for (std::size_t position = entries_.records(); position >= 1; --position) {
        entries_.get(position);
        if (!readRow(entries_.buffer)) {
            entries_.remove();
            continue;
        }
        // Judged by the row just read, not by the entry, which is not updated here: an answer
        // given since the last poll counts, though the list does not show it yet.
        if (row.Response == NoAnswerYet)
            return false;
    }
    return true;
}

// Reads no rows, so it is as current as the last tick. True for an empty list.
bool PostingClearanceList::everyEntryAnswered() const
{
    const std::vector<ClearanceEntry>& all = entries_.entries();
    return std::none_of(all.begin(), all.end(),
                        [](const ClearanceEntry& entry) { return entry.answer == NoAnswerYet; });
}

void PostingClearanceList::removeStation(std::int32_t stationId)
{
    entries_.buffer.stationId = stationId;
    // Searches by the station id just put into the buffer; when no entry has it, nothing is
    // removed.
    if (entries_.get(&ClearanceEntry::stationId) == 0)
        entries_.remove();
}

} // namespace corlane::cormisc
