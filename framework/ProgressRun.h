#pragma once
// What every progress window does while its run works, written once: the run is registered
// (so that close and quit requests of the program become its cancel request), the window is
// application-modal while the run's session holds a transaction and takes back its own modality
// when the transaction ends, the screen is repainted at most every 50 ms, and a redisplay hook
// of the run's routines can lead to the window for as long as the run lasts.
//
// A window owns one and starts it where its run starts; what start() answers keeps the run going
// and ends it when it goes, also when the run throws:
//
//     ProgressRun progress_{*this};                                  a member
//     const ProgressRun::Running running = progress_.start(cancel);  in ready()
//     progress_.followTransaction();                                 after each row
//     if (progress_.repaintDue()) ...                                 before a repaint

#include "framework/core/RunRegistry.h"

#include <Qt>

#include <cstdint>
#include <functional>

namespace corlane::fw {

class WindowBase;

class ProgressRun {
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;
    using Hook = std::function<void()>;

    // The least time between two repaints.
    static constexpr std::int64_t RepaintMilliseconds = 50;

    // Without a clock the steady clock of the machine paces the repaints.
    explicit ProgressRun(WindowBase& window, Clock clock = {});
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    // The run in progress; its end leaves the registry and gives the hook back its earlier value.
    class [[nodiscard]] Running {
    public:
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        friend class ProgressRun;
        Running(ProgressRun& progress, Hook requestCancel, Hook* hook, Hook redisplay);

        ProgressRun& progress_;
        RunRegistry::Registration registration_;
        Hook* hook_;
        Hook earlier_;
    };

    // Starts the run: `requestCancel` must only note the request (the run takes it between two
    // rows). With a hook, the hook calls `redisplay` until the run ends.
    Running start(Hook requestCancel);
    Running start(Hook requestCancel, Hook& hook, Hook redisplay);

    bool running() const { return running_; }
    // Application-modal while the session holds a transaction, the window's own modality
    // otherwise; called between two rows and whenever the run redisplays.
    void followTransaction();
    // True when the last repaint (or the start) is at least RepaintMilliseconds ago; the
    // caller repaints now, and the next one is due RepaintMilliseconds later.
    bool repaintDue();

private:
    std::int64_t now() const;

    WindowBase& window_;
    Clock clock_;
    bool running_ = false;
    Qt::WindowModality ownModality_ = Qt::WindowModal;
    std::int64_t lastRepaint_ = 0;
};

} // namespace corlane::fw
