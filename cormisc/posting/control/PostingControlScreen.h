#pragma once
// What the posting control window shows, as plain values: which of its controls are shown and
// which are enabled, how wide the three message lines are, where the focus goes, and the events
// the window has posted itself (close, press Post). The checks change it; the window draws it.
// Controls are named by their field equates ("?PROCEED").

#include <set>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// The controls of the window, in their order.
namespace PostingControlEquate {
inline constexpr std::string_view ProcessingGroup = "?PROCESSINGGROUP";
inline constexpr std::string_view PostingMessage1 = "?POSTINGMESSAGE1";
inline constexpr std::string_view PostingMessage2 = "?POSTINGMESSAGE2";
inline constexpr std::string_view PostingMessage3 = "?POSTINGMESSAGE3";
inline constexpr std::string_view SelectedFiscalPeriod = "?SELECTEDFISCALPERIOD";
inline constexpr std::string_view EffectiveDate = "?EFFECTIVEDATE";
inline constexpr std::string_view Proceed = "?PROCEED";
inline constexpr std::string_view PreviewButton = "?PREVIEWBUTTON";
inline constexpr std::string_view Cancel = "?CANCEL";
inline constexpr std::string_view Description = "?GLF:DESCRIPTION";
inline constexpr std::string_view EffectiveDatePrompt = "?EFFECTIVEDATE:PROMPT";
inline constexpr std::string_view PercentText = "?PERCENTCOMPLETE:2";
inline constexpr std::string_view VoidOrgFP = "?VOIDORGFP";
inline constexpr std::string_view PercentBar = "?PERCENTCOMPLETE";
inline constexpr std::string_view Prompt3 = "?PROMPT3";
inline constexpr std::string_view PayMonth = "?PAYMONTH";
inline constexpr std::string_view PayMonthDecember = "?PAYMONTH:RADIO1";
inline constexpr std::string_view PayMonthJanuary = "?PAYMONTH:RADIO2";
inline constexpr std::string_view Prompt1 = "?PROMPT1";
inline constexpr std::string_view PopCalendar = "?POPCALENDAR:2";
inline constexpr std::string_view LookupFiscalPeriod = "?LOOKUPFISCALPERIOD";
} // namespace PostingControlEquate

// The width of the message lines: as laid out, or widened to 200 dialog units.
inline constexpr int NormalMessageWidth = 50;
inline constexpr int WideMessageWidth = 200;

class PostingControlScreen {
public:
    // The window as it opens: the group and the three message lines shown, everything else
    // hidden, everything enabled.
    PostingControlScreen();

    void show(std::string_view equate);
    void hide(std::string_view equate);
    void enable(std::string_view equate);
    void disable(std::string_view equate);
    bool shown(std::string_view equate) const;
    bool enabled(std::string_view equate) const;

    // The controls that posting voids to their original period disables: the period and the
    // date with their prompts and buttons.
    void disablePeriodAndDate();
    void enablePeriodAndDate();

    int messageWidth = NormalMessageWidth;
    // The control that gets the focus when the window is drawn next; blank: it stays.
    std::string focus;
    // Events the window has posted itself, handled once its opening is over.
    bool closeRequested = false;
    bool proceedRequested = false;
    // The busy cursor while the run goes on.
    bool busy = false;

private:
    std::set<std::string, std::less<>> hidden_;
    std::set<std::string, std::less<>> disabled_;
};

} // namespace corlane::cormisc
