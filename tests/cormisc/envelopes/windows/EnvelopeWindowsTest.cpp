// The envelope and label list with its kind picker and the two format forms: what a new format
// holds, what a save stores, the refusals, and the print choices of the list.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/EnvelopeReports.h"
#include "cormisc/envelopes/windows/EnvelopeWindows.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "cordata/FaultInjector.h"

#include <QDialog>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Drives the format list, the kind picker and the two forms through scripted handlers, then checks
// the windows, the stored APLIMITS rows and the reports that were called. A test queues its
// handlers by window name before it calls BrowseEnvelope. Pressing Insert in the list's handler
// opens the picker and then a form, whose handlers run inside that press, so the line after it
// already sees the outcome. Checks on stored rows and on the printed list come after
// BrowseEnvelope has returned. The fixture's TearDown fails a test that leaves a handler or an
// expected message unused.
std::vector<std::string> listTitles(const fw::WindowBase& window)
{
    std::vector<std::string> titles;
    const QAbstractItemModel* model = window.control<QTableView>("?BROWSE:1")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        titles.push_back(model->index(row, 0).data().toString().toStdString());
    return titles;
}

// Holds a test program with three tables, and a registry in which both reports are replaced by
// recorders. The recorders capture this and append to printed, so a test reads there which report
// ran, in what order and how.
class EnvelopeWindowsTest : public ::testing::Test {
protected:
    EnvelopeWindowsTest()
    {
        program.globals().USERID = "DEM";
        // The reports stand in here: each call notes whether it was to preview.
        for (const char* report : {PrintEnvelopeName, PrintLabelName})
            registry.add(report, report, [this, report](data::Session& session, fw::WindowEnvironment&) {
                // An entry joins report, target and the number in DECIMALVARIABLE, which carries
                // the format's id: "PrintLabel preview 5".
                printed.push_back(std::string(report) + (session.globals().GLO_PRINTPREVIEW ? " preview" : " printer") +
                                  " " + Decimal(session.globals().DECIMALVARIABLE).toString(0));
            });
    }

    // A leftover handler means that a window did not open, and a leftover message that it was not
    // shown, so a test cannot pass by skipping a step.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Opens the table itself, so it can run before a window exists. A failed ASSERT leaves this
    // helper but not the calling test.
    void addFormat(std::uint32_t id, const char* report, const char* title)
    {
        data::Table<data::APLIMITS>& formats = program.session().access<data::APLIMITS>();
        ASSERT_EQ(formats.open(), 0);
        formats.clear();
        formats.rec().LimitID = id;
        formats.rec().Report = report;
        formats.rec().ReportTitle = title;
        ASSERT_EQ(formats.insert(), 0);
    }

    // Returns a copy of the row, so later use of the table's buffer does not change it. It does
    // not open the table; the tests call it after BrowseEnvelope has run. It checks with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    data::APLIMITS::Record storedFormat(std::uint32_t id)
    {
        data::Table<data::APLIMITS>& formats = program.session().access<data::APLIMITS>();
        formats.clear();
        formats.rec().LimitID = id;
        EXPECT_EQ(formats.fetch(data::APLIMITS::KeyLimitID), 0);
        return formats.rec();
    }

    WindowTestProgram program{{&data::APLIMITS::def(), &data::IMAGES::def(), &data::SYSTEMS::def()}};
    fw::ProcedureRegistry registry;
    std::vector<std::string> printed;
};

