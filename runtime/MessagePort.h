#pragma once
// Every question to the user goes through a message port: the windows answer it with a message
// box, tests and scripted command-line calls answer it from a script.

#include <string>

namespace corlane {

enum class MessageIcon { None, Information, Question, Exclamation, Warning, Tick, Cross, File };

struct Message {
    std::string text;      // "|" starts a new line, "||" leaves an empty line
    std::string caption;   // may be blank
    MessageIcon icon = MessageIcon::None;
    std::string iconFile;  // for MessageIcon::File ("crosstick.ico")
    std::string buttons = "&OK"; // "&Errors|&Finish|&Undo": left to right, "&" marks the key
    int defaultButton = 1; // position from 1
    // The answer when the box is closed without a button (Esc, window close): the safe button.
    int escapeButton = 0;  // 0: the last button
    // The message tells that the work asked for failed or was refused (nothing changed, or not
    // all of it): a caller by name, which has no user to read it, ends as a failure.
    bool failure = false;
};

class MessagePort {
public:
    virtual ~MessagePort() = default;
    // Shows the message and answers the position (from 1) of the button chosen.
    virtual int ask(const Message& message) = 0;
};

} // namespace corlane
