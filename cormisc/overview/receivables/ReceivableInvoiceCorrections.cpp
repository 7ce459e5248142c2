/*
 * Writes a user's corrections to one invoice back to its row column by column, so that what other
 * stations wrote in the remaining columns survives. The save takes the row as the viewer loaded it
 * and the row as edited, reads the stored row again inside a transaction and hands all three to
 * the merge. One list of corrected columns drives both the comparison and the update. A refusal or
 * failure shows its message before the result is answered; an unchanged invoice is answered
 * silently.
 */
#include "cormisc/overview/receivables/ReceivableInvoiceCorrections.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cormisc/overview/common/CorrectedColumns.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <vector>

namespace corlane::cormisc {

namespace receivable_invoice_corrections_detail {

using InvoiceRecord = data::ARINV::Record;

// One entry of the column list: the field number, a test for a difference and a copy of that one
// column. NAME serves both as the field constant and as the record member, so the two must be
// spelled alike.
#define RECEIVABLE_CORRECTED_COLUMN(NAME)                                                                          \
    CorrectedColumn<InvoiceRecord>                                                                                 \
    {                                                                                                              \
        data::ARINV::F::NAME, [](const InvoiceRecord& a, const InvoiceRecord& b) { return !(a.NAME == b.NAME); },  \
            [](InvoiceRecord& to, const InvoiceRecord& from) { to.NAME = from.NAME; }                              \
    }

const std::vector<CorrectedColumn<InvoiceRecord>>& receivableCorrectedColumns()
{
    // Built once, on the first call. A column added here can be saved and is also checked against
    // other stations' changes; AmountReconciled is not listed, so a receipt that changes it
    // meanwhile does not block the save.
    static const std::vector<CorrectedColumn<InvoiceRecord>> Columns = {
        RECEIVABLE_CORRECTED_COLUMN(InvoiceNo), RECEIVABLE_CORRECTED_COLUMN(InvoiceDate),
        RECEIVABLE_CORRECTED_COLUMN(DueDate), RECEIVABLE_CORRECTED_COLUMN(Description)};
    return Columns;
}

#undef RECEIVABLE_CORRECTED_COLUMN

void tellReceivableCorrectionProblem(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "Invoice Not Saved";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// Another invoice of the customer already carries the number: 1; 0 none; else a read's code.
int customerHasInvoiceNumber(data::Session& session, const InvoiceRecord& invoice)
{
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().CustomerID = invoice.CustomerID;
    invoices.rec().InvoiceNo = invoice.InvoiceNo.str();
    // The prefix covers both customer and number, so the same number at another customer is not
    // met. The invoice's own row is passed over and the walk goes on; running out of rows means
    // the number is free.
    int code = invoices.setPrefix(data::ARINV::KeyCustomerInvoiceNo, 2);
    while (code == 0 && (code = invoices.tryNext()) == 0)
        if (invoices.rec().InvoiceID != invoice.InvoiceID)
            return 1;
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace receivable_invoice_corrections_detail

ReceivableCorrection saveReceivableInvoiceCorrections(data::Session& session, const data::ARINV::Record& loaded,
                                                      const data::ARINV::Record& edited, std::uint8_t attachments)
{
    using namespace receivable_invoice_corrections_detail;
    // Tested before the transaction begins, so this refusal leaves nothing to undo. The due date
    // has no such test.
    if (edited.InvoiceDate == 0) {
        tellReceivableCorrectionProblem(session, "Please enter the invoice date.|Your changes were not saved.");
        return ReceivableCorrection::Refused;
    }
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    data::Transaction transaction(session);
    if (transaction.begin(5, {&data::ARINV::def()}) != 0) {
        tellReceivableCorrectionProblem(session, clip(session.errorText()) + " Saving ARInv");
        return ReceivableCorrection::Failed;
    }
    // Both numbers are clipped, so padding does not count as a change. With the number unchanged
    // the lookup is skipped, and the other columns can be corrected even if the customer already
    // has two invoices of that number.
    if (clip(edited.InvoiceNo.str()) != clip(loaded.InvoiceNo.str())) {
        const int duplicate = customerHasInvoiceNumber(session, edited);
        if (duplicate == 1) {
            tellReceivableCorrectionProblem(session, "Customer " + std::to_string(edited.CustomerID) +
                                                         " already has an invoice numbered " +
                                                         clip(edited.InvoiceNo.str()) + ".|Your changes were not saved.");
            return ReceivableCorrection::Refused;
        }
        if (duplicate != 0) {
            tellReceivableCorrectionProblem(session, clip(session.errorText()) + " Saving ARInv");
            return ReceivableCorrection::Failed;
        }
    }
    // Read afresh by id inside the transaction: the merge has to compare with what is stored now,
    // not with what the viewer read earlier.
    invoices.clear();
    invoices.rec().InvoiceID = loaded.InvoiceID;
    if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0) {
        tellReceivableCorrectionProblem(session, clip(session.errorText()) + " Saving ARInv");
        return ReceivableCorrection::Failed;
    }
    // A reference into the table's own record, so whatever the merge and the attachments step set
    // here is what the update below writes.
    InvoiceRecord& stored = invoices.rec();
    std::vector<int> fields;
    if (mergeCorrectedColumns(receivableCorrectedColumns(), loaded, edited, stored, fields) ==
        ColumnsMerge::ChangedElsewhere) {
        tellReceivableCorrectionProblem(session, "This invoice was changed by another station after it was opened.|"
                                                 "Your changes were not saved.");
        return ReceivableCorrection::Refused;
    }
    // Compared with the stored flag, not the loaded one: a change made by another station is
    // overwritten, not refused.
    if (stored.ATTACHMENTS != attachments) {
        stored.ATTACHMENTS = attachments;
        fields.push_back(data::ARINV::F::ATTACHMENTS);
    }
    if (fields.empty())
        return ReceivableCorrection::Unchanged;
    // Copied before the write and put back after the commit, so that on success the table's record
    // holds the invoice as saved.
    const InvoiceRecord saved = stored;
    int code = invoices.tryUpdateFields(fields);
    // The commit runs only after a successful update, and either failure ends in the same message
    // and result.
    if (code == 0)
        code = transaction.commit();
    if (code != 0) {
        tellReceivableCorrectionProblem(session, clip(session.errorText()) + " Saving ARInv");
        return ReceivableCorrection::Failed;
    }
    invoices.rec() = saved;
    return ReceivableCorrection::Saved;
}

} // namespace corlane::cormisc
