#include "cormisc/postingreports/PrintPayrollSummary.h"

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
        postingReportModule().CurrentJournal = payrollReportJournal(frame.session());
    }

    void setReportColors(PostingReportFrame& frame) override { setPayrollReportColors(frame); }

    void produceContent(PostingReportFrame& frame) override
    {
        (void)printPayrollSummaryContent(frame.page(), frame.session(), postingReportModule().CurrentJournal);
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        return payrollEmptyReportMessage(frame, "Check Void Only:|No Summmary will be printed.");
    }
};

} // namespace

PostingStepResult printPayrollSummaryOnly(data::Session& session, PostingReportOutput* output)
{
    PayrollSummaryReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

PostingStepResult PrintPayrollSummary(data::Session& session, PostingReportOutput* output)
{
    PostingStepResult printed = printPayrollSummaryOnly(session, output);
    const int response = session.thread().GLOBALRESPONSE;
    PostingStepResult next = PrintPRAccruals(session, output);
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return printed.failed() ? printed : next;
}

} // namespace corlane::cormisc
