/*
 * Prints the check register and the ledger summary of one journal as two groups of a single
 * report. PostingReportFrame drives the APCheckPostingReports object through its hooks:
 * windowOpened fetches the journal number that produceContent then uses for both halves. The
 * layout builds the captions of both groups into one page header and shows the register's first;
 * printGLGroup switches them over once the register is done. The reconciliation run, when given,
 * is started before the checks print and writes its files after them.
 */
#include "cormisc/postingreports/PrintAPCheckPostingReports.h"

#include "cormisc/postingreports/PayablesCheckRegister.h"
#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayablesReportPdfInfo.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"

namespace corlane::cormisc {

namespace {

// Left, top, width and height. The body starts at 1500, where the page header of 500 + 1000 ends,
// and runs to 1500 + 8650 = 10150, which leaves 100 above the footer at 10250.
constexpr report::Rect CheckReportsBody{250, 1500, 8000, 8650};
constexpr int CheckReportsPdfDigit = 1;
constexpr int CheckReportsJobLineMark = 100; // DECIMALVARIABLE: the journal charged a job
constexpr int CheckReportsGLShading = 7750;

class APCheckPostingReports : public PostingReport {
public:
    explicit APCheckPostingReports(ReconciliationRun* files) : files_(files) {}

    std::string procedureName() const override { return "PrintAPCheckPostingReports"; }
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::APLIMITS>().manager();
    }
    bool addsDriverRow() const override { return true; }
    report::Report layout() override { return apCheckPostingReportsLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return CheckReportsPdfDigit;
    }

    // The journal is the one the check posting stored as the company's last.
    void windowOpened(PostingReportFrame& frame) override { currentJournal_ = companyLastJournalNo(frame.session()); }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        // Read on every run; the pause it names is not waited: the groups are not paced by a timer.
        (void)loadPostingReportTimerDelay(frame.globals());
        // The order is fixed: the run must know the journal before printPostedChecks hands it the
        // checks, and hasFiles is asked only once they have printed. With a null files_ both steps
        // are skipped.
        if (files_ != nullptr)
            files_->startPayables(Decimal(currentJournal_));
        (void)printPostedChecks(page, frame.session(), currentJournal_, PayablesCheckRegisterKind::CheckReports,
                                files_);
        if (files_ != nullptr && files_->hasFiles())
            files_->writeFiles();
        // The register's last page is ended before printGLGroup changes the title and captions, so
        // the new look starts with the summary's first page.
        page.print("PAGEBREAK");
        printGLGroup(frame);
        page.print("PAGEBREAK");
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        // Only a preview gets the text below; a run without preview keeps the base class's
        // message.
        if (!frame.previewing())
            return PostingReport::emptyReportMessage(frame);
        Message message;
        message.text = "No transactions were posted to the General Ledger!";
        message.caption = "Nothing to Print...";
        message.icon = MessageIcon::Exclamation;
        message.buttons = "&OK";
        return message;
    }

    report::PdfDocumentInfo pdfDocumentInfo(PostingReportFrame& frame) override
    {
        return payablesReportPdfInfo(frame.globals(), "A/P Check Posting Reports");
    }

private:
    // From here on every page carries the summary's title and captions.
    void printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        page.setVisible(CheckRegisterGroup, false);
        page.setVisible(GLSummaryGroup, true);
        page.control(ReportTitleControl).setText(PayablesCheckGLSummaryTitle);
        report::ReportControl& shading = page.control(ReportShadingBoxControl);
        // Only the width changes; resize takes both measures, so the present height is handed
        // back.
        shading.resize(CheckReportsGLShading, shading.rect().height);
        const PayablesGLSummaryPrinted printed =
            printPayablesGLSummary(page, frame.session(), currentJournal_, PayablesGLSummaryKind::Checks);
        // Without a job line the global keeps the value it had.
        if (printed.jobLine)
            frame.globals().DECIMALVARIABLE = Decimal(CheckReportsJobLineMark);
    }

    // Borrowed from the caller and may be null; this class never deletes it.
    ReconciliationRun* files_;
    std::int64_t currentJournal_ = 0;
};

} // namespace

report::Report apCheckPostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintAPCheckPostingReports").font({"Arial Narrow", 8}).body(CheckReportsBody);
    builder.pageHeader({CheckReportsBody.x, 500, CheckReportsBody.width, 1000});
    addTitleBlock(builder, {PayablesCheckRegisterTitle, CheckReportsBody.width});
    // The groups hold captions only. The bands added further down lie outside them, so setVisible
    // on a group changes the page header and leaves the rows alone.
    builder.beginGroup(CheckRegisterGroup);
    addPayablesCheckCaptions(builder, PayablesCheckRegisterKind::CheckReports, 640);
    builder.endGroup();
    builder.beginGroup(GLSummaryGroup);
    addPayablesGLCaptions(builder, PayablesGLSummaryKind::Checks);
    builder.endGroup();
    addPayablesCheckBands(builder, PayablesCheckRegisterKind::CheckReports);
    addPayablesGLBands(builder, PayablesGLSummaryKind::Checks);
    builder.pageBreak("PAGEBREAK");
    FooterParts footer;
    footer.user = false;
    footer.confirmationCaption = "Control Number";
    addPageFooter(builder, {CheckReportsBody.x, 10250, CheckReportsBody.width, 400}, footer);
    report::Report report = builder.build();
    report.setVisible(GLSummaryGroup, false);
    return report;
}

PostingStepResult PrintAPCheckPostingReports(data::Session& session, PostingReportOutput* output,
                                             ReconciliationRun* files)
{
    APCheckPostingReports report(files);
    // report is declared first and so outlives frame, which works through its hooks.
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
