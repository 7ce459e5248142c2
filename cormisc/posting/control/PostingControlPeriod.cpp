// The choice of the fiscal period, of the pay month and of posting voids to their original
// period, as the user makes them on the posting control window.

#include "cormisc/posting/control/PostingControlChecks.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/posting/control/FiscalPeriodRows.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* AllItemsOnePeriodText =
    "All items must post to the same fiscal period.||Suggestion:|Post voids independently in a separate batches.";
// The caption as the system has always spelt it.
constexpr const char* MoreThanOnPeriodCaption = "Posting to more than on fiscal period";
constexpr const char* MoreThanOnePeriodCaption = "Posting to more than one fiscal period";

} // namespace

// A payroll posting into a period that starts on December 1 must say in which month the
// checks fall, for the taxes of the year.
void PostingControlChecks::choosePayMonth()
{
    // Relies on the GLFISCAL buffer holding the selected period's row, so callers read that row
    // first.
    const Date start = session_.rec<data::GLFISCAL>().StartDate;
    const bool december = session_.globals().POSTTYPE == PostType::Payroll && monthOf(start) == 12 && dayOf(start) == 1;
    // While this is 1, Post and Preview stop with a message until PAYMONTH is filled in.
    values_.PayMonthRequired = december ? 1 : 0;
    if (december) {
        screen_.show(PostingControlEquate::PayMonth);
        screen_.show(PostingControlEquate::Prompt1);
    } else {
        screen_.hide(PostingControlEquate::PayMonth);
        screen_.hide(PostingControlEquate::Prompt1);
    }
    // Cleared on every call, so a month chosen for one period is not carried over to the next.
    module_.PAYMONTH = "";
}

void PostingControlChecks::periodChanged()
{
    data::Globals& globals = session_.globals();
    if (readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD, FiscalPeriodKey::Down) != 0) {
        // Changes the buffer for display only and writes no row; the next successful read replaces
        // the text.
        session_.rec<data::GLFISCAL>().Description = "DOES NOT EXIST!";
        redisplay();
        return;
    }
    choosePayMonth();
    // With voids from period 8 and the option ticked, choosing period 9 would split the batch, so
    // the option is dropped and the user's new period stands.
    if (module_.VOIDORGFP == 1 && globals.POSTTYPE == PostType::Payroll
        && globals.SELECTEDFISCALPERIOD != values_.VoidPeriod) {
        ask(AllItemsOnePeriodText, MoreThanOnPeriodCaption, MessageIcon::Exclamation);
        module_.VOIDORGFP = 0;
    }
    redisplay();
}

void PostingControlChecks::refuseVoidOption(const std::string& text, const char* caption)
{
    ask(text, caption, MessageIcon::Exclamation);
    module_.VOIDORGFP = 0;
    redisplay();
}

// Ends in one of three ways: the option stands and the period and date are locked, it stands with
// them left as they are, or it is refused and set back to 0.
void PostingControlChecks::voidOptionChanged()
{
    if (module_.VOIDORGFP == 0) {
        screen_.enablePeriodAndDate();
        redisplay();
        return;
    }
    const data::Globals& globals = session_.globals();
    const bool onePeriod = values_.VoidsOnePeriod == 1;
    const bool periodOpen = values_.VoidPeriodOpen == 1;
    switch (globals.POSTTYPE) {
    case PostType::Payroll:
        // Timesheets and voids in one batch post together: only into the voids' period.
        if (values_.ItemsFound == 1 && globals.SELECTEDFISCALPERIOD != values_.VoidPeriod) {
            refuseVoidOption(AllItemsOnePeriodText, MoreThanOnPeriodCaption);
            return;
        }
        // Only a batch of voids alone locks the fields here, because Post then takes both period
        // and date from the voids. With timesheets in the batch, the date remains the user's.
        if (onePeriod && periodOpen && values_.ItemsFound != 1) {
            screen_.disablePeriodAndDate();
            redisplay();
            return;
        }
        // Tested before the closed-period message below, which names a single VoidPeriod and would
        // mislead if the voids came from several.
        if (!onePeriod) {
            refuseVoidOption("All voids must post to the same fiscal period.||Suggestion:|Post voids independently in "
                             "separate batches.",
                             MoreThanOnePeriodCaption);
            return;
        }
        break;
    case PostType::APCheckVoid:
    case PostType::ARInvoiceVoid:
    case PostType::APInvoiceVoid:
        if (onePeriod && periodOpen) {
            screen_.disablePeriodAndDate();
            redisplay();
            return;
        }
        if (!onePeriod) {
            refuseVoidOption("Voids must post to the same fiscal period.||Suggestion:|Post voids independently or to "
                             "current fiscal period.",
                             MoreThanOnePeriodCaption);
            return;
        }
        break;
    default:
        return;
    }
    // A payroll batch with timesheets, already on the voids' open period, arrives here and keeps
    // the option. Its period field is not locked by this method, so periodChanged() repeats the
    // comparison when another period is chosen.
    if (periodOpen)
        return;
    refuseVoidOption("Fiscal period " + std::to_string(values_.VoidPeriod) + " is " +
                         values_.VoidPeriodStatus.padded() +
                         ".||To post to a closed or locked fiscal period,|you must first return its status to open.",
                     "Must post to an open fiscal period");
}

} // namespace corlane::cormisc
