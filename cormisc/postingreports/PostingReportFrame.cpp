/*
 * Runs one posting report from start to finish, calling the report's hooks at fixed points. run()
 * opens the driver table, reads its first row, opens the report and then has step() called until
 * the rows end; after that the pages go out, the PDF is written and the response is set. The
 * driver is always read one row ahead, so an empty table is known before any report is opened.
 * With an output the pages are previewed or printed; without one they stream straight into a PDF.
 * EMAILME and PDFFILENAME in the globals carry choices between the steps.
 */
#include "cormisc/postingreports/PostingReportFrame.h"

#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/LimitsDriverRow.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportPdf.h"
#include "cormisc/postingreports/ReportUserSettings.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "framework/core/ErrorClass.h"

#include <algorithm>
#include <filesystem>

namespace corlane::cormisc {

namespace {

// localResponse_ switches between these two during the run, and closeDown hands its last value to
// the thread.
constexpr int FrameCompleted = data::RequestCompleted;
constexpr int FrameCancelled = data::RequestCancelled;

// A layout need not have every frame control; a missing one is passed over without a message. The
// two helpers below work the same way.
void setFrameText(report::Report& page, const char* control, std::string text)
{
    if (report::ReportControl* found = page.layout().findControl(control))
        found->setText(std::move(text));
}

void setFrameValue(report::Report& page, const char* control, const Decimal& value)
{
    if (report::ReportControl* found = page.layout().findControl(control))
        found->setValue(value);
}

void colourControl(report::Report& page, const char* control, report::Color color)
{
    if (report::ReportControl* found = page.layout().findControl(control))
        found->setColor(color);
}

} // namespace

// The session and the report must outlive the frame. A null output marks a run whose pages go only
// into a PDF.
PostingReportFrame::PostingReportFrame(data::Session& session, PostingReport& report, PostingReportOutput* output)
    : session_(session), definition_(report), output_(output)
{
}

PostingReportFrame::~PostingReportFrame() = default;

data::Globals& PostingReportFrame::globals()
{
    return session_.globals();
}

// Valid only after prepareReport. The start and windowOpened hooks run earlier, and with an empty
// driver there is no page at all, so the hooks called then must not use it.
report::Report& PostingReportFrame::page()
{
    return *report_;
}

PostingStepResult PostingReportFrame::run()
{
    start();
    if (openDriver()) {
        localConfirmation_ = confirmationFileText(globals().CONFIRMATIONNO);
        // The row has to be there before the first read: an empty table would exhaust the driver,
        // and the report would never open.
        if (definition_.addsDriverRow())
            driverRowId_ = addLimitsDriverRow(*driver_);
        definition_.windowOpened(*this);
        nextDriverRecord();
    }
    // Stands as cancelled in case the driver is already exhausted and no rows are produced.
    PostingReportProduction production{PostingReportRowsEnd::Cancelled, false};
    if (!exhausted_) {
        prepareReport();
        production = produceRows();
    }
    // The order matters: the PDF step needs the pages and the answer that the output step leaves
    // behind. closeDown runs even when writing the PDF failed, and the failure is still returned.
    outputPages(production);
    PostingStepResult written = writePdfAndEmail();
    closeDown();
    return written;
}

void PostingReportFrame::start()
{
    data::Globals& g = globals();
    texts_ = report::ReportDisplayTexts::load(std::filesystem::path(g.INIPATH.str()) / ReportSettingsFile);
    zoom_ = report::takePreviewZoom(g.GLO_PREVIEWZOOM);
    // Decided once, before the report's start hook, and used for the delivery as well as for the
    // wording of the empty-report note.
    previewing_ = definition_.previews(session_);
    localResponse_ = FrameCancelled;
    session_.thread().GLOBALREQUEST = 0;
    session_.thread().GLOBALRESPONSE = 0;
    definition_.start(*this);
    reportRunDate_ = session_.context().today();
    reportRunTime_ = session_.context().clock();
}

// Opens the driver and measures it: the progress counts the bytes of the rows read.
bool PostingReportFrame::openDriver()
{
    driver_ = &definition_.driver(session_);
    int code = driver_->tryOpen();
    if (code == 0) {
        driverRows_ = driver_->records();
        // Despite the name this is a number of bytes: 200 rows of 150 bytes give 30000. It is
        // taken before the frame adds a driver row, so it is 0 for a table that was empty.
        recordsToProcess_ = driverRows_ * driver_->def().recordSize;
        const std::optional<int> key = definition_.driverKey();
        code = key ? driver_->setFirst(*key) : driver_->setStored();
    }
    // Failing to open and failing to position end alike: one message, and an exhausted driver that
    // keeps run() from opening the report.
    if (code != 0) {
        // The view cannot be read: the report has nothing to print.
        session_.context().messages().ask(fw::standardMessage(
            fw::StandardMessage::ViewOpenFailed, {std::string(driver_->def().messageName), code, session_.errorText()}));
        exhausted_ = true;
        return false;
    }
    return true;
}

// NextDriverRecord with CheckDriverRecord: a row read counts and shows; the end of the table, or
// a failed read (shown first), exhausts the driver.
void PostingReportFrame::nextDriverRecord()
{
    const int code = driver_->tryNext();
    if (code == 0) {
        localResponse_ = FrameCompleted;
        showReportProgress();
        return;
    }
    localResponse_ = FrameCancelled;
    exhausted_ = true;
    // Running out of rows is the normal end and stays silent; other codes are shown to the user.
    if (code != data::ErrorCode::RecordNotAvailable)
        session_.context().messages().ask(fw::standardMessage(
            fw::StandardMessage::RetrievalFailed, {std::string(driver_->def().messageName), code, session_.errorText()}));
}

void PostingReportFrame::showReportProgress()
{
    recordsProcessed_ += driver_->def().recordSize;
    if (contentSteps_ > 0)
        return; // the report's own steps measured the progress
    // With 30000 bytes to process, 50 rows of 150 bytes make 7500 * 100 / 30000 = 25 percent.
    // Multiplying first keeps the integer division from giving 0. The test for zero covers the
    // table that was empty when measured, and the cap holds if more rows are read than were
    // counted.
    if (percentProgress_ < 100 && recordsToProcess_ > 0)
        percentProgress_ = static_cast<int>(std::min<std::int64_t>(100, recordsProcessed_ * 100 / recordsToProcess_));
}

// PrepareReport: the report opens once, on the first driver row.
void PostingReportFrame::prepareReport()
{
    report_ = std::make_unique<report::Report>(definition_.layout());
    // A job name in the layout wins; the procedure name only fills an empty one.
    if (report_->layout().jobName.empty())
        report_->layout().jobName = definition_.procedureName();
    if (output_ == nullptr) {
        // Only the PDF is wanted: the pages go into it as they end.
        pdfPages_ = std::make_unique<report::PdfPageStream>(definition_.pdfDocumentInfo(*this));
        // The stream is handed over as a bare pointer, so pdfPages_ has to stay alive while the
        // report makes pages. It is kept until writePdfAndEmail saves it.
        report_->sendPagesTo(pdfPages_.get());
    }
    fillFrameControls();
}

void PostingReportFrame::fillFrameControls()
{
    const data::Globals& g = globals();
    report::Report& layout = *report_;
    setFrameText(layout, ReportCompanyNameControl, g.COMPANYNAME.str());
    setFrameValue(layout, ReportRunDateControl, Decimal(reportRunDate_));
    setFrameValue(layout, ReportRunTimeControl, Decimal(reportRunTime_));
    setFrameText(layout, ReportUserControl, g.USERID.str());
    setFrameText(layout, ReportConfirmationControl, localConfirmation_);
    setFrameText(layout, ReportFooterMessageControl, g.REPORTFOOTERMESSAGE.str());
}

// Does one piece of work per call. Without content steps, the first call produces the content and
// also prints the first driver row. With three steps, the first call makes the content, the next
// two print pieces 0 and 1, and the fourth prints piece 2 and goes straight on to the first driver
// row.
fw::StepResult PostingReportFrame::step()
{
    if (!contentDone_) {
        beginContent();
        definition_.produceContent(*this);
        contentDone_ = true;
        // The added row is removed as soon as the content is done. contentDone_ lets this block
        // run once, so the row is not deleted twice.
        if (driverRowId_ != 0)
            deleteLimitsDriverRow(*driver_, driverRowId_);
        // A negative number counts as no steps.
        contentSteps_ = std::max(0, definition_.contentSteps(*this));
        if (contentSteps_ > 0)
            return fw::StepResult::More;
    }
    if (contentStepsLeft())
        return fw::StepResult::More;
    // The row printed here was read earlier, by run() or by the previous call; the next one is
    // read only afterwards.
    definition_.printDriverRow(*this);
    nextDriverRecord();
    if (!exhausted_)
        return fw::StepResult::More;
    // nextDriverRecord left the response at cancelled when the rows ran out, so it is set back
    // here.
    localResponse_ = FrameCompleted;
    return fw::StepResult::Done;
}

// Prints the report's next content step, if one is left; true while more are left after it.
bool PostingReportFrame::contentStepsLeft()
{
    if (contentStepsDone_ >= contentSteps_)
        return false;
    definition_.produceContentStep(*this, contentStepsDone_);
    ++contentStepsDone_;
    // Three steps show 33, 66 and 100 percent. The 64-bit product keeps a large step count from
    // overflowing.
    percentProgress_ = static_cast<int>(std::int64_t{contentStepsDone_} * 100 / contentSteps_);
    return contentStepsDone_ < contentSteps_;
}

bool PostingReportFrame::hasPages() const
{
    return report_ != nullptr && report_->pageCount() > 0;
}

void PostingReportFrame::beginContent()
{
    // The file name is set before the content, which may then rely on it. A report without a digit
    // leaves PDFFILENAME as it stands.
    data::Globals& g = globals();
    // A payroll posting has two reports on digit 7 and two on digit 8: the later keeps apart.
    if (const std::optional<int> digit = definition_.pdfDigit(g))
        g.PDFFILENAME = g.POSTTYPE == PostType::Payroll
                            ? nextPostingReportPdf(g.PDFPATH.str(), g.CONFIRMATIONNO, *digit).string()
                            : postingReportPdf(g.PDFPATH.str(), g.CONFIRMATIONNO, *digit).string();
    // Clears a request left by an earlier report, which would otherwise mail this one too. The
    // previewer's e-mail button can set it again later.
    if (definition_.clearsEmailRequest())
        g.EMAILME = 0;
    if (definition_.takesUserReportFont()) {
        const ReportUserSettings user = reportUserSettings(session_);
        applyReportFont(*report_, user.fontName, user.fontSize);
    }
    definition_.setReportColors(*this);
}

// With an output, the output is given the frame and says how the rows ended. Without one, the loop
// calls step() until it is done or stopped, and Escape plays no part.
PostingReportProduction PostingReportFrame::produceRows()
{
    if (output_ != nullptr)
        return output_->produce(*this, definition_.procedureName(), texts_, previewing_);
    for (;;) {
        const fw::StepResult result = step();
        if (result == fw::StepResult::Done)
            return {PostingReportRowsEnd::Completed, false};
        if (result == fw::StepResult::Stopped)
            return {PostingReportRowsEnd::Stopped, false};
    }
}

// Which pages go out: previewing, those of a run read to its end or of a partial preview;
// printing, all made so far unless Escape stopped the run. A report never opened (an empty
// driver) has the empty-report note.
void PostingReportFrame::outputPages(const PostingReportProduction& production)
{
    partialPreview_ = production.end == PostingReportRowsEnd::PartialPreview;
    if (production.end == PostingReportRowsEnd::Completed || partialPreview_)
        localResponse_ = FrameCompleted;
    else
        localResponse_ = FrameCancelled;
    if (report_ == nullptr) {
        showEmptyReport();
        return;
    }
    const bool stoppedByEscape = production.end != PostingReportRowsEnd::Completed && production.byEscape;
    const bool goesOut = previewing_ ? localResponse_ == FrameCompleted : !stoppedByEscape;
    // Leaving here keeps pagesOut_ false, so no PDF is written either, and the empty-report note
    // is not shown.
    if (!goesOut)
        return;
    // The report is ended before its pages are counted, so that the count is final.
    report_->endReport();
    if (report_->pageCount() == 0) {
        showEmptyReport();
        return;
    }
    pagesOut_ = true;
    // pdfPages_ exists only when there is no output, so nothing below may run: it would call
    // through a null output_.
    if (pdfPages_ != nullptr)
        return;
    // The pages move into a member because the PDF is written from them after the delivery has
    // returned.
    pages_ = report_->takePages();
    PostingReportDelivery delivery;
    delivery.jobName = report_->layout().jobName;
    delivery.preview = previewing_;
    delivery.buttons = definition_.previewButtons();
    delivery.zoom = zoom_;
    delivery.previewFile = definition_.previewFile();
    answer_ = output_->deliver(pages_, delivery);
    if (answer_.pressed(delivery.buttons, EmailReportButton))
        globals().EMAILME = 1;
}

void PostingReportFrame::showEmptyReport()
{
    session_.context().messages().ask(definition_.emptyReportMessage(*this));
}

// Whatever the user did in the previewer, pages that went out leave their PDF; the e-mail
// follows a PDF written.
PostingStepResult PostingReportFrame::writePdfAndEmail()
{
    // From here the run counts as completed, even if outputPages had marked it cancelled;
    // closeDown passes that on.
    localResponse_ = FrameCompleted;
    if (!pagesOut_)
        return {};
    // Asked before PDFFILENAME is read, since the report may let the user choose another file at
    // this point.
    const PostingReportPdfChoice choice = definition_.choosePdf(*this, answer_);
    data::Globals& g = globals();
    const std::string file = g.PDFFILENAME.str();
    if (!choice.write || file.empty())
        return {};
    PostingStepResult written =
        pdfPages_ != nullptr ? savePostingReportPdf(*pdfPages_, file)
                              : writePostingReportPdf(pages_, file, definition_.pdfDocumentInfo(*this));
    // After a failure the file is neither opened nor mailed, and pdfWritten_ stays false.
    if (written.failed())
        return written;
    pdfWritten_ = true;
    if (output_ == nullptr)
        return written;
    if (choice.openAfterWriting)
        output_->openPdf(file);
    // The request may come from the previewer's button or from the report's own code. The mail
    // settings are read only when a mail is really sent.
    if (g.EMAILME == 1) {
        const ReportUserSettings user = reportUserSettings(session_);
        output_->emailPdf({file, g.MM_TOADDRESS.str(), g.MM_TONAME.str(), g.MM_SUBJECT.str(), user.emailText});
    }
    return written;
}

void PostingReportFrame::closeDown()
{
    // A response of 0 is passed on as cancelled. It is set before closedDown, where the report may
    // start another one.
    session_.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(localResponse_ == 0 ? FrameCancelled : localResponse_);
    definition_.closedDown(*this);
}

// ---- The report's defaults ------------------------------------------------------------------

bool PostingReport::previews(data::Session& session) const
{
    return session.globals().PREVIEWPOSTINGREPORTS != 0;
}

void PostingReport::setReportColors(PostingReportFrame& frame)
{
    // Needs an opened page, which beginContent guarantees by calling it after prepareReport.
    setPostingReportColors(frame.page(), frame.globals());
}

Message PostingReport::emptyReportMessage(PostingReportFrame& frame)
{
    const report::ReportDisplayTexts& texts = frame.texts();
    Message message;
    message.text = frame.previewing() ? texts.nothingToPreviewText : texts.nothingToPrintText;
    message.caption = frame.previewing() ? texts.nothingToPreviewTitle : texts.nothingToPrintTitle;
    message.icon = MessageIcon::Information;
    message.buttons = texts.buttonOk;
    return message;
}

PostingReportPdfChoice PostingReport::choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer)
{
    (void)frame;
    (void)answer;
    // The default values stand: the PDF is written and not opened.
    return {};
}

