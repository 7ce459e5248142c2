#include "host/CallMessagePort.h"

#include "runtime/MessageButtons.h"
#include "runtime/Strings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corlane::host {

namespace {

constexpr std::size_t HeadingLength = 30;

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

// The message as one line: its caption, then the lines of its text joined with blanks (most
// lines of a message are one sentence wrapped). A short first line without a stop is a heading
// ("Backup Failed: ..."), and an empty line ends a sentence that has no stop.
std::string oneLine(const Message& message)
{
    std::vector<std::string> lines(1);
    for (char c : message.text) {
        if (c == '|')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    std::string line;
    bool first = true;
    bool paragraph = false; // an empty line came before this one
    for (const std::string& raw : lines) {
        const std::string part = clip(left(raw, static_cast<int>(raw.size())));
        if (part.empty()) {
            paragraph = true;
            continue;
        }
        if (!line.empty()) {
            const char last = line.back();
            const bool stop = last == '.' || last == ':' || last == '?' || last == '!';
            if (stop)
                line += " ";
            else if (first && line.size() <= HeadingLength)
                line += ": ";
            else
                line += paragraph ? ". " : " ";
            first = false;
        }
        paragraph = false;
        line += part;
    }
    if (message.caption.empty() || line.rfind(message.caption, 0) == 0)
        return line;
    return message.caption + ": " + line;
}

} // namespace

int CallMessagePort::ask(const Message& message)
{
    if (message.failure && failure_.empty())
        failure_ = oneLine(message);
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
