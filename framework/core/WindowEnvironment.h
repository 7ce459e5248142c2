#pragma once
// What every window reaches besides its session: the error handler and settings object in force,
// the dialog port, the popup menu and the desktop opener, the runs in progress, the help file, the spell-checker
// dictionaries, the open windows of each session and, under test, the window script. The program
// makes one (the host, or a test) and hands it to the windows with their session; the library's
// start-up may put adopted objects in place of the error handler and the settings object.
//
// A procedure started beside its caller (a please-wait window) runs on a session of its own,
// which the environment gets from the program's session source; the environment keeps what was
// started until it ends, and stops whatever is still open when the environment itself ends (the
// program's shutdown closes those windows too).

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {

class DesktopOpener;
class DialogPort;
class ErrorClass;
class INIClass;
class PopupMenu;
class RunRegistry;
class WindowBase;
class WindowScript;

// A procedure started on a session of its own, as the environment keeps it.
class StartedProcedure {
public:
    virtual ~StartedProcedure() = default;
    // Ends it now (its window closes and winds up); the program is ending.
    virtual void stop() = 0;
    // True once it has ended by itself; the environment then lets it go.
    virtual bool ended() const = 0;
};

class WindowEnvironment {
public:
    using SessionSource = std::function<std::unique_ptr<data::Session>()>;

    WindowEnvironment(ErrorClass& errors, INIClass& settings, DialogPort& dialogs, DesktopOpener& desktop,
                      RunRegistry& runs)
        : errors_(&errors), settings_(&settings), dialogs_(dialogs), desktop_(desktop), runs_(runs) {}
    ~WindowEnvironment();
    WindowEnvironment(const WindowEnvironment&) = delete;
    WindowEnvironment& operator=(const WindowEnvironment&) = delete;

    ErrorClass& errors() const { return *errors_; }
    void setErrors(ErrorClass& errors) { errors_ = &errors; }
    INIClass& settings() const { return *settings_; }
    void setSettings(INIClass& settings) { settings_ = &settings; }
    DialogPort& dialogs() const { return dialogs_; }
    DesktopOpener& desktop() const { return desktop_; }
    // The menus the windows show at the mouse (the edit controls' right-click menu); null when
    // the program shows none of its own.
    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu& menu) { popupMenu_ = &menu; }
    RunRegistry& runs() const { return runs_; }

    // The script that drives the windows under test; null in the program.
    WindowScript* script() const { return script_; }
    void setScript(WindowScript* script) { script_ = script; }

    // The suite's help file (HELPNAME); blank: the windows have no help.
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string helpFile) { helpFile_ = std::move(helpFile); }

    // Where the spell checkers find their dictionaries, and their language.
    const std::filesystem::path& spellFolder() const { return spellFolder_; }
    void setSpellFolder(std::filesystem::path folder) { spellFolder_ = std::move(folder); }
    const std::string& spellLanguage() const { return spellLanguage_; }
    void setSpellLanguage(std::string language) { spellLanguage_ = std::move(language); }

    // Where new sessions of the program's open company come from.
    void setSessionSource(SessionSource source) { sessionSource_ = std::move(source); }
    // A new session for a procedure started beside its caller; without a session source (a
    // program that starts nothing beside its caller) std::logic_error.
    std::unique_ptr<data::Session> newSession() const;

    // Keeps a started procedure until it has ended; lets go of those that have.
    void keepStarted(std::unique_ptr<StartedProcedure> started);
    // Lets go of the started procedures that have ended.
    void releaseEnded();
    // The started procedures still running.
    std::size_t startedCount() const;
    // The first failure of a started procedure's handlers, which no caller was there to catch;
    // taking it clears it.
    void keepStartedFailure(std::exception_ptr failure)
    {
        if (!startedFailure_)
            startedFailure_ = std::move(failure);
    }
    std::exception_ptr takeStartedFailure() { return std::exchange(startedFailure_, nullptr); }
    // Lives as long as the environment: a late call back (one queued on the event loop) checks it
    // before it touches the environment.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    // The windows open on a session, the top one last; the window base keeps the list.
    WindowBase* topWindow(const data::Session& session) const;
    void pushWindow(const data::Session& session, WindowBase& window);
    void popWindow(const data::Session& session, const WindowBase& window);

private:
    ErrorClass* errors_;
    INIClass* settings_;
    DialogPort& dialogs_;
    DesktopOpener& desktop_;
    PopupMenu* popupMenu_ = nullptr;
    RunRegistry& runs_;
    WindowScript* script_ = nullptr;
    std::string helpFile_;
    std::filesystem::path spellFolder_ = "/usr/share/hunspell";
    std::string spellLanguage_ = "en_US";
    std::map<const data::Session*, std::vector<WindowBase*>> windows_;
    SessionSource sessionSource_;
    std::vector<std::unique_ptr<StartedProcedure>> started_;
    std::exception_ptr startedFailure_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

} // namespace corlane::fw
