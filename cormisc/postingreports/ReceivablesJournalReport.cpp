/*
 * Runs the invoice journal from selection to print: it selects the entries, puts them in the order
 * named by the ARLIMITS row, and hands the same list to the trade section and then the progress
 * section. It also chooses the digit for the PDF and the message for an empty report.
 */
#include "cormisc/postingreports/ReceivablesJournalReport.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PrimaryFileNote.h"
#include "cormisc/postingreports/ReceivablesJournalPrinting.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARLIMITS.h"

namespace corlane::cormisc {

namespace {

constexpr int ARJournalPdfDigit = 1;
// In a receipt posting the receipts journal takes the digit 1: the invoice report that the
// posting prints first keeps a file of its own.
constexpr int ReceiptRunInvoiceJournalPdfDigit = 3;

} // namespace

// ARLIMITS drives the report because its row holds the print order that printJournal reads.
data::TableManager& ReceivablesJournalReport::driver(data::Session& session)
{
    return session.access<data::ARLIMITS>().manager();
}

std::optional<int> ReceivablesJournalReport::pdfDigit(const data::Globals& globals) const
{
    if (receiptRunPrintsInvoices(globals))
        return ReceiptRunInvoiceJournalPdfDigit;
    return ARJournalPdfDigit;
}

void ReceivablesJournalReport::produceContent(PostingReportFrame& frame)
{
    (void)printJournal(frame, nullptr);
}

Message ReceivablesJournalReport::emptyReportMessage(PostingReportFrame& frame)
{
    data::Table<data::ARINV>& invoices = frame.session().access<data::ARINV>();
    // A table that cannot be opened counts as having no rows, so the message can still be built.
    const std::int64_t rows = invoices.tryOpen() == 0 ? invoices.records() : 0;
    Message message;
    message.text = primaryFileNote(rows);
    message.caption = NothingToPrintCaption;
    message.icon = MessageIcon::Information;
    message.buttons = "&Ok";
    return message;
}

// Returns the number of selected entries, including those whose invoice later fails to be read; 0
// means that no section was printed.
std::size_t ReceivablesJournalReport::printJournal(PostingReportFrame& frame,
                                                   void (*betweenSections)(PostingReportFrame&))
{
    data::Session& session = frame.session();
    // The driver's buffer holds its first row: it says the order of the invoices.
    const std::string printOrder = session.rec<data::ARLIMITS>().PrintOrder.str();
    ReceivablesJournalSelection selection = selectReceivablesJournal(session);
    ReceivablesJournalPrinter printer(frame.page(), session, kind_);
    // Printed before the test for an empty selection, so the failures appear even when there is
    // nothing else to print.
    if (kind_ == ReceivablesJournalKind::Separate)
        printer.printFailures(selection.failures);
    if (selection.entries.empty())
        return 0;
    // Sorted once before printing, since both sections go through this list in its order.
    orderReceivablesJournal(selection.entries, printOrder);
    if (selection.trade)
        printer.printTradeSection(selection.entries);
    bool breakBefore = true;
    // The callback runs only when both sections are present. It then takes over the parting of the
    // pages, so the printer is told not to add its own break.
    if (selection.trade && selection.progress && betweenSections != nullptr) {
        betweenSections(frame);
        breakBefore = false;
    }
    if (selection.progress)
        printer.printProgressSection(selection.entries, breakBefore);
    return selection.entries.size();
}

} // namespace corlane::cormisc
