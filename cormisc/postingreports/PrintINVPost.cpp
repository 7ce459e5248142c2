/*
 * Prints the pick-ticket detail as a report of its own. The entry function gives a report object
 * to a posting report frame and returns the result of its run; the frame asks that object for the
 * page and then has the shared pick-ticket code fill it from the session.
 */
#include "cormisc/postingreports/PrintINVPost.h"

#include "cormisc/postingreports/InventoryReportParts.h"
#include "cormisc/postingreports/PickTicketDetail.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "framework/report/ReportBuilder.h"

#include <string>

namespace corlane::cormisc {

report::Report inventoryDetailLayout()
{
    report::ReportBuilder builder;
    startInventoryReport(builder, "PrintINVPost", InventoryDetailTitle);
    // The captions and bands are shared with the combined pick-ticket report, so changing those
    // helpers alters both.
    addPickTicketCaptions(builder, InventoryCaptionsTop);
    addPickTicketBands(builder);
    addDetailErrorBand(builder);
    addPageFooter(builder, InventoryReportFooter);
    return builder.build();
}

namespace {

class InventoryDetailReport : public InventoryPostingReport {
public:
    std::string procedureName() const override { return "PrintINVPost"; }
    report::Report layout() override { return inventoryDetailLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return 1;
    }

    void produceContent(PostingReportFrame& frame) override { printPickTicketDetail(frame.page(), frame.session()); }
};

} // namespace

PostingStepResult PrintINVPost(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    (void)journals;
    // Must outlive the frame that is given it, hence declared first.
    InventoryDetailReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
