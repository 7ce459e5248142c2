// The main window opens the start-up wizard by itself for a company not yet through its
// start-up, once its event loop runs, with the wizard's first box offered; a company through it
// opens no wizard.

#include "host/MainWindow.h"
#include "host/StartupWizardOpening.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"
#include "framework/WindowScript.h"
#include "HostTestProgram.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

class StartupWizardOpeningTest : public ::testing::Test {
protected:
    StartupWizardOpeningTest() { test.program.environment().setScript(&script); }
    ~StartupWizardOpeningTest() override { test.program.environment().setScript(nullptr); }

    // The company's own flag, and the program's copy of it, as the company is opened with it.
    void markStartupDone(std::uint8_t done)
    {
        data::Session& session = test.program.session();
        ASSERT_EQ(cormisc::ReadSystemsRecord(session), 0);
        session.rec<data::SYSTEMS>().NOSTARTUPWIZARD = done;
        ASSERT_EQ(cormisc::WriteSystemsRecord(session), 0);
        test.globals.NOSTARTUPWIZARD = done;
    }

    HostTestProgram test;
    fw::WindowScript script;
};

TEST_F(StartupWizardOpeningTest, ACompanyNotThroughItsStartupGetsTheWizardOnceTheWindowRuns)
{
    markStartupDone(0);
    int opened = 0;
    script.on("StartupWizard", [&opened](fw::WindowBase& wizard) {
        ++opened;
        EXPECT_TRUE(wizard.control("?SYS:NOSTARTUPWIZARD")->isVisible()); // the box to keep it closed
        std::string errorText;
        EXPECT_TRUE(fw::saveScreenshot(wizard.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                       "StartupWizardFromMainWindow", errorText))
            << errorText;
        wizard.requestClose();
    });
    MainWindow window(test.program, [] {});
    window.show();
    openStartupWizardWhenDue(window, test.globals);
    EXPECT_EQ(opened, 0); // not before the window's loop runs
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(script.remaining(), 0U);
}

TEST_F(StartupWizardOpeningTest, ACompanyThroughItsStartupOpensNoWizard)
{
    markStartupDone(1);
    MainWindow window(test.program, [] {});
    window.show();
    openStartupWizardWhenDue(window, test.globals);
    QCoreApplication::processEvents();
    EXPECT_TRUE(test.messages.shown().empty()); // a wizard would have stopped for want of a script action
    EXPECT_EQ(script.remaining(), 0U);
}

} // namespace
} // namespace corlane::host
