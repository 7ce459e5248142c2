// The opening of the posting control window: its tables, this station's log-on, the notice to
// the other stations, the fiscal periods and the company's setup, the layout by posting type,
// the void checks and the period the window starts on.

#include "cormisc/posting/control/PostingControlChecks.h"

#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/clearance/PostingAnnouncement.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/control/FiscalPeriodRows.h"

#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

// The posting types whose items are voids of earlier postings, checked when the window opens.
bool opensWithVoidChecks(std::uint8_t postType)
{
    switch (postType) {
    case PostType::Payroll:
    case PostType::APCheckVoid:
    case PostType::ARInvoiceVoid:
    case PostType::APInvoiceVoid:
    case PostType::ARReceiptVoid:
        return true;
    default:
        return false;
    }
}

// Check runs take the period they are given. They send no notice to the other stations when the
// window opens, and open() does not fill in a period of 0 for them.
bool isCheckRunType(std::uint8_t postType)
{
    return postType == PostType::APChecks || postType == PostType::PayrollChecks;
}

// The notice to the other stations when the window opens: ADVISEPOSTING 1 announces, 2
// announces and waits for their clearance.
inline constexpr std::uint8_t AdvisePostingAnnounce = 1;
inline constexpr std::uint8_t AdvisePostingWait = 2;
// The status handed to announcePosting for this station: 1 goes with ADVISEPOSTING 1, and 9 with
// ADVISEPOSTING 2.
inline constexpr std::uint8_t OwnStatusAnnounced = 1;
inline constexpr std::uint8_t OwnStatusWaiting = 9;

} // namespace

PostingControlChecks::PostingControlChecks(data::Session& session, PostingModule& module, PostingControlCalls calls)
    : session_(session), module_(module), calls_(std::move(calls))
{
}

// The steps build on each other: tables, log-on, notice, period range, setup row, layout, void
// checks, and last the period's row for the pay month. A false return means that the window is to
// close. A message that only reports a failed read of a period or of the setup does not stop the
// opening.
bool PostingControlChecks::open()
{
    data::Globals& globals = session_.globals();
    if (!openTables()) {
        requestClose();
        return false;
    }
    // Before the notice: a station the others cannot see announces nothing and withdraws nothing.
    if (!stationMayPost()) {
        requestClose();
        return false;
    }
    // Set before the notice goes out, because close() withdraws a notice only when this flag is
    // set; a later failure in the opening then still clears it.
    tablesOpened_ = true;
    const std::uint8_t postType = globals.POSTTYPE;
    if (!isCheckRunType(postType) && postType != PostType::Committed)
        announce();
    // announce() returns nothing, so a refused clearance shows only in this flag.
    if (screen_.closeRequested)
        return false;

    module_.POSTINGMESSAGE1 = "";
    module_.POSTINGMESSAGE2 = "";
    module_.POSTINGMESSAGE3 = "";

    if (session_.access<data::GLFISCAL>().tryOpen() != 0) {
        tell("Access:GLFiscal.Usefile() Failed at Get.FP.01");
        requestClose();
        return false;
    }
    // Post and Preview test the chosen period against these bounds. They are taken once here, so a
    // period added while the window is open does not widen them.
    const FiscalPeriodRange range = fiscalPeriodRange(session_);
    module_.LowestFiscalPeriod = range.lowest;
    module_.HighestFiscalPeriod = range.highest;
    if (readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD) != 0)
        tell(session_.errorText() + " Reading GLFiscal04 Current FP=" + std::to_string(globals.SELECTEDFISCALPERIOD));

    // A starting value: the user may change it, and voids posted to their original period replace
    // it with their own date when the run starts.
    module_.EFFECTIVEDATE = session_.context().today();
    module_.PAYMONTH = "";
    module_.PERCENTCOMPLETE = Decimal(0);

    // Must come before the layout, which takes the current fiscal period from the SYSTEMS buffer.
    if (GetSystemsRecord(session_) != 0) {
        requestClose();
        return false;
    }
    layOutByType();
    if (opensWithVoidChecks(postType) && !checkVoids())
        return false;
    defaultVoidOption();

    // Ordinary postings normally have their period from layOutByType by now. This mainly serves
    // journals and program-started postings that arrive with period 0; a period they bring, say
    // 14, is kept.
    if (globals.SELECTEDFISCALPERIOD == 0 && !isCheckRunType(globals.POSTTYPE)) {
        if (ReadSystemsRecord(session_) != 0)
            tell(session_.errorText() + " - Systems Read Error");
        globals.SELECTEDFISCALPERIOD = static_cast<std::int32_t>(session_.rec<data::SYSTEMS>().CurrentFiscalPeriod.toInt());
    }
    // Earlier steps may have left the GLFISCAL buffer on another row, and choosePayMonth takes the
    // start date from that buffer, so the selected period is read again first.
    readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD, FiscalPeriodKey::Down);
    redisplay();
    choosePayMonth();
    screen_.focus = std::string(PostingControlEquate::Proceed);
    return true;
}

bool PostingControlChecks::openTables()
{
    // GLFISCAL and SYSTEMS are made ready, with messages of their own, further on.
    for (const data::TableDef* table :
         {&data::APBATCH::def(), &data::APVOID::def(), &data::ARINV::def(), &data::ARINVB::def(),
          &data::NETUSER::def(), &data::PRBATCH::def(), &data::PRTIMHD::def(), &data::GLMASTER::def(),
          &data::PRTRANS::def(), &data::GLTRANS::def(), &data::APINVB::def(), &data::ARINVREC::def(),
          &data::ARRCPT::def()})
        if (session_.manager(*table).open() != 0)
            return false;
    return true;
}

