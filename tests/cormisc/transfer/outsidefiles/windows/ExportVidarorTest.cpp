// The vidaroR upload window against a local HTTPS server: a changed profit figure shown and
// sent, the key window opened first when no key is held, the answer shown once the worker
// thread has it; the key stored enciphered and the comp card stored when the window closes; a
// cancelled profit change keeps the entry's figure; the check boxes empty the list.

#include "framework/BrowseCellEditor.h"
#include "framework/BrowseModel.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/transfer/outsidefiles/windows/ExportVidaror.h"
#include "framework/WindowBase.h"
#include "runtime/IniFile.h"
#include "support/EventsUntil.h"
#include "support/FileBytes.h"
#include "support/HttpsTestServer.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Drives the upload window through scripts that the test queues by window name before it calls
// ExportVidaror. Pressing a button in one script can open the next window and run that window's
// script, so most checks sit inside the handlers. What is left for after the call returns is the
// request kept by the local server and the text of Corlane.ini. The fixture must have written the
// ini files and the job rows before the call, and TearDown then proves that no queued script or
// message was left unused.
class ExportVidarorTest : public ::testing::Test {
protected:
    // XDG_CONFIG_HOME is the base folder for a user's settings, so pointing it into the temporary
    // folder keeps the run off the settings of whoever starts the tests. The rows are added in a
    // separate method because ASSERT_ macros return from a void function and cannot stand in a
    // constructor; a fatal failure there still keeps the test body from running.
    ExportVidarorTest()
    {
        ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
        program.globals().INIPATH = folder.path().string();
        program.globals().GLO_RECORDCOUNTS = 1;
        // The server address goes into Corlane.ini and the certificate file into CNSetup.ini; both
        // have to be there before an upload starts.
        EXPECT_TRUE(IniFile(folder.path() / "Corlane.ini").set("Darnmoor Corlane", "vidaroRAPIHost", https.url("trusted")));
        EXPECT_TRUE(IniFile(folder.path() / "CNSetup.ini").set("Email", "CAFile", https.caFile().string()));
        addRows();
    }

    // The environment belongs to the whole process, so the variable is removed here and does not
    // carry over into the next test.
    ~ExportVidarorTest() override { ::unsetenv("XDG_CONFIG_HOME"); }

    // Expectations inside a handler say nothing if its window never opens. A count of 0 here shows
    // that each script ran and each expected message appeared.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // One active job with its main project manager. The manager row joins J100 to employee 7,
    // which is how the list comes to show Ann Archer.
    void addRows()
    {
        data::Session& session = program.session();
        auto& jobs = session.access<data::JCHEADER>();
        ASSERT_EQ(jobs.tryOpen(), 0);
        jobs.clear();
        jobs.rec().RecordID = 1;
        jobs.rec().JobID = "J100";
        jobs.rec().JobName = "Main St";
        jobs.rec().Active = 1;
        jobs.rec().OriginalContract = Decimal::parse("100000.00").value();
        // Billed less cost gives the profit the tests expect: 52000.00 - 30000.00 = 22000.00. The
        // contract sum of 100000.00 has its own column and plays no part in it.
        jobs.rec().Billed = Decimal::parse("52000.00").value();
        jobs.rec().TotalCostToDate = Decimal::parse("30000.00").value();
        ASSERT_EQ(jobs.tryInsert(), 0);
        auto& employees = session.access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        employees.rec().EmployeeID = 7;
        employees.rec().FullName = "Ann Archer";
        ASSERT_EQ(employees.tryInsert(), 0);
        auto& managers = session.access<data::JCMANAGER>();
        ASSERT_EQ(managers.tryOpen(), 0);
        managers.clear();
        managers.rec().JobID = "J100";
        managers.rec().EmployeeID = 7;
        managers.rec().Role = "Project Manager";
        managers.rec().MainProjectManager = 1;
        // The job and employee are filled in before the row is primed, and the name expected in
        // the list relies on them still being there at the insert.
        ASSERT_EQ(managers.tryPrimeAutoInc(), 0);
        ASSERT_EQ(managers.tryInsert(), 0);
    }

    // Declared before the server, which puts its files under this folder; members are built in
    // this order and destroyed in reverse.
    testsupport::TempFolder folder;
    testsupport::HttpsTestServer https{folder.path() / "https"};
    // JCCOST is named here but gets no rows, so the cost comes from the job's own total.
    WindowTestProgram program{{&data::JCHEADER::def(), &data::JCCOST::def(), &data::JCMANAGER::def(),
                               &data::PREMP::def()}};
};

