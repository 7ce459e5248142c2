#pragma once
// The host's program around a demonstration company in a temporary folder, every port
// scripted, so that anything the test did not foresee fails it at once. When the run names a test
// server (support/TestServer.h), the company is on a database of its own there, which the data
// folder's "Server.ini" names to every program that opens the folder.

#include "cordata/Globals.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "host/HostProgram.h"
#include "runtime/Dates.h"
#include "runtime/ScriptedMessagePort.h"
#include "cordata/Company.h"
#include "runtime/IniFile.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

#include <memory>

#include <stdexcept>
#include <string>

namespace corlane::host::testing {

// The day the tests' demonstration companies are made on: in the fiscal year the demonstration's
// rows are written for, so that no figure of a test moves with the clock's year.
inline Date demoTestDay()
{
    return makeDate(1, 20, 2027);
}

// Makes the demonstration company in `data` as `corlane --demo DIR` does, but on demoTestDay(),
// and closes it again: the template a test copies or runs the program on.
inline void makeDemoCompanyOnTestDay(const std::filesystem::path& data)
{
    data::Globals globals;
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    HostProgram program{globals, {messages, dialogs, desktop}};
    std::string errorText;
    if (program.open({data, {}, {}, demoTestDay()}, true, errorText) != 0)
        throw std::runtime_error("the demonstration company does not open: " + errorText);
}

class HostTestProgram {
public:
    // `messages`: the port the program asks its questions through; the scripted one below when
    // none is given.
    explicit HostTestProgram(MessagePort* messagePort = nullptr)
        : program{globals, {messagePort != nullptr ? *messagePort : messages, dialogs, desktop}}
    {
        if (!testsupport::testServer().empty()) {
            // An empty database: the demonstration company makes its schemas.
            database = std::make_unique<testsupport::TestDatabase>("template1", [](const std::string&) {});
            std::filesystem::create_directories(dataFolder());
            if (!IniFile(dataFolder() / data::Company::ServerFile)
                     .set(data::Company::ServerSection, data::Company::ServerDatabaseKey, database->connection()))
                throw std::runtime_error("the data folder cannot name the test server");
        }
        std::string errorText;
        if (program.open({dataFolder(), {}, {}, demoTestDay()}, true, errorText) != 0)
            throw std::runtime_error("the demonstration company does not open: " + errorText);
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }

    testsupport::TempFolder folder;
    std::unique_ptr<testsupport::TestDatabase> database;
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    HostProgram program;
};

} // namespace corlane::host::testing