// ---- Font and colours -----------------------------------------------------------------------

void setPostingReportColors(report::Report& report, const data::Globals& globals)
{
    colourControl(report, ReportCompanyNameControl, globals.REPORTTITLECOLOR);
    colourControl(report, ReportTitleControl, globals.REPORTTITLECOLOR);
    if (report::ReportControl* box = report.layout().findControl(ReportShadingBoxControl)) {
        // A shading colour of -1 means no shading: the box is hidden and keeps its own colours.
        box->setVisible(globals.REPORTSHADINGCOLOR != -1);
        if (globals.REPORTSHADINGCOLOR != -1) {
            box->setFill(globals.REPORTSHADINGCOLOR);
            box->setColor(globals.REPORTSHADINGCOLOR);
        }
    }
    // The date and time are coloured by name, so they follow the footer colour even if the layout
    // places them outside the footer band.
    colourControl(report, ReportRunDateControl, globals.REPORTFOOTERCOLOR);
    colourControl(report, ReportRunTimeControl, globals.REPORTFOOTERCOLOR);
    if (report::ReportBand* footer = report.layout().findBand(report::BandKind::PageFooter))
        for (report::ReportControl& control : footer->controls())
            control.setColor(globals.REPORTFOOTERCOLOR);
}

// An empty name or a size of 0 means no wish, and Arial Narrow at 8 is treated the same way, so
// the layout is then left untouched.
void applyReportFont(report::Report& report, const std::string& fontName, int fontSize)
{
    const bool usualName = fontName.empty() || fontName == "Arial Narrow";
    const bool usualSize = fontSize == 0 || fontSize == 8;
    if (usualName && usualSize)
        return;
    for (report::ReportControl* control : report.layout().controls()) {
        report::FontStyle font = control->font();
        if (!usualName)
            font.name = fontName;
        // Only text of size 8 is resized. With a user size of 10, a control at 8 becomes 10 while
        // a heading at 14 stays 14; a new font name, by contrast, reaches all controls.
        if (!usualSize && font.size == 8)
            font.size = fontSize;
        control->setFont(font);
    }
}

} // namespace corlane::cormisc
