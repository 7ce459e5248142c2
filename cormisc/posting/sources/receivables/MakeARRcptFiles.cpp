#include "cormisc/posting/sources/receivables/MakeARRcptFiles.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/OwnerRecords.h"
#include "cormisc/posting/sources/receivables/MiscReceiptCostCode.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// One receipt's move: the run and the two numbers that every message names.
class ARReceiptMove {
public:
    ARReceiptMove(PostingRun& run, ReceivablesWork& work)
        : run_(run), work_(work), session_(run.session),
          batchNumber_(run.session.rec<data::ARRCPTB>().ReceiptNumber)
    {
    }

    void move()
    {
        postedNumber_ = ++work_.nextARId;
        work_.QuePTR.push_back({batchNumber_, postedNumber_});
        // The posted receipt first: one that cannot be added leaves the batch receipt whole,
        // with its links, notes and attachments, rather than rows pointing at no receipt.
        if (!addPostedReceipt())
            return;
        moveOwnedRecords();
        moveLinks();
        removeBatchReceipt();
    }

private:
    // "12 (40)": the batch receipt and its posted number, as most messages end.
    std::string numbers() const
    {
        return std::to_string(batchNumber_) + " (" + std::to_string(postedNumber_) + ")";
    }
    std::string owner() const { return " - ARRB:ReceiptNumber=" + numbers(); }
    void fail(const std::string& text) { logError(run_, text); }

    bool addPostedReceipt()
    {
        const data::ARRCPTB::Record& batch = session_.rec<data::ARRCPTB>();
        data::Table<data::ARRCPT>& receipts = session_.access<data::ARRCPT>();
        data::ARRCPT::Record& receipt = receipts.rec();
        receipts.clear();
        // Every field of the batch receipt under the same name; what only a posted receipt has
        // (its posting, its void, its deposit line) starts at 0 or blank.
        static const data::RecordCopyPlan receiptCopy(data::ARRCPTB::def(), data::ARRCPT::def());
        receiptCopy.copy(&batch, &receipt);
        receipt.ReceiptNumber = postedNumber_;
        receipt.Posted = 0;
        receipt.FPPosted = 0;
        receipt.FPPostedLabel = "";
        receipt.PostedJournalNo = 0;
        receipt.GLTID = 0;
        receipt.RefundGroupID = 0;
        // A miscellaneous receipt charged to a job's cost line names that cost code, so that the
        // receipt tells it from one booked to the job's income.
        receipt.CostCode = receipt.MiscReceipt != 0 && !clip(receipt.JobID.str()).empty()
                               ? miscReceiptCostCode(receipt.CodeTypeGroup.str(),
                                                     session_.rec<data::SYSTEMS>().COSTCODEDIGITS)
                               : std::string();
        if (const int code = receipts.tryInsert()) {
            fail("Write Error" + std::to_string(code) + " ARRcpt, MakeARRcptFiles03" + owner());
            return false;
        }
        work_.movedReceipts.insert_or_assign(postedNumber_, receipt);
        return true;
    }

    void moveOwnedRecords()
    {
        if (const int code = moveAttachments(session_, "ARRcptB", batchNumber_, "ARRcpt", postedNumber_))
            fail("Images Write Error" + std::to_string(code) + ", MakeARRcptFiles07" + owner());
        const NoteMove notes = moveNotes(session_, "ARRcptB", batchNumber_, "ARRcpt", postedNumber_);
        if (notes.code != 0)
            fail(std::string(notes.readFailed ? "Notes Read Error" : "Notes Write Error") + std::to_string(notes.code) +
                 (notes.readFailed ? ", MakeARRcptFiles08" : ", MakeARRcptFiles09") +
                 " - ARRB:ReceiptNumber=" + std::to_string(batchNumber_));
    }

    // The batch receipt's links, each moved as the one walk over them reads it: a move writes
    // the posted link and removes only its own batch link, which keeps the walk's place.
    void moveLinks()
    {
        data::Table<data::ARINVREB>& batchLinks = session_.access<data::ARINVREB>();
        batchLinks.clear();
        batchLinks.rec().ReceiptNumber = batchNumber_;
        if (batchLinks.setPrefix(data::ARINVREB::KeyReceiptNumber, 1) != 0)
            return;
        while (batchLinks.tryNext() == 0)
            moveLink(batchLinks);
    }

    void moveLink(data::Table<data::ARINVREB>& batchLinks)
    {
        data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
        data::ARINVREC::Record& link = links.rec();
        links.clear();
        if (links.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARInvRec, MakeARRcptFiles04.1" + owner());
        const auto recordId = link.RECORDID;
        // The fields of the two tables are paired by name once: their declarations never change.
        static const data::RecordCopyPlan linkCopy(data::ARINVREB::def(), data::ARINVREC::def());
        linkCopy.copy(&batchLinks.rec(), &link);
        link.RECORDID = recordId;
        link.ReceiptNumber = static_cast<std::uint32_t>(postedNumber_);
        if (links.tryInsert() != 0) {
            // The batch link stays: what the receipt pays on the invoice is not lost.
            fail("Error Inserting ARInvRec record, MakeARRcptFiles04.2" + owner());
            return;
        }
        work_.movedApplications[postedNumber_].emplace_back(link.RECORDID, link.InvoiceID);
        if (const int code = batchLinks.tryRemove())
            fail("Delete Error" + std::to_string(code) + " ARInvReB, MakeARRcptFiles05" + owner());
    }

    // The batch receipt is the row its buffer was read from, still the current row of its table:
    // nothing in the move reads another batch receipt.
    void removeBatchReceipt()
    {
        if (const int code = session_.access<data::ARRCPTB>().tryRemove())
            fail("Delete Error" + std::to_string(code) + " ARRcptB, MakeARRcptFiles06" + owner());
    }

    PostingRun& run_;
    ReceivablesWork& work_;
    data::Session& session_;
    const std::int32_t batchNumber_;
    std::int32_t postedNumber_ = 0;
};

} // namespace

int MakeARRcptFiles(PostingRun& run, ReceivablesWork& work)
{
    ARReceiptMove(run, work).move();
    return 0;
}

} // namespace corlane::cormisc
