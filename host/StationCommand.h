#pragma once
// `corlane station`: a station of the company without a window, for scripts and for tests that
// need a second station. It logs on, answers every other station's posting or restore notice
// with the answer given (each notice and its answer printed as `call` prints its messages),
// and logs off when its time is up, when the program is terminated (SIGTERM) or when another
// station deletes its row.

#include "host/CommandLine.h"
#include "runtime/MessagePort.h"

#include <functional>
#include <ostream>

namespace corlane::host {

class HostProgram;

// The station's user: every message is printed and answered with the same button.
class StationAnswerPort : public MessagePort {
public:
    StationAnswerPort(int answer, std::ostream& out) : answer_(answer), out_(out) {}
    int ask(const Message& message) override;

private:
    int answer_;
    std::ostream& out_;
};

// Runs the station on the program's open company until `quit` has been called (by the time
// given, by the program's quit guard, or by the station itself when its row is deleted) and
// the event loop has ended. Answers ExitDone, or ExitCannotOpen when it cannot log on.
ExitStatus runStation(HostProgram& program, const StationRequest& request, const std::function<void()>& quit,
                      std::ostream& out, std::ostream& errors);

} // namespace corlane::host
