#pragma once
// The frame of the maintenance utilities' windows (the recalculations, repairs, purges, merges
// and history moves): a window with an optional explanation, the percent-complete progress bar
// ?PERCENTCOMPLETE (hidden until the work starts), and either the buttons "&Proceed" (?PROCEED)
// and "&Close" (?CLOSE) or none at all, for a utility that does its work as soon as it opens and
// closes itself. "&Proceed" asks the utility's confirmation question ("&Yes|&No", No the
// default; No leaves the window as it was), runs the work with its progress shown and closes the
// window. The silent-call word in REPORTFILTER ("AutoRun", the whole value) leaves the question
// out, or also presses "&Proceed" by itself, as the utility's setup says. A utility adds its own
// controls to extras() before the window opens.

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/utilities/UtilityProgress.h"

#include <functional>
#include <string>
#include <utility>

class QProgressBar;
class QVBoxLayout;

namespace corlane::cormisc {

// What "AutoRun" in REPORTFILTER does to a utility.
enum class SilentCall {
    Ignored,         // the utility does not read REPORTFILTER
    SkipsQuestion,   // no confirmation question; the user still presses "&Proceed"
    PressesProceed,  // no question, and the window presses "&Proceed" itself
};

struct UtilitySetup {
    std::string procedure;       // the name the error handler and the settings know it by
    std::string title;           // blank: a window without a title
    std::string prompt;          // the explanation (?PROMPT4); blank: none
    std::string question;        // the confirmation question; blank: none
    std::string questionCaption = "Confirm";
    bool hasButtons = true;      // false: the work runs as the window opens
    SilentCall silentCall = SilentCall::Ignored;
    std::string silentWord = "AutoRun"; // the whole of REPORTFILTER, trailing blanks aside
    bool keepsPlacement = false; // the window's place and size kept under the procedure's name
    std::string icon;            // the window's icon ("tools.ico"); blank: none
};

// The utility's work: it reports its progress through the listener it is handed, and answers
// whether the window closes now (false: it stays open as the work left it).
using UtilityWork = std::function<bool(const UtilityProgress::Listener& progress)>;

class UtilityWindow : public CormiscWindow {
public:
    UtilityWindow(data::Session& session, fw::WindowEnvironment& environment, UtilitySetup setup,
                  UtilityWork work);

    // The place for the utility's own controls, between the explanation and the progress bar.
    QVBoxLayout& extras() { return *extras_; }
    // True while the silent word stands in REPORTFILTER.
    bool silentlyCalled() const;
    // After run(): the window pressed "&Proceed" itself and the work did not get done (another
    // station held the tables); the window closed rather than wait for a user who is not there.
    bool silentWorkFailed() const { return silentWorkFailed_; }
    // Before the work: false stops it (the window stays open as it was).
    void setBeforeWork(std::function<bool()> before) { beforeWork_ = std::move(before); }
    // While the work runs: a close or quit request of the program, or requestCancel(), is noted
    // here, for the work to take between two rows (true once per request).
    bool takeCancelRequest() { return std::exchange(cancelRequested_, false); }
    void requestCancel() { cancelRequested_ = true; }

protected:
    fw::Level init() override;
    bool worksByItself() const override;
    void open() override;
    void ready() override;

private:
    void buildControls();
    fw::Level proceed();
    bool doWork();

    UtilitySetup setup_;
    UtilityWork work_;
    std::function<bool()> beforeWork_;
    QVBoxLayout* extras_ = nullptr;
    QProgressBar* percentBar_ = nullptr;
    bool cancelRequested_ = false;
    bool silentWorkFailed_ = false;
};

} // namespace corlane::cormisc
