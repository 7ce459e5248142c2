/*
 * Ties the station's row in NETUSER to the program's life: logOn() inserts it, a timer then drives
 * tick(), and the destructor removes it. Each tick either lets the monitor answer notices or
 * merely keeps the row alive, depending on `answering_`, on a run in progress and on a tick that
 * has not returned yet. The log-on has to succeed before the ticking starts, since a tick without
 * a row reports it gone.
 */
#include "host/Station.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/core/RunRegistry.h"
#include "host/HostProgram.h"

#include <QTimer>

#include <utility>

namespace corlane::host {

// The monitor keeps a reference to the session, so `session_` must stay declared before
// `monitor_`.
Station::Station(HostProgram& program)
    : program_(program), session_(program.newSession()), monitor_(*session_)
{
}

Station::~Station()
{
    // The timer goes first, so that no tick looks for the row once it is removed.
    timer_.reset();
    monitor_.logOff();
}

bool Station::logOn(std::string& errorText)
{
    // The postings read how it went: none starts at a station the others cannot see.
    cormisc::StationLogOn& posted = program_.library().postingModule().Station;
    if (monitor_.logOn() == 0) {
        posted = {cormisc::StationLogOn::State::LoggedOn, monitor_.stationId(), {}};
        return true;
    }
    posted = {cormisc::StationLogOn::State::Refused, 0, session_->errorText()};
    errorText = "this station cannot log on to the company: " + session_->errorText();
    return false;
}

void Station::startAnswering(std::function<void()> rowGone)
{
    rowGone_ = std::move(rowGone);
    answering_ = true;
    startTicking();
}

void Station::startSigningLife()
{
    answering_ = false;
    startTicking();
}

void Station::startTicking()
{
    timer_ = std::make_unique<QTimer>();
    // The timer is sender and context at once, so replacing it also ends the old connection.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
    timer_->start(TickMilliseconds);
}

void Station::tick()
{
    // A question still open holds the next notices, and a run must not be interrupted by one;
    // the row stays alive meanwhile.
    if (ticking_ || !answering_ || program_.runs().active()) {
        monitor_.keepAlive();
        return;
    }
    // A question runs an event loop of its own, in which the timer fires again; the flag sends
    // those inner ticks to keepAlive().
    ticking_ = true;
    const StationState state = monitor_.tick();
    ticking_ = false;
    if (state != StationState::RowGone)
        return;
    // Stopped but not destroyed, as this may run inside the timer's own timeout; a tick made by
    // hand may have no timer.
    if (timer_)
        timer_->stop();
    if (rowGone_)
        std::exchange(rowGone_, {})();
}

Message stationRowGoneMessage(const data::Globals& globals)
{
    Message message;
    message.caption = globals.GNAME.str();
    message.text = "This station's log-on record was deleted at another station.|" + globals.GNAME.str() +
                   " closes now.";
    message.icon = MessageIcon::Exclamation;
    return message;
}

} // namespace corlane::host
