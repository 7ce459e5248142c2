/*
 * Replays a prepared list of button choices where a user would otherwise answer. The builder calls
 * append steps to script_, and ask() takes them in order through next_, checks the expected text
 * and hands the step to resolve(). That turns a number, a label or a dismissal into a button
 * position. A step that does not fit its message ends in an UnexpectedMessage carrying that
 * message.
 */
#include "runtime/ScriptedMessagePort.h"

#include "runtime/MessageButtons.h"

#include <utility>

namespace corlane {

// The base class is initialised before message_, so the text is read before the message is moved
// into the member.
UnexpectedMessage::UnexpectedMessage(const std::string& reason, Message message)
    : std::logic_error(reason + " \"" + message.text + "\""), message_(std::move(message)) {}

ScriptedMessagePort& ScriptedMessagePort::answer(int position) {
    return add({std::nullopt, position});
}

ScriptedMessagePort& ScriptedMessagePort::answer(std::string label) {
    return add({std::nullopt, std::move(label)});
}

ScriptedMessagePort& ScriptedMessagePort::dismiss() { return add({std::nullopt, Dismiss{}}); }

ScriptedMessagePort& ScriptedMessagePort::expect(std::string text, int position) {
    return add({std::move(text), position});
}

ScriptedMessagePort& ScriptedMessagePort::expect(std::string text, std::string label) {
    return add({std::move(text), std::move(label)});
}

ScriptedMessagePort& ScriptedMessagePort::expectDismiss(std::string text) {
    return add({std::move(text), Dismiss{}});
}

// Returns the port itself so that steps chain: answer(1).dismiss() scripts two messages.
ScriptedMessagePort& ScriptedMessagePort::add(Step step) {
    script_.push_back(std::move(step));
    return *this;
}

int ScriptedMessagePort::ask(const Message& message) {
    // Recorded before any check can throw, so the message that failed is the last one in shown().
    shown_.push_back(message);
    if (next_ == script_.size()) {
        throw UnexpectedMessage("no scripted answer left for the message", message);
    }
    // The step counts as used even when its text or button then fails, so remaining() has already
    // dropped by one.
    const Step& step = script_[next_++];
    if (step.mustContain && message.text.find(*step.mustContain) == std::string::npos) {
        throw UnexpectedMessage("expected a message containing \"" + *step.mustContain +
                                    "\", got the message",
                                message);
    }
    return resolve(step, message);
}

// The button position the step stands for, checked against the message's buttons.
int ScriptedMessagePort::resolve(const Step& step, const Message& message) {
    const int buttons = static_cast<int>(buttonLabels(message.buttons).size());
    int position = 0;
    if (const auto* label = std::get_if<std::string>(&step.button)) {
        position = buttonPosition(message.buttons, *label);
        if (position == 0) {
            throw UnexpectedMessage("no button \"" + *label + "\" in \"" + message.buttons +
                                        "\" of the message",
                                    message);
        }
    } else if (std::holds_alternative<Dismiss>(step.button)) {
        // Without an escape button the last one is taken: three buttons and an escapeButton of 0
        // answer 3.
        position = message.escapeButton == 0 ? buttons : message.escapeButton;
    } else {
        position = std::get<int>(step.button);
    }
    if (position < 1 || position > buttons) {
        throw UnexpectedMessage("button " + std::to_string(position) + " is not one of \"" +
                                    message.buttons + "\" of the message",
                                message);
    }
    return position;
}

} // namespace corlane
