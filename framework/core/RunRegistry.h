#pragma once
// The runs in progress: batch work (a posting, an import, a purge, a capitalization ...) that a
// progress window drives. While any run is active the program does not quit, its timers pause,
// and every close or quit request becomes a cancel request of the runs. The host asks the
// registry before it closes or quits; the progress windows register their runs.

#include <functional>
#include <list>

namespace corlane::fw {

class RunRegistry {
    using Entry = std::function<void()>; // the run's cancel request

public:
    // Keeps a run registered for as long as it lives.
    class [[nodiscard]] Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        ~Registration();

    private:
        friend class RunRegistry;
        Registration(RunRegistry* registry, std::list<Entry>::iterator entry)
            : registry_(registry), entry_(entry) {}
        void release();

        RunRegistry* registry_ = nullptr;
        std::list<Entry>::iterator entry_;
    };

    RunRegistry() = default;
    RunRegistry(const RunRegistry&) = delete;
    RunRegistry& operator=(const RunRegistry&) = delete;

    // Registers a run; `requestCancel` must only note the request (the run asks its cancel
    // question between rows, not inside the handler that saw the request).
    Registration enter(std::function<void()> requestCancel);

    bool active() const { return !entries_.empty(); }
    // Passes a close or quit request on to every active run as its cancel request.
    void requestCancel();

    // Called each time the last active run ends (a quit that waited for the runs goes on).
    void setIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }

private:
    void leave(std::list<Entry>::iterator entry);

    std::list<Entry> entries_;
    std::function<void()> idle_;
};

} // namespace corlane::fw
