/*
 * Prints the cash sales journal through the posting report frame, then the general-ledger summary
 * as a second report. The journal prints once per opened window, controlled by a guard in the
 * globals. Lines that the running posting still holds reach the journal through a pointer handed
 * from the entry point to the report object.
 */
#include "cormisc/postingreports/PrintCSPosting.h"

#include "cormisc/postingreports/CashSalesJournalLayout.h"
#include "cormisc/postingreports/CashSalesJournalPrinting.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PrintCSGLPost.h"
#include "cormisc/postingreports/ReceiptsReportGuard.h"

#include "cordata/Session.h"
#include "cordata/tables/ARLIMITS.h"

namespace corlane::cormisc {

namespace {

constexpr int CashSalesJournalPdfDigit = 1;

class CashSalesJournalReport : public PostingReport {
public:
    // The held lines stay the caller's property and must outlive the report; null stands for a
    // call that has none.
    explicit CashSalesJournalReport(const CashSalesHeldLines* heldLines) : heldLines_(heldLines) {}

    std::string procedureName() const override { return "PrintCSPosting"; }
    std::string previewFile() const override { return ReceivablesPreviewFile; }
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::ARLIMITS>().manager();
    }
    bool addsDriverRow() const override { return true; }
    report::Report layout() override { return cashSalesJournalLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return CashSalesJournalPdfDigit;
    }

    void windowOpened(PostingReportFrame& frame) override { armPrintOnce(frame.globals()); }

    void produceContent(PostingReportFrame& frame) override
    {
        // The guard is taken by the test itself, so asking a second time answers false and the
        // journal is not printed again.
        if (takePrintOnce(frame.globals()))
            (void)printCashSalesJournal(frame.page(), frame.session(), heldLines_);
    }

private:
    const CashSalesHeldLines* heldLines_;
};

} // namespace

PostingStepResult PrintCSPosting(data::Session& session, PostingReportOutput* output)
{
    return printCSPostingOfRun(session, output, nullptr);
}

PostingStepResult printCSPostingOfRun(data::Session& session, PostingReportOutput* output,
                                      const CashSalesHeldLines* heldLines)
{
    CashSalesJournalReport report(heldLines);
    PostingStepResult printed;
    {
        // The journal's frame is gone before PrintCSGLPost starts its own report on this session.
        PostingReportFrame frame(session, report, output);
        printed = frame.run();
    }
    // Read after the journal and before the summary, the one moment when it holds the journal's
    // own response.
    const std::uint8_t response = session.thread().GLOBALRESPONSE;
    PostingStepResult summary = PrintCSGLPost(session, output);
    session.thread().GLOBALRESPONSE = response;
    // A failed journal does not stop the summary, but its failure is answered first; otherwise the
    // summary's result counts.
    return printed.failed() ? printed : summary;
}

} // namespace corlane::cormisc
