/*
 * Runs the general ledger summary of one journal as a posting report. windowOpened fixes the
 * journal number before produceContent prints it, and the printed lines then decide whether
 * jobLine_ and the global DECIMALVARIABLE record that a job was charged. The kind given at
 * construction picks the procedure name, the layout and the PDF digit.
 */
#include "cormisc/postingreports/PayablesGLSummaryReport.h"

#include "cormisc/postingreports/PostingReportFrame.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"

namespace corlane::cormisc {

namespace {

constexpr int APGLSummaryPdfDigit = 2;
constexpr int APCheckGLSummaryPdfDigit = 1;
constexpr int JobLineMark = 100; // DECIMALVARIABLE: the journal charged a job

} // namespace

std::string PayablesGLSummaryReport::procedureName() const
{
    return kind_ == PayablesGLSummaryKind::Checks ? "PrintAPCkGLPosting" : "PrintAPGLPosting";
}

data::TableManager& PayablesGLSummaryReport::driver(data::Session& session)
{
    return session.access<data::APLIMITS>().manager();
}

report::Report PayablesGLSummaryReport::layout()
{
    return payablesGLSummaryLayout(kind_);
}

std::optional<int> PayablesGLSummaryReport::pdfDigit(const data::Globals& globals) const
{
    (void)globals;
    return kind_ == PayablesGLSummaryKind::Checks ? APCheckGLSummaryPdfDigit : APGLSummaryPdfDigit;
}

// The journal is the one the posting has just stored as the company's last.
void PayablesGLSummaryReport::windowOpened(PostingReportFrame& frame)
{
    currentJournal_ = companyLastJournalNo(frame.session());
    if (kind_ == PayablesGLSummaryKind::Invoices)
        frame.globals().DECIMALVARIABLE = Decimal(0);
}

void PayablesGLSummaryReport::produceContent(PostingReportFrame& frame)
{
    const PayablesGLSummaryPrinted printed =
        printPayablesGLSummary(frame.page(), frame.session(), currentJournal_, kind_);
    jobLine_ = printed.jobLine;
    // DECIMALVARIABLE is only raised to 100 here, not lowered. Just the Invoices kind clears it,
    // in windowOpened, so a Checks journal without a job line leaves the value that stood before,
    // while jobLine_ is set afresh on each run.
    if (printed.jobLine)
        frame.globals().DECIMALVARIABLE = Decimal(JobLineMark);
}

Message PayablesGLSummaryReport::emptyReportMessage(PostingReportFrame& frame)
{
    if (!frame.previewing())
        return PostingReport::emptyReportMessage(frame);
    Message message;
    message.text = "No transactions were posted to the General Ledger!";
    message.caption = "Nothing to Print...";
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&OK";
    return message;
}

} // namespace corlane::cormisc
