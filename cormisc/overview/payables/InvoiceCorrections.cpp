/*
 * Merges an edited AP invoice into its stored row and records a changed invoice number.
 * saveInvoiceCorrections fetches the row again inside a transaction, has mergeCorrectedColumns
 * compare the loaded, edited and stored records through the table from correctedColumns, and
 * updates just the fields that come back. invoiceNumberNote only builds text; when it has a
 * result, the note and possibly the activity row are inserted. The error code runs through one
 * chain, so the first failure skips the later writes and the commit. Each outcome other than Saved
 * is preceded by a message to the user.
 */
#include "cormisc/overview/payables/InvoiceCorrections.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/USERLOG.h"
#include "cormisc/organiser/NoteRecord.h"
#include "cormisc/overview/common/CorrectedColumns.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <vector>

namespace corlane::cormisc {

namespace {

using InvoiceRecord = data::APINV::Record;

// NAME has to exist both as a field number in F and as a member of the record. The entry pairs
// that number with a test for a difference and a copy of that one column, so the merge can work
// without knowing any column itself.
#define CORRECTED_COLUMN(NAME)                                                                                   \
    CorrectedColumn<InvoiceRecord>                                                                               \
    {                                                                                                            \
        data::APINV::F::NAME, [](const InvoiceRecord& a, const InvoiceRecord& b) { return !(a.NAME == b.NAME); }, \
            [](InvoiceRecord& to, const InvoiceRecord& from) { to.NAME = from.NAME; }                            \
    }

// An edit is checked and saved only for the columns listed here, so a column made editable in the
// viewer has to be added. Attachments is left out because the save writes it separately.
const std::vector<CorrectedColumn<InvoiceRecord>>& correctedColumns()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CorrectedColumn<InvoiceRecord>> Columns = {
        CORRECTED_COLUMN(InvoiceNo),   CORRECTED_COLUMN(PurchaseOrderID), CORRECTED_COLUMN(INVOICEDATE),
        CORRECTED_COLUMN(DueDate),     CORRECTED_COLUMN(Description),     CORRECTED_COLUMN(DISCOUNT),
        CORRECTED_COLUMN(DISCOUNTEXPIRES)};
    return Columns;
}

#undef CORRECTED_COLUMN

void tellCorrectionProblem(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "Invoice Not Saved";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// InsertNote is given only the session, so the record travels in the session's NOTES buffer.
// Clearing it first keeps values of an earlier note out of this one.
int insertInvoiceNumberNote(data::Session& session, const InvoiceRecord& invoice, const InvoiceNumberNote& text)
{
    data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session);
    notes.clear();
    data::NOTES::Record& note = notes.rec();
    note.Filename = "APInv";
    note.EntityID = std::to_string(invoice.InvoiceID);
    note.UserID = session.globals().USERID.str();
    note.Date = session.context().today();
    note.Heading = text.heading;
    note.Note = text.note;
    return InsertNote(session);
}

int insertInvoiceActivity(data::Session& session, const InvoiceNumberNote& text)
{
    data::Table<data::USERLOG>& log = readyTable<data::USERLOG>(session);
    log.clear();
    // The code goes back into the caller's chain: a failure here stops the commit of the invoice
    // update and the note as well.
    if (const int code = log.tryPrimeAutoInc(); code != 0)
        return code;
    data::USERLOG::Record& row = log.rec();
    row.UserID = session.globals().USERID.str();
    row.Date = session.context().today();
    row.Time = session.context().clock();
    row.Area = InvoiceActivityArea;
    row.Activity = text.activity;
    return log.tryInsert();
}

} // namespace

