// Post and Preview on the posting control window: the checks of the invoice dates, the pay
// month, the fiscal period and the effective date, and the start of the run.

#include "cormisc/posting/control/PostingControlChecks.h"

#include "cordata/Session.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/clearance/PostingAnnouncement.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/control/FiscalPeriodRows.h"
#include "cormisc/posting/engine/FiscalCalendar.h"
#include "runtime/Picture.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// SYS:InvoiceDateCheck: 0 asks, 2 refuses, any other value checks nothing.
inline constexpr std::uint8_t InvoiceDatesAsk = 0;
inline constexpr std::uint8_t InvoiceDatesRefuse = 2;

// The answers of the future-period question and of the date question.
inline constexpr int FutureYes = 1;
inline constexpr int FutureDontAsk = 3;
inline constexpr int MismatchCancel = 1;
inline constexpr int MismatchProceed = 2;
inline constexpr int MismatchChangePeriod = 3;
inline constexpr int MismatchChangeDate = 4;

bool postsToItsOwnPeriods(std::uint8_t postType)
{
    // General-ledger journals carry their periods; checks and program-started postings take
    // the period they were given.
    return postType == PostType::GeneralLedger || postType == PostType::APChecks
           || postType == PostType::PayrollChecks || postType > PostType::ProgramStarted;
}

bool isVoidingPosting(std::uint8_t postType)
{
    return postType == PostType::APCheckVoid || postType == PostType::ARInvoiceVoid
           || postType == PostType::APInvoiceVoid;
}

std::string dateText(Date date)
{
    return format(Decimal(date), "@D1");
}

} // namespace

void PostingControlChecks::post()
{
    checkAndRun(false);
}

void PostingControlChecks::preview()
{
    checkAndRun(true);
}

void PostingControlChecks::checkAndRun(bool preview)
{
    data::Globals& globals = session_.globals();
    const std::uint8_t postType = globals.POSTTYPE;
    if (preview) {
        globals.PREVIEWPOSTINGREPORTS = 1;
        module_.PreviewMode = 1;
    } else {
        globals.PREVIEWPOSTINGREPORTS = session_.rec<data::SYSTEMS>().PreviewPostingReports;
        module_.PreviewMode = 0;
        readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD);
        if ((postType == PostType::ARInvoices || postType == PostType::APInvoices) && !invoiceDatesFit())
            return;
    }

    if (module_.VOIDORGFP == 1 && isVoidingPosting(postType)) {
        globals.SELECTEDFISCALPERIOD = values_.VoidPeriod;
        module_.EFFECTIVEDATE = values_.VoidDate;
        if (preview)
            readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD);
        startRun();
        return;
    }
    if (postsToItsOwnPeriods(postType)) {
        startRun();
        return;
    }
    if (values_.PayMonthRequired == 1 && module_.PAYMONTH.empty()) {
        ask("For tax purposes, you must indicate which month |the paychecks will be posted to. For example,|by "
            "selecting \"January\", Social Security deductions |will be applied to the new year.",
            "Paycheck Period Not Specified", MessageIcon::Information);
        return;
    }
    if (module_.VOIDORGFP == 1) {
        // Payroll or AR receipt voids: to their original period, and with nothing else in the
        // batch to their original date.
        globals.SELECTEDFISCALPERIOD = values_.VoidPeriod;
        if (values_.ItemsFound != 1)
            module_.EFFECTIVEDATE = values_.VoidDate;
    }
    if (!periodAccepted(preview))
        return;
    // A date that no period of the company holds is refused before the question of the date.
    const bool voidsOnly = module_.VOIDORGFP == 1 && values_.ItemsFound != 1;
    if (!voidsOnly && (!effectiveDateInCalendar() || !dateAccepted()))
        return;
    startRun();
}

// ---- Invoice dates ------------------------------------------------------------------------------

