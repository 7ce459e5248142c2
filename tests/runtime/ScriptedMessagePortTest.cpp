/*
 * Checks how a button string such as "&Yes|&No" is split into labels and searched, and how a
 * scripted port answers messages in place of a user. A test queues its answers first; each ask
 * then checks the message against the script and returns a button position counted from 1. A
 * message the script does not cover, or an answer its buttons cannot give, ends in
 * UnexpectedMessage.
 */
#include "runtime/MessageButtons.h"
#include "runtime/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named after this file, so that its helpers stay apart from other tests built with it.
namespace scripted_message_port_test {

using corlane::Message;
using corlane::ScriptedMessagePort;
using corlane::UnexpectedMessage;

// With the default buttons, answers 1 to 3 are possible; tests that depend on another count pass
// their own string.
Message question(std::string text, std::string buttons = "&Errors|&Finish|&Undo") {
    Message message;
    message.text = std::move(text);
    message.caption = "Posting";
    message.buttons = std::move(buttons);
    return message;
}

TEST(MessageButtons, ReadsTheLabelsWithoutTheirKeyMarks) {
    EXPECT_EQ(corlane::buttonLabels("&Errors|&Finish|&Undo"),
              (std::vector<std::string>{"Errors", "Finish", "Undo"}));
    // A doubled ampersand stands for a real one, while a single one is dropped wherever it stands
    // in the label.
    EXPECT_EQ(corlane::buttonLabels("Save && &Close|Cancel"),
              (std::vector<std::string>{"Save & Close", "Cancel"}));
    // No text means no buttons, not one button with an empty label.
    EXPECT_TRUE(corlane::buttonLabels("").empty());
}

TEST(MessageButtons, FindsAButtonByItsLabel) {
    struct Case {
        const char* buttons;
        const char* label;
        int position;
    };
    // Position 0 means not found, which is also the answer for an empty label. The label sought
    // may carry its own key mark, as "&Undo" does.
    const Case cases[] = {
        {"&Errors|&Finish|&Undo", "Finish", 2},
        {"&Errors|&Finish|&Undo", "&Undo", 3},
        {"&Yes|&No", "no", 2},          // case does not matter
        {"&OK", "OK", 1},
        {"Save && Close|Cancel", "Save & Close", 1},
        {"&Yes|&No", "Maybe", 0},
        {"&Yes|&No", "", 0},
        {"", "OK", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(corlane::buttonPosition(c.buttons, c.label), c.position)
            << c.buttons << " / " << c.label;
    }
}

TEST(ScriptedMessagePort, AnswersInScriptOrderAndRecordsEveryMessage) {
    ScriptedMessagePort port;
    // The expected text need only be part of the message. A label is looked up among the buttons
    // of the message being asked, so "Undo" becomes 3 for "&Errors|&Finish|&Undo".
    port.expect("Do you wish to cancel", 2).answer("Undo").answer(1);
    EXPECT_EQ(port.remaining(), 3u);

    EXPECT_EQ(port.ask(question("Do you wish to cancel this posting?", "&Yes|&No")), 2);
    EXPECT_EQ(port.ask(question("Errors were found.")), 3);
    EXPECT_EQ(port.ask(question("Posting complete.", "&OK")), 1);

    EXPECT_EQ(port.remaining(), 0u);
    // An ASSERT, because the lines below index the list and must not run when it is too short.
    ASSERT_EQ(port.shown().size(), 3u);
    EXPECT_EQ(port.shown()[1].text, "Errors were found.");
    EXPECT_EQ(port.shown()[1].caption, "Posting");
}

TEST(ScriptedMessagePort, AMessageBeyondTheScriptThrowsWithItsText) {
    ScriptedMessagePort port;
    port.answer(1);
    EXPECT_EQ(port.ask(question("First")), 1);
    // Caught by hand instead of with EXPECT_THROW, so that the exception's contents can be
    // checked; FAIL keeps a missing throw from passing unnoticed.
    try {
        port.ask(question("Nobody expected this"));
        FAIL() << "no exception";
    } catch (const UnexpectedMessage& unexpected) {
        EXPECT_NE(std::string(unexpected.what()).find("Nobody expected this"), std::string::npos);
        EXPECT_EQ(unexpected.message().text, "Nobody expected this");
    }
    EXPECT_EQ(port.shown().size(), 2u); // the unexpected one is recorded too
}

TEST(ScriptedMessagePort, AMessageWithoutTheExpectedTextThrowsNamingBoth) {
    ScriptedMessagePort port;
    port.expect("Do you wish to cancel", 1);
    try {
        port.ask(question("The posting is complete."));
        FAIL() << "no exception";
    } catch (const UnexpectedMessage& unexpected) {
        const std::string what = unexpected.what();
        EXPECT_NE(what.find("Do you wish to cancel"), std::string::npos) << what;
        EXPECT_NE(what.find("The posting is complete."), std::string::npos) << what;
    }
}

TEST(ScriptedMessagePort, AnAnswerTheMessageCannotGiveThrows) {
    ScriptedMessagePort port;
    // For two buttons only 1 and 2 are valid: 3 lies past the last, "Retry" matches no label, and
    // 0 is not taken as "no choice".
    port.answer(3).answer("Retry").answer(0);
    EXPECT_THROW(port.ask(question("Two buttons", "&Yes|&No")), UnexpectedMessage);
    EXPECT_THROW(port.ask(question("No such label", "&Yes|&No")), UnexpectedMessage);
    EXPECT_THROW(port.ask(question("Zero is no button", "&Yes|&No")), UnexpectedMessage);
}

TEST(ScriptedMessagePort, AMessageClosedWithoutAButtonAnswersItsEscapeButton) {
    ScriptedMessagePort port;
    port.dismiss().expectDismiss("cancel");
    Message safeIsSecond = question("Continue?", "&Yes|&No|&Cancel");
    // An explicit escape button wins over the last one: 2 is answered although the message has
    // three buttons.
    safeIsSecond.escapeButton = 2;
    EXPECT_EQ(port.ask(safeIsSecond), 2);
    EXPECT_EQ(port.ask(question("Do you wish to cancel?")), 3); // 0 means the last button
}

} // namespace scripted_message_port_test
