#pragma once
// What the clearance window (GetPostingClearance) lists and how it follows the answers: one
// entry per station of the company whose user is not USERID, and the window's one-second poll
// that reads each entry's station row (NETUSER) afresh. The window shows the entries and drives
// the poll with its timer; a test drives it directly. No Qt here.

#include "runtime/Dates.h"
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// NET:Response and an entry's answer.
inline constexpr std::uint8_t NoAnswerYet = 0;
inline constexpr std::uint8_t AnsweredCleared = 1;
inline constexpr std::uint8_t AnsweredNotCleared = 2;

// The pictures of the list.
enum class ClearancePicture : std::uint8_t { Waiting = 1, Cleared = 2, NotCleared = 3 };

struct ClearanceEntry {
    std::uint8_t answer = NoAnswerYet;
    ClearancePicture picture = ClearancePicture::Waiting;
    String<50> name;       // the user's first and last name
    Time responseTime = 0; // the elapsed time when the answer came; 0 while there is none
    String<3> userId;
    std::int32_t stationId = 0;
};

class PostingClearanceList {
public:
    explicit PostingClearanceList(data::Session& session) : session_(session) {}

    Queue<ClearanceEntry>& entries() { return entries_; }
    const Queue<ClearanceEntry>& entries() const { return entries_; }

    // Reads the list afresh: every station row of COMPANYID in stored order, except the rows of
    // USERID, named from USERFILE (the user id where USERFILE has no row for it).
    void fill();

    // One second of the window's timer: the elapsed time goes on; unless polling is stopped,
    // each entry's row is read again from the last entry to the first: an entry whose row is
    // gone leaves the list, an entry whose row holds a new answer (1 or 2) takes it, with its
    // picture and the elapsed time as its response time.
    void tick();

    // Proceed's check: stops polling and reads the rows from the last entry to the first, an
    // entry whose row is gone leaving the list; false at the first row without an answer.
    // Answers of 2 (not cleared) do not hold the user back.
    bool allAnswered();
    // Wait Longer: polling goes on.
    void resumePolling() { polling_ = true; }
    bool polling() const { return polling_; }
    // Whether every entry has an answer, as the list shows it now.
    bool everyEntryAnswered() const;

    // The elapsed time as a clock value (0 before the first second has passed).
    Time elapsed() const { return elapsedTime(elapsedSeconds_); }
    static Time elapsedTime(long seconds);
    // An elapsed time as the window shows it: hours, minutes and seconds ("00:01:05"); blank
    // for 0.
    static std::string elapsedText(Time time);

    // Takes the entry of that station off the list.
    void removeStation(std::int32_t stationId);

private:
    // The entry's station row into the NETUSER buffer, by the entry's user and COMPANYID.
    bool readRow(const ClearanceEntry& entry);
    std::string nameOf(const String<3>& userId);

    data::Session& session_;
    Queue<ClearanceEntry> entries_;
    long elapsedSeconds_ = 0;
    bool polling_ = true;
};

} // namespace corlane::cormisc
