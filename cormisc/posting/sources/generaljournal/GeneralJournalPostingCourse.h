#pragma once
// The general journal posting (GLposting) on the course of a source routine: its values, its two
// passes over the tagged batches, the work on each line and its clean-up. GLposting.h is the
// routine the engine calls; this is its working object.
//
//   first pass   every tagged batch gets today as its last posting day; the lines are counted
//   second pass  entry by entry, line by line (one line per step): the entry's journal number
//                and its posted entry (MakeGLTGrpP), then for each line the depreciation rows,
//                its GLTRANS line (MakeGLTransRecord) written once as it is kept, the balances,
//                the reconciliation row, the batch line removed unless its batch is repeating
//                (a line marked posted, GLTB:Posted 1, goes in any batch), the fiscal period (a
//                missing or closed one stops the run), the journal number, the check's refund
//                or vendor payment, the job cost or billing, the equipment totals
//   clean-up     the entries of repeating batches kept and made not ready, the others deleted

#include "cormisc/posting/engine/AccountKinds.h"
#include "cormisc/posting/sources/course/MakeGLTGrpP.h"
#include "cormisc/posting/sources/course/SourceCourse.h"

#include <cstdint>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

class GeneralJournalPostingCourse : public SourceCourse {
public:
    GeneralJournalPostingCourse(PostingRun& run, RunControl& control);

protected:
    void resetSource() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void cleanUpBatches() override;
    void storeJournalNumber() override { storeHighestJournalNumber(); }
    // Every journal of the run, not only the last line's: the entries of one run carry journal
    // numbers of their own.
    void distributeAccounts() override;
    void printReports() override;

private:
    // Where the second pass stands.
    enum class Walk { Batches, Entries, Lines };
    enum class TaggedBatch { Unread, Missing, Found };

    // The TAGQUE entry at `position` and its GLBATCH row into their buffers. Unread: the entry
    // cannot be read (logged with `tag`); Missing: no batch row, the buffer is cleared but for
    // the batch id.
    TaggedBatch readTaggedBatch(std::size_t position, std::string_view tag);
    // Walks of the entries of the batch in the GLBATCH buffer, and of the lines of the entry in
    // the GLTRANSGROUP buffer: startLines, then nextLine until it answers false.
    bool startEntries();
    bool startLines();
    bool nextLine();
    void countBatchLines(std::int32_t& lines);
    void startEntry();

    // The line in the GLTRANSB buffer, through its steps (GeneralJournalPostingLines.cpp).
    void postLine();
    void completeLine();
    void takeDepreciationReference();
    void bookDepreciationRow();
    void linkReconciliationRow();
    bool lineFiscalPeriodOpen();
    void noteFiscalPeriod();
    void noteJournalNumber();
    void settleCheck();
    void settleRefund();
    void payVendor();
    // The subsidiaries of the line in the GLTRANS buffer (GeneralJournalPostingSubsidiaries.cpp).
    void postJobLine();
    void postJobCost();
    void postChangeOrder(const Decimal& amount, const Decimal& quantity);
    void postJobBilling();
    void postEquipmentLine();

    std::string batchText(); // the batch id as the messages name it

    // Work values of the run.
    std::int32_t nextGLRecordId = 0;            // the record id of the next line
    std::vector<std::int64_t> journalQueue;     // the journal numbers written so far
    std::unordered_set<std::int64_t> journalsQueued_; // the same numbers, to look one up at once
    std::int32_t depreciationReference = 0;     // kept from the last credit line of a depreciation entry
    Walk walk_ = Walk::Batches;
    std::size_t batchIndex = 0;                 // position in TAGQUE of the batch being posted
    // The walk over the batch lines in group order goes on from one entry's lines into a later
    // entry's when no other group's lines lie between them, so that the lines of consecutive
    // entries are read a page at a time rather than by a query for each entry. Past an entry's
    // last line the walk holds the first line of the next group that has lines.
    struct LineWalk {
        bool open = false;        // positioned in the lines: the walk may go on
        std::int16_t group = 0;   // the entry whose lines it gives
        bool holding = false;     // the GLTRANSB buffer holds the first line of heldGroup
        std::int16_t heldGroup = 0;
    };
    LineWalk lineWalk_;
    std::vector<std::uint16_t> openPeriods_;    // fiscal periods found open, read once a run
    // The journals whose distribution may have work: a stored journal number (older lines may
    // carry it) or a line on a distribution account or on an account missing from GLMASTER.
    // Another journal of the run holds only its own lines, which need no distribution.
    AccountKinds accountKinds_;
    std::set<std::int64_t> journalsToDistribute_;
    // The notes and attachments kinds of the batch tables that the company holds, looked for as
    // each batch starts.
    BatchOwnerRecords ownerRecords_;
};

} // namespace corlane::cormisc
