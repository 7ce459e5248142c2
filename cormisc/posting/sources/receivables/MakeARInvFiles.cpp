/*
 * Moves one batch invoice to the posted receivables: under a newly taken id it carries over
 * attachments, notes, billed job-cost lines, the invoice itself, shipment links, detail lines and
 * retention rows, and settles the batch invoice last. The steps work through the session's table
 * buffers, so the ARINVB buffer must hold the invoice, and the ARBATCH buffer its batch, when the
 * move starts. The id pairs of the invoice and its lines are left in the queues of the shared
 * ReceivablesWork. Write errors are logged and the move goes on to its next step.
 */
#include "cormisc/posting/sources/receivables/MakeARInvFiles.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/ARRETRECB.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/ORASHD.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/OwnerRecords.h"
#include "cormisc/posting/sources/receivables/ReceivablesRecords.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// One invoice's move: the run, the batch it comes from and the two ids that every message names.
class ARInvoiceMove {
public:
    // The batch invoice's id and the batch's repeating flag are copied out of the buffers here, so
    // later steps can clear or re-read those buffers without losing them.
    ARInvoiceMove(PostingRun& run, ReceivablesWork& work)
        : run_(run), work_(work), session_(run.session),
          batchInvoiceId_(static_cast<std::int32_t>(run.session.rec<data::ARINVB>().InvoiceID)),
          repeating_(run.session.rec<data::ARBATCH>().Repeating != 0)
    {
    }

    void move()
    {
        // nextARId holds the last id given, so it is raised before use: at 500 this invoice
        // becomes 501 and the counter stays at 501. The id is taken before any other step because
        // each of them writes it or names it in its messages.
        postedInvoiceId_ = ++work_.nextARId;
        work_.QuePTR.push_back({batchInvoiceId_, postedInvoiceId_});
        moveOwnedRecords();
        markBilledJobLines();
        addPostedInvoice();
        relinkShipments();
        moveLines();
        for (const std::int32_t rowId : batchRetentionIds())
            moveBilledRetention(rowId);
        // Has to come last: it clears the ARINVB buffer, from which the steps above still read the
        // job, the order and the fields to copy.
        settleBatchInvoice();
    }

private:
    // "12 (40)": the batch invoice and its posted id, as every message ends.
    std::string ids() const { return std::to_string(batchInvoiceId_) + " (" + std::to_string(postedInvoiceId_) + ")"; }
    std::string owner() const { return " - ARIB:InvoiceID=" + ids(); }

    // Only logs; the calling step decides whether to go on.
    void fail(const std::string& text) { logError(run_, text); }

    void moveOwnedRecords()
    {
        if (const int code = moveAttachments(session_, "ARInvB", batchInvoiceId_, "ARInv", postedInvoiceId_))
            fail("Images Write Error" + std::to_string(code) + ", MakeARInvFiles11" + owner());
        const NoteMove notes = moveNotes(session_, "ARInvB", batchInvoiceId_, "ARInv", postedInvoiceId_);
        if (notes.code != 0)
            fail(std::string(notes.readFailed ? "Notes Read Error" : "Notes Write Error") +
                 std::to_string(notes.code) + (notes.readFailed ? ", MakeARInvFiles12" : ", MakeARInvFiles13") +
                 owner());
    }

    // The job-cost lines that the batch invoice bills, from its first billable record id on,
    // are billed by the posted invoice.
    void markBilledJobLines()
    {
        const data::ARINVB::Record& batch = session_.rec<data::ARINVB>();
        if (batch.BillingStartID == 0)
            return;
        const std::int32_t startId = batch.BillingStartID;
        // Lines from the first billable record id on.
        for (const std::int32_t recordId : billedJobLines(session_, batch.JobID.str(), batchInvoiceId_))
            if (recordId >= startId)
                if (const int code = rebillJobLine(session_, recordId, 1, postedInvoiceId_))
                    fail("GLTransAlias Write Error" + std::to_string(code) + ", MakeARInvFiles09" + owner());
    }

