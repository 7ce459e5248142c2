#pragma once
// What an area stand-in's test needs: a company with the tables given, a session whose
// failures go to the framework's error handler, the registry with the areas' procedures, and
// every port and window scripted, so that anything the test did not foresee fails it at once.

#include "areas/AreaProcedures.h"
#include "cordata/Company.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/RunRegistry.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowScript.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/TempFolder.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::areas::testing {

class AreaTestProgram {
public:
    explicit AreaTestProgram(const std::vector<const data::TableDef*>& tables)
    {
        const data::CompanyFolders folders{folder.path(), folder.path(), folder / "user"};
        std::string errorText;
        if (data::Company::open(folders, tables, company, errorText) != 0)
            throw std::runtime_error("the test company does not open: " + errorText);
        session = std::make_unique<data::Session>(*company, globals, context, errors);
        environment.setScript(&script);
        registerAreaProcedures(registry);
    }
    ~AreaTestProgram()
    {
        session.reset();
        company.reset();
    }
    AreaTestProgram(const AreaTestProgram&) = delete;
    AreaTestProgram& operator=(const AreaTestProgram&) = delete;

    testsupport::TempFolder folder;
    ScriptedMessagePort messages;
    FixedRuntimeContext context{messages};
    data::Globals globals;
    fw::ErrorClass errors{messages};
    fw::INIClass settings{folder / "Corlane.ini"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::RunRegistry runs;
    fw::WindowScript script;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    fw::ProcedureRegistry registry;
    std::unique_ptr<data::Company> company;
    std::unique_ptr<data::Session> session;
};

} // namespace corlane::areas::testing
