#pragma once
// What every window reaches besides its session: the error handler and settings object in force,
// the dialog port, the popup menu and the desktop opener, the runs in progress, the help file, the spell-checker
// dictionaries, the open windows of each session and, under test, the window script. The program
// makes one (the host, or a test) and hands it to the windows with their session; the library's
// start-up may put adopted objects in place of the error handler and the settings object.

#include <filesystem>
#include <map>
#include <string>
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

class WindowEnvironment {
public:
    WindowEnvironment(ErrorClass& errors, INIClass& settings, DialogPort& dialogs, DesktopOpener& desktop,
                      RunRegistry& runs)
        : errors_(&errors), settings_(&settings), dialogs_(dialogs), desktop_(desktop), runs_(runs) {}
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
};

} // namespace corlane::fw
