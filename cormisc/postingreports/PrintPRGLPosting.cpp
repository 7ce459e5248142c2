/*
 * Prints the ledger summary of a payroll journal and, when conditions allow, starts the job cost
 * summary after it. While the content prints, the report object notes whether a line carried a
 * job; PrintPRGLPosting reads that note after the frame has run and combines it with the company's
 * setting. The chained report takes its title mark from the global DECIMALVARIABLE, which must
 * therefore be set before the call.
 */
#include "cormisc/postingreports/PrintPRGLPosting.h"

#include "cormisc/postingreports/PayrollGLSummary.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportModule.h"
#include "cormisc/postingreports/PrintJCSummaryGLPost.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"

namespace corlane::cormisc {

namespace {

constexpr int PayrollGLSummaryPdfDigit = 4;
constexpr int PayrollJobCostSummaryMark = 99; // DECIMALVARIABLE: the payroll title of the job cost summary

class PayrollGLSummaryReport : public PostingReport {
public:
    // rows may be null; it is handed on to printPayrollGLSummary as it is. The rows belong to the
    // caller's share, which has to outlive the report.
    PayrollGLSummaryReport(std::int64_t journal, PayrollJournalRows* rows) : journal_(journal), rows_(rows) {}

    std::string procedureName() const override { return "PrintPRGLPosting"; }

    // The company's row paces the report: it prints once, whoever runs it.
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return payrollGLSummaryLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return PayrollGLSummaryPdfDigit;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        page.control(PayrollPayPeriodControl).setText(postingReportModule().PayPeriodString.str());
        jobLine_ = printPayrollGLSummary(page, frame.session(), journal_, {}, true, rows_).jobLine;
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        (void)frame;
        Message message;
        message.text = NoPayrollGLTransactionsText;
        message.caption = "Nothing to Print...";
        message.icon = MessageIcon::Exclamation;
        message.buttons = "&OK";
        return message;
    }

    bool jobLine() const { return jobLine_; }

private:
    const std::int64_t journal_;
    PayrollJournalRows* rows_;
    bool jobLine_ = false;
};

bool payrollJobCostSummaryWanted(data::Session& session)
{
    // A SYSTEMS record that cannot be read counts as not wanted, and so does a setting other than
    // 1.
    return ReadSystemsRecord(session) == 0 && session.access<data::SYSTEMS>().rec().PRJobCostSummary == 1;
}

} // namespace

PostingStepResult PrintPRGLPosting(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                   PayrollJournalRowsShare* share)
{
    // alreadyRead is asked for rows that an earlier report fetched; without a share the pointer is
    // null.
    PayrollGLSummaryReport report(journal, share != nullptr ? share->alreadyRead(journal) : nullptr);
    PostingReportFrame frame(session, report, output);
    PostingStepResult printed = frame.run();
    // jobLine() is tested first, so the SYSTEMS record is not read for a journal whose printed
    // lines carry no job. It stays false if produceContent did not run.
    if (report.jobLine() && payrollJobCostSummaryWanted(session)) {
        session.globals().DECIMALVARIABLE = Decimal(PayrollJobCostSummaryMark);
        // The job cost summary must not replace the answer the user gave to this report, so the
        // response is held across the call and written back.
        const int response = session.thread().GLOBALRESPONSE;
        PostingStepResult summary = PrintJCSummaryGLPost(session, output, journal);
        session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
        // A failure of this report is kept; otherwise the job cost summary's result becomes the
        // answer.
        if (!printed.failed())
            printed = summary;
    }
    return printed;
}

} // namespace corlane::cormisc
