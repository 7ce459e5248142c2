#pragma once
// What the posting control window does, without the window: its opening (this station's log-on,
// the notice to the other stations, the layout by posting type, the checks of the voids and the
// tagged payroll batches), the choice of a period and of the void option, the checks of Post and
// Preview, the start of the run and the withdrawal of the notice when the window closes. It
// works on the session, the posting globals, the posting module and a PostingControlScreen that
// the window draws; tests drive it without a window.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/control/PostingControlScreen.h"
#include "runtime/Dates.h"
#include "runtime/FixedText.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The values the window keeps while it is open.
struct PostingControlValues {
    std::uint8_t VoidsFound = 0;     // the tagged payroll batches hold a void
    std::uint8_t ItemsFound = 0;     // ... and an ordinary timesheet
    std::uint8_t VoidsOnePeriod = 1; // all voids seen so far are of one original period
    std::uint8_t VoidPeriodOpen = 1; // that period exists and is open
    std::uint16_t VoidPeriod = 0;    // the voids' original period; 0 before the first void
    String<6> VoidPeriodStatus = "open";
    Date VoidDate = 0;               // the latest original date of the voids of that period
    std::uint8_t PayMonthRequired = 0;
    std::uint16_t MatchingPeriod = 0; // an open period that holds the effective date
    String<5> MatchingLabel;
};

// What the checks call outside themselves; the window fills them in.
struct PostingControlCalls {
    std::function<void()> getPostingClearance; // GETPOSTINGCLEARANCE: sets PERMISSIONGRANTED
    std::function<void()> postingSource;       // POSTINGSOURCE: the run
    std::function<void()> beep;                // the warning beep
    std::function<void()> redisplay;           // draws the values and the screen again
};

class PostingControlChecks {
public:
    PostingControlChecks(data::Session& session, PostingModule& module, PostingControlCalls calls);

    // The opening, after the window's tables are open. False when the procedure ends here
    // (a start-up failure, a refused clearance, an empty batch ...): screen().closeRequested
    // is then set and nothing is to be posted.
    bool open();
    // The period in SELECTEDFISCALPERIOD was chosen (spin box, typed, or from the list).
    void periodChanged();
    // VOIDORGFP was changed on the window.
    void voidOptionChanged();
    // Post and Preview: each checks, and starts the run unless a check stops it.
    void post();
    void preview();
    // The window is closing: the notice to the other stations is withdrawn.
    void close();

    PostingControlScreen& screen() { return screen_; }
    const PostingControlValues& values() const { return values_; }

private:
    // Opening.
    bool openTables();
    // Whether this station's log-on row is there for the other stations to see; when it is not,
    // the user is told why and nothing is posted.
    bool stationMayPost();
    void announce();
    void layOutByType();
    bool checkVoids();
    bool askVoidToOriginalPeriod();
    void resetVoidValues();
    void scanPayrollBatches();
    bool scanPayrollBatch(std::int32_t batchId);
    void scanAPCheckVoids();
    void scanARInvoiceVoids();
    void scanAPInvoiceVoids();
    void scanARReceiptVoids();
    void noteVoid(std::int64_t period, Date date, const char* failedReadStep, bool laterDateRaises = true);
    bool voidsStillCompared() const;
    void defaultVoidOption();

    // Period and void option.
    void choosePayMonth();
    void refuseVoidOption(const std::string& text, const char* caption);

    // Post and Preview.
    void checkAndRun(bool preview);
    bool invoiceDatesFit();
    bool batchDatesFit(std::int32_t batchId, bool receivables);
    bool periodAccepted(bool preview);
    void askFuturePeriod(bool preview);
    bool effectiveDateInCalendar();
    bool dateAccepted();
    void startRun();

    // Messages.
    int ask(std::string text, std::string caption, MessageIcon icon, std::string buttons = "&OK",
            int escapeButton = 0);
    void tell(std::string text);
    void beep();
    void redisplay();
    void requestClose();

    data::Session& session_;
    PostingModule& module_;
    PostingControlCalls calls_;
    PostingControlScreen screen_;
    PostingControlValues values_;
    bool tablesOpened_ = false; // the opening got past its tables
};

} // namespace corlane::cormisc
