/*
 * Prints the paychecks of one journal with their grand totals, then runs the ledger summary for
 * the same journal. Both reports work from one PayrollJournalRowsShare, either the caller's or a
 * local one, so the rows that produceContent fetches are there for the second report. The frame
 * drives the report object through its overrides, and PrintPRDetailListing afterwards merges the
 * two results and restores the user's response to the first report.
 */
#include "cormisc/postingreports/PrintPRDetailListing.h"

#include "cormisc/postingreports/PayrollCheckListing.h"
#include "cormisc/postingreports/PayrollDetailLayout.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PayrollGLSummary.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportModule.h"
#include "cormisc/postingreports/PrimaryFileNote.h"
#include "cormisc/postingreports/PrintPRGLPosting.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

namespace {

constexpr int PayrollDetailPdfDigit = 3;

class PayrollDetailReport : public PostingReport {
public:
    PayrollDetailReport(std::int64_t journal, PayrollJournalRowsShare& share) : journal_(journal), share_(share) {}

    std::string procedureName() const override { return "PrintPRDetailListing"; }

    // The company's row paces the report: it prints once, whoever runs it.
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return payrollDetailLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return PayrollDetailPdfDigit;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        page.control(PayrollPayPeriodControl).setText(postingReportModule().PayPeriodString.str());
        // Fetching through the share, not directly, is what lets PrintPRGLPosting find these rows
        // later with alreadyRead.
        PayrollJournalRows& rows = share_.rows(frame.session(), static_cast<std::uint32_t>(journal_));
        const std::vector<std::uint32_t> checks = payrollJournalChecks(rows);
        // Leaving before the listing is built keeps the grand totals off the page too, so a
        // journal without paychecks prints no band here.
        if (checks.empty())
            return;
        PayrollCheckListing listing(page, frame.session(), false, rows);
        for (const std::uint32_t check : checks)
            listing.printCheck(check);
        listing.printGrandSection();
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        Message message;
        const std::uint8_t type = frame.globals().POSTTYPE;
        // POSTTYPE counts as a payroll posting either plain or with ProgramStarted added to it;
        // both forms get the void-only wording.
        if (type == PostType::Payroll || type == PostType::Payroll + PostType::ProgramStarted) {
            message.caption = CheckVoidOnlyCaption;
            message.text = DetailCheckVoidOnlyText;
        } else {
            data::Table<data::PRTRANS>& checks = frame.session().access<data::PRTRANS>();
            message.caption = NothingToPrintCaption;
            // If PRTRANS cannot be opened, the note is built for 0 records, as for an empty table.
            message.text = primaryFileNote(checks.tryOpen() == 0 ? checks.records() : 0);
        }
        message.icon = MessageIcon::Information;
        message.buttons = frame.texts().buttonOk;
        return message;
    }

private:
    const std::int64_t journal_;
    PayrollJournalRowsShare& share_;
};

} // namespace

PostingStepResult PrintPRDetailListing(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                       PayrollJournalRowsShare* share)
{
    // The local share is declared before the report, which keeps a reference to it, and it lives
    // until the ledger summary has returned.
    PayrollJournalRowsShare own;
    if (share == nullptr)
        share = &own;
    PayrollDetailReport report(journal, *share);
    PostingReportFrame frame(session, report, output);
    PostingStepResult printed = frame.run();
    // PrintPRGLPosting sets GLOBALRESPONSE as well, so the answer given to this report is saved
    // here and put back after that call.
    const int response = session.thread().GLOBALRESPONSE;
    PostingStepResult summary = PrintPRGLPosting(session, output, journal, share);
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    // The summary has run even if the listing failed. Its result counts only when the listing
    // succeeded, so the first failure is the one returned.
    if (!printed.failed())
        printed = summary;
    return printed;
}

} // namespace corlane::cormisc
