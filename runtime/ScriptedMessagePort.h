#pragma once
// A message port that answers from a script, for tests and scripted command-line calls. Each
// step of the script answers one message, in order, and may name a text that the message must
// contain. A message that the script does not expect throws UnexpectedMessage, so that a test
// fails at once with the message's text instead of waiting for an answer that never comes.

#include "runtime/MessagePort.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace corlane {

class UnexpectedMessage : public std::logic_error {
public:
    // what(): the reason and the message's text, e.g.
    // "no scripted answer left for the message \"Do you wish to cancel?\"".
    UnexpectedMessage(const std::string& reason, Message message);
    const Message& message() const { return message_; }

private:
    Message message_;
};

class ScriptedMessagePort : public MessagePort {
public:
    // The next message, whatever it says, is answered with the button at `position` (from 1).
    ScriptedMessagePort& answer(int position);
    // The same with the button named by its label ("Finish" for "&Finish").
    ScriptedMessagePort& answer(std::string label);
    // The next message is closed without a button: it answers its escape button.
    ScriptedMessagePort& dismiss();
    // The next message must contain `text`; it is answered as above.
    ScriptedMessagePort& expect(std::string text, int position);
    ScriptedMessagePort& expect(std::string text, std::string label);
    ScriptedMessagePort& expectDismiss(std::string text);

    // Answers the next step of the script; throws UnexpectedMessage when no step is left, when
    // the text is not the expected one or when the step names a button the message lacks.
    int ask(const Message& message) override;

    // Every message asked so far, in order, the unexpected ones included.
    const std::vector<Message>& shown() const { return shown_; }
    // Steps of the script not used yet; a test ends by checking that this is 0.
    std::size_t remaining() const { return script_.size() - next_; }

private:
    struct Dismiss {};
    struct Step {
        std::optional<std::string> mustContain;
        std::variant<int, std::string, Dismiss> button;
    };

    ScriptedMessagePort& add(Step step);
    static int resolve(const Step& step, const Message& message);

    std::vector<Step> script_;
    std::size_t next_ = 0;
    std::vector<Message> shown_;
};

} // namespace corlane
