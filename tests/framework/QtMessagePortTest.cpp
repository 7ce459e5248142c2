/*
 * Checks the message port against real Qt message boxes: how a message's text, buttons, default
 * and escape settings appear in the box, and which number comes back. Since ask() blocks until the
 * box closes, each test first queues an action with whenShown(), which the box's own event loop
 * then runs to inspect the box and dismiss it.
 */
#include "cordata/Globals.h"
#include "framework/QtMessagePort.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corlane::fw {
namespace {

// Runs `action` on the message box as soon as it shows (the box runs its own event loop).
void whenShown(std::function<void(QMessageBox&)> action)
{
    // Queued before ask() is called, so it fires once the box's loop runs. The action is moved
    // into the timer's lambda because it outlives this call.
    QTimer::singleShot(0, [action = std::move(action)] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
                action(*box);
                return;
            }
        ADD_FAILURE() << "no message box is showing";
    });
}

QPushButton* buttonNamed(QMessageBox& box, const QString& text)
{
    // Compares the full label, so callers pass the ampersand too, as in "&Finish". Without a match
    // the result is null.
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

class QtMessagePortTest : public ::testing::Test {
protected:
    // The port is built from globals and a callback that counts in beeps, so both are declared
    // before it.
    data::Globals globals;
    int beeps = 0;
    QtMessagePort port{globals, [this] { ++beeps; }};
};

TEST_F(QtMessagePortTest, TheAnswerIsThePositionOfTheButtonClicked)
{
    Message message;
    message.text = "The posting has errors.|Finish anyway?";
    message.caption = "Posting";
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&Errors|&Finish|&Undo";
    // Button numbers count from 1: 3 makes "&Undo" the default, and clicking "&Finish" answers 2.
    message.defaultButton = 3;

    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
    std::vector<QString> labels;
    whenShown([&](QMessageBox& box) {
        text = box.text();
        caption = box.windowTitle();
        icon = box.icon();
        defaultButton = box.defaultButton()->text();
        for (QAbstractButton* button : box.buttons())
            labels.push_back(button->text());
        buttonNamed(box, QStringLiteral("&Finish"))->click();
    });
    EXPECT_EQ(port.ask(message), 2);

    EXPECT_EQ(text, QStringLiteral("The posting has errors.\nFinish anyway?"));
    EXPECT_EQ(caption, QStringLiteral("Posting"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(defaultButton, QStringLiteral("&Undo"));
    EXPECT_EQ(labels.size(), 3u);
    EXPECT_EQ(beeps, 0);
}

TEST_F(QtMessagePortTest, EscAnswersTheEscapeButtonOrElseTheLastOne)
{
    struct Case {
        int escapeButton;
        int expected;
    };
    // 0 means that no escape button is set, so Esc answers the last of the three; 2 names "&No".
    for (const Case& test : {Case{0, 3}, Case{2, 2}}) {
        Message message;
        message.text = "Do you wish to cancel the posting?";
        message.buttons = "&Yes|&No|&Help";
        message.escapeButton = test.escapeButton;
        whenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(port.ask(message), test.expected) << "escape button " << test.escapeButton;
    }
}

TEST_F(QtMessagePortTest, TwoBarsLeaveAnEmptyLine)
{
    Message message;
    message.text = "Report Cancellation Requested!||Preview Report generated so far?";
    QString text;
    whenShown([&](QMessageBox& box) {
        text = box.text();
        box.buttons().front()->click();
    });
    EXPECT_EQ(port.ask(message), 1);
    EXPECT_EQ(text, QStringLiteral("Report Cancellation Requested!\n\nPreview Report generated so far?"));
}

TEST_F(QtMessagePortTest, TheBoxBeepsAsItOpensWhenAudibleBeepsAreOn)
{
    // Set after the port was built, so the port has to read the setting when it asks.
    globals.GLO_AUDIBLEBEEPS = 1;
    // Starts at -1 so that an action that never ran cannot pass for a count. The beep must already
    // have sounded when the box shows.
    int beepsWhenShown = -1;
    whenShown([&](QMessageBox& box) {
        beepsWhenShown = beeps;
        box.buttons().front()->click();
    });
    port.ask(Message{});
    EXPECT_EQ(beepsWhenShown, 1);
}

} // namespace
} // namespace corlane::fw