// The three scripts are found by window name, so the order they are queued in differs from the
// order they run in: the upload list, then the profit form, then the key window.
TEST_F(ExportVidarorTest, AChangedProfitIsShownAndSentWithTheKeyGivenFirst)
{
    program.messages().expect("The information for Job J100 - Main St|has been successfully uploaded to "
                              "vidaroR.||Confirmation: abc",
                              1);
    program.script.on("ExportVidaror", [this](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Upload Jobs to vidaroR");
        auto* list = window.control<QTableWidget>("?List");
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 2)->text().toStdString(), "Ann Archer");
        EXPECT_EQ(list->item(0, 6)->text().toStdString(), "100,000.00");
        EXPECT_EQ(list->item(0, 7)->text().toStdString(), "22,000.00");
        EXPECT_EQ(window.control<QLabel>("?RecordCount")->text().toStdString(), "1 Record");
        testing::keepScreenshot(window.window(), "ExportVidaror");
        // The press returns after the profit form has closed, so the next line can already read
        // the new figure from the list.
        window.press("?ChangeProfit");
        EXPECT_EQ(list->item(0, 7)->text().toStdString(), "-250.75");
        window.press("?Upload");
        // The answer arrives after the press has returned. Events are run until the expected
        // message has been taken, so that Close is not pressed while the upload is still under
        // way.
        EXPECT_TRUE(testsupport::runEventsUntil([this] { return program.messages().remaining() == 0; }));
        window.press("?Close");
    });
    program.script.on("UpdateProfitFigureVidaroR", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Changing Profit Value for Upload");
        EXPECT_EQ(window.control<QLabel>("?LJQ:PROJECTMANAGER")->text().toStdString(), "Ann Archer");
        // The form starts from the figure in the list, thousands separator included; the text
        // typed next replaces it and is negative, so a loss must be accepted too.
        EXPECT_EQ(window.control<QLineEdit>("?LJQ:PROFITTODATE")->text().toStdString(), "22,000.00");
        window.control<QLineEdit>("?LJQ:PROFITTODATE")->setText("-250.75");
        testing::keepScreenshot(window.window(), "UpdateProfitFigureVidaroR");
        window.press("?OK");
    });
    program.script.on("ProvideAPIKey", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "API Key Entry");
        EXPECT_EQ(window.control<QLineEdit>("?MOD:CompCard")->text().toStdString(), "Standard Projects");
        EXPECT_EQ(window.control<QLineEdit>("?MOD:APIKEY")->echoMode(), QLineEdit::Password);
        // The two trailing blanks are deliberate: the header check after the upload expects the
        // line to end straight after reply-201.
        window.control<QLineEdit>("?MOD:APIKEY")->setText("reply-201  ");
        window.control<QLineEdit>("?MOD:CompCard")->setText("Commercial");
        testing::keepScreenshot(window.window(), "ProvideAPIKey");
        window.press("?OK");
    });

    ExportVidaror(program.session(), program.environment);

    // The whole body is compared, which fixes the field order, the four-space indent and the CR LF
    // line ends. The figure travels as quoted text.
    EXPECT_EQ(https.body(1), "{\r\n    \"compCardName\": \"Commercial\",\r\n    \"formName\": \"Main St\",\r\n"
                             "    \"formNumber\": \"J100\",\r\n    \"actualProfit\": \"-250.75\"\r\n}");
    EXPECT_NE(https.headers(1).find("Authorization: reply-201\n"), std::string::npos) << https.headers(1);
    // Read after ExportVidaror has returned, because the settings are written when the window
    // closes. The key must not appear as typed, while the card name is kept as plain text.
    const std::string ini = testsupport::readBytes(folder.path() / "Corlane.ini");
    EXPECT_EQ(ini.find("reply-201"), std::string::npos) << ini;
    EXPECT_NE(ini.find("vidaroRCompCard=Commercial"), std::string::npos) << ini;
}

