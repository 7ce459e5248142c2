/*
 * Prints the cash sales journal and the general-ledger summary of the posting as one report with
 * one PDF. The layout contains both sets of captions and bands, and the ledger headings stay
 * hidden while the journal prints. After a page break the heading groups and the title are
 * switched and the ledger rows follow in the same page object. The print-once guard in the globals
 * covers the whole sequence, and held lines of the running posting are passed through to the
 * journal.
 */
#include "cormisc/postingreports/PrintCashSalesPostingReports.h"

#include "cormisc/postingreports/CashSalesJournalLayout.h"
#include "cormisc/postingreports/CashSalesJournalPrinting.h"
#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"
#include "cormisc/postingreports/ReceiptsReportGuard.h"

#include "cordata/Session.h"
#include "cordata/tables/ARLIMITS.h"

namespace corlane::cormisc {

namespace {

// The header takes 500 to 1500 and the body 1500 to 10150 (1500 + 8650), so the footer at 10250
// starts 100 below the body.
constexpr report::Rect CashSalesReportsBody{250, 1500, 8000, 8650};
constexpr int CashSalesReportsPdfDigit = 1;

class CashSalesPostingReports : public PostingReport {
public:
    // Keeps the caller's pointer without taking ownership; it is read while the frame runs, so the
    // lines must still exist then.
    explicit CashSalesPostingReports(const CashSalesHeldLines* heldLines) : heldLines_(heldLines) {}

    std::string procedureName() const override { return "PrintCashSalesPostingReports"; }
    std::string previewFile() const override { return ReceivablesPreviewFile; }
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::ARLIMITS>().manager();
    }
    bool addsDriverRow() const override { return true; }
    report::Report layout() override { return cashSalesPostingReportsLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return CashSalesReportsPdfDigit;
    }

    // Arming at window opening gives each run a fresh guard, whatever an earlier report left in
    // the globals.
    void windowOpened(PostingReportFrame& frame) override { armPrintOnce(frame.globals()); }

    void produceContent(PostingReportFrame& frame) override
    {
        // A second request for content leaves here, before the timer setting is loaded or a page
        // break is printed.
        if (!takePrintOnce(frame.globals()))
            return;
        (void)loadPostingReportTimerDelay(frame.globals());
        report::Report& page = frame.page();
        (void)printCashSalesJournal(page, frame.session(), heldLines_);
        // The pause before the later group: the rows are not paced by a timer, so it only ends
        // the page.
        page.print("PAGEBREAK");
        // Follows the page break because the title and heading groups it changes belong to the
        // page object that the journal used too.
        printGLGroup(frame);
    }

private:
    const CashSalesHeldLines* heldLines_;

    // The posting's own journal: the last journal number it stored in SYSTEMS. The last ledger
    // line would name an earlier posting's journal when this run wrote none.
    static void printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        // One heading group is hidden as the other is shown; with both visible, the two sets of
        // captions would share the page header.
        page.setVisible(CashSalesHeadingGroup, false);
        page.setVisible(CashSalesGLHeadingGroup, true);
        page.control(ReportTitleControl).setText(CashSalesGLSummaryTitle);
        const std::int64_t journal = companyLastJournalNo(frame.session());
        (void)printPayablesGLSummary(page, frame.session(), journal, PayablesGLSummaryKind::CashSales);
    }
};

} // namespace

report::Report cashSalesPostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintCashSalesPostingReports").font({"Arial Narrow", 8}).body(CashSalesReportsBody);
    builder.pageHeader({CashSalesReportsBody.x, 500, CashSalesReportsBody.width, 1000});
    addTitleBlock(builder, {CashSalesJournalTitle, CashSalesJournalWidth});
    addCashSalesJournalCaptions(builder);
    // The group gathers the ledger captions under one name, which printGLGroup later uses to show
    // them together.
    builder.beginGroup(CashSalesGLHeadingGroup);
    addPayablesGLCaptions(builder, PayablesGLSummaryKind::CashSales);
    builder.endGroup();
    addCashSalesJournalBands(builder);
    // Uses the same CashSales kind as the captions above and the printing in printGLGroup; a
    // change of kind has to reach all three.
    addPayablesGLBands(builder, PayablesGLSummaryKind::CashSales);
    addPageFooter(builder, {CashSalesReportsBody.x, 10250, CashSalesReportsBody.width, ReceiptFooterHeight});
    addFooterLimitLines(builder, CashSalesReportsBody.width, ReceiptFooterLimitLinesTop);
    report::Report report = builder.build();
    // The report opens with the journal, so the ledger headings start hidden and the journal's own
    // are left visible.
    report.setVisible(CashSalesGLHeadingGroup, false);
    return report;
}

PostingStepResult PrintCashSalesPostingReports(data::Session& session, PostingReportOutput* output)
{
    // A call without a running posting's lines goes the same way, with null for the held lines.
    return printCashSalesPostingReportsOfRun(session, output, nullptr);
}

PostingStepResult printCashSalesPostingReportsOfRun(data::Session& session, PostingReportOutput* output,
                                                    const CashSalesHeldLines* heldLines)
{
    CashSalesPostingReports report(heldLines);
    // The frame works on the report object above, which therefore has to be declared first and
    // live longer.
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
