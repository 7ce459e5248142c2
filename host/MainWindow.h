#pragma once
// The suite's main window: a menu of the registered exported procedures, one menu per family
// (Reports, Overviews, Lists ...), the Help menu with "About Corlane", and the open company's
// particulars. A chosen procedure runs the way the main program starts it: on the GUI thread,
// with the main session, its windows modal over this one.
//
// Closing the window or choosing Exit only asks to quit: the program's quit guard decides, and
// holds the quit while a run is in progress.

#include <QMainWindow>

#include <functional>
#include <string>

class QCloseEvent;

namespace corlane::host {

class HostProgram;

class MainWindow : public QMainWindow {
public:
    MainWindow(HostProgram& program, std::function<void()> requestQuit);

    // Runs a registered procedure; a failure is shown in a message box.
    void start(const std::string& name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The width at which the menu bar shows every menu title on one line.
    int menusWidth();
    void buildParticulars();

    HostProgram& program_;
    std::function<void()> requestQuit_;
};

} // namespace corlane::host
