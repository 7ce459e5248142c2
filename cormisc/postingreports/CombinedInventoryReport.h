#pragma once
// The combined inventory posting report, of which the pick-ticket and the adjustment reports are
// twins: the detail of the posting under its first title and column captions, a page break, and
// the general-ledger summary of the run's journals on the pages that follow, under its own title
// and captions. One report, one PDF (digit 1). Between the two parts the report reads the
// "PostingReportTimerDelay" of CNSetup.ini (writing 10 back when it is missing or 0); the parts
// are not paced by a timer, so it waits no time.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/InventoryReportParts.h"
#include "cormisc/postingreports/PostingReportOutput.h"

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// What tells the twins apart.
struct CombinedInventoryKind {
    const char* procedureName;
    const char* detailTitle;
    const char* detailGroup; // the page header's group of the detail's captions
    const char* glTitle;
    InventoryGLBands glBands;
    void (*addDetailCaptions)(report::ReportBuilder& builder, int top);
    void (*addDetailBands)(report::ReportBuilder& builder);
    void (*printDetail)(report::Report& page, data::Session& session);
};

// The page header's group of the summary's captions, hidden until the summary begins.
inline constexpr const char* CombinedInventoryGLGroup = "GLGroup";

report::Report combinedInventoryLayout(const CombinedInventoryKind& kind);

PostingStepResult printCombinedInventoryReport(data::Session& session, PostingReportOutput* output,
                                               const RunJournals& journals, const CombinedInventoryKind& kind);

} // namespace corlane::cormisc
