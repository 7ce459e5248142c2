/*
 * Checks how file, folder, colour and date prompts are turned into answers, both by the scripted
 * port and by the Qt one. Two tests cover the text conversions around the file dialog, two queue
 * answers on a scripted port and then ask for dialogs, and the last drives the real calendar from
 * a timer. That last one needs a QApplication to exist.
 */
#include "framework/core/DialogPort.h"
#include "framework/QtDialogPort.h"
#include "framework/core/ScriptedDialogPort.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace corlane::fw {
namespace {

// Masks come as pairs of description and pattern divided by bars. Semicolons between patterns
// become spaces, and *.* becomes *, since Qt would match *.* only against names that contain a
// dot.
TEST(DialogPortTest, MasksBecomeQtNameFilters)
{
    struct Case {
        std::string masks;
        QStringList filters;
    };
    const Case cases[] = {
        {"All Files|*.*", {"All Files (*)"}},
        {"PDF Files|*.pdf|All Files|*.*", {"PDF Files (*.pdf)", "All Files (*)"}},
        {"Images|*.tif;*.bmp;*.jpg;*.gif|Web Pages|*.htm*;*.php", {"Images (*.tif *.bmp *.jpg *.gif)", "Web Pages (*.htm* *.php)"}},
        {"", {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(qtNameFilters(test.masks), test.filters) << test.masks;
}

// One file comes back as a plain full path. From two on, the folder and the bare names are joined
// with bars, so "b c.xls" keeps its space. No file gives an empty answer.
TEST(DialogPortTest, SeveralChosenFilesComeBackAsTheFolderAndTheirNames)
{
    EXPECT_EQ(fileDialogAnswer("/data/docs", {"a.pdf"}), "/data/docs/a.pdf");
    EXPECT_EQ(fileDialogAnswer("/data/docs", {"a.pdf", "b c.xls"}), "/data/docs|a.pdf|b c.xls");
    EXPECT_EQ(fileDialogAnswer("/data/docs", {}), "");
}

TEST(ScriptedDialogPortTest, AnswersInOrderAndKeepsWhatWasAsked)
{
    ScriptedDialogPort port;
    port.file("/tmp/a.pdf").cancel().date(80000);
    FileDialogRequest request;
    request.title = "PDF File Name and Location";
    std::string file;
    EXPECT_TRUE(port.chooseFile(request, file));
    EXPECT_EQ(file, "/tmp/a.pdf");
    std::string folder = "/keep";
    // A cancelled dialog answers false and must leave the caller's value alone, hence the preset
    // folder.
    EXPECT_FALSE(port.chooseFolder("Backup Folder", folder));
    EXPECT_EQ(folder, "/keep");
    Date date = 0;
    EXPECT_TRUE(port.chooseDate("Select a Date", date));
    EXPECT_EQ(date, 80000);
    EXPECT_EQ(port.titles(), (std::vector<std::string>{"PDF File Name and Location", "Backup Folder", "Select a Date"}));
    EXPECT_EQ(port.remaining(), 0u);
}

// A request of the wrong kind throws without using up the queued answer: the colour 255 is still
// there for the next call, and only the call after that finds the script empty.
TEST(ScriptedDialogPortTest, ADialogTheScriptDoesNotExpectFailsWithItsTitle)
{
    ScriptedDialogPort port;
    port.colour(255);
    Date date = 0;
    try {
        port.chooseDate("Select a Date", date);
        ADD_FAILURE() << "the calendar should not have been answered";
    } catch (const UnexpectedDialog& failure) {
        EXPECT_STREQ(failure.what(), "the script expected a colour dialog, not the calendar \"Select a Date\"");
    }
    std::int32_t colour = 0;
    EXPECT_TRUE(port.chooseColour("Band Colour", colour));
    EXPECT_EQ(colour, 255);
    try {
        port.chooseColour("Band Colour", colour);
        ADD_FAILURE() << "the script has run out";
    } catch (const UnexpectedDialog& failure) {
        EXPECT_STREQ(failure.what(), "no scripted answer left for the colour dialog \"Band Colour\"");
    }
}

TEST(QtDialogPortTest, TheCalendarOpensOnTheDateAndAnswersThePickedDay)
{
    QtDialogPort port;
    const Date start = makeDate(3, 15, 2024);
    QDate shown;
    // Must be queued before chooseDate, which does not return until the dialog closes. The timer
    // fires once the dialog's event loop runs, reads the day shown, picks another and accepts.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                auto* calendar = dialog->findChild<QCalendarWidget*>();
                shown = calendar->selectedDate();
                calendar->setSelectedDate(QDate(2024, 4, 1));
                dialog->accept();
                return;
            }
    });
    Date date = start;
    EXPECT_TRUE(port.chooseDate("Select a Date", date));
    EXPECT_EQ(shown, QDate(2024, 3, 15));
    EXPECT_EQ(date, makeDate(4, 1, 2024));
}

} // namespace
} // namespace corlane::fw
