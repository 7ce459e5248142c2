#pragma once
// The inventory posting (INVposting) on the course of a source routine: its values, its walk over
// the tickets, and its closing. Pick tickets (posting type 11) come from the tagged batches, last
// tag first; adjustments (13) are every unposted ticket of batch -2. All lines of a run share one
// journal, "INV".
//
//   count         pick tickets: the highest ticket and line ids (the run's limit), each tagged
//                 batch stamped; a repeating batch's tickets copied, with their lines, into new
//                 unposted tickets; the tickets counted. Adjustments: the unposted tickets counted
//   per ticket    (one step) marked taken (posted 2); an assembly ticket's components turned into
//                 ledger-account lines and its assembled items added as "Add" lines; another
//                 ticket's distribution headers handed to their lines, every line's quantity
//                 posted as entered
//   per line      (one step each) INVdetail
//   closing       the burden lines, the assembly check, one summary line per inventory account;
//                 the course then balances the journal (INVposting49) and the SYSTEMS row is
//                 written
//   reports       by SEPARATEPOSTINGREPORTS and the posting type
//
// The ticket and line ids of a step are gathered before its rows are written, so that no copy
// or write is walked over and every row is read by its own id before it is posted.

#include "cordata/tables/INASHD.h"
#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/inventory/InventoryWork.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace corlane::cormisc {

class InventoryPostingCourse : public SourceCourse {
public:
    InventoryPostingCourse(PostingRun& run, RunControl& control);

protected:
    void resetSource() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void finishLines() override;
    void writeClosingLines() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void printReports() override;

private:
    // InventoryPostingCourse.cpp: the walk.
    std::int32_t countAdjustments();
    std::int32_t countPickTickets();
    bool findLimits();
    bool readTaggedBatch(std::size_t position, std::int16_t& batchId);
    std::vector<std::int32_t> unpostedTickets(std::int16_t batchId);
    bool postNextAdjustment();
    bool postNextPickStep();
    bool fetchTicket(std::int32_t ticketId);
    bool fetchLine(std::int32_t detailId);
    bool readLineToPost(std::int32_t detailId);
    void postLine();
    void raiseProgress(bool capped);

    // InventoryTicketPreparation.cpp: what a pick ticket's lines need before they post.
    void copyRepeatingTicket(std::int32_t ticketId);
    void startPickTicket(std::int32_t ticketId);
    void prepareAssemblies(std::int32_t ticketId);
    void prepareComponents(std::int32_t ticketId, std::int32_t assemblyId, const std::string& assemblyItem);
    void addAssembledItem(std::int32_t ticketId, const data::INASHD::Record& header);
    void prepareDistributions(std::int32_t ticketId);
    std::vector<std::int32_t> postEnteredQuantities(std::int32_t ticketId);
    std::vector<std::int32_t> linesOfTicket(std::int32_t ticketId);
    std::vector<std::int32_t> linesOfAssembly(std::int32_t ticketId, std::int32_t assemblyId);

    // InventoryPostingClosing.cpp
    void checkAssemblies();
    void writeSummaryLines();
    bool wroteLedgerLines();

    InventoryWork work_;
    std::int32_t lastTicketId_ = 0;  // the highest ticket id given, counted on by the copies
    std::int32_t ticketLimit_ = 0;   // tickets above it are not this run's
    std::int32_t lastDetailId_ = 0;  // the highest line id given
    int stop_ = 0;                   // INVdetail's stop flag, ORed

    // Where the walk stands.
    std::vector<std::int16_t> batches_;        // tagged batches found, in posting order
    std::size_t batchIndex_ = 0;
    std::deque<std::int32_t> ticketsToPost_;   // of the batch being posted (or batch -2)
    std::deque<std::int32_t> linesToPost_;     // of the ticket being posted
    std::int32_t ticketBeingPosted_ = 0;     // the ticket whose lines the walk reads
    bool linesWalked_ = false;                // the walk of its lines stands on the last line posted
};

} // namespace corlane::cormisc