// The three rows share one table, and Report decides which belong here: "Open As Of" must stay out
// of the list. The titles appear in alphabetical order although the label has the lower id.
TEST_F(EnvelopeWindowsTest, TheListShowsFormatsOnlyAndACancelledKindAddsNothing)
{
    addFormat(1, "Open As Of", "Aging limits");
    addFormat(2, "Label", "Site labels");
    addFormat(3, "Envelope", "Bank envelopes");
    program.script.on("PickType", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Select Type");
        testing::keepScreenshot(window.window(), "PickType");
        window.press("?Cancel");
    });
    program.script.on("BrowseEnvelope", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Envelope & Label Printing");
        EXPECT_EQ(listTitles(window), (std::vector<std::string>{"Bank envelopes", "Site labels"}));
        // The PickType handler runs within this press and cancels, so the count after it must
        // still be 2.
        window.press("?Insert");
        EXPECT_EQ(listTitles(window).size(), 2U);
        window.control<QLineEdit>("?LOC:LOCATOR")->setText("si");
        // setText does not emit textEdited, which Qt keeps for typing by the user, so the test
        // emits it to make the locator search. "si" must find "Site labels" in row 1 whatever the
        // case of the letters.
        emit window.control<QLineEdit>("?LOC:LOCATOR")->textEdited("si");
        EXPECT_EQ(window.control<QTableView>("?BROWSE:1")->currentIndex().row(), 1);
        testing::keepScreenshot(window.window(), "BrowseEnvelope");
        window.press("?Close");
    });
    BrowseEnvelope(program.session(), program.environment, registry);
}

TEST_F(EnvelopeWindowsTest, PrintOnAnEmptyListSaysNoFormatIsSelected)
{
    program.messages().expect("This report cannot be printed without first creating |a 'Report Format' with the "
                              "desired report limits.|Press the Insert button to create a report format.",
                              1);
    program.script.on("BrowseEnvelope", [](fw::WindowBase& window) {
        window.press("?Print");
        window.press("?Close");
    });
    BrowseEnvelope(program.session(), program.environment, registry);
    EXPECT_TRUE(printed.empty());
}

// Preview is on to begin with. The print button's menu, answered with its second choice, prints
// format 5 straight to the printer, and the plain press after it must preview again, so the choice
// may not change the lasting setting.
TEST_F(EnvelopeWindowsTest, PrintingStraightToThePrinterLastsOneReport)
{
    addFormat(5, "Label", "Site labels");
    program.globals().GLO_PRINTPREVIEW = 1;
    // The answer must be queued before the menu is requested, because the signal is handled while
    // it is being emitted.
    program.menu.answer(2);
    program.script.on("BrowseEnvelope", [](fw::WindowBase& window) {
        auto* print = window.control<QPushButton>("?Print");
        emit print->customContextMenuRequested(QPoint(2, 2));
        window.press("?Print");
        window.press("?Close");
    });
    BrowseEnvelope(program.session(), program.environment, registry);
    EXPECT_EQ(printed, (std::vector<std::string>{"PrintLabel printer 5", "PrintLabel preview 5"}));
}

TEST_F(EnvelopeWindowsTest, ANewEnvelopeNeedsATitleAndStoresItsNudgesInThousandths)
{
    program.messages().expect("Please supply a title.", 1);
    program.script.on("PickType", [](fw::WindowBase& window) { window.press("?Envelope"); });
    program.script.on("UpdateEnvelope", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Inserting an Envelope");
        EXPECT_TRUE(form.control<QCheckBox>("?INCLUDERETURN")->isChecked());
        EXPECT_FALSE(form.control<QCheckBox>("?INCLUDELOGO")->isChecked());
        // The size field is hidden while the logo box is unchecked, but it already holds its
        // starting value of 100.
        EXPECT_TRUE(form.control<QSpinBox>("?IMAGESIZE")->isHidden());
        EXPECT_EQ(form.control<QSpinBox>("?IMAGESIZE")->value(), 100);
        form.press("?OK"); // no title yet
        form.control<QLineEdit>("APL:ReportTitle")->setText("Window envelope");
        form.control<QLineEdit>("?LOC:XNUDGE")->setText("0.25");
        form.control<QLineEdit>("?LOC:YNUDGE")->setText("-0.5");
        testing::keepScreenshot(form.window(), "UpdateEnvelope");
        form.press("?OK");
    });
    program.script.on("BrowseEnvelope", [](fw::WindowBase& window) {
        window.press("?Insert");
        EXPECT_EQ(listTitles(window), (std::vector<std::string>{"Window envelope"}));
        window.press("?Close");
    });
    BrowseEnvelope(program.session(), program.environment, registry);
    const data::APLIMITS::Record row = storedFormat(1);
    // The format takes a changeable row, hence the cast. Call only its reading methods here,
    // because writing to an object declared const is undefined.
    const EnvelopeFormat format(const_cast<data::APLIMITS::Record&>(row));
    EXPECT_EQ(row.Report.str(), "Envelope");
    EXPECT_EQ(format.measureX(), 250);
    EXPECT_EQ(format.measureY(), -500);
    EXPECT_EQ(format.envelopeSize(), "#10");
    EXPECT_EQ(format.orientation(), "1");
}

