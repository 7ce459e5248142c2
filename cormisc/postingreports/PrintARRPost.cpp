/*
 * Prints the receipts journal through the posting report frame and then starts the general-ledger
 * summary as a separate report. The journal's content is protected by a print-once guard kept in
 * the globals: opening the window arms it and the first request for content takes it. Both entry
 * points end in the same code, one of them without invoice figures from the run.
 */
#include "cormisc/postingreports/PrintARRPost.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PrintARRGLPost.h"
#include "cormisc/postingreports/ReceiptsJournalLayout.h"
#include "cormisc/postingreports/ReceiptsJournalPrinting.h"
#include "cormisc/postingreports/ReceiptsReportGuard.h"

#include "cordata/Session.h"
#include "cordata/tables/ARLIMITS.h"

namespace corlane::cormisc {

namespace {

constexpr int ReceiptsJournalPdfDigit = 1;

class ReceiptsJournalReport : public PostingReport {
public:
    // The figures are borrowed, not copied: they must outlive the report, and null means that the
    // caller has none to give.
    explicit ReceiptsJournalReport(const ReceiptInvoicesPaid* paid) : paid_(paid) {}

    std::string procedureName() const override { return "PrintARRPost"; }
    std::string previewFile() const override { return ReceivablesPreviewFile; }
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::ARLIMITS>().manager();
    }
    bool addsDriverRow() const override { return true; }
    report::Report layout() override { return receiptsJournalLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return ReceiptsJournalPdfDigit;
    }

    void windowOpened(PostingReportFrame& frame) override { armPrintOnce(frame.globals()); }

    void produceContent(PostingReportFrame& frame) override
    {
        // Once the guard is taken, a further call prints nothing until armPrintOnce has run again.
        if (takePrintOnce(frame.globals()))
            (void)printReceiptsJournal(frame.page(), frame.session(), paid_);
    }

    // "Nothing to Print..." over the count of all the receipts.
    Message emptyReportMessage(PostingReportFrame& frame) override { return receiptsNothingToPrint(frame.session()); }

private:
    const ReceiptInvoicesPaid* paid_;
};

} // namespace

PostingStepResult PrintARRPost(data::Session& session, PostingReportOutput* output)
{
    return PrintARRPost(session, output, nullptr);
}

PostingStepResult PrintARRPost(data::Session& session, PostingReportOutput* output, const ReceiptInvoicesPaid* paid)
{
    ReceiptsJournalReport report(paid);
    PostingStepResult printed;
    {
        // The block ends the frame's life before the summary builds its own frame on the same
        // session.
        PostingReportFrame frame(session, report, output);
        printed = frame.run();
    }
    const std::uint8_t response = session.thread().GLOBALRESPONSE;
    PostingStepResult summary = PrintARRGLPost(session, output);
    session.thread().GLOBALRESPONSE = response;
    // The summary is started whatever the journal's result; if both fail, the journal's failure is
    // the one answered.
    return printed.failed() ? printed : summary;
}

} // namespace corlane::cormisc
