// Every window the demonstration company shows reads whole at the size it opens: each procedure
// of the registry that a menu offers is started on a fresh copy of the demonstration company,
// and every window it opens is looked at before it is closed unchanged: no header, value or
// caption cut, no button without a caption or a picture, no graph text elided. The windows draw
// in Liberation Sans, the face the program's fonts stand in for. A picture of each window, and of
// each tab of its sheets, is kept under the build folder's "screenshots/whole". The main window's
// menus stand on one line at its opening size.
//
// A window that chooses what the next one shows (a job, a fiscal period) is answered with its
// first choice, so that the window behind it is looked at too. A procedure that asks a question
// or a file before its first window, or opens none, is skipped with what it did instead. The
// start-up wizard, which refuses a company with postings, is walked page by page as the main
// window opens it.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"
#include "framework/WindowScript.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/ScriptedDesktopOpener.h"
#include "host/HostProgram.h"
#include "host/MainWindow.h"
#include "host/StartupWizardOpening.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/TempFolder.h"
#include "WindowTextCuts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QMenuBar>
#include <QString>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <system_error>
#include <string>
#include <vector>

namespace corlane::host {
namespace demo_windows_read_whole_test {

namespace fs = std::filesystem;

const fs::path PictureFolder = fs::path(CORLANE_BUILD_DIR) / "screenshots" / "whole";

// The program around one company, every port scripted and left without steps.
struct Company {
    explicit Company(const fs::path& data)
    {
        std::string errorText;
        if (program.open({data, {}}, true, errorText) != 0)
            throw std::runtime_error("the demonstration company does not open: " + errorText);
    }

    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    HostProgram program{globals, {messages, dialogs, desktop}};
};

// The procedures a menu offers, by name: those that take no arguments.
std::vector<std::string> menuProcedures()
{
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    HostProgram program(globals, {messages, dialogs, desktop});
    std::vector<std::string> names;
    for (const fw::ProcedureEntry* entry : program.registry().entries())
        if (!entry->takesArguments())
            names.push_back(entry->name);
    return names;
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (const char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    return name;
}

// Windows draw in the face the program's fonts stand in for, at the size they have.
class LiberationFont {
public:
    LiberationFont() : kept_(QApplication::font())
    {
        QFont font = kept_;
        font.setFamily(QStringLiteral("Liberation Sans"));
        QApplication::setFont(font);
    }
    ~LiberationFont() { QApplication::setFont(kept_); }
    LiberationFont(const LiberationFont&) = delete;
    LiberationFont& operator=(const LiberationFont&) = delete;

private:
    QFont kept_;
};

// What a procedure writes into the working folder (an attachment's file) stays in the test's own.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : kept_(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder()
    {
        std::error_code ignored;
        fs::current_path(kept_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path kept_;
};

class DemoWindowsReadWhole : public ::testing::TestWithParam<std::string> {
protected:
    // One demonstration company for the suite, copied afresh for each procedure.
    static void SetUpTestSuite()
    {
        original = std::make_unique<testsupport::TempFolder>();
        const Company made(original->path() / "data");
    }
    static void TearDownTestSuite() { original.reset(); }

    static std::unique_ptr<testsupport::TempFolder> original;
    LiberationFont font;
    testsupport::TempFolder folder;
};

std::unique_ptr<testsupport::TempFolder> DemoWindowsReadWhole::original;

// The windows that choose what the next one shows: the suite takes their first choice, so that
// the window behind them opens as well.
const std::map<std::string, std::string> Choosers = {
    {"BROWSEJCHEADER", "?Select"},
    {"OVGetFiscalPeriod", "?OK"},
};

std::string pictureName(const std::string& text)
{
    std::string name;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            name += c;
    return name;
}

// What is cut on the window as it stands, and on each tab of each of its sheets in turn (the
// front tab again at the end); a picture of each.
void lookAt(fw::WindowBase& window, const std::string& picture, std::set<std::string>& cuts)
{
    std::string errorText;
    // The picture first: what drawing it sets off is in the window that is measured.
    const auto look = [&](const std::string& name) {
        EXPECT_TRUE(fw::saveScreenshot(window.window(), PictureFolder, name, errorText)) << errorText;
        for (const std::string& cut : testing::cutTexts(window.window()))
            cuts.insert(window.procedureName() + " " + cut);
    };
    QCoreApplication::processEvents();
    look(picture);
    for (QTabWidget* sheet : window.window().findChildren<QTabWidget*>()) {
        if (!sheet->isVisible())
            continue;
        const int front = sheet->currentIndex();
        for (int tab = 0; tab < sheet->count(); ++tab) {
            if (tab == front || !sheet->isTabVisible(tab) || !sheet->isTabEnabled(tab))
                continue;
            sheet->setCurrentIndex(tab);
            // What the tab's turn sets off (its list read, its columns fitted) comes first.
            QCoreApplication::processEvents();
            look(picture + "-" + pictureName(sheet->tabText(tab).toStdString()));
        }
        sheet->setCurrentIndex(front);
    }
}

TEST_P(DemoWindowsReadWhole, EveryWindowReadsWholeAtItsOpeningSize)
{
    const std::string procedure = GetParam();
    fs::copy(original->path() / "data", folder.path() / "data", fs::copy_options::recursive);
    const WorkingFolder working(folder.path());
    Company company(folder.path() / "data");
    fw::WindowScript script;
    std::vector<std::string> opened;
    std::set<std::string> cuts;
    script.otherwise([&](fw::WindowBase& window) {
        const std::string name = window.procedureName();
        opened.push_back(name);
        lookAt(window, name == procedure ? name : procedure + "-" + name, cuts);
        if (const auto chooser = Choosers.find(name); chooser != Choosers.end())
            window.press(chooser->second);
        if (!window.closing())
            window.close(data::RequestCancelled);
    });
    company.program.environment().setScript(&script);

    std::string stopped;
    try {
        EXPECT_TRUE(company.program.call(procedure));
    } catch (const std::exception& error) {
        stopped = error.what();
    }
    company.program.environment().setScript(nullptr);
    for (const std::string& cut : cuts)
        ADD_FAILURE() << cut;
    if (opened.empty())
        GTEST_SKIP() << procedure << " opens no window"
                     << (stopped.empty() ? std::string() : ": " + stopped)
                     << (company.messages.shown().empty() ? std::string()
                                                          : "; it asks \"" + company.messages.shown().front().text + "\"");
}

INSTANTIATE_TEST_SUITE_P(MenuProcedures, DemoWindowsReadWhole, ::testing::ValuesIn(menuProcedures()), testName);

TEST(DemoMainWindowReadsWhole, ItsMenusStandOnOneLineAtItsOpeningSize)
{
    const LiberationFont font;
    const testsupport::TempFolder folder;
    Company company(folder.path() / "data");
    MainWindow window(company.program, [] {});
    window.show();

    const QMenuBar& bar = *window.menuBar();
    for (QAction* action : bar.actions())
        EXPECT_TRUE(bar.rect().contains(bar.actionGeometry(action))) << action->text().toStdString();
    for (const QToolButton* more : bar.findChildren<QToolButton*>())
        EXPECT_FALSE(more->isVisible()) << "the menu bar folds its menus into " << more->objectName().toStdString();
    for (const std::string& cut : testing::cutTexts(window))
        ADD_FAILURE() << cut;
    std::string errorText;
    EXPECT_TRUE(fw::saveScreenshot(window, PictureFolder, "Corlane", errorText)) << errorText;
}

// The start-up wizard, which the menu refuses on a company with postings, as the main window
// opens it for a company not yet through its start-up: each of its sheets' tabs.
TEST(DemoStartupWizardReadsWhole, ItsPagesReadWholeAtTheirOpeningSize)
{
    const LiberationFont font;
    const testsupport::TempFolder folder;
    Company company(folder.path() / "data");
    data::Session& session = company.program.session();
    ASSERT_EQ(cormisc::ReadSystemsRecord(session), 0);
    session.rec<data::SYSTEMS>().NOSTARTUPWIZARD = 0;
    ASSERT_EQ(cormisc::WriteSystemsRecord(session), 0);
    company.globals.NOSTARTUPWIZARD = 0;
    fw::WindowScript script;
    std::set<std::string> cuts;
    int opened = 0;
    std::vector<std::string> stopped;
    script.otherwise([&](fw::WindowBase& window) {
        ++opened;
        // Page by page, as far as "Next" leads without a question.
        for (int page = 1; page <= 30 && !window.closing(); ++page) {
            lookAt(window, "StartupWizard-" + window.procedureName() + "-" + std::to_string(page), cuts);
            QWidget* next = window.control("?NEXT");
            if (next == nullptr || !next->isVisible() || !next->isEnabled())
                break;
            // The user has gathered what a page lists.
            for (QCheckBox* box : window.window().findChildren<QCheckBox*>())
                if (box->isVisible() && box->isEnabled() && !box->isChecked() && page > 1)
                    box->click();
            try {
                window.press("?NEXT");
            } catch (const std::exception& error) {
                stopped.push_back(error.what());
                break;
            }
        }
        if (!window.closing())
            window.close(data::RequestCancelled);
    });
    company.program.environment().setScript(&script);
    MainWindow window(company.program, [] {});
    window.show();
    openStartupWizardWhenDue(window, company.globals);
    try {
        QCoreApplication::processEvents();
    } catch (const std::exception& error) {
        // A page that asks a question ends the walk; the pages before it have been looked at.
        stopped.push_back(error.what());
    }
    company.program.environment().setScript(nullptr);
    EXPECT_GE(opened, 1);
    for (const std::string& cut : cuts)
        ADD_FAILURE() << cut;
    for (const std::string& stop : stopped)
        std::cout << "The wizard stopped at: " << stop << std::endl;
}

} // namespace demo_windows_read_whole_test
} // namespace corlane::host
