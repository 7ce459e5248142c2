#pragma once
// This program's station while a company is open: it logs on when the company has opened (its
// row in NETUSER), answers other stations' posting and restore notices and keeps its row alive
// once a second while answering, and logs off when it ends, which the program's end (its main
// window closing, a quit, SIGTERM) brings about. While a run holds the program, or a question to
// the user is open, a tick only signs life: other stations take a row without a sign of life
// for a while as left behind by a killed program and remove it.

#include "host/StationMonitor.h"
#include "runtime/MessagePort.h"

#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace corlane::data {
class Session;
struct Globals;
} // namespace corlane::data

namespace corlane::host {

class HostProgram;

class Station {
public:
    static constexpr int TickMilliseconds = 1000;

    // On the program's open company, with a session of its own.
    explicit Station(HostProgram& program);
    ~Station(); // logs off
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    // Inserts the station's row. False with a text for the user. Either way the program's
    // posting module learns how it went (StationLogOn), so that no posting starts at a station
    // whose row the installation store did not take.
    bool logOn(std::string& errorText);
    // From now on the station ticks once a second; `rowGone` is called once when another station
    // has deleted its row (the station then does no more).
    void startAnswering(std::function<void()> rowGone);
    // From now on the station only signs life once a second and answers no notice: a call's
    // station, whose questions are the call's own.
    void startSigningLife();

    StationMonitor& monitor() { return monitor_; }
    // One tick now, as the timer makes them (for tests).
    void tick();

private:
    void startTicking();

    HostProgram& program_;
    std::unique_ptr<data::Session> session_;
    StationMonitor monitor_;
    std::unique_ptr<QTimer> timer_;
    std::function<void()> rowGone_;
    bool ticking_ = false;
    bool answering_ = false;
};

// What the user is told when another station deleted this station's row: the program closes.
Message stationRowGoneMessage(const data::Globals& globals);

} // namespace corlane::host