bool PostingControlChecks::stationMayPost()
{
    // An empty text means the log-on row was found; otherwise the text gives the reason and is put
    // into the message.
    const std::string problem = stationNotRecorded(session_, module_.Station);
    if (problem.empty())
        return true;
    ask("This station is not logged on to the company, so the other stations could not see a posting "
        "started here.|" + problem + "||The posting does not start.",
        "Station Not Logged On", MessageIcon::Exclamation);
    return false;
}

void PostingControlChecks::announce()
{
    data::Globals& globals = session_.globals();
    switch (globals.ADVISEPOSTING) {
    case AdvisePostingAnnounce:
        announcePosting(session_, OwnStatusAnnounced);
        break;
    case AdvisePostingWait: {
        // A result of 0 skips the clearance window, and the opening goes on without asking for
        // permission.
        const int marked = announcePosting(session_, OwnStatusWaiting);
        if (marked == 0)
            break;
        // Cleared first because the clearance window leaves the value alone on Cancel. Only a 1
        // set by its Proceed lets the opening go on; if no clearance call was supplied, the value
        // stays 0 and the window closes.
        globals.PERMISSIONGRANTED = 0;
        if (calls_.getPostingClearance)
            calls_.getPostingClearance();
        if (globals.PERMISSIONGRANTED == 0)
            requestClose();
        break;
    }
    default:
        break;
    }
}

// Chooses among three layouts: check runs show only the progress and request the run at once;
// journals and program-started postings get the buttons without period or date fields; the rest
// get the full set of fields. VoidOrgFP is not shown by any of them.
void PostingControlChecks::layOutByType()
{
    using namespace PostingControlEquate;
    data::Globals& globals = session_.globals();
    const std::uint8_t postType = globals.POSTTYPE;
    if (isCheckRunType(postType)) {
        screen_.messageWidth = WideMessageWidth;
        screen_.show(PercentText);
        screen_.show(PercentBar);
        screen_.proceedRequested = true;
    } else if (postType == PostType::GeneralLedger || postType > PostType::ProgramStarted) {
        screen_.messageWidth = WideMessageWidth;
        for (std::string_view equate : {Proceed, PreviewButton, Cancel, PercentText, PercentBar})
            screen_.show(equate);
        // Journals wait for the user, since only the other branch sets proceedRequested.
        if (postType == PostType::GeneralLedger) {
            module_.POSTINGMESSAGE1 = "Each transaction will be posted to the fiscal";
            module_.POSTINGMESSAGE2 = "period found in the G/L batch record.";
        } else {
            screen_.show(Prompt3);
            screen_.proceedRequested = true;
        }
    } else {
        for (std::string_view equate :
             {SelectedFiscalPeriod, EffectiveDate, Proceed, PreviewButton, Cancel, LookupFiscalPeriod, Description,
              PercentText, PercentBar, PopCalendar, Prompt3, EffectiveDatePrompt})
            screen_.show(equate);
        // Overwrites whatever period the caller had set: with 7 selected and 9 current in the
        // setup row, the window starts on 9.
        globals.SELECTEDFISCALPERIOD = static_cast<std::int32_t>(session_.rec<data::SYSTEMS>().CurrentFiscalPeriod.toInt());
        readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD);
    }
    screen_.hide(PercentText);
}

void PostingControlChecks::defaultVoidOption()
{
    // Preselects the original period only when the user could tick the option and the voids share
    // one period. The period and date are then locked, as Post takes both from the voids.
    if (screen_.shown(PostingControlEquate::VoidOrgFP) && screen_.enabled(PostingControlEquate::VoidOrgFP)
        && values_.VoidsOnePeriod == 1) {
        module_.VOIDORGFP = 1;
        screen_.disablePeriodAndDate();
    }
}

void PostingControlChecks::close()
{
    // Also when the opening ended early after the notice: the other stations must not be left
    // waiting for a posting that never comes.
    if (tablesOpened_ && session_.globals().ADVISEPOSTING != 0)
        withdrawPostingAnnouncement(session_);
}

// ---- Messages -----------------------------------------------------------------------------------

int PostingControlChecks::ask(std::string text, std::string caption, MessageIcon icon, std::string buttons,
                              int escapeButton)
{
    // Buttons are separated by bars and the answer is the button's position counted from 1, so
    // "&Yes|&No" gives 1 for Yes, and escapeButton 2 names No.
    Message message;
    message.text = std::move(text);
    message.caption = std::move(caption);
    message.icon = icon;
    message.buttons = std::move(buttons);
    message.escapeButton = escapeButton;
    return session_.context().messages().ask(message);
}

void PostingControlChecks::tell(std::string text)
{
    ask(std::move(text), {}, MessageIcon::None);
}

void PostingControlChecks::beep()
{
    // Silent when the user's setting is off or no beep call was supplied, so callers need not test
    // either.
    if (session_.globals().GLO_AUDIBLEBEEPS != 0 && calls_.beep)
        calls_.beep();
}

void PostingControlChecks::redisplay()
{
    if (calls_.redisplay)
        calls_.redisplay();
}

void PostingControlChecks::requestClose()
{
    // Only raises a flag; the caller's code runs on, so a step that must stop has to return by
    // itself.
    screen_.closeRequested = true;
}

} // namespace corlane::cormisc
