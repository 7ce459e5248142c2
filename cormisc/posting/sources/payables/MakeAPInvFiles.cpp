#include "cormisc/posting/sources/payables/MakeAPInvFiles.h"

#include "cordata/ErrorCodes.h"
#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APDETPMB.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/ApendAPHist.h"
#include "cormisc/posting/sources/course/OwnerRecords.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The owner kind of a batch invoice's attachments and notes.
constexpr const char* BatchInvoiceKind = "APInvB";

// The rows of `table` under the first component of `key` as `prime` sets it, each given to
// `take` with the `fields` alone read; the buffer is cleared after. True when the walk read
// through to the end.
template <class T, std::size_t N, class Prime, class Take>
bool walkOwnerFields(data::Table<T>& table, int key, const std::array<int, N>& fields, Prime prime, Take take)
{
    int code = table.tryOpen();
    if (code == 0) {
        table.clear();
        prime(table.rec());
        code = table.setPrefix(key, 1);
    }
    if (code == 0)
        code = table.narrowWalk(fields);
    while (code == 0 && (code = table.tryNext()) == 0)
        take(table.rec());
    table.clear();
    return code == data::ErrorCode::RecordNotAvailable;
}

// One invoice's move: the run, the batch it comes from and the two ids that every message names.
class APInvoiceMove {
public:
    APInvoiceMove(PostingRun& run, PayablesWork& work)
        : run_(run), work_(work), session_(run.session),
          batchInvoiceId_(static_cast<std::int32_t>(run.session.rec<data::APINVB>().RecordID)),
          repeating_(run.session.rec<data::APBATCH>().Repeating == 1)
    {
    }

    void move()
    {
        readBatchOwners();
        postedInvoiceId_ = ++work_.nextAPInvoiceId;
        relinkReceipts();
        work_.invoiceIdMap.push_back({postedInvoiceId_, batchInvoiceId_});
        moveOwnedRecords();
        addPostedInvoice();
        for (const std::int32_t paymentId : batchPayments())
            movePayment(paymentId);
        moveLines();
        settleBatchInvoice();
    }

private:
    // " - APIB:InvoiceID=12 (40)": the ending of every message of the move.
    std::string owner() const
    {
        return " - APIB:InvoiceID=" + std::to_string(batchInvoiceId_) + " (" + std::to_string(postedInvoiceId_) +
               ")";
    }

    void fail(const std::string& text) { logError(run_, text); }

    // Which batch invoices have payments and which batch lines have shares: one walk over each
    // batch table at the run's first move, instead of a walk per invoice and per line.
    void readBatchOwners()
    {
        if (work_.batchOwnersRead)
            return;
        work_.batchOwnersRead = true;
        data::Table<data::APINVPMB>& payments = session_.access<data::APINVPMB>();
        payments.clear();
        int code = payments.setStored();
        while (code == 0 && (code = payments.tryNext()) == 0)
            work_.batchInvoicesWithPayments.insert(payments.rec().InvoiceID);
        if (code != data::ErrorCode::RecordNotAvailable)
            return;
        data::Table<data::APDETPMB>& shares = session_.access<data::APDETPMB>();
        shares.clear();
        code = shares.setStored();
        while (code == 0 && (code = shares.tryNext()) == 0)
            work_.batchLinesWithShares.insert(shares.rec().DetailID);
        work_.batchOwnersKnown = code == data::ErrorCode::RecordNotAvailable;
        readBatchInvoiceAttachments();
        readBatchInvoiceNotes();
    }

    // Which batch invoices have attachments: their ids, read by the attachments' type and id alone.
    void readBatchInvoiceAttachments()
    {
        static constexpr std::array<int, 2> Owner = {data::IMAGES::F::Type, data::IMAGES::F::NumericID};
        work_.batchAttachmentsKnown = walkOwnerFields(
            session_.access<data::IMAGES>(), data::IMAGES::KeyTypeNumericID, Owner,
            [](data::IMAGES::Record& image) { image.Type = BatchInvoiceKind; },
            [&](const data::IMAGES::Record& image) { work_.batchInvoicesWithAttachments.insert(image.NumericID); });
    }

    // Which batch invoices may have notes: the owner ids that read as whole numbers of the notes
    // under the batch invoices' kind, read by the notes' kind and owner alone.
    void readBatchInvoiceNotes()
    {
        static constexpr std::array<int, 2> Owner = {data::NOTES::F::Filename, data::NOTES::F::EntityID};
        work_.batchNotesKnown = walkOwnerFields(
            session_.access<data::NOTES>(), data::NOTES::KeyEntityID, Owner,
            [](data::NOTES::Record& note) { note.Filename = BatchInvoiceKind; },
            [&](const data::NOTES::Record& note) {
                const std::optional<Decimal> number = Decimal::parse(note.EntityID.clip());
                if (number && Decimal(number->toInt()) == *number)
                    work_.batchInvoicesWithNotes.insert(number->toInt());
            });
    }

