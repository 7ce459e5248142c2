/*
 * Prints the general-ledger summary of a receipt posting as a report of its own. The report class
 * answers the frame's questions about driver, layout and PDF digit, and leaves the rows to the
 * shared summary printing. The journal number is read in windowOpened and used in produceContent,
 * so the frame has to call them in that order.
 */
#include "cormisc/postingreports/PrintARRGLPost.h"

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayablesJournalSelection.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"

#include "cordata/Session.h"
#include "cordata/tables/ARLIMITS.h"

#include <cstdint>

namespace corlane::cormisc {

namespace {

// The receipts journal of the same posting uses 1, so the two PDFs differ in their digit.
constexpr int ReceiptsGLSummaryPdfDigit = 2;

class ReceiptsGLSummaryReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintARRGLPost"; }
    std::string previewFile() const override { return ReceivablesPreviewFile; }
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::ARLIMITS>().manager();
    }
    bool addsDriverRow() const override { return true; }
    // The kind must match the one given to printPayablesGLSummary below, which prints into this
    // layout.
    report::Report layout() override { return payablesGLSummaryLayout(PayablesGLSummaryKind::Receipts); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return ReceiptsGLSummaryPdfDigit;
    }

    // The journal is the one whose line the posting wrote last.
    void windowOpened(PostingReportFrame& frame) override { currentJournal_ = lastWrittenJournalNo(frame.session()); }

    void produceContent(PostingReportFrame& frame) override
    {
        (void)printPayablesGLSummary(frame.page(), frame.session(), currentJournal_, PayablesGLSummaryKind::Receipts);
    }

private:
    std::int64_t currentJournal_ = 0;
};

} // namespace

PostingStepResult PrintARRGLPost(data::Session& session, PostingReportOutput* output)
{
    ReceiptsGLSummaryReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
