/*
 * Prints the check register and, unless the posting is a timesheet posting, the ledger summary
 * behind it in the same report. One page header holds the captions of both parts as two groups, of
 * which one is visible at a time. The content step prints the register, breaks the page, switches
 * the header over and prints the summary, passing on the employees the register has gathered.
 */
#include "cormisc/postingreports/PrintPRCheckPostingReports.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PayrollCheckGLSummary.h"
#include "cormisc/postingreports/PayrollCheckRegister.h"
#include "cormisc/postingreports/PayrollCheckReport.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc {

namespace {

// The header ends at 1830, 20 above this body, and the body ends at 10150, 100 above the footer at
// 10250.
constexpr report::Rect PRCheckReportsBody{250, 1850, 8000, 8300};
constexpr int PRCheckReportsCaptionsTop = 620;
// The ledger summary's caption line, and the shading box moved behind it.
constexpr int PRCheckReportsGLCaptionsTop = 900;
// Reaches from 835 to 1135 in the header and so encloses the caption line at 900. The width given
// here is not applied when the box is changed.
constexpr report::Rect PRCheckReportsGLShading{0, 835, PayrollCheckRegisterWidth, 300};

// The constructor is the base's, as are the journal, the reconciliation files and the handed rows
// used below.
class PRCheckPostingReports : public PayrollCheckReport {
public:
    using PayrollCheckReport::PayrollCheckReport;

    std::string procedureName() const override { return "PrintPRCheckPostingReports"; }

    report::Report layout() override { return prCheckPostingReportsLayout(); }

    // The register; after a check run the ledger summary follows from a new page on. A
    // timesheet posting prints its ledger summary in its own report.
    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        const PayrollCheckRegisterPrinted printed = printPayrollCheckRegister(page, frame.session(), journal_, files_, handed_);
        if (frame.globals().POSTTYPE == PostType::Payroll)
            return;
        // The break comes before the header is switched, so the register's last page is finished
        // while its own title and captions are still in place.
        page.print("PAGEBREAK");
        printGLGroup(frame, printed.employees);
    }

private:
    // From here on every page carries the summary's title and captions.
    void printGLGroup(PostingReportFrame& frame, const PayrollLineEmployees& employees)
    {
        report::Report& page = frame.page();
        // Hiding one group and showing the other belong together, because both sit in the same
        // header and would otherwise be printed over each other's area. Nothing switches them
        // back, so the register cannot follow the summary.
        page.setVisible(PayrollCheckRegisterGroup, false);
        page.setVisible(PayrollCheckGLGroup, true);
        page.control(ReportTitleControl).setText(PayrollCheckGLGroupTitle);
        report::ReportControl& shading = page.control(ReportShadingBoxControl);
        shading.moveTo(PRCheckReportsGLShading.x, PRCheckReportsGLShading.y);
        // Only the height changes; the width is read back from the box as the layout made it.
        shading.resize(shading.rect().width, PRCheckReportsGLShading.height);
        (void)printPayrollCheckGLSummary(page, frame.session(), journal_, PayrollCheckGLGroupBands, &employees);
    }
};

} // namespace

// Puts the bands of both parts into one report. The summary's bands are added with
// PayrollCheckGLGroupBands, the same argument that the printing passes, and the two have to stay
// equal.
report::Report prCheckPostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRCheckPostingReports").font({"Arial Narrow", 8}).body(PRCheckReportsBody);
    builder.pageHeader({PRCheckReportsBody.x, 450, PRCheckReportsBody.width, 1380});
    addTitleBlock(builder, {PayrollCheckRegisterTitle, PRCheckReportsBody.width, false});
    addPayrollCheckShading(builder, PRCheckReportsCaptionsTop);
    builder.beginGroup(PayrollCheckRegisterGroup);
    addPayrollCheckCaptions(builder, PRCheckReportsCaptionsTop);
    builder.endGroup();
    builder.beginGroup(PayrollCheckGLGroup);
    addPayrollCheckGLCaptions(builder, PRCheckReportsGLCaptionsTop);
    builder.endGroup();
    addPayrollCheckBands(builder);
    builder.pageBreak("PAGEBREAK");
    addPayrollCheckGLBands(builder, PayrollCheckGLGroupBands);
    FooterParts footer;
    footer.user = false;
    footer.confirmationCaption = "Control Number";
    addPageFooter(builder, {PRCheckReportsBody.x, 10250, PRCheckReportsBody.width, 400}, footer);
    report::Report report = builder.build();
    // The report starts with the register, so the summary's captions stay hidden until
    // printGLGroup shows them.
    report.setVisible(PayrollCheckGLGroup, false);
    return report;
}

PostingStepResult PrintPRCheckPostingReports(data::Session& session, PostingReportOutput* output,
                                             std::int64_t journal, ReconciliationRun* files,
                                             const PayrollCheckRunRows* handed)
{
    PRCheckPostingReports report(journal, files, handed);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
