/*
 * Builds and prints one report in two parts that share a page header, with the differences between
 * reports supplied by a table of titles and function pointers. The layout holds a caption group
 * for each part, and printing swaps which one shows once the detail is done. The frame drives the
 * report object, asking it for the layout and then the content.
 */
#include "cormisc/postingreports/CombinedInventoryReport.h"

#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"

#include <string>

namespace corlane::cormisc {

report::Report combinedInventoryLayout(const CombinedInventoryKind& kind)
{
    report::ReportBuilder builder;
    startInventoryReport(builder, kind.procedureName, kind.detailTitle);
    builder.beginGroup(kind.detailGroup);
    // The kind's function pointers are called without a null check, so each kind must fill in all
    // three.
    kind.addDetailCaptions(builder, InventoryCaptionsTop);
    builder.endGroup();
    builder.beginGroup(CombinedInventoryGLGroup).line("GLGROUPRULE", {0, 690, InventoryReportBody.width, 0});
    // These captions start one row higher than the detail's, in the same header space; that works
    // because only one of the two groups is visible at a time.
    addInventoryGLCaptions(builder, InventoryCaptionsTop - InventoryReportRow);
    builder.endGroup();
    kind.addDetailBands(builder);
    addDetailErrorBand(builder);
    addInventoryGLBands(builder, kind.glBands);
    builder.pageBreak("PAGEBREAK");
    addPageFooter(builder, InventoryReportFooter);
    report::Report report = builder.build();
    report.setVisible(CombinedInventoryGLGroup, false);
    return report;
}

namespace {

class CombinedInventoryReport : public InventoryPostingReport {
public:
    CombinedInventoryReport(const RunJournals& journals, const CombinedInventoryKind& kind)
        : journals_(journals), kind_(kind)
    {
    }

    std::string procedureName() const override { return kind_.procedureName; }
    report::Report layout() override { return combinedInventoryLayout(kind_); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return 1;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        // Read on every run; the pause it names is not waited (see the header).
        (void)loadPostingReportTimerDelay(frame.globals());
        kind_.printDetail(page, frame.session());
        // The break comes before the switch of captions, so the summary starts on a fresh page and
        // the detail pages keep their own title.
        page.print("PAGEBREAK");
        printGLGroup(frame);
    }

private:
    // From here on every page carries the summary's title and captions.
    void printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        page.setVisible(kind_.detailGroup, false);
        page.setVisible(CombinedInventoryGLGroup, true);
        page.control(ReportTitleControl).setText(kind_.glTitle);
        printInventoryGLSummary(page, frame.session(), journals_, kind_.glBands);
    }

    // Both are held by reference, so the caller's journals and kind must live until the frame has
    // finished running.
    const RunJournals& journals_;
    const CombinedInventoryKind& kind_;
};

} // namespace

PostingStepResult printCombinedInventoryReport(data::Session& session, PostingReportOutput* output,
                                               const RunJournals& journals, const CombinedInventoryKind& kind)
{
    CombinedInventoryReport report(journals, kind);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
