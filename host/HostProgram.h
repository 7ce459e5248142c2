#pragma once
// What the suite's main program holds while it runs: the runtime context, the program's own
// error handler and settings object, the libraries it starts (cormisc, and through it cordata
// and the eight areas), the registry of exported procedures, the open company with the main
// session, and what windows need (the window environment, the runs in progress). The ports
// decide how the program meets its user: Qt's dialogs for the windows, scripts for a call.
//
// The library is started when the company opens (CORMISC_INIT with the program's own error
// handler and settings object) and stopped when the program ends (CORMISC_KILL).

#include "areas/LinkedLibraries.h"
#include "cordata/Company.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/CormiscInit.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/RunRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Dates.h"
#include "runtime/MessagePort.h"
#include "runtime/SystemRuntimeContext.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {
class DesktopOpener;
class DialogPort;
class PopupMenu;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::host {

struct HostPorts {
    MessagePort& messages;
    fw::DialogPort& dialogs;
    fw::DesktopOpener& desktop;
    std::vector<std::string> commandLine = {}; // the program's arguments, handed to the library
    // Where posting reports are previewed and printed; null: they only write their PDF files.
    fw::ReportPrintPort* printer = nullptr;
    // The menus the windows show at the mouse; null: the controls keep their own.
    fw::PopupMenu* popupMenu = nullptr;
};

struct HostFolders {
    std::filesystem::path data;
    std::filesystem::path control; // blank: the data folder
    std::string database;          // a PostgreSQL database; blank: as the data folder says
    Date demoDay = 0;              // the day a demonstration company made by open() is made on; 0: today
};

class HostProgram {
public:
    // Registers every exported procedure; opens nothing yet.
    HostProgram(data::Globals& globals, HostPorts ports);
    ~HostProgram();
    HostProgram(const HostProgram&) = delete;
    HostProgram& operator=(const HostProgram&) = delete;

    // Opens the company (with `demo`, first creates the data folder and, when the company has
    // no setup record, the demonstration company), sets the context globals from it, starts
    // the library and finishes what postings that stopped short left undone. `user` works the program: a user of the company (USERFILE); blank: the login
    // user, or the demonstration's own user with `demo`; a user the company does not have is
    // refused, and so is a company whose database files cannot be written. Call once. Answers
    // 0, or an error code with a text for the user.
    int open(const HostFolders& folders, bool demo, std::string& errorText, std::string_view user = {});
    // What the user should know that did not stop the company from opening; the notices of
    // postings that stopped short among them.
    const std::vector<std::string>& warnings() const { return warnings_; }
    // What the open did for postings that stopped between their commit and their files, and
    // what it could not do (FinishPendingPostingFiles.h).
    const std::vector<std::string>& postingNotices() const { return postingNotices_; }

    // Runs a registered procedure the way the main program starts one: on the main session,
    // on the calling (GUI) thread. False when no procedure has the name.
    bool call(std::string_view name);

    data::Globals& globals() { return globals_; }
    MessagePort& messages() { return ports_.messages; }
    fw::ProcedureRegistry& registry() { return registry_; }
    fw::RunRegistry& runs() { return runs_; }
    cormisc::CormiscLibrary& library() { return library_; }
    const areas::LinkedLibraries& libraries() const { return libraries_; }
    fw::ErrorClass& errors() { return errors_; }
    // Once the company is open:
    data::Session& session() { return *session_; }
    fw::WindowEnvironment& environment() { return *environment_; }
    fw::INIClass& settings() { return *settings_; }
    // A session of its own on the open company, for work beside the main session's (the
    // station's log-on row); it must end before the program does.
    std::unique_ptr<data::Session> newSession();

private:
    int readSetup(data::SYSTEMS::Record& setup, std::string& errorText);
    void rememberDataFolder(data::SYSTEMS::Record& setup, const std::filesystem::path& data);
    int findUser(std::string_view user, std::string& userId, std::string& errorText);

    data::Globals& globals_;
    HostPorts ports_;
    SystemRuntimeContext context_;
    fw::ErrorClass errors_;
    areas::LinkedLibraries libraries_;
    cormisc::CormiscLibrary library_;
    fw::RunRegistry runs_;
    fw::ProcedureRegistry registry_;
    std::unique_ptr<fw::INIClass> settings_; // Corlane.ini in the INI folder
    std::unique_ptr<data::Company> company_;
    std::unique_ptr<data::Session> session_;
    std::unique_ptr<fw::WindowEnvironment> environment_;
    std::vector<std::string> warnings_;
    std::vector<std::string> postingNotices_;
};

} // namespace corlane::host
