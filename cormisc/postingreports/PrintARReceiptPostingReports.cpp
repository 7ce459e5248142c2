/*
 * Prints the receipts journal and the general-ledger summary of the same posting as one report
 * with one PDF. One layout holds the captions and bands of both parts, with the ledger headings
 * hidden at first. After the journal a page break follows, then the title, the visible heading
 * group and the width of the shading box are changed for the ledger rows. A print-once guard in
 * the globals, armed when the window opens, lets this sequence run a single time.
 */
#include "cormisc/postingreports/PrintARReceiptPostingReports.h"

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayablesJournalSelection.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"
#include "cormisc/postingreports/ReceiptsJournalLayout.h"
#include "cormisc/postingreports/ReceiptsJournalPrinting.h"
#include "cormisc/postingreports/ReceiptsReportGuard.h"

#include "cordata/Session.h"
#include "cordata/tables/ARLIMITS.h"

namespace corlane::cormisc {

namespace {

// The header starts at 500, so the body begins right below it and moves down with any change of
// ReceiptsJournalHeaderHeight.
constexpr report::Rect ARReceiptReportsBody{250, 500 + ReceiptsJournalHeaderHeight, 8000, 8400};
constexpr int ARReceiptReportsPdfDigit = 1;
// The shading box behind the title takes the width of the general-ledger caption rule.
constexpr int ReceiptsGLShadingWidth = 7500;
// Looks up a control that already exists in the built layout, so it must stay equal to the name
// given to that rule there.
constexpr const char* ReceiptsGLCaptionRule = "GLCAPTIONRULE";

class ARReceiptPostingReports : public PostingReport {
public:
    // Only the pointer is kept, so the figures must live until the frame has run; null is passed
    // on to the journal as it is.
    explicit ARReceiptPostingReports(const ReceiptInvoicesPaid* paid) : paid_(paid) {}

    std::string procedureName() const override { return "PrintARReceiptPostingReports"; }
    std::string previewFile() const override { return ReceivablesPreviewFile; }
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::ARLIMITS>().manager();
    }
    bool addsDriverRow() const override { return true; }
    report::Report layout() override { return arReceiptPostingReportsLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return ARReceiptReportsPdfDigit;
    }

    // Without this call first, takePrintOnce in produceContent would have no freshly armed guard
    // to take.
    void windowOpened(PostingReportFrame& frame) override { armPrintOnce(frame.globals()); }

    void produceContent(PostingReportFrame& frame) override
    {
        // The guard covers both parts, so a repeated call adds neither a second journal nor a
        // second ledger summary.
        if (!takePrintOnce(frame.globals()))
            return;
        (void)loadPostingReportTimerDelay(frame.globals());
        report::Report& page = frame.page();
        (void)printReceiptsJournal(page, frame.session(), paid_);
        // The pause before the later group: the rows are not paced by a timer, so it only ends
        // the page.
        page.print("PAGEBREAK");
        // Has to come after the journal and the page break, since it hides the journal's headings
        // and replaces its title.
        printGLGroup(frame);
    }

    // "Nothing to Print..." over the count of all the receipts.
    Message emptyReportMessage(PostingReportFrame& frame) override { return receiptsNothingToPrint(frame.session()); }

private:
    const ReceiptInvoicesPaid* paid_;

    static void printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        // The journal number is that of the last ledger line written, looked up only when the
        // ledger part begins.
        const std::int64_t journal = lastWrittenJournalNo(frame.session());
        page.control(ReportTitleControl).setText(ReceiptsGLSummaryTitle);
        page.setVisible(ReceiptHeadingGroup, false);
        page.setVisible(ReceiptsGLHeadingGroup, true);
        report::ReportControl& shading = page.control(ReportShadingBoxControl);
        // The journal printed before this with the box as the title block made it, so the width
        // can change only now; the height is kept.
        shading.resize(ReceiptsGLShadingWidth, shading.rect().height);
        (void)printPayablesGLSummary(page, frame.session(), journal, PayablesGLSummaryKind::Receipts);
    }
};

} // namespace

report::Report arReceiptPostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintARReceiptPostingReports").font({"Arial Narrow", 8}).body(ARReceiptReportsBody);
    builder.pageHeader({ARReceiptReportsBody.x, 500, ARReceiptReportsBody.width, ReceiptsJournalHeaderHeight});
    addTitleBlock(builder, {ReceiptsJournalTitle, ReceiptsJournalWidth});
    addReceiptsJournalCaptions(builder);
    // Everything added up to endGroup belongs to one named group, so a single setVisible call
    // shows or hides all the ledger captions.
    builder.beginGroup(ReceiptsGLHeadingGroup);
    addPayablesGLCaptions(builder, PayablesGLSummaryKind::Receipts);
    builder.endGroup();
    addReceiptsJournalBands(builder, ReceiptsJournalKind::Combined);
    addPayablesGLBands(builder, PayablesGLSummaryKind::Receipts);
    addPageFooter(builder, {ARReceiptReportsBody.x, 10250, ARReceiptReportsBody.width, ReceiptFooterHeight});
    addFooterLimitLines(builder, ARReceiptReportsBody.width, ReceiptFooterLimitLinesTop);
    report::Report report = builder.build();
    // Needed before the first page prints, or the ledger captions would stand in the journal's
    // header together with its own.
    report.setVisible(ReceiptsGLHeadingGroup, false);
    // The general-ledger headings stand over a rule as wide as their shading box.
    report::ReportControl& rule = report.control(ReceiptsGLCaptionRule);
    // The rule serves the ledger headings alone, so it gets its width once here, unlike the
    // shading box that both parts share.
    rule.resize(ReceiptsGLShadingWidth, rule.rect().height);
    return report;
}

PostingStepResult PrintARReceiptPostingReports(data::Session& session, PostingReportOutput* output)
{
    return PrintARReceiptPostingReports(session, output, nullptr);
}

PostingStepResult PrintARReceiptPostingReports(data::Session& session, PostingReportOutput* output,
                                               const ReceiptInvoicesPaid* paid)
{
    // The report is declared before the frame that refers to it, so it is destroyed after the
    // frame.
    ARReceiptPostingReports report(paid);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
