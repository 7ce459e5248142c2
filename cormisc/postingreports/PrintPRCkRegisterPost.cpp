/*
 * Prints the payroll check register of one journal and then, depending on the posting type, the
 * ledger summary behind it. PrintPRCkRegisterPost runs a report object through a
 * PostingReportFrame: produceContent prints the register and keeps the employee rows it read, and
 * closedDown lends those rows to PrintPRCkGLPosting. The result of that second report waits in the
 * report object, which therefore has to outlive the frame. The page layout is put together
 * separately from the shared payroll check parts.
 */
#include "cormisc/postingreports/PrintPRCkRegisterPost.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PayrollCheckRegister.h"
#include "cormisc/postingreports/PayrollCheckReport.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportModule.h"
#include "cormisc/postingreports/PrintPRCkGLPosting.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc {

namespace {

constexpr report::Rect PRRegisterBody{250, 1850, 8000, 8300};
constexpr int PRRegisterCaptionsTop = 620;

class PRCheckRegisterReport : public PayrollCheckReport {
public:
    using PayrollCheckReport::PayrollCheckReport;

    std::string procedureName() const override { return "PrintPRCkRegisterPost"; }

    report::Report layout() override { return prCheckRegisterLayout(); }

    void produceContent(PostingReportFrame& frame) override
    {
        employees_ = printPayrollCheckRegister(frame.page(), frame.session(), journal_, files_, handed_).employees;
    }

    // After a check run the ledger summary of the same journal follows; a timesheet posting
    // prints its own.
    void closedDown(PostingReportFrame& frame) override
    {
        // When POSTTYPE is Payroll, chained_ keeps its default value, and that default is what the
        // caller gets back after a successful register.
        if (frame.globals().POSTTYPE != PostType::Payroll)
            chained_ = PrintPRCkGLPosting(frame.session(), frame.output(), journal_, &employees_);
    }

    PostingStepResult chained() const { return chained_; }

private:
    PostingStepResult chained_;
    PayrollLineEmployees employees_; // read by the register, named again by the ledger summary
};

} // namespace

report::Report prCheckRegisterLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRCkRegisterPost").font({"Arial Narrow", 8}).body(PRRegisterBody);
    // The header runs from 450 to 1830 and ends 20 above the body at 1850. The body ends at 10150,
    // 100 above the footer, so a change to one rectangle has to be checked against the others.
    builder.pageHeader({PRRegisterBody.x, 450, PRRegisterBody.width, 1380});
    addTitleBlock(builder, {PayrollCheckRegisterTitle, PRRegisterBody.width, false});
    addPayrollCheckShading(builder, PRRegisterCaptionsTop);
    addPayrollCheckCaptions(builder, PRRegisterCaptionsTop);
    addPayrollCheckBands(builder);
    FooterParts footer;
    footer.user = false;
    footer.confirmationCaption = "Control Number";
    addPageFooter(builder, {PRRegisterBody.x, 10250, PRRegisterBody.width, 400}, footer);
    return builder.build();
}

PostingStepResult PrintPRCkRegisterPost(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                        ReconciliationRun* files, const PayrollCheckRunRows* handed)
{
    PRCheckRegisterReport report(journal, files, handed);
    PostingStepResult printed;
    {
        PostingReportFrame frame(session, report, output);
        printed = frame.run();
    }
    // A failure of the register itself outranks whatever the chained summary returned.
    if (printed.failed())
        return printed;
    return report.chained();
}

} // namespace corlane::cormisc
