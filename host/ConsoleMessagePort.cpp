/*
 * Answers messages without waiting for anyone: the text is printed with '|' as a line break, and
 * the default button's number, counted from 1, is returned.
 */
#include "host/ConsoleMessagePort.h"

#include "runtime/MessageButtons.h"

#include <algorithm>

namespace corlane::host {

int ConsoleMessagePort::ask(const Message& message)
{
    std::string text = message.text;
    std::replace(text.begin(), text.end(), '|', '\n');
    const auto labels = buttonLabels(message.buttons);
    const int answer = std::clamp(message.defaultButton, 1, std::max<int>(1, labels.size()));
    out_ << "[" << message.caption << "] " << text << "\n";
    if (!labels.empty())
        out_ << "  -> " << labels[answer - 1] << "\n";
    return answer;
}

} // namespace corlane::host