    bool hasBatchPayments() const
    {
        return !work_.batchOwnersKnown ||
               work_.batchInvoicesWithPayments.count(static_cast<std::uint32_t>(batchInvoiceId_)) != 0;
    }

    bool hasBatchShares(std::int32_t batchDetailId) const
    {
        return !work_.batchOwnersKnown || work_.batchLinesWithShares.count(batchDetailId) != 0;
    }

    // The receipts of the purchase order's lines that name the batch invoice name the posted one.
    void relinkReceipts()
    {
        const std::int32_t poId = session_.rec<data::APINVB>().POID;
        if (poId == 0)
            return;
        data::Table<data::POMASTER>& orders = session_.access<data::POMASTER>();
        orders.clear();
        orders.rec().POID = static_cast<std::uint32_t>(poId);
        if (const int code = orders.tryFetch(data::POMASTER::KeyPOID))
            fail("POMaster Read Error" + std::to_string(code) + ", MakeAPInvFiles07 PO ID=" + std::to_string(poId));
        for (const std::int32_t detailId : orderLines(poId))
            relinkReceipt(detailId);
    }

    std::vector<std::int32_t> orderLines(std::int32_t poId)
    {
        std::vector<std::int32_t> ids;
        data::Table<data::PODETAIL>& lines = session_.access<data::PODETAIL>();
        lines.clear();
        lines.rec().POID = poId;
        if (lines.setPrefix(data::PODETAIL::KeyPOID, 1) != 0)
            return ids;
        while (lines.tryNext() == 0)
            ids.push_back(static_cast<std::int32_t>(lines.rec().DetailID));
        return ids;
    }

    void relinkReceipt(std::int32_t detailId)
    {
        data::Table<data::POREC>& receipts = session_.access<data::POREC>();
        receipts.clear();
        receipts.rec().DetailID = detailId;
        receipts.rec().InvoiceID = batchInvoiceId_;
        if (receipts.tryFetch(data::POREC::KeyInvoiceDetail) != 0)
            return;
        receipts.rec().InvoiceID = postedInvoiceId_;
        if (const int code = receipts.tryUpdate())
            fail("PORec Write Error" + std::to_string(code) + ", MakeAPInvFiles08 POR:DetailID=" +
                 std::to_string(detailId) + " POR:InvoiceID=" + std::to_string(postedInvoiceId_));
    }

    // An invoice that the run's first move found no attachment or note of has none to move.
    void moveOwnedRecords()
    {
        if (!work_.batchAttachmentsKnown || work_.batchInvoicesWithAttachments.count(batchInvoiceId_) != 0)
            if (const int code = moveAttachments(session_, BatchInvoiceKind, batchInvoiceId_, "APInv", postedInvoiceId_))
                fail("Images Write Error" + std::to_string(code) + ", MakeAPInvFiles12" + owner());
        if (work_.batchNotesKnown && work_.batchInvoicesWithNotes.count(batchInvoiceId_) == 0)
            return;
        const NoteMove notes = moveNotes(session_, BatchInvoiceKind, batchInvoiceId_, "APInv", postedInvoiceId_);
        if (notes.code != 0)
            fail(std::string(notes.readFailed ? "Notes Read Error" : "Notes Write Error") + std::to_string(notes.code) +
                 (notes.readFailed ? ", MakeAPInvFiles13" : ", MakeAPInvFiles14") + owner());
    }

    void addPostedInvoice()
    {
        data::Table<data::APINV>& invoices = session_.access<data::APINV>();
        invoices.clear();
        // The fields of the two tables are paired by name once: their declarations never change.
        static const data::RecordCopyPlan invoiceCopy(data::APINVB::def(), data::APINV::def());
        invoiceCopy.copy(&session_.rec<data::APINVB>(), &invoices.rec());
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(postedInvoiceId_);
        invoices.rec().Posted = 0;
        if (const int code = invoices.tryInsert())
            fail("Write Error" + std::to_string(code) + " APInv, MakeAPInvFiles01" + owner());
    }

    std::vector<std::int32_t> batchPayments()
    {
        std::vector<std::int32_t> ids;
        if (!hasBatchPayments())
            return ids;
        data::Table<data::APINVPMB>& payments = session_.access<data::APINVPMB>();
        payments.clear();
        payments.rec().InvoiceID = static_cast<std::uint32_t>(batchInvoiceId_);
        if (payments.setPrefix(data::APINVPMB::KeyInvoiceID, 1) != 0)
            return ids;
        while (payments.tryNext() == 0)
            ids.push_back(static_cast<std::int32_t>(payments.rec().RecordID));
        return ids;
    }

