#pragma once
// The progress window of a process: it opens, runs the process row by row with a thermometer
// and "N% Completed", and closes when the work ends, answering completed (also after a failure
// that the process reported) or cancelled. The process is registered as a run while it works:
// Cancel, Esc, the close button, the program's quit and SIGTERM only request its cancel, which
// the process takes between two rows. While the session holds a transaction the window is
// application-modal. The screen is repainted at most every 50 ms; input is taken after each row.
//
// Controls: ?Progress:Thermometer (0 to 100), ?Progress:UserString, ?Progress:PctText and
// ?Progress:Cancel ("Cancel"); title "Progress..." until the procedure sets its own.

#include "framework/core/ProcessClass.h"
#include "framework/ProgressRun.h"
#include "framework/WindowBase.h"

#include <string>

class QLabel;
class QProgressBar;

namespace corlane::fw {

class ProcessWindow : public WindowBase, private ProcessObserver {
public:
    ProcessWindow(data::Session& session, WindowEnvironment& environment, std::string procedureName,
                  ProcessClass& process);

    // How the run ended; Cancelled until it has run.
    ProcessOutcome outcome() const { return outcome_; }
    void setUserText(const std::string& text);

protected:
    void ready() override;
    bool worksByItself() const override { return true; }
    Level takeAccepted(QWidget& control) override;

private:
    void rowDone(const ProcessClass& process) override;
    void showProgress(int percent);

    ProcessClass& process_;
    ProcessOutcome outcome_ = ProcessOutcome::Cancelled;
    ProgressRun progress_{*this};
    QProgressBar* thermometer_;
    QLabel* userText_;
    QLabel* percentText_;
};

} // namespace corlane::fw
