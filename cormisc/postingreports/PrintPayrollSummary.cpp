/*
 * Prints the payroll summary and then the accruals report, both from one set of journal rows.
 * PrintPayrollSummary owns the share and runs the two in turn, while printPayrollSummaryOnly can
 * also print the summary alone. The journal number is not a parameter: windowOpened stores it in
 * the posting reports' module, and produceContent takes it from there.
 */
#include "cormisc/postingreports/PrintPayrollSummary.h"

#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PayrollReportParts.h"
#include "cormisc/postingreports/PayrollSummaryLayout.h"
#include "cormisc/postingreports/PayrollSummaryPrinting.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PrintPRAccruals.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr int PayrollSummaryPdfDigit = 1;

class PayrollSummaryReport : public PostingReport {
public:
    explicit PayrollSummaryReport(PayrollJournalRowsShare& share) : share_(share) {}

    std::string procedureName() const override { return "PrintPayrollSummary"; }

    // The company's one SYSTEMS row paces the report: the content prints once, for whoever runs
    // the posting, with no row of the user's own needed.
    data::TableManager& driver(data::Session& session) override { return session.access<data::SYSTEMS>().manager(); }

    report::Report layout() override { return payrollSummaryLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return PayrollSummaryPdfDigit;
    }

    void windowOpened(PostingReportFrame& frame) override
    {
        // This has to happen before produceContent, which prints whatever journal CurrentJournal
        // holds at that moment. The field is shared module state, not a member of this report.
        postingReportModule().CurrentJournal = payrollReportJournal(frame.session());
    }

    void setReportColors(PostingReportFrame& frame) override { setPayrollReportColors(frame); }

    void produceContent(PostingReportFrame& frame) override
    {
        (void)printPayrollSummaryContent(frame.page(), frame.session(), postingReportModule().CurrentJournal, share_);
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        return payrollEmptyReportMessage(frame, "Check Void Only:|No Summmary will be printed.");
    }

private:
    // Only a reference is kept, so the share must be created before the report and outlive it.
    PayrollJournalRowsShare& share_;
};

} // namespace

PostingStepResult printPayrollSummaryOnly(data::Session& session, PostingReportOutput* output,
                                          PayrollJournalRowsShare* share)
{
    // The local share stands in when the caller gives none; its rows are dropped on return.
    PayrollJournalRowsShare own;
    PayrollSummaryReport report(share != nullptr ? *share : own);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

PostingStepResult PrintPayrollSummary(data::Session& session, PostingReportOutput* output, PayrollWrittenRows* written)
{
    // The reports of the chain print the same journal: its rows are read once, for all of them.
    PayrollJournalRowsShare share(written);
    PostingStepResult printed = printPayrollSummaryOnly(session, output, &share);
    // The accruals report runs even after a failed summary. The response left by the summary is
    // saved around that call and restored, so the caller sees the answer to the first report.
    const int response = session.thread().GLOBALRESPONSE;
    PostingStepResult next = PrintPRAccruals(session, output, &share);
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    // The summary's failure comes first; if it succeeded, the result of the accruals report is
    // returned, good or bad.
    return printed.failed() ? printed : next;
}

} // namespace corlane::cormisc