std::optional<InvoiceNumberNote> invoiceNumberNote(const std::string& loaded, const std::string& now,
                                                   std::uint32_t invoiceId, std::uint32_t vendorId)
{
    // Both numbers are clipped before the comparison, so a difference in padding alone gives no
    // note.
    const std::string before = clip(loaded);
    const std::string after = clip(now);
    if (before == after)
        return std::nullopt;
    // The leading full stop ends the activity sentence, which is why the note adds its own and the
    // activity does not. For invoice 812 of vendor 45 the activity ends "to B2. Reference #812
    // from Vendor 45."
    const std::string reference = ". Reference #" + std::to_string(invoiceId) + " from Vendor " + std::to_string(vendorId) + ".";
    InvoiceNumberNote text;
    // `before` can't be blank here too, because two blank numbers have already returned as equal.
    if (after.empty()) {
        text.heading = "Removed Invoice No.";
        const std::string sentence = "Invoice Number of " + before + " was changed to blank";
        text.note = sentence + ".";
        text.activity = sentence + reference;
    } else {
        text.heading = before.empty() ? "Added Invoice No." : "Changed Invoice No.";
        const std::string sentence =
            before.empty() ? "Invoice Number was changed from blank to " + after
                           : "Invoice Number was changed from " + before + " to " + after;
        text.note = sentence + ".";
        text.activity = sentence + reference;
    }
    return text;
}

CorrectionOutcome saveInvoiceCorrections(data::Session& session, const data::APINV::Record& loaded,
                                         const data::APINV::Record& edited, std::uint8_t attachments)
{
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    // The returned tables are not needed here; the insert helpers ask for them again. Both calls
    // come early so that the tables are ready before the transaction names them.
    readyTable<data::NOTES>(session);
    readyTable<data::USERLOG>(session);
    data::Transaction transaction(session);
    // All three tables are named up front, since whether a note is needed is known only after the
    // merge.
    if (transaction.begin(5, {&data::APINV::def(), &data::NOTES::def(), &data::USERLOG::def()}) != 0) {
        tellCorrectionProblem(session, clip(session.errorText()) + " Saving APInv");
        return CorrectionOutcome::Failed;
    }
    // The row is read after the transaction has begun, so the merge compares against its present
    // state and not against what the viewer loaded.
    invoices.clear();
    invoices.rec().InvoiceID = loaded.InvoiceID;
    if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0) {
        tellCorrectionProblem(session, clip(session.errorText()) + " Saving APInv");
        return CorrectionOutcome::Failed;
    }
    // A reference to the table's own buffer: what the merge copies into it is what the update
    // writes.
    InvoiceRecord& stored = invoices.rec();
    std::vector<int> fields;
    // With InvoiceNo loaded as A1 and edited to B2, a stored A1 is replaced, while a stored A7
    // refuses the whole save. A stored change to a column the user left alone does not stand in
    // the way.
    if (mergeCorrectedColumns(correctedColumns(), loaded, edited, stored, fields) == ColumnsMerge::ChangedElsewhere) {
        tellCorrectionProblem(session, "This invoice was changed by another station after it was opened.|"
                                       "Your changes were not saved.");
        return CorrectionOutcome::Refused;
    }
    // The flag is set without a comparison and its field is added each time, so the update has at
    // least one column even when the user changed nothing else.
    stored.Attachments = attachments;
    fields.push_back(data::APINV::F::Attachments);
    // Copied by value because `stored` refers to the live buffer. The copy supplies the note's
    // text and ids and is put back into the buffer at the end.
    const InvoiceRecord saved = stored;
    int code = invoices.tryUpdateFields(fields);
    const std::optional<InvoiceNumberNote> note =
        invoiceNumberNote(loaded.InvoiceNo.str(), saved.InvoiceNo.str(), saved.InvoiceID, saved.VendorID);
    if (code == 0 && note)
        code = insertInvoiceNumberNote(session, saved, *note);
    if (code == 0 && note && session.globals().GLO_LOGUSERACTIVITY == 2)
        code = insertInvoiceActivity(session, *note);
    if (code == 0)
        code = transaction.commit();
    // One message serves a failed update, note, activity row or commit.
    if (code != 0) {
        tellCorrectionProblem(session, clip(session.errorText()) + " Saving APInv");
        return CorrectionOutcome::Failed;
    }
    // Leaves the saved invoice in the shared APINV buffer for code that reads it after the save.
    invoices.rec() = saved;
    return CorrectionOutcome::Saved;
}

} // namespace corlane::cormisc