bool PostingControlChecks::invoiceDatesFit()
{
    const std::uint8_t mode = session_.rec<data::SYSTEMS>().InvoiceDateCheck;
    if (mode != InvoiceDatesAsk && mode != InvoiceDatesRefuse)
        return true;
    const bool receivables = session_.globals().POSTTYPE == PostType::ARInvoices;
    Queue<data::TagEntry>& tags = session_.globals().TAGQUE;
    bool mismatch = false;
    for (std::size_t position = 1; position <= tags.records(); ++position)
        if (tags.get(position) == 0 && !batchDatesFit(tags.buffer.id, receivables))
            mismatch = true;
    if (!mismatch)
        return true;

    const std::string problem = "One or more of the invoices to be posted has an invoice date|that does not fall "
                                "within the range of dates of the selected|Fiscal Period. ";
    if (mode == InvoiceDatesAsk)
        return ask(problem + "Do you want to proceed?", "Confirm Invoice Date Mismatch", MessageIcon::Question,
                   "&Yes|&No", 2) == 1;
    ask(problem + "You must correct the issue before posting.", "Invoice Date Mismatch", MessageIcon::Information);
    return false;
}

// False at the first invoice of the batch dated outside the chosen period.
bool PostingControlChecks::batchDatesFit(std::int32_t batchId, bool receivables)
{
    const data::GLFISCAL::Record& period = session_.rec<data::GLFISCAL>();
    const auto outside = [&period](Date date) { return date < period.StartDate || date > period.EndDate; };
    const std::string batchNo = std::to_string(batchId);
    if (receivables) {
        data::Table<data::ARINVB>& invoices = session_.access<data::ARINVB>();
        invoices.clear();
        invoices.rec().BatchNo = batchNo;
        if (invoices.setPrefix(data::ARINVB::KeyBatchNo, 1) != 0)
            return true;
        while (invoices.tryNext() == 0)
            if (outside(invoices.rec().INVOICEDATE))
                return false;
        return true;
    }
    data::Table<data::APINVB>& invoices = session_.access<data::APINVB>();
    invoices.clear();
    invoices.rec().BatchNo = batchNo;
    if (invoices.setPrefix(data::APINVB::KeyBatchNo, 1) != 0)
        return true;
    while (invoices.tryNext() == 0)
        if (outside(invoices.rec().INVOICEDATE))
            return false;
    return true;
}

// ---- The fiscal period ---------------------------------------------------------------------------

bool PostingControlChecks::periodAccepted(bool preview)
{
    data::Globals& globals = session_.globals();
    const std::int32_t period = globals.SELECTEDFISCALPERIOD;
    if (period < module_.LowestFiscalPeriod || period > module_.HighestFiscalPeriod) {
        beep();
        ask("Please select a valid Fiscal Period", "Invalid Fiscal Period", MessageIcon::Exclamation);
        screen_.focus = std::string(PostingControlEquate::SelectedFiscalPeriod);
        return false;
    }
    // The checks below read the period's row: without it they would test whatever row the
    // buffer last held, so a period that cannot be read is not posted to.
    if (const int code = readFiscalPeriod(session_, period)) {
        tell("GLFiscal Read Error" + std::to_string(code) + ", Posting:Proceed.Accepted");
        return false;
    }
    if (!isOpenStatus(session_.rec<data::GLFISCAL>().Status)) {
        beep();
        ask("Please select an Open Fiscal Period", "Closed or Locked Fiscal Period", MessageIcon::Exclamation);
        screen_.focus = std::string(PostingControlEquate::SelectedFiscalPeriod);
        return false;
    }
    if (period > globals.CURRENTFISCALPERIOD && (preview || session_.rec<data::SYSTEMS>().AskFutureFiscalPeriod != 0))
        askFuturePeriod(preview);
    return true;
}

// A period after the current one may become the company's current period. The posting goes
// on whatever the answer.
void PostingControlChecks::askFuturePeriod(bool preview)
{
    data::Globals& globals = session_.globals();
    const std::int32_t period = globals.SELECTEDFISCALPERIOD;
    const String<5> label = session_.rec<data::GLFISCAL>().Label;
    const std::string selected =
        "  A future Fiscal Period (" + std::to_string(period) + " - " + std::string(label.clip()) + ") was selected.|";
    beep();
    const int answer =
        preview ? ask(selected + "  Would you like to set the Current Fiscal Period to|  this new Fiscal Period?",
                      "Future Fiscal Period", MessageIcon::Question, "&Yes|&No", 2)
                : ask(selected + "Would you like to set the Current Fiscal Period to|this new Fiscal Period?",
                      "Future Fiscal Period", MessageIcon::Question, "&Yes|&No|&Don't Ask", 2);
    if (answer != FutureYes && (preview || answer != FutureDontAsk))
        return;

    // The setup row is read afresh, so that what another station changed in it since this
    // window opened is kept.
    int code = ReadSystemsRecord(session_);
    if (code == 0) {
        data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
        if (answer == FutureYes) {
            globals.CURRENTFISCALPERIOD = period;
            globals.CURRENTFPLABEL = label;
            setup.CurrentFiscalPeriod = Decimal(period);
            setup.CurrentFPLabel = label;
        } else {
            setup.AskFutureFiscalPeriod = 0;
        }
        code = WriteSystemsRecord(session_);
    }
    if (code != 0)
        tell("Systems Read Error" + std::to_string(code) + ", Posting:Proceed.Accepted");
}