// With the key window cancelled the upload still goes out, but without the typed key, and the
// server's HTTP 500 is shown to the user.
TEST_F(ExportVidarorTest, ACancelledChangeKeepsTheFigureAndAnUnconfirmedKeyIsNotSent)
{
    program.messages().expect("Here is|the data returned from the server:|HTTP 500", 1);
    program.script.on("ExportVidaror", [this](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?List");
        window.press("?ChangeProfit");
        EXPECT_EQ(list->item(0, 7)->text().toStdString(), "22,000.00");
        window.press("?Upload");
        EXPECT_TRUE(testsupport::runEventsUntil([this] { return program.messages().remaining() == 0; }));
        // Both boxes start ticked: the colour test below sees an inactive job without pressing
        // ?ShowInactive. One press each therefore turns them off, and J100 drops out.
        for (const char* box : {"?ShowActive", "?ShowInactive"})
            window.press(box);
        EXPECT_EQ(list->rowCount(), 0);
        window.press("?Close");
    });
    program.script.on("UpdateProfitFigureVidaroR", [](fw::WindowBase& window) {
        // Reset comes before the typing, so Cancel has to leave the list alone after both.
        window.press("?Reset");
        window.control<QLineEdit>("?LJQ:PROFITTODATE")->setText("1.00");
        window.press("?Cancel");
    });
    program.script.on("ProvideAPIKey", [](fw::WindowBase& window) {
        window.control<QLineEdit>("?MOD:APIKEY")->setText("reply-200");
        window.press("?Cancel");
    });

    ExportVidaror(program.session(), program.environment);

    EXPECT_EQ(https.headers(1).find("reply-200"), std::string::npos) << https.headers(1);
    // The list shows 22,000.00, but the sent figure has no thousands separator.
    EXPECT_NE(https.body(1).find("\"actualProfit\": \"22000.00\""), std::string::npos) << https.body(1);
}


// A closed job's line is red and light red when selected; an open inactive job's green and
// bright green when selected; the list paints a line's own selected colour.
TEST_F(ExportVidarorTest, ClosedAndInactiveJobsKeepTheirOwnColoursWhenSelected)
{
    // The fixture has already opened this table and stored J100, so the two new jobs need no more
    // than a cleared buffer and an insert.
    auto& jobs = program.session().access<data::JCHEADER>();
    const auto addJob = [&](std::int32_t id, const char* jobId, bool active, bool closed) {
        jobs.clear();
        jobs.rec().RecordID = id;
        jobs.rec().JobID = jobId;
        jobs.rec().JobName = "Side job";
        jobs.rec().Active = active ? 1 : 0;
        jobs.rec().Closed = closed ? 1 : 0;
        ASSERT_EQ(jobs.tryInsert(), 0);
    };
    // This job is both inactive and closed, and red is expected: closed takes precedence over the
    // green of an inactive job.
    addJob(2, "J200", false, true);
    addJob(3, "J300", false, false);
    program.script.on("ExportVidaror", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?List");
        // Closed jobs are hidden at first; without this press J200 would be missing and the count
        // would not reach 3.
        window.press("?ShowClosed");
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_NE(dynamic_cast<fw::BrowseCellEditor*>(list->itemDelegate()), nullptr);
        struct Expected {
            const char* job;
            QColor text;
            QVariant selected;
        };
        // An invalid QColor and an empty QVariant stand for a line with no colour of its own, as
        // for the active job J100.
        const Expected expected[] = {
            {"J100", QColor(), QVariant()},
            {"J200", QColor(255, 0, 0), QColor(0xFF, 0xC8, 0xC8)},
            {"J300", QColor(0, 0x80, 0), QColor(0, 0xFF, 0)},
        };
        // Rows are matched by job number, so the test does not depend on the list's sort order.
        for (int row = 0; row < 3; ++row)
            for (const Expected& line : expected)
                if (list->item(row, 0)->text() == QLatin1String(line.job))
                    for (int column = 0; column < 8; ++column) {
                        SCOPED_TRACE(std::string(line.job) + " column " + std::to_string(column));
                        const QTableWidgetItem* item = list->item(row, column);
                        // The text colour is compared just where one is expected, whereas the
                        // selected colour is compared for every line: J100 must hold no value at
                        // all under that role.
                        if (line.text.isValid()) {
                            EXPECT_EQ(item->foreground().color(), line.text);
                        }
                        EXPECT_EQ(item->data(fw::BrowseModel::SelectedForegroundRole), line.selected);
                    }
        window.press("?Close");
    });
    ExportVidaror(program.session(), program.environment);
}

} // namespace
} // namespace corlane::cormisc
