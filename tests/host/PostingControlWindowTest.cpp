// The posting control window on the demonstration company: it opens on the company's current
// period from the main program's registry, refuses the closed startup period, and leaves a
// picture of itself for a reviewer.

#include "cordata/Session.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"
#include "framework/WindowScript.h"
#include "HostTestProgram.h"

#include <QDialog>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

class PostingControlWindowTest : public ::testing::Test {
protected:
    PostingControlWindowTest()
    {
        test.program.environment().setScript(&script);
        test.globals.POSTTYPE = 3; // AR receipts: the period and the date are chosen on the window
    }

    void TearDown() override
    {
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(test.messages.remaining(), 0u);
    }

    HostTestProgram test;
    fw::WindowScript script;
};

TEST_F(PostingControlWindowTest, OpensOnTheDemonstrationCompanysCurrentPeriodAndKeepsAPicture)
{
    script.on("PostingControl", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QSpinBox>("?SELECTEDFISCALPERIOD")->value(), 2);
        EXPECT_EQ(window.control<QLabel>("?GLF:DESCRIPTION")->text().toStdString(), "JAN 2027");
        std::string errorText;
        EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                       "posting-control-demo", errorText))
            << errorText;
        window.press("?CANCEL");
    });

    EXPECT_TRUE(test.program.call("POSTINGCONTROL"));

    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots" /
                                        "posting-control-demo.png"));
}

TEST_F(PostingControlWindowTest, TheClosedStartupPeriodIsRefused)
{
    script.on("PostingControl", [](fw::WindowBase& window) {
        window.control<QSpinBox>("?SELECTEDFISCALPERIOD")->setValue(1);
        EXPECT_EQ(window.control<QLabel>("?GLF:DESCRIPTION")->text().toStdString(), "Startup");
        window.press("?PROCEED");
        window.press("?CANCEL");
    });
    test.messages.expect("Please select an Open Fiscal Period", "OK");

    EXPECT_TRUE(test.program.call("POSTINGCONTROL"));
}

} // namespace
} // namespace corlane::host
