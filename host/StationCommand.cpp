/*
 * Runs a station without a window: it logs on, prints its name, then waits in the event loop while
 * the station's timer answers notices. The loop ends through `quit`, called when the time is up or
 * the row is gone, or from outside. The log-off comes after the loop and decides the exit status.
 */
#include "host/StationCommand.h"

#include "cordata/Globals.h"
#include "host/CallMessagePort.h"
#include "host/HostProgram.h"
#include "host/Station.h"

#include <QCoreApplication>
#include <QTimer>

#include <string>

namespace corlane::host {

int StationAnswerPort::ask(const Message& message)
{
    // A new port for each message, holding the one answer, so the same button serves however many
    // notices come.
    CallMessagePort once({answer_}, out_);
    return once.ask(message);
}

ExitStatus runStation(HostProgram& program, const StationRequest& request, const std::function<void()>& quit,
                      std::ostream& out, std::ostream& errors)
{
    Station station(program);
    std::string errorText;
    if (!station.logOn(errorText)) {
        errors << "corlane: " << errorText << "\n";
        return ExitCannotOpen;
    }
    const data::Globals& globals = program.globals();
    const std::string name = "Station " + std::to_string(station.monitor().stationId());
    out << name << " logged on: user " << globals.USERID.str() << ", company " << globals.COMPANYID.str() << "."
        << std::endl;

    bool rowGone = false;
    station.startAnswering([&] {
        rowGone = true;
        quit();
    });
    QTimer timeUp;
    timeUp.setSingleShot(true);
    QObject::connect(&timeUp, &QTimer::timeout, &timeUp, [&quit] { quit(); });
    // Without a number of seconds the timer is not started and the station runs until something
    // else quits it.
    if (request.seconds)
        timeUp.start(*request.seconds * 1000);
    QCoreApplication::exec();

    // Logging off here and not just in the destructor lets a failure be reported as
    // ExitNotFinished; the destructor's second logOff() then does nothing.
    if (rowGone) {
        out << name << ": its log-on record was deleted at another station." << std::endl;
    } else if (const int code = station.monitor().logOff(); code != 0) {
        errors << "corlane: " << name << " could not remove its log-on record (error " << code << ")\n";
        return ExitNotFinished;
    }
    out << name << " logged off." << std::endl;
    return ExitDone;
}

} // namespace corlane::host
