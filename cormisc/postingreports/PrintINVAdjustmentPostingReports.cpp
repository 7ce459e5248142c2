/*
 * Describes the combined adjustment report in one constant, which both the layout function and the
 * print function hand to the shared combined-report code, so the page and its content come from
 * the same titles, names and helpers.
 */
#include "cormisc/postingreports/PrintINVAdjustmentPostingReports.h"

#include "cormisc/postingreports/AdjustmentDetail.h"
#include "cormisc/postingreports/CombinedInventoryReport.h"

namespace corlane::cormisc {

namespace {

// The entries are matched by position, so they must follow the member order of
// CombinedInventoryKind. The last three belong together: the content function prints the detail
// whose captions and bands the two before it lay out.
const CombinedInventoryKind AdjustmentReports{"PrintINVAdjustmentPostingReports",
                                              InventoryAdjustmentDetailTitle,
                                              "AdjustmentGroup",
                                              InventoryAdjustmentGLSummaryTitle,
                                              {"GLDETAIL", "GLTOTALS"},
                                              addAdjustmentCaptions,
                                              addAdjustmentBands,
                                              printAdjustmentDetail};

} // namespace

report::Report combinedAdjustmentLayout()
{
    return combinedInventoryLayout(AdjustmentReports);
}

PostingStepResult PrintINVAdjustmentPostingReports(data::Session& session, PostingReportOutput* output,
                                                   const RunJournals& journals)
{
    return printCombinedInventoryReport(session, output, journals, AdjustmentReports);
}

} // namespace corlane::cormisc
