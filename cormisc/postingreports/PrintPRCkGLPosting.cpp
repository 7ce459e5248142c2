/*
 * Prints the ledger summary of one payroll check journal as a report of its own. The entry
 * function puts the journal number and the employees already read into a report object, and the
 * frame calls that object for layout, content and the message for an empty report. The lines
 * themselves are printed by printPayrollCheckGLSummary, which the combined check report uses too.
 */
#include "cormisc/postingreports/PrintPRCkGLPosting.h"

#include "cormisc/postingreports/PayrollCheckGLSummary.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc {

namespace {

constexpr int PayrollCheckGLSummaryPdfDigit = 1;
// The header, 1000 high from 500, ends where this body begins. The body ends at 10200, which
// leaves 50 before the footer.
constexpr report::Rect PayrollCheckGLBody{500, 1500, PayrollCheckGLWidth, 8700};

report::Report payrollCheckGLSummaryLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRCkGLPosting").font({"Arial Narrow", 8}).body(PayrollCheckGLBody);
    builder.pageHeader({PayrollCheckGLBody.x, 500, PayrollCheckGLBody.width, 1000});
    addTitleBlock(builder, {PayrollCheckGLSummaryTitle, PayrollCheckGLBody.width});
    addPayrollCheckGLCaptions(builder, 760);
    // The empty argument selects the default bands. produceContent passes the same empty argument,
    // and both must change together, or the printing would address bands this layout does not
    // have.
    addPayrollCheckGLBands(builder, {});
    FooterParts footer;
    footer.user = false;
    footer.confirmationCaption = "Control Number";
    addPageFooter(builder, {PayrollCheckGLBody.x, 10250, PayrollCheckGLBody.width, 400}, footer);
    return builder.build();
}

class PayrollCheckGLSummaryReport : public PostingReport {
public:
    PayrollCheckGLSummaryReport(std::int64_t journal, const PayrollLineEmployees* known)
        : journal_(journal), known_(known)
    {
    }

    std::string procedureName() const override { return "PrintPRCkGLPosting"; }

    // The company's row paces the report: it prints once, whatever limits the company saved.
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return payrollCheckGLSummaryLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return PayrollCheckGLSummaryPdfDigit;
    }

    std::string previewFile() const override { return "~CORPR.TXT"; }

    // Publishes the journal for code that reads the module's CurrentJournal; this report prints
    // from its own journal_. The cast to 32 bits keeps numbers up to 4294967295 unchanged.
    void windowOpened(PostingReportFrame& frame) override
    {
        (void)frame;
        postingReportModule().CurrentJournal = static_cast<std::uint32_t>(journal_);
    }

    void produceContent(PostingReportFrame& frame) override
    {
        (void)printPayrollCheckGLSummary(frame.page(), frame.session(), journal_, {}, known_);
    }

    // Supplies only the wording, with a single OK button; showing it is left to the frame.
    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        (void)frame;
        Message message;
        message.text = NoPayrollCheckGLTransactionsText;
        message.caption = "Nothing to Print...";
        message.icon = MessageIcon::Exclamation;
        message.buttons = "&OK";
        return message;
    }

private:
    const std::int64_t journal_;
    // Null when no register has run before. Otherwise it points to the caller's employees, which
    // are not owned here and have to outlive the run.
    const PayrollLineEmployees* known_;
};

} // namespace

PostingStepResult PrintPRCkGLPosting(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                     const PayrollLineEmployees* known)
{
    PayrollCheckGLSummaryReport report(journal, known);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
