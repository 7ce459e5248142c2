/*
 * Runs the accruals report and then the detail listing of the same journal, and answers for both
 * with one result. The journal number is chosen when the report's window opens and kept in the
 * module's CurrentJournal, from which the content and the listing take it. Both reports use one
 * share of journal rows.
 */
#include "cormisc/postingreports/PrintPRAccruals.h"

#include "cormisc/postingreports/PayrollAccrualsLayout.h"
#include "cormisc/postingreports/PayrollAccrualsPrinting.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PayrollReportParts.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportModule.h"
#include "cormisc/postingreports/PrintPRDetailListing.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr int PayrollAccrualsPdfDigit = 2;

class PayrollAccrualsReport : public PostingReport {
public:
    explicit PayrollAccrualsReport(PayrollJournalRowsShare& share) : share_(share) {}

    std::string procedureName() const override { return "PrintPRAccruals"; }

    // As the summary: the company's one SYSTEMS row paces the report.
    data::TableManager& driver(data::Session& session) override { return session.access<data::SYSTEMS>().manager(); }

    report::Report layout() override { return payrollAccrualsLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return PayrollAccrualsPdfDigit;
    }

    // Has to come before produceContent, which reads the number from the module and not from this
    // object.
    void windowOpened(PostingReportFrame& frame) override
    {
        postingReportModule().CurrentJournal = payrollReportJournal(frame.session());
    }

    void setReportColors(PostingReportFrame& frame) override { setPayrollReportColors(frame); }

    void produceContent(PostingReportFrame& frame) override
    {
        (void)printPayrollAccrualsContent(frame.page(), frame.session(), postingReportModule().CurrentJournal, share_);
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        return payrollEmptyReportMessage(frame, "Check Void Only:|Summary of Accruals will not be printed.");
    }

private:
    // Not owned: either the caller's share or the local one in PrintPRAccruals.
    PayrollJournalRowsShare& share_;
};

} // namespace

PostingStepResult PrintPRAccruals(data::Session& session, PostingReportOutput* output, PayrollJournalRowsShare* share)
{
    // Declared ahead of both reports so that it outlives them. It is used only when the caller
    // gives no share.
    PayrollJournalRowsShare own;
    if (share == nullptr)
        share = &own;
    PayrollAccrualsReport report(*share);
    PostingReportFrame frame(session, report, output);
    PostingStepResult printed = frame.run();
    // The listing sets the thread's GLOBALRESPONSE as well, so the accruals report's answer is
    // saved here and put back afterwards for the caller.
    const int response = session.thread().GLOBALRESPONSE;
    PostingStepResult listing = PrintPRDetailListing(session, output, postingReportModule().CurrentJournal, share);
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    // The first failure wins: the listing's result counts only when the accruals report did not
    // fail, though the listing runs in either case.
    if (!printed.failed())
        printed = listing;
    return printed;
}

} // namespace corlane::cormisc
