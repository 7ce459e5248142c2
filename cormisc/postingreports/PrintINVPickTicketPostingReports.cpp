/*
 * Describes the combined pick-ticket report in one constant and passes it to the shared
 * combined-report code, once for the layout and once for printing, so both work from the same
 * description.
 */
#include "cormisc/postingreports/PrintINVPickTicketPostingReports.h"

#include "cormisc/postingreports/CombinedInventoryReport.h"
#include "cormisc/postingreports/PickTicketDetail.h"

namespace corlane::cormisc {

namespace {

// Matched by position with the members of CombinedInventoryKind. The captions, bands and content
// function must all be those of the pick-ticket detail, or the content would not suit the page
// laid out for it.
const CombinedInventoryKind PickTicketReports{"PrintINVPickTicketPostingReports",
                                              InventoryDetailTitle,
                                              "PickTicketGroup",
                                              InventoryGLSummaryTitle,
                                              {"DETAIL", "TOTALS"},
                                              addPickTicketCaptions,
                                              addPickTicketBands,
                                              printPickTicketDetail};

} // namespace

report::Report combinedPickTicketLayout()
{
    return combinedInventoryLayout(PickTicketReports);
}

PostingStepResult PrintINVPickTicketPostingReports(data::Session& session, PostingReportOutput* output,
                                                   const RunJournals& journals)
{
    return printCombinedInventoryReport(session, output, journals, PickTicketReports);
}

} // namespace corlane::cormisc
