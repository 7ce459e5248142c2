// corlane: the stand-in of the suite's main program. It opens a company's data folder, sets the
// context globals and starts the library; then it opens the main window, or calls one exported
// procedure by name, or keeps a station logged on without a window, or (with no display) prints
// a summary of the company. See CommandLine.h.

#include "runtime/AllocatorTuning.h"
#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "framework/ApplicationQuitGuard.h"
#include "framework/QtDesktopOpener.h"
#include "framework/QtDialogPort.h"
#include "framework/QtMessagePort.h"
#include "framework/QtPopupMenu.h"
#include "framework/ReportPrintPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowBase.h"
#include "framework/WindowScript.h"
#include "host/CallCommand.h"
#include "host/CallMessagePort.h"
#include "host/CallStop.h"
#include "host/CommandLine.h"
#include "host/CompanySummary.h"
#include "host/ConsoleMessagePort.h"
#include "host/DisplayPlatform.h"
#include "host/HostProgram.h"
#include "host/MainWindow.h"
#include "host/MainWindowScript.h"
#include "host/StartupOverview.h"
#include "host/StartupWizardOpening.h"
#include "host/PrintingDesktopOpener.h"
#include "host/Station.h"
#include "host/StationCommand.h"
#include "host/WindowScriptFile.h"
#include "host/WindowScriptPlayer.h"

#include <QApplication>
#include <QTimer>

#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace corlane;
using namespace corlane::host;

