/*
 * Prints the ledger lines of a run's journals as a report of its own. The entry function wraps the
 * caller's journals in a report object and runs it on a posting report frame, which calls back for
 * the layout and the content and, at the end, for the close that changes REPORTFILTER.
 */
#include "cormisc/postingreports/PrintINVGLPosting.h"

#include "cormisc/postingreports/InventoryReportParts.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Globals.h"
#include "framework/report/ReportBuilder.h"

#include <string>

namespace corlane::cormisc {

report::Report inventoryGLSummaryLayout()
{
    report::ReportBuilder builder;
    startInventoryReport(builder, "PrintINVGLPosting", InventoryGLSummaryTitle);
    builder.line("GLHEADERRULE", {0, 690, InventoryReportBody.width, 0});
    // One row above InventoryCaptionsTop, where the detail reports start their captions.
    addInventoryGLCaptions(builder, InventoryCaptionsTop - InventoryReportRow);
    addInventoryGLBands(builder, {});
    addPageFooter(builder, InventoryReportFooter);
    return builder.build();
}

namespace {

class InventoryGLSummaryReport : public InventoryPostingReport {
public:
    explicit InventoryGLSummaryReport(const RunJournals& journals) : journals_(journals) {}

    std::string procedureName() const override { return "PrintINVGLPosting"; }
    report::Report layout() override { return inventoryGLSummaryLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return 2;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        printInventoryGLSummary(frame.page(), frame.session(), journals_, {});
    }

    // Overwrites whatever filter was there, so a caller that still needs its own must keep a copy.
    void closedDown(PostingReportFrame& frame) override { frame.globals().REPORTFILTER = "POSTING"; }

private:
    // Held by reference: the caller's journals must outlive the report, as they do while the frame
    // runs inside PrintINVGLPosting.
    const RunJournals& journals_;
};

} // namespace

PostingStepResult PrintINVGLPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    InventoryGLSummaryReport report(journals);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