// ---- The effective date --------------------------------------------------------------------------

// The date typed or picked lies within the company's fiscal calendar; otherwise the user is
// told the date and the calendar's bounds, and goes back to the date.
bool PostingControlChecks::effectiveDateInCalendar()
{
    const std::optional<FiscalCalendar> calendar = fiscalCalendar(session_);
    const Date date = module_.EFFECTIVEDATE;
    if (!calendar || calendar->holds(date))
        return true;
    beep();
    ask(outsideCalendarText("the effective date", date, *calendar) + "|Please enter a date within it.",
        "Date Outside the Fiscal Calendar", MessageIcon::Exclamation);
    screen_.focus = std::string(PostingControlEquate::EffectiveDate);
    return false;
}

// True when the run may start: the date lies in the period, or the user chose how to go on.
bool PostingControlChecks::dateAccepted()
{
    data::Globals& globals = session_.globals();
    const Date date = module_.EFFECTIVEDATE;
    {
        const data::GLFISCAL::Record& period = session_.rec<data::GLFISCAL>();
        if (date >= period.StartDate && date <= period.EndDate)
            return true;
    }
    const MatchingFiscalPeriod match = matchingFiscalPeriod(session_, date);
    values_.MatchingPeriod = match.period;
    values_.MatchingLabel = match.label;
    readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD);
    const Date endDate = session_.rec<data::GLFISCAL>().EndDate;

    std::string text = "The selected date does not fall within the selected fiscal period.|You may select one of the "
                       "following options:||<Proceed> - to use current values||<Change FP> - ";
    if (match.period == 0)
        text += "Fiscal Period is NOT available for this date||";
    else
        text += "to (" + std::to_string(match.period) + ") " + std::string(match.label.clip()) +
                " to match the date then proceed||";
    text += "<Change Date> - to " + dateText(endDate) + " to match the FP then proceed|";

    switch (ask(text, "Date - Fiscal Period Mismatch", MessageIcon::Question,
                "&Cancel|&Proceed|Change &FP|Change &Date", MismatchCancel)) {
    case MismatchProceed:
        return true;
    case MismatchChangePeriod:
        if (match.period == 0) {
            ask("You may OPEN or create a new Fiscal Period in|\"Fiscal Periods\" under the General Ledger menu.",
                "No FP available for " + dateText(date), MessageIcon::None);
            return false;
        }
        globals.SELECTEDFISCALPERIOD = match.period;
        readFiscalPeriod(session_, globals.SELECTEDFISCALPERIOD);
        return true;
    case MismatchChangeDate:
        module_.EFFECTIVEDATE = endDate;
        return true;
    default:
        return false;
    }
}

// ---- The run -------------------------------------------------------------------------------------

void PostingControlChecks::startRun()
{
    using namespace PostingControlEquate;
    data::Globals& globals = session_.globals();
    const std::uint8_t postType = globals.POSTTYPE;
    if (globals.ADVISEPOSTING != 0 && postType != PostType::APChecks && postType != PostType::PayrollChecks
        && postType != PostType::Committed)
        announcePostingUnderWay(session_);

    module_.POSTINGMESSAGE1 = "";
    module_.POSTINGMESSAGE2 = "";
    module_.POSTINGMESSAGE3 = "";
    for (std::string_view equate : {LookupFiscalPeriod, Prompt3, SelectedFiscalPeriod, Proceed, Cancel, PreviewButton,
                                    PopCalendar, EffectiveDatePrompt, EffectiveDate, Description, VoidOrgFP, PayMonth,
                                    Prompt1})
        screen_.hide(equate);
    screen_.busy = true;
    screen_.messageWidth = WideMessageWidth;
    redisplay();

    if (calls_.postingSource)
        calls_.postingSource();

    screen_.busy = false;
    module_.VOIDORGFP = 0;
    requestClose();
}

} // namespace corlane::cormisc
