#pragma once
// The progress window of a report run: a thermometer, the user line, "N% Completed" in the
// report's display texts and a Cancel button, titled "Generating Report" when the report will be
// previewed and "Printing Report" when it prints. It opens, drives the report's process row by
// row, and closes when the driver is exhausted or the user stopped the report.
//
// Cancel and Escape request the stop; between two rows the report's cancel questions are asked
// through the message port ("Are you sure you want to CANCEL this Report?", then, when
// previewing with pages made, "Preview Report generated so far?"), and the run goes on, ends,
// or ends with the pages made so far. The run is registered while it works, so a quit of the
// program also reaches it as a cancel request; while the session holds a transaction the window
// is application-modal. It repaints at most every 50 ms and takes input after each row.
//
// Controls: ?Progress:Thermometer (0 to 100), ?Progress:UserString, ?Progress:PctText,
// ?Progress:Cancel.

#include "framework/core/ProcessClass.h"
#include "framework/ProgressRun.h"
#include "framework/WindowBase.h"
#include "framework/report/ReportDisplayTexts.h"

#include <string>

class QLabel;
class QProgressBar;

namespace corlane::fw {

// The work of one report run: step() handles one driver row (the first one produces the
// report's content), total() and done() measure the driver (bytes, or rows). The progress
// window keeps the stop requests and asks the report's questions itself; it does not use
// ProcessClass::run() or confirmCancel().
class ReportProcess : public ProcessClass {
public:
    // Whether the report has made a page yet: only then can a cancelled preview show its pages.
    virtual bool hasPages() const = 0;
};

enum class ReportProgressOutcome {
    Completed,      // the driver was read to its end
    Cancelled,      // the user stopped the report, without its pages
    PartialPreview, // the user stopped the report and asked to preview the pages made so far
    Stopped,        // a failure ended the run (the process reported it)
};

class ReportProgressWindow : public WindowBase {
public:
    ReportProgressWindow(data::Session& session, WindowEnvironment& environment, std::string procedureName,
                         ReportProcess& process, const report::ReportDisplayTexts& texts, bool previewing);

    // How the run ended; Cancelled until it has run.
    ReportProgressOutcome outcome() const { return outcome_; }
    // Whether the last stop request came from the Escape key (a printed report then discards
    // its pages).
    bool stoppedByEscape() const { return stoppedByEscape_; }
    // Whether the user confirmed the cancel and then chose to go on (Ignore).
    bool ignoredCancel() const { return ignoredCancel_; }

protected:
    void ready() override;
    bool worksByItself() const override { return true; }
    Level takeCloseRequest() override;

private:
    void requestStop(bool byEscape);
    bool takeStopRequest();
    void rowDone();
    void showProgress(int percent);

    ReportProcess& process_;
    report::ReportDisplayTexts texts_;
    bool previewing_;
    ReportProgressOutcome outcome_ = ReportProgressOutcome::Cancelled;
    bool stopRequested_ = false;
    bool stoppedByEscape_ = false;
    bool ignoredCancel_ = false;
    int shownPercent_ = -1;
    ProgressRun progress_{*this};
    QProgressBar* thermometer_ = nullptr;
    QLabel* percentText_ = nullptr;
};

} // namespace corlane::fw