    void movePayment(std::int32_t batchPaymentId)
    {
        data::Table<data::APINVPMB>& batchPayments = session_.access<data::APINVPMB>();
        batchPayments.clear();
        batchPayments.rec().RecordID = static_cast<std::uint32_t>(batchPaymentId);
        if (const int code = batchPayments.tryFetch(data::APINVPMB::KeyRecordID)) {
            fail("Read Error" + std::to_string(code) + " APInvPmB, MakeAPInvFiles02: APIPB:RecordID=" +
                 std::to_string(batchPaymentId) + owner());
            return;
        }
        const std::int32_t postedPaymentId = ++work_.lastAPPaymentId;
        work_.paymentIdMap.push_back({batchPaymentId, postedPaymentId});

        data::Table<data::APINVPMT>& payments = session_.access<data::APINVPMT>();
        data::APINVPMT::Record& payment = payments.rec();
        payments.clear();
        static const data::RecordCopyPlan paymentCopy(data::APINVPMB::def(), data::APINVPMT::def());
        paymentCopy.copy(&batchPayments.rec(), &payment);
        payment.RecordID = static_cast<std::uint32_t>(postedPaymentId);
        payment.InvoiceID = static_cast<std::uint32_t>(postedInvoiceId_);
        payment.PaidJournalNo = 0;
        if (const int code = payments.tryInsert())
            fail("Write Error" + std::to_string(code) + " APInvPmt, MakeAPInvFiles03" + owner());

        const std::uint32_t vendorId = session_.rec<data::APINV>().VendorID;
        if (vendorId != 0) {
            VendorPaymentHistory history;
            history.historyVendor = static_cast<std::int32_t>(vendorId);
            history.historyYear = static_cast<std::int16_t>(yearOf(payment.PAIDDATE));
            history.historyAmount = Decimal(payment.AMOUNTPAID) + Decimal(payment.RETENTIONPAID);
            ApendAPHist(run_, history);
        }
        if (repeating_)
            return;
        if (const int code = batchPayments.tryRemove())
            fail("Delete Error" + std::to_string(code) + " APInvPmB, MakeAPInvFiles04" + owner());
    }

    // The batch invoice's lines, each moved as the walk over the batch lines reads it: a move
    // writes the posted tables and removes only its own batch line, which keeps the walk's place.
    // The walk goes on from the invoice moved before (PayablesWork::BatchLineWalk) and stops at
    // the first line of a later invoice, which it keeps in hand for that invoice. Nothing else
    // reads or writes the batch lines while the batch is moved.
    void moveLines()
    {
        data::Table<data::APDETB>& batchLines = session_.access<data::APDETB>();
        PayablesWork::BatchLineWalk& walk = work_.batchLineWalk;
        const auto invoiceId = static_cast<std::uint32_t>(batchInvoiceId_);
        const bool goesOn = walk.lastInvoice != 0 && invoiceId > walk.lastInvoice &&
                            (!walk.rowInHand || batchLines.rec().InvoiceID >= invoiceId);
        walk.lastInvoice = invoiceId;
        if (!goesOn) {
            batchLines.clear();
            batchLines.rec().InvoiceID = invoiceId;
            walk.rowInHand = false;
            if (batchLines.set(data::APDETB::KeyInvoiceID) != 0) {
                walk.lastInvoice = 0;
                return;
            }
            takeNextLine(batchLines);
        }
        while (walk.rowInHand && batchLines.rec().InvoiceID == invoiceId) {
            moveLine(batchLines);
            takeNextLine(batchLines);
        }
    }

    // The walk's next row in hand; at the end of the table the walk stays open with none, after
    // a failed read it is started afresh for the next invoice.
    void takeNextLine(data::Table<data::APDETB>& batchLines)
    {
        PayablesWork::BatchLineWalk& walk = work_.batchLineWalk;
        const int code = batchLines.tryNext();
        walk.rowInHand = code == 0;
        if (code != 0 && code != data::ErrorCode::RecordNotAvailable)
            walk.lastInvoice = 0;
    }

