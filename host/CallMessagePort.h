#pragma once
// The message port of `corlane call`: every message box is printed (caption, text, buttons) and
// answered with the next answer given on the command line, which is printed too. A message that
// finds no answer left, or an answer that is not one of its buttons, is printed with the reason
// and throws UnexpectedMessage: the call ends there instead of waiting for a user. Given a
// CallStop, a message that finds no answer left is closed as Esc closes it instead (its escape
// button), the stop is told, and so is every later message, so that the procedure ends as a
// user's Cancel would end it; a procedure that keeps asking past MaxClosedMessages throws as above.
// The first message that tells of a failure is kept, so that a call that returns after it ends as
// a failure, naming it.

#include "host/CallStop.h"
#include "runtime/MessagePort.h"
#include "runtime/ScriptedMessagePort.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {

class CallMessagePort : public MessagePort {
public:
    // `answers` are button positions from 1, used in turn.
    CallMessagePort(std::vector<int> answers, std::ostream& out, CallStop* stop = nullptr)
        : answers_(std::move(answers)), out_(out), stop_(stop)
    {
    }

    static constexpr int MaxClosedMessages = 20;

    int ask(const Message& message) override;

    // Answers not used yet.
    std::size_t remaining() const { return answers_.size() - next_; }
    // The first message shown that told of a failure, as one line ("Backup Failed: The
    // destination folder cannot be written"); empty while none was.
    const std::string& failureTold() const { return failure_; }

private:
    std::vector<int> answers_;
    std::size_t next_ = 0;
    std::ostream& out_;
    std::string failure_;
    CallStop* stop_;
    int closed_ = 0;
};

} // namespace corlane::host
