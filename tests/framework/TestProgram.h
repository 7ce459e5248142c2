#pragma once
// What a framework test needs of a program: an empty company in a temporary folder, one session,
// the framework's error handler and settings object, and every port scripted, so that a window
// that asks anything the test did not foresee fails the test at once.

#include "cordata/Company.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/RunRegistry.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowScript.h"
#include "framework/WindowScreenshot.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace corlane::fw::testing {

using TemporaryFolder = testsupport::TempFolder;

class TestProgram {
public:
    TestProgram()
    {
        const data::CompanyFolders folders{folder.path() / "data", folder.path() / "control", folder.path() / "user"};
        std::filesystem::create_directories(folders.data);
        std::filesystem::create_directories(folders.control);
        std::string errorText;
        if (data::Company::open(folders, {}, company, errorText) != 0)
            throw std::runtime_error("the test company does not open: " + errorText);
        session = std::make_unique<data::Session>(*company, globals, context, errors);
        environment.setScript(&script);
    }
    ~TestProgram()
    {
        session.reset();
        company.reset();
    }
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    data::ThreadGlobals& thread() { return session->thread(); }

    TemporaryFolder folder;
    ScriptedMessagePort messages;
    FixedRuntimeContext context{messages};
    data::Globals globals;
    ErrorClass errors{messages};
    INIClass settings{folder.path() / "cormisc.INI"};
    ScriptedDialogPort dialogs;
    ScriptedDesktopOpener desktop;
    RunRegistry runs;
    WindowScript script;
    WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    std::unique_ptr<data::Company> company;
    std::unique_ptr<data::Session> session;
};

// Keeps a picture of the window under the build folder, for a reviewer to look at.
inline void keepScreenshot(QWidget& window, const std::string& name)
{
    std::string errorText;
    EXPECT_TRUE(saveScreenshot(window, std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots", name, errorText))
        << errorText;
}

} // namespace corlane::fw::testing
