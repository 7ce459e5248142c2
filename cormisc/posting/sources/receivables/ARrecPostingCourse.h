#pragma once
// The AR receipt posting (ARrecPosting) on the course of a source routine: its own passes move
// the tagged batches' receipts into the posted tables, its line walk posts each moved receipt,
// its later walks write the summary lines and gather the deposits.

#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/FollowingRowRead.h"
#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

class ARrecPostingCourse : public SourceCourse {
public:
    ARrecPostingCourse(PostingRun& run, RunControl& control);

    const ReceiptWork& receiptWork() const { return receipt_; }

protected:
    void resetSource() override;
    void runOwnPasses() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void finishLines() override;
    void runLaterWalks() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void printReports() override;

private:
    void findHighestReceiptNumber();
    void findHighestApplicationReceipt();
    void takeMovedRows();
    void moveTaggedBatch(std::size_t position);
    void moveBatchReceipts(std::int16_t batchId);
    std::vector<std::int32_t> receiptsToPost();
    void findReceiptsWithCards();
    void postReceipt(std::int32_t receiptNumber);
    bool takeReceipt(std::int32_t receiptNumber);
    void advanceProgress();
    // The deposit walk and the end of the run's lines (ARrecPostingDeposit.cpp).
    void depositReceipt(std::int32_t receiptNumber);
    std::size_t depositLineFor(const FixedText& account, const std::string& description, const Decimal& amount,
                               Date receiptDate);
    void writeDepositLines();
    void writeZeroOffsetLine();

    // A deposit line gathered in the deposit walk, written at the end of the walk with the
    // record id and line number it was given when it was made.
    struct DepositLine {
        data::GLTRANS::Record line;
    };

    // The receipts as the posting and deposit walks read them, in ascending number.
    using ReceiptReads = FollowingRowRead<data::ARRCPT, std::int32_t>;

    ReceivablesWork work_;
    ReceiptWork receipt_;
    ReceiptReads receiptReads_{data::ARRCPT::KeyReceiptNumber, &data::ARRCPT::Record::ReceiptNumber};
    std::vector<std::int32_t> receiptNumbers_;
    // The posted numbers the move gave, in its order (ascending), and whether no receipt waited
    // to be posted before it: then, while the posted-state key counts as many waiting receipts
    // as the move gave numbers, they are the receipts waiting, in the key's order.
    std::vector<std::int32_t> movedReceipts_;
    // The receipts the move added, as it wrote them, until the posting walk takes them up: no
    // step writes a moved receipt before its deposit.
    std::unordered_map<std::int32_t, data::ARRCPT::Record> heldReceipts_;
    bool noReceiptWaitedBefore_ = false;
    // The highest receipt number an application carried before the move, when it could be read.
    std::optional<std::uint32_t> highestApplicationReceipt_;
    std::unordered_map<std::int32_t, std::int32_t> batchNumbers_; // posted number -> number in its batch
    std::unordered_set<std::int32_t> receiptsWithCards_;          // batch receipts with authorisations
    std::size_t nextReceipt_ = 0;
    std::int32_t receiptsMoved_ = 0;
    double receiptProgressStep_ = 0;
    std::vector<DepositLine> depositLines_;
    std::int32_t lastRecordId_ = 0;
    Decimal lastLineNo_;
};

} // namespace corlane::cormisc
