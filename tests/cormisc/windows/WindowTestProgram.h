#pragma once
// What a window test of the library needs of a program: a company with the tables the test
// names, its session (scripted message port, fixed clock), the framework's error handler and
// settings object, every other port (the popup menu too) scripted and the window script, so
// that a window that asks anything the test did not foresee fails the test at once.

#include "cordata/TestCompany.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/RunRegistry.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/ScriptedPopupMenu.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowScreenshot.h"
#include "framework/WindowScript.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class WindowTestProgram {
public:
    explicit WindowTestProgram(std::vector<const data::TableDef*> tables) : company(std::move(tables))
    {
        environment.setScript(&script);
        environment.setPopupMenu(menu);
        environment.setSessionSource([this] { return company.newSession(); });
    }

    data::Session& session() { return company.session(); }
    data::Globals& globals() { return company.globals; }
    ScriptedMessagePort& messages() { return company.port; }

    data::testing::TestCompany company;
    fw::ErrorClass errors{company.port};
    fw::INIClass settings{company.folders().furniture / "cormisc.INI"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::ScriptedPopupMenu menu; // a right-click the test did not script fails it
    fw::RunRegistry runs;
    fw::WindowScript script;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
};

// Keeps a picture of the window under the build folder, for a reviewer to look at.
inline void keepScreenshot(QWidget& window, const std::string& name)
{
    std::string errorText;
    EXPECT_TRUE(fw::saveScreenshot(window, std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots", name, errorText))
        << errorText;
}

} // namespace corlane::cormisc::testing