    void addPostedInvoice()
    {
        const data::ARINVB::Record& batch = session_.rec<data::ARINVB>();
        data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
        data::ARINV::Record& invoice = invoices.rec();
        invoices.clear();
        // Every field of the batch invoice under the same name; what only a posted invoice has
        // (its posting, receipts and void) starts at 0 or blank.
        // The fields of the two tables are paired by name once: their declarations never change.
        static const data::RecordCopyPlan invoiceCopy(data::ARINVB::def(), data::ARINV::def());
        invoiceCopy.copy(&batch, &invoice);
        // The assignments from here on must follow the copy, which pairs fields by name and so
        // also brings over the batch invoice's own InvoiceID.
        invoice.InvoiceID = static_cast<std::uint32_t>(postedInvoiceId_);
        invoice.BatchNo = batch.BatchNo;
        invoice.Posted = 0;
        invoice.FPPosted = 0;
        invoice.FPPostedLabel = "";
        invoice.POSTEDJOURNALNO = 0;
        invoice.PayStatusFlag = "O";
        invoice.BillingStartID = batch.BillingStartID;
        invoice.OrderID = batch.OrderID;
        if (const int code = invoices.tryInsert())
            fail("ARInv Write Error" + std::to_string(code) + ", MakeARInvFiles02" + owner());
    }

    // The sales order's shipment rows billed by the batch invoice are billed by the posted one.
    void relinkShipments()
    {
        const std::int32_t orderId = session_.rec<data::ARINVB>().OrderID;
        // An invoice without a sales order has no shipment rows to relink.
        if (orderId == 0)
            return;
        relinkOrderShipments(session_, orderId, batchInvoiceId_, postedInvoiceId_, [this](int code) {
            fail("ORAsHd Write Error" + std::to_string(code) + ", MakeARInvFiles10" + owner());
        });
    }

    // The batch invoice's lines, each moved as the one walk over them reads it: a move writes
    // the posted lines and removes only its own batch line, which keeps the walk's place.
    void moveLines()
    {
        data::Table<data::ARDETB>& batchLines = session_.access<data::ARDETB>();
        batchLines.clear();
        batchLines.rec().InvoiceID = static_cast<std::uint32_t>(batchInvoiceId_);
        // The prefix of one key field holds the walk to this invoice's lines; the loop below does
        // not compare InvoiceID itself and simply runs until tryNext answers nonzero.
        if (batchLines.setPrefix(data::ARDETB::KeyInvoiceID, 1) != 0)
            return;
        while (batchLines.tryNext() == 0)
            moveLine(batchLines);
    }

    // The ids are gathered before any row is moved, since moveBilledRetention clears and fetches
    // through the same ARRETRECB table and would lose the place of a walk still under way.
    std::vector<std::int32_t> batchRetentionIds()
    {
        std::vector<std::int32_t> ids;
        data::Table<data::ARRETRECB>& rows = session_.access<data::ARRETRECB>();
        rows.clear();
        rows.rec().InvoiceID = batchInvoiceId_;
        if (rows.setPrefix(data::ARRETRECB::KeyInvoiceID, 1) != 0)
            return ids;
        while (rows.tryNext() == 0)
            ids.push_back(rows.rec().RecordID);
        return ids;
    }

    void moveLine(data::Table<data::ARDETB>& batchLines)
    {
        const std::int32_t batchDetailId = static_cast<std::int32_t>(batchLines.rec().DetailID);
        // Both counters live in the shared work and run on from one invoice to the next; they are
        // not restarted here.
        const std::int32_t postedDetailId = ++work_.lastARDetailId;
        const std::int32_t sequenceNo = ++work_.arLineSequence;
        // The posted id comes first in this pair, the batch id second: the reverse of the order
        // used for QuePTR.
        work_.DetailIDQue.push_back({postedDetailId, batchDetailId});

        data::Table<data::ARDETAIL>& lines = session_.access<data::ARDETAIL>();
        data::ARDETAIL::Record& line = lines.rec();
        lines.clear();
        static const data::RecordCopyPlan lineCopy(data::ARDETB::def(), data::ARDETAIL::def());
        lineCopy.copy(&batchLines.rec(), &line);
        // Replaces the batch line's ids, which the copy by name has just put into the posted line.
        line.DetailID = static_cast<std::uint32_t>(postedDetailId);
        line.InvoiceID = static_cast<std::uint32_t>(postedInvoiceId_);
        line.SequenceNo = sequenceNo;
        if (const int code = lines.tryInsert())
            fail("ARDetail Write Error" + std::to_string(code) + ", MakeARInvFiles03" + owner() +
                 " ARD:DetailID=" + std::to_string(postedDetailId));
        // A repeating batch keeps its lines for its next posting.
        if (repeating_)
            return;
        if (const int code = batchLines.tryRemove())
            fail("ARDetB Delete Error" + std::to_string(code) + ", MakeARInvFiles04" + owner());
    }

