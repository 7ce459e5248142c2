#include "runtime/MessageButtons.h"

#include "runtime/Strings.h"

namespace corlane {
namespace message_buttons_internals {
namespace {

// "&Finish" → "Finish"; "Save && Close" → "Save & Close".
std::string withoutKeyMarks(std::string_view label) {
    std::string plain;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') {
                plain += '&';
                ++i;
            }
            continue;
        }
        plain += label[i];
    }
    return plain;
}

} // namespace
} // namespace message_buttons_internals

std::vector<std::string> buttonLabels(std::string_view buttons) {
    using namespace message_buttons_internals;
    std::vector<std::string> labels;
    if (buttons.empty()) {
        return labels;
    }
    for (;;) {
        const auto bar = buttons.find('|');
        labels.push_back(withoutKeyMarks(buttons.substr(0, bar)));
        if (bar == std::string_view::npos) {
            return labels;
        }
        buttons.remove_prefix(bar + 1);
    }
}

int buttonPosition(std::string_view buttons, std::string_view label) {
    using namespace message_buttons_internals;
    // "&Undo" names the button "Undo"; "Save & Close" names "Save && Close" as it reads.
    const auto unmarked = withoutKeyMarks(label);
    const auto labels = buttonLabels(buttons);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (equalIgnoringAsciiCase(labels[i], unmarked) || equalIgnoringAsciiCase(labels[i], label)) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

} // namespace corlane
