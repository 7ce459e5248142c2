#pragma once
// Keeps the program from quitting under a run. Every way to quit (the application's quit, which
// the desktop's session end also sends, and SIGTERM) comes here: while a run is in progress the
// request becomes the runs' cancel request and the quit waits until the last run has ended;
// while a window that must not close now is open (WE:CantCloseNow above 0) the request sets
// WE:MustClose and the program stays. The program quits only when the guard lets it, never
// because its last window closed. One guard per program, made by the host after the application.

#include <QObject>

#include <functional>

class QCoreApplication;
class QSocketNotifier;

namespace corlane::data {
struct Globals;
}

namespace corlane::fw {

class RunRegistry;

class ApplicationQuitGuard : public QObject {
    Q_OBJECT

public:
    // `quit` ends the program (QCoreApplication::quit unless a test listens to it).
    ApplicationQuitGuard(QCoreApplication& application, RunRegistry& runs, data::Globals& globals,
                         std::function<void()> quit = {});
    ~ApplicationQuitGuard() override;

    // Whether SIGTERM reaches this guard (false when the pipe or the handler could not be set
    // up, or another guard has it).
    bool catchesTerminate() const { return catchesTerminate_; }
    // A quit that waits for the runs to end.
    bool quitPending() const { return quitPending_; }

    // The host's own quit (its menu, its main window closing): quits now or is held as above.
    void requestQuit();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool holdQuit();
    void runsEnded();
    void takeTerminate();
    bool catchTerminate();
    void releaseTerminate();

    QCoreApplication& application_;
    RunRegistry& runs_;
    data::Globals& globals_;
    std::function<void()> quit_;
    bool quitPending_ = false;
    bool catchesTerminate_ = false;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace corlane::fw
