#include "host/CallMessagePort.h"

#include "runtime/MessageButtons.h"

#include <string>

namespace corlane::host {

namespace {

// The text with each "|" starting a new, indented line ("||" leaves an empty one).
std::string indented(const std::string& text)
{
    std::string lines = "  ";
    for (char c : text) {
        if (c == '|')
            lines += "\n  ";
        else
            lines += c;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& labels)
{
    std::string list;
    for (const std::string& label : labels)
        list += (list.empty() ? "" : " | ") + label;
    return list;
}

} // namespace

int CallMessagePort::ask(const Message& message)
{
    const std::vector<std::string> labels = buttonLabels(message.buttons);
    out_ << "Message: " << message.caption << "\n"
         << indented(message.text) << "\n"
         << "  Buttons: " << joined(labels) << "\n";
    if (next_ == answers_.size()) {
        out_ << "No answer left for this message." << std::endl;
        if (stop_ == nullptr || closed_ == MaxClosedMessages || labels.empty())
            throw UnexpectedMessage("no answer left on the command line for the message", message);
        ++closed_;
        stop_->answersRanOut();
        const int escape = message.escapeButton >= 1 && message.escapeButton <= static_cast<int>(labels.size())
                               ? message.escapeButton
                               : static_cast<int>(labels.size());
        out_ << "Closed as Esc closes it: " << escape << " (" << labels[escape - 1] << ")" << std::endl;
        return escape;
    }
    const int answer = answers_[next_++];
    if (answer < 1 || answer > static_cast<int>(labels.size())) {
        out_ << "The answer " << answer << " is not one of this message's buttons." << std::endl;
        throw UnexpectedMessage("the answer " + std::to_string(answer) + " is not a button of the message", message);
    }
    out_ << "Answer: " << answer << " (" << labels[answer - 1] << ")" << std::endl;
    return answer;
}

} // namespace corlane::host
