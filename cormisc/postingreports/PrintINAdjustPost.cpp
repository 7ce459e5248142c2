/*
 * Prints the inventory adjustment detail as a report of its own. The entry function hands a report
 * object, the session and the output to a posting report frame and returns what the frame's run
 * answers. The frame takes the layout, the PDF digit and the content from that object.
 */
#include "cormisc/postingreports/PrintINAdjustPost.h"

#include "cormisc/postingreports/AdjustmentDetail.h"
#include "cormisc/postingreports/InventoryReportParts.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "framework/report/ReportBuilder.h"

#include <string>

namespace corlane::cormisc {

report::Report inventoryAdjustmentDetailLayout()
{
    report::ReportBuilder builder;
    startInventoryReport(builder, "PrintINAdjustPost", InventoryAdjustmentDetailTitle);
    // Captions and bands come from the helpers that the combined adjustment report also names, so
    // a change in them shows in both reports.
    addAdjustmentCaptions(builder, InventoryCaptionsTop);
    addAdjustmentBands(builder);
    addDetailErrorBand(builder);
    addPageFooter(builder, InventoryReportFooter);
    return builder.build();
}

namespace {

class AdjustmentDetailReport : public InventoryPostingReport {
public:
    std::string procedureName() const override { return "PrintINAdjustPost"; }
    report::Report layout() override { return inventoryAdjustmentDetailLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return 1;
    }

    void produceContent(PostingReportFrame& frame) override { printAdjustmentDetail(frame.page(), frame.session()); }
};

} // namespace

PostingStepResult PrintINAdjustPost(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    (void)journals;
    // Declared before the frame that is given it, so it is still alive when the frame is
    // destroyed.
    AdjustmentDetailReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