// Starts with the custom stock, whose size can be typed, then moves to standard sheets, where the
// size is fixed and labels can be marked. The row is read after the save to tie the marked button
// to the stored layout.
TEST_F(EnvelopeWindowsTest, ALabelFormShowsItsStockAndPreviewsTheLabelAtScale)
{
    program.script.on("PickType", [](fw::WindowBase& window) { window.press("?Label"); });
    program.script.on("UpdateLabel", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Inserting a Label");
        EXPECT_FALSE(form.control<QWidget>("?CUSTOMGROUP")->isHidden());
        EXPECT_EQ(form.control<QLineEdit>("?LABELWIDTH")->text().toStdString(), "2.800");
        form.control<QLineEdit>("?LABELWIDTH")->setText("4");
        // The preview follows textEdited, which setText alone does not send.
        emit form.control<QLineEdit>("?LABELWIDTH")->textEdited("4");
        form.control<QLineEdit>("?LABELHEIGHT")->setText("2");
        emit form.control<QLineEdit>("?LABELHEIGHT")->textEdited("2");
        const QFrame* preview = form.control<QFrame>("?PREVIEWPANEL");
        // The preview uses 60 pixels to the inch: 4 by 2 inches gives 240 by 120.
        EXPECT_EQ(preview->width(), 240);
        EXPECT_EQ(preview->height(), 120);
        EXPECT_EQ(form.control<QLabel>("?MAINADDRESS")->pos(), QPoint(70, 35));
        testing::keepScreenshot(form.window(), "UpdateLabelCustom");

        auto* stocks = form.control<QListWidget>("?LIST1");
        stocks->setCurrentRow(2); // 20 per sheet
        // Selecting a row in code does not emit itemClicked, so the click is sent by hand to make
        // the form take over the stock.
        emit stocks->itemClicked(stocks->item(2));
        EXPECT_TRUE(form.control<QWidget>("?CUSTOMGROUP")->isHidden());
        EXPECT_FALSE(form.control<QLineEdit>("?LABELWIDTH")->isEnabled());
        EXPECT_EQ(form.control<QLineEdit>("?LABELWIDTH")->text().toStdString(), "4.000");
        // The form has 30 position buttons, and a stock shows as many as it has labels. isHidden
        // tells whether the button itself was hidden, whatever the state of its parents.
        int shown = 0;
        for (int position = 1; position <= 30; ++position) {
            const std::string equate = (position < 10 ? "?LABEL0" : "?LABEL") + std::to_string(position);
            shown += form.control<QToolButton>(equate)->isHidden() ? 0 : 1;
        }
        EXPECT_EQ(shown, 20);
        form.control<QToolButton>("?LABEL03")->setChecked(true);
        stocks->setCurrentRow(1); // another stock clears the marks
        emit stocks->itemClicked(stocks->item(1));
        EXPECT_FALSE(form.control<QToolButton>("?LABEL03")->isChecked());
        stocks->setCurrentRow(2);
        emit stocks->itemClicked(stocks->item(2));
        // The mark is set after the last change of stock, because a change clears the marks.
        form.control<QToolButton>("?LABEL07")->setChecked(true);
        form.control<QLineEdit>("APL:ReportTitle")->setText("Crew labels");
        testing::keepScreenshot(form.window(), "UpdateLabelStandard");
        form.press("?OK");
    });
    program.script.on("BrowseEnvelope", [](fw::WindowBase& window) {
        window.press("?Insert");
        window.press("?Close");
    });
    BrowseEnvelope(program.session(), program.environment, registry);
    data::APLIMITS::Record row = storedFormat(1);
    const EnvelopeFormat format(row);
    EXPECT_EQ(format.kind(), FormatKind::Label);
    EXPECT_EQ(format.firstPosition(), 7);
    EXPECT_EQ(format.orientation(), "L");
    // Position 7 in two columns is the left label of row 4, so three label heights of 1000 are
    // added to the sheet's top margin of 500.
    EXPECT_EQ(format.topMargin(), 500 + 3 * 1000);
    EXPECT_EQ(format.measureX(), 4000);
}

