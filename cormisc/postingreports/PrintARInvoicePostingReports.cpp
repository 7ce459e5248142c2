/*
 * Prints the receivables invoice journal and the general-ledger summary as two parts of one
 * report, so both share a frame, a page object and a PDF. The layout therefore carries the
 * captions and bands of both parts from the start. Which captions show is decided by the
 * visibility of named groups, switched between the parts while the report prints.
 */
#include "cormisc/postingreports/PrintARInvoicePostingReports.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayablesJournalSelection.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"
#include "cormisc/postingreports/ReceivablesJournalPrinting.h"
#include "cormisc/postingreports/ReceivablesJournalReport.h"

#include "cordata/Session.h"

namespace corlane::cormisc {

namespace {

// The page header runs from 500 to 1500, where the body starts; the body ends at 1500 + 8650 =
// 10150, which leaves 100 above the footer at 10250.
constexpr report::Rect ARInvoiceReportsBody{250, 1500, 8000, 8650};
// The combined report waits at least this many timer events before each later group.
constexpr int FewestARReportTimerEvents = 10;

// The pause before a later group: the rows are not paced by a timer, so it only ends the page.
void breakBeforeNextGroup(PostingReportFrame& frame)
{
    frame.page().print("PAGEBREAK");
}

class ARInvoicePostingReports : public ReceivablesJournalReport {
public:
    // The layout adds its journal bands for the same Combined kind; the two have to agree, because
    // the journal prints into that layout.
    ARInvoicePostingReports() : ReceivablesJournalReport(ReceivablesJournalKind::Combined) {}

    std::string procedureName() const override { return "PrintARInvoicePostingReports"; }
    report::Report layout() override { return arInvoicePostingReportsLayout(); }

    void produceContent(PostingReportFrame& frame) override
    {
        (void)loadPostingReportTimerDelay(frame.globals(), FewestARReportTimerEvents);
        // An answer of 0 ends the report before a page break or a ledger heading is printed.
        if (printJournal(frame, breakBeforeNextGroup) == 0)
            return;
        if (receiptRunPrintsInvoices(frame.globals()))
            return;
        // The journal's page is ended before printGLGroup changes the title and captions that both
        // parts share.
        breakBeforeNextGroup(frame);
        printGLGroup(frame);
    }

private:
    static void printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        const std::int64_t journal = lastWrittenJournalNo(frame.session());
        // All the journal's heading groups are hidden, so it does not matter which section the
        // journal ended with.
        for (const char* group : {InvoiceCaptionsGroup, TradeHeaderGroup, ProgressHeaderGroup})
            page.setVisible(group, false);
        page.setVisible(ReceivablesGLGroup, true);
        page.control(ReportTitleControl).setText(ReceivablesGLSummaryTitle);
        (void)printPayablesGLSummary(page, frame.session(), journal, PayablesGLSummaryKind::Receivables);
    }
};

} // namespace

report::Report arInvoicePostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintARInvoicePostingReports").font({"Arial Narrow", 8}).body(ARInvoiceReportsBody);
    builder.pageHeader({ARInvoiceReportsBody.x, 500, ARInvoiceReportsBody.width, 1000});
    addTitleBlock(builder, {TradeJournalTitle, ReceivablesJournalWidth});
    addReceivablesJournalCaptions(builder);
    builder.beginGroup(ReceivablesGLGroup);
    addPayablesGLCaptions(builder, PayablesGLSummaryKind::Receivables);
    builder.endGroup();
    addReceivablesJournalBands(builder, ReceivablesJournalKind::Combined);
    addPayablesGLBands(builder, PayablesGLSummaryKind::Receivables);
    addPageFooter(builder, {ARInvoiceReportsBody.x, 10250, ARInvoiceReportsBody.width, 400});
    report::Report report = builder.build();
    // Groups are switched on the built report, so this follows build(); the ledger group stays
    // hidden until printGLGroup.
    for (const char* hidden : {TradeHeaderGroup, ProgressHeaderGroup, ReceivablesGLGroup})
        report.setVisible(hidden, false);
    return report;
}

PostingStepResult PrintARInvoicePostingReports(data::Session& session, PostingReportOutput* output)
{
    ARInvoicePostingReports report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