namespace {

HostFolders foldersOf(const HostOptions& options)
{
    return {options.data, options.control, options.database};
}

bool openCompany(HostProgram& program, const HostOptions& options, std::string& errorText)
{
    if (program.open(foldersOf(options), options.demo, errorText, options.user) != 0)
        return false;
    for (const std::string& warning : program.warnings())
        std::cerr << "corlane: " << warning << "\n";
    return true;
}

// The program's arguments as the library reads its command-line switches.
std::vector<std::string> programArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

// No display: the company's particulars, each message answered with its default button.
int printSummary(const HostOptions& options, std::vector<std::string> arguments)
{
    ConsoleMessagePort messages(std::cout);
    fw::ScriptedDialogPort dialogs;
    PrintingDesktopOpener desktop(std::cout);
    data::Globals globals;
    HostProgram program(globals, {messages, dialogs, desktop, std::move(arguments)});
    std::string errorText;
    if (!openCompany(program, options, errorText)) {
        std::cerr << "corlane: " << errorText << "\n";
        return ExitCannotOpen;
    }
    printCompanySummary(program.session(), std::cout);
    return ExitDone;
}

// The window script of the call, read and checked whole before anything runs; its first block
// is for the window of the procedure called, by the name it is registered under.
bool readCallScript(const fw::ProcedureRegistry& registry, const CallRequest& call,
                    std::optional<WindowScriptPlayer>& player, CallStop& stop, fw::ScriptedDialogPort& dialogs)
{
    if (call.windowScript.empty())
        return true;
    WindowScriptFile script;
    std::string errorText;
    if (!readWindowScript(call.windowScript, registry.find(call.procedure)->name, script, errorText)) {
        std::cerr << "corlane: " << errorText << "\n";
        return false;
    }
    player.emplace(std::move(script), std::cout, &stop, &dialogs);
    return true;
}

// One procedure, its message boxes answered from the command line and its windows worked by the
// window script. With no display and no script nobody can work a window, so a window that opens
// ends the call instead of waiting.
int callProcedure(int argc, char** argv, const HostOptions& options, bool windowsVisible)
{
    QApplication application(argc, argv);
    const CallRequest& call = *options.call;
    CallStop stop;
    CallMessagePort messages(call.answers, std::cout, &stop);
    fw::ScriptedDialogPort dialogs;
    PrintingDesktopOpener desktop(std::cout);
    data::Globals globals;
    HostProgram program(globals, {messages, dialogs, desktop, programArguments(argc, argv)});
    std::string errorText;
    if (!checkCall(program.registry(), call, errorText)) {
        std::cerr << "corlane: " << errorText << "\n";
        return ExitWrongCommand;
    }
    std::optional<WindowScriptPlayer> player;
    if (!readCallScript(program.registry(), call, player, stop, dialogs))
        return ExitWrongCommand;
    if (!openCompany(program, options, errorText)) {
        std::cerr << "corlane: " << errorText << "\n";
        return ExitCannotOpen;
    }
    // The call is a station of the company too: others count it, and see what it announces.
    Station station(program);
    if (station.logOn(errorText))
        station.startSigningLife();
    else
        std::cerr << "corlane: " << errorText << "\n";
    fw::WindowScript windows;
    if (player)
        player->install(windows);
    else
        // A window that opens once the answers ran out is closed as Cancel would close it.
        windows.otherwise([&stop](fw::WindowBase& window) {
            if (!stop.stopped())
                throw fw::UnexpectedWindow("no scripted action left for the window \"" + window.procedureName() + "\"");
            window.requestClose();
        });
    if (!windowsVisible) {
        addUnattendedWindows(windows, player ? player->windows() : std::set<std::string>());
        program.environment().setScript(&windows);
    }
    return runCall(program, call, std::cout, std::cerr, player ? &*player : nullptr, true, &stop);
}

// A station without a window, until its time is up or it is terminated.
int keepStation(int argc, char** argv, const HostOptions& options)
{
    QApplication application(argc, argv);
    StationAnswerPort messages(options.station->answer, std::cout);
    fw::ScriptedDialogPort dialogs;
    PrintingDesktopOpener desktop(std::cout);
    data::Globals globals;
    HostProgram program(globals, {messages, dialogs, desktop, programArguments(argc, argv)});
    std::string errorText;
    if (!openCompany(program, options, errorText)) {
        std::cerr << "corlane: " << errorText << "\n";
        return ExitCannotOpen;
    }
    fw::ApplicationQuitGuard guard(application, program.runs(), globals);
    return runStation(program, *options.station, [&guard] { guard.requestQuit(); }, std::cout, std::cerr);
}

// The main window; with a script, offscreen and worked by it, then closed (see MainWindowScript.h).
int openMainWindow(int argc, char** argv, const HostOptions& options)
{
    QApplication application(argc, argv);
    WindowScriptFile script;
    std::string scriptError;
    if (!options.mainWindowScript.empty() && !readMainWindowScript(options.mainWindowScript, script, scriptError)) {
        std::cerr << "corlane: " << scriptError << "\n";
        return ExitWrongCommand;
    }
    data::Globals globals;
    fw::QtMessagePort shownMessages(globals);
    // Offscreen nobody answers a message box: each is printed and answered with its default button.
    ConsoleMessagePort printedMessages(std::cout);
    MessagePort& messages = options.mainWindowScript.empty() ? static_cast<MessagePort&>(shownMessages) : printedMessages;
    fw::QtDialogPort dialogs;
    fw::QtDesktopOpener desktop;
    fw::QtReportPrintPort printer;
    fw::QtPopupMenu menu;
    HostProgram program(globals, {messages, dialogs, desktop, programArguments(argc, argv), &printer, &menu});
    std::string errorText;
    if (!openCompany(program, options, errorText)) {
        std::cerr << "corlane: " << errorText << "\n";
        Message failed;
        failed.caption = "Corlane";
        failed.text = "The company cannot be opened:|" + errorText;
        failed.icon = MessageIcon::Exclamation;
        messages.ask(failed);
        return ExitCannotOpen;
    }
    if (!program.postingNotices().empty()) {
        Message notice;
        notice.caption = "Postings That Stopped Short";
        notice.icon = MessageIcon::Information;
        for (const std::string& text : program.postingNotices())
            notice.text += (notice.text.empty() ? "" : "||") + text;
        messages.ask(notice);
    }
    fw::ApplicationQuitGuard guard(application, program.runs(), globals);
    Station station(program);
    if (station.logOn(errorText))
        station.startAnswering([&] {
            messages.ask(stationRowGoneMessage(globals));
            guard.requestQuit();
        });
    else
        std::cerr << "corlane: " << errorText << "\n";
    MainWindow window(program, [&guard] { guard.requestQuit(); });
    window.show();
    int status = ExitDone;
    if (!options.mainWindowScript.empty()) {
        // Once the window has been laid out and drawn, as a user would first see it.
        QTimer::singleShot(0, &window, [&] {
            if (!playMainWindowScript(script, window, std::cout, scriptError)) {
                std::cerr << "corlane: " << scriptError << "\n";
                status = ExitNotFinished;
            }
            window.close();
        });
        const int ended = application.exec();
        return status != ExitDone ? status : ended;
    }
    if (opensOverviewAtStartup(program.session()))
        QTimer::singleShot(0, &window, [&window] { window.start(StartupOverviewName); });
    openStartupWizardWhenDue(window, globals);
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    corlane::tuneAllocatorForReports();
    HostOptions options;
    std::string errorText;
    // Only a test sets the variable: it makes a write or a commit fail, or kills the program.
    if (!data::armFaultFromEnvironment(errorText)) {
        std::cerr << "corlane: " << errorText << "\n";
        return ExitWrongCommand;
    }
    if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, errorText)) {
        std::cerr << "corlane: " << errorText << "\n" << usageText();
        return ExitWrongCommand;
    }
    // The windows of a scripted call are worked by the script alone, so they are never shown.
    const bool scripted = options.call && !options.call->windowScript.empty();
    if (scripted && !chooseOffscreenPlatform()) {
        std::cerr << "corlane: the offscreen platform for the window script cannot be chosen\n";
        return ExitNotFinished;
    }
    if (!options.mainWindowScript.empty() && !chooseOffscreenPlatform()) {
        std::cerr << "corlane: the offscreen platform for the window script cannot be chosen\n";
        return ExitNotFinished;
    }
    if (!options.mainWindowScript.empty())
        return openMainWindow(argc, argv, options);
    const bool windowsVisible = !scripted && chooseDisplayPlatform();
    if (options.call)
        return callProcedure(argc, argv, options, windowsVisible);
    if (options.station)
        return keepStation(argc, argv, options);
    if (!windowsVisible)
        return printSummary(options, programArguments(argc, argv));
    return openMainWindow(argc, argv, options);
}
