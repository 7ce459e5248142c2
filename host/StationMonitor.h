#pragma once
// The answering side of the posting clearance, as the main program keeps it for its station:
// the station's log-on row in NETUSER (USERID, a station number no other row has, COMPANYID
// and the time of its last sign of life), and the answer to another station's notice.
//
// tick() is called once a second. It reads the station's row; when the row holds a notice
// (NET:Advised 1, no answer yet) while another station of the company still announces a
// posting or a restore (NET:Status not 0 on its row), the user is asked whether to clear it and
// the answer goes into NET:Response (1 cleared, 2 not cleared) with NET:Advised cleared. A
// notice whose announcement was withdrawn before it was answered is cleared without a question,
// so that no answer outlives the announcement it was given for. Every few seconds the row gets
// a new sign of life; other stations take a row without one for 90 seconds as the row of a
// program that ended without logging off, and remove it. A row that another station deleted
// ends the station's work.
//
// Rows are read and written whole, as every station does; each write re-reads the row first so
// that what another station wrote meanwhile is kept. No Qt here: the program's timer drives it.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::host {

enum class StationState { Working, RowGone };

class StationMonitor {
public:
    // Hundredths of a second between two signs of life.
    static constexpr int SignOfLifeInterval = 10 * 100;

    // `session` is the monitor's own (its NETUSER buffer is nobody else's), on the open company,
    // with USERID and COMPANYID set; questions go to its runtime context's message port.
    explicit StationMonitor(data::Session& session) : session_(session) {}

    // Inserts the station's row. 0, or the error code with the text in the session.
    int logOn();
    StationState tick();
    // Only the sign of life, when it is due: while a run or a question holds the program, and
    // for a station that answers no notices. A row that is gone is left to the next tick().
    void keepAlive();
    // Removes the station's row when it is still there. 0, or the error code.
    int logOff();

    bool loggedOn() const { return loggedOn_; }
    std::int32_t stationId() const { return stationId_; }

private:
    struct Announcement {
        bool live = false;
        bool restore = false;
        std::string userId; // of the announcing station
    };

    int readOwnRow();
    int highestStationId(std::int32_t& highest);
    int takeUniqueNumber();
    int numberTakenEarlier(bool& taken);
    Announcement liveAnnouncement();
    void takeNotice();
    bool askUser(const Announcement& announcement);
    std::string userName(const std::string& userId);
    bool signOfLifeDue();
    void signLife();

    data::Session& session_;
    std::int32_t stationId_ = 0;
    std::int64_t ownRowId_ = 0; // the station number alone may, for a moment, be another's too
    bool loggedOn_ = false;
};

} // namespace corlane::host