    void moveLine(data::Table<data::APDETB>& batchLines)
    {
        const std::int32_t batchDetailId = static_cast<std::int32_t>(batchLines.rec().DetailID);
        const std::int32_t postedDetailId = ++work_.lastAPDetailId;
        data::Table<data::APDETAIL>& lines = session_.access<data::APDETAIL>();
        lines.clear();
        // Every field of the batch line, its freight amount among them, under the same name.
        static const data::RecordCopyPlan lineCopy(data::APDETB::def(), data::APDETAIL::def());
        lineCopy.copy(&batchLines.rec(), &lines.rec());
        lines.rec().DetailID = static_cast<std::uint32_t>(postedDetailId);
        lines.rec().InvoiceID = static_cast<std::uint32_t>(postedInvoiceId_);
        if (const int code = lines.tryInsert())
            fail("Write Error" + std::to_string(code) + " APDetail, MakeAPInvFiles05" + owner());

        for (const std::int32_t shareId : batchLineShares(batchDetailId))
            moveLineShare(shareId, postedDetailId);
        if (repeating_)
            return;
        // The batch line is still the table's current row: moving the line wrote only the posted
        // tables.
        if (const int code = batchLines.tryRemove())
            fail("Delete Error" + std::to_string(code) + " APDetB, MakeAPInvFiles09" + owner());
    }

    std::vector<std::int32_t> batchLineShares(std::int32_t batchDetailId)
    {
        std::vector<std::int32_t> ids;
        if (!hasBatchShares(batchDetailId))
            return ids;
        data::Table<data::APDETPMB>& shares = session_.access<data::APDETPMB>();
        shares.clear();
        shares.rec().DetailID = batchDetailId;
        if (shares.setPrefix(data::APDETPMB::KeyDetailID, 1) != 0)
            return ids;
        while (shares.tryNext() == 0)
            ids.push_back(shares.rec().RecordID);
        return ids;
    }

    // A share whose batch payment was not moved with the invoice keeps no payment (0) rather
    // than another payment's id.
    void moveLineShare(std::int32_t batchShareId, std::int32_t postedDetailId)
    {
        data::Table<data::APDETPMB>& batchShares = session_.access<data::APDETPMB>();
        batchShares.clear();
        batchShares.rec().RecordID = batchShareId;
        if (const int code = batchShares.tryFetch(data::APDETPMB::KeyRecordID)) {
            fail("Read Error" + std::to_string(code) + " APDetPmB, MakeAPInvFiles06: APDPB:RecordID=" +
                 std::to_string(batchShareId) + owner());
            return;
        }
        const data::APDETPMB::Record& batchShare = batchShares.rec();
        std::int32_t postedPaymentId = 0;
        if (const APPaymentIdPair* pair = work_.postedPaymentOf(batchShare.APIPID))
            postedPaymentId = pair->postedPaymentId;
        else
            fail("Read Error" + std::to_string(data::ErrorCode::EntryNotFound) +
                 " APIPtable, MakeAPInvFiles06: APDPB:APIPID=" + std::to_string(batchShare.APIPID));

        data::Table<data::APDETPMT>& shares = session_.access<data::APDETPMT>();
        data::APDETPMT::Record& share = shares.rec();
        shares.clear();
        if (shares.primeAutoInc() != 0)
            fail("Error AutoIncrementing APDetPmt, MakeAPInvFiles07.1");
        share.DetailID = postedDetailId;
        share.APIPID = postedPaymentId;
        share.CheckNo = batchShare.CheckNo;
        share.Amount = batchShare.Amount;
        share.Posted = 0;
        if (shares.insert() != 0)
            fail("Error Inserting APDetPmt record, MakeAPInvFiles07.2");
        if (repeating_)
            return;
        if (const int code = batchShares.tryRemove())
            fail("Delete Error" + std::to_string(code) + " APDetPmB, MakeAPInvFiles08" + owner());
    }

    // Gone from the batch; or, in a repeating batch, kept for the next posting and not ready
    // until it is looked at again. The batch invoice is still the table's current row, as read:
    // moving it wrote only the posted tables and the batch's payments and lines.
    void settleBatchInvoice()
    {
        data::Table<data::APINVB>& batchInvoices = session_.access<data::APINVB>();
        int code = 0;
        if (!repeating_) {
            code = batchInvoices.tryRemove();
            if (code != 0)
                fail("Delete Error" + std::to_string(code) + " APInvB, MakeAPInvFiles10" + owner());
            return;
        }
        if (session_.rec<data::APBATCH>().ClearInvoiceNo == 1)
            batchInvoices.rec().InvoiceNo = "";
        batchInvoices.rec().ReadyFlag = 0;
        code = batchInvoices.tryUpdate();
        if (code != 0)
            fail("APInvB Write Error" + std::to_string(code) + ", MakeAPInvFiles11" + owner());
    }

    PostingRun& run_;
    PayablesWork& work_;
    data::Session& session_;
    const std::int32_t batchInvoiceId_;
    const bool repeating_;
    std::int32_t postedInvoiceId_ = 0;
};

} // namespace

int MakeAPInvFiles(PostingRun& run, PayablesWork& work)
{
    APInvoiceMove(run, work).move();
    return 0;
}

} // namespace corlane::cormisc