// The Print button saves first and may print only after the row is stored. The insert is made to
// fail, so the form must stay open, the list stay empty and no report run.
TEST_F(EnvelopeWindowsTest, SaveAndPrintPrintsNothingWhenTheSaveFails)
{
    data::Fault fault;
    std::string why;
    ASSERT_TRUE(data::parseFault("insert:APLIMITS", fault, why)) << why;
    // The fault is armed before the windows open so that it meets the form's insert.
    data::armFault(fault);
    program.script.on("PickType", [](fw::WindowBase& window) { window.press("?Label"); });
    program.script.on("UpdateLabel", [](fw::WindowBase& form) {
        form.control<QLineEdit>("APL:ReportTitle")->setText("Crew labels");
        form.press("?PRINT");
        EXPECT_TRUE(form.window().isVisible()) << "the form stays open after a failed save";
        form.press("?Cancel");
    });
    program.script.on("BrowseEnvelope", [](fw::WindowBase& window) {
        window.press("?Insert");
        EXPECT_TRUE(listTitles(window).empty());
        window.press("?Close");
    });
    BrowseEnvelope(program.session(), program.environment, registry);
    // Disarmed before the checks, since a failed ASSERT ends the test at once and would leave the
    // fault armed for the tests that follow.
    data::disarmFault();
    EXPECT_TRUE(printed.empty());
    ASSERT_FALSE(program.company.errors.reports.empty()) << "the failed insert is told";
    EXPECT_EQ(program.company.errors.reports.front().table, "APLIMITS");
}

// Two inserts run in one list window. The first form saves its values, and the second recalls them
// field by field with Ctrl+H and is then cancelled.
TEST_F(EnvelopeWindowsTest, CtrlHFillsTheFieldsFromTheEnvelopeSavedLast)
{
    program.script.on("PickType", [](fw::WindowBase& window) { window.press("?Envelope"); });
    program.script.on("UpdateEnvelope", [](fw::WindowBase& window) {
        window.control<QLineEdit>("APL:ReportTitle")->setText("Bank envelope");
        window.control<QCheckBox>("?APL:DUPLICATENUMBER")->setChecked(true);
        window.control<QComboBox>("?APL:ORIENTATION")->setCurrentIndex(4);
        window.press("?OK");
    });
    // Handlers queued under the same name are used in the order they were added, so this pair
    // serves the second Insert.
    program.script.on("PickType", [](fw::WindowBase& window) { window.press("?Envelope"); });
    program.script.on("UpdateEnvelope", [](fw::WindowBase& window) {
        // A new form starts unchecked. Without this check, the later one could pass on a value
        // that was simply carried over.
        EXPECT_FALSE(window.control<QCheckBox>("?APL:DUPLICATENUMBER")->isChecked());
        // Ctrl+H fills the field that has the focus, so the focus is set before each key press.
        window.control<QCheckBox>("?APL:DUPLICATENUMBER")->setFocus();
        window.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_TRUE(window.control<QCheckBox>("?APL:DUPLICATENUMBER")->isChecked());
        window.control<QComboBox>("?APL:ORIENTATION")->setFocus();
        window.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(window.control<QComboBox>("?APL:ORIENTATION")->currentIndex(), 4);
        window.control<QLineEdit>("APL:ReportTitle")->setFocus();
        window.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(window.control<QLineEdit>("APL:ReportTitle")->text().toStdString(), "Bank envelope");
        window.press("?Cancel");
    });
    program.script.on("BrowseEnvelope", [](fw::WindowBase& window) {
        window.press("?Insert");
        window.press("?Insert");
        window.press("?Close");
    });
    BrowseEnvelope(program.session(), program.environment, registry);
}

} // namespace
} // namespace corlane::cormisc
