#pragma once
// The framework's process class: long batch work (a capitalization, a repair, a purge ...) as a
// plain object that works one row at a time and knows how far it is. A progress window drives
// it (ProcessWindow); a test drives it with no event loop at all. No Qt here.

#include <cstdint>

namespace corlane::fw {

enum class StepResult {
    More,    // the row is done and more remain
    Done,    // nothing is left: the work is complete
    Stopped, // a failure ended the work (the fatal level); the process has reported it
};

enum class ProcessOutcome { Completed, Cancelled, Stopped };

class ProcessClass;

// Follows a run row by row; the progress window is one.
class ProcessObserver {
public:
    virtual ~ProcessObserver() = default;
    // After each row (and once more at the end); the place to show progress and to take in
    // the user's input, which may request the cancel.
    virtual void rowDone(const ProcessClass& process) = 0;
};

class ProcessClass {
public:
    virtual ~ProcessClass() = default;

    // Units of work in all (rows, or bytes of the rows); 0 when not known.
    virtual std::int64_t total() const = 0;
    // Units done so far.
    virtual std::int64_t done() const = 0;
    // Does the next row of the work.
    virtual StepResult step() = 0;
    // Asked between rows after a cancel request: true ends the work, false goes on. The
    // default ends it without a question; a process that asks one overrides this.
    virtual bool confirmCancel() { return true; }

    // Notes a cancel request (Cancel, Esc, a close or quit request); nothing more happens
    // until the run reaches the end of its current row.
    void requestCancel() { cancelRequested_ = true; }
    bool cancelRequested() const { return cancelRequested_; }
    // Forgets a cancel request that the work has asked about itself and the user declined, so
    // that only a new request stops it.
    void withdrawCancelRequest() { cancelRequested_ = false; }

    // done() of total() in whole percent, 0 to 100; 0 while the total is not known.
    int percent() const;

    // Runs the work to its end: a row at a time, the observer told after each; a cancel
    // request is taken between two rows.
    ProcessOutcome run(ProcessObserver* observer = nullptr);

private:
    bool cancelRequested_ = false;
};

} // namespace corlane::fw