    // Fetches the batch row again by its record id, and passes over a row that is not found
    // without a message. The posted row gets a record id of its own, and only the amount and the
    // reconciled figure are carried over from the batch row.
    void moveBilledRetention(std::int32_t batchRowId)
    {
        data::Table<data::ARRETRECB>& batchRows = session_.access<data::ARRETRECB>();
        batchRows.clear();
        batchRows.rec().RecordID = batchRowId;
        if (batchRows.tryFetch(data::ARRETRECB::KeyRecordID) != 0)
            return;
        data::Table<data::ARRETREC>& rows = session_.access<data::ARRETREC>();
        rows.clear();
        // Priming comes after the clear and before the fields are filled, so that the new row's id
        // is in the buffer when it is inserted.
        if (rows.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARRetRec, MakeARInvFiles05.1 - ARIB:InvoiceID=" + ids());
        rows.rec().InvoiceID = postedInvoiceId_;
        rows.rec().Amount = batchRows.rec().Amount;
        rows.rec().InvoiceReconciled = batchRows.rec().InvoiceReconciled;
        if (rows.tryInsert() != 0)
            fail("Error Inserting ARRetRec record, MakeARInvFiles05.2 - ARIB:InvoiceID=" + ids());
        if (repeating_)
            return;
        if (const int code = batchRows.tryRemove())
            fail("Delete Error" + std::to_string(code) + " ARRetRecB, MakeARInvFiles06" + owner());
    }

    // Gone from the batch; or, in a repeating batch that numbers its invoices, kept with the next
    // invoice number for its next posting.
    void settleBatchInvoice()
    {
        data::Table<data::ARINVB>& batchInvoices = session_.access<data::ARINVB>();
        batchInvoices.clear();
        batchInvoices.rec().InvoiceID = static_cast<std::uint32_t>(batchInvoiceId_);
        // Makes the batch invoice the current row again, so that the remove or update below acts
        // on it. The code is kept: for a batch that does not repeat, a failed read and a failed
        // delete share one message, which carries the code of whichever failed.
        int code = batchInvoices.tryFetch(data::ARINVB::KeyInvoiceID);
        if (!repeating_) {
            if (code == 0)
                code = batchInvoices.tryRemove();
            if (code != 0)
                fail("Delete Error" + std::to_string(code) + " ARInvB, MakeARInvFiles07" + owner());
            return;
        }
        // Read from the ARBATCH buffer at this late point, so that buffer must stay on the
        // invoice's batch throughout the move. Without numbering, the invoice stays in the
        // repeating batch unchanged.
        if (session_.rec<data::ARBATCH>().NumberInvoices == 0)
            return;
        const std::string invoiceNo = takeNextInvoiceNumber(run_);
        // The code is still that of the fetch above: the row is updated only if it was read, and
        // otherwise the message below reports the read's code.
        if (code == 0) {
            batchInvoices.rec().InvoiceNo = invoiceNo;
            code = batchInvoices.tryUpdate();
        }
        if (code != 0)
            fail("ARInvB Write Error" + std::to_string(code) + ": Unable to update ARInvB.");
    }

    // The run, the work and the session are held by reference, so the object must not outlive the
    // call that made it.
    PostingRun& run_;
    ReceivablesWork& work_;
    data::Session& session_;
    const std::int32_t batchInvoiceId_;
    const bool repeating_;
    // Stays 0 until move() takes the id; ids() reads it for the messages, so no step may report
    // before then.
    std::int32_t postedInvoiceId_ = 0;
};

} // namespace

// Handles one invoice a call, and answers 0 even when steps failed: errors show in the run's log,
// not in the result.
int MakeARInvFiles(PostingRun& run, ReceivablesWork& work)
{
    ARInvoiceMove(run, work).move();
    return 0;
}

} // namespace corlane::cormisc
