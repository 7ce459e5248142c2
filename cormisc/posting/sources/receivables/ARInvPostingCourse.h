#pragma once
// The AR invoice posting (ARInvPosting) on the course of a source routine: its own passes move
// the tagged batches' invoices into the posted tables, its line walk posts each moved invoice,
// its closing lines are ARInvFinal's.

#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cormisc/posting/engine/FollowingRowRead.h"
#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corlane::cormisc {

class ARInvPostingCourse : public SourceCourse {
public:
    ARInvPostingCourse(PostingRun& run, RunControl& control);

    const ReceivablesWork& work() const { return work_; }

protected:
    void resetSource() override;
    void runOwnPasses() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void finishLines() override;
    void writeClosingLines() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void printReports() override;

private:
    void findHighestIds();
    void moveTaggedBatches();
    bool fetchTaggedBatch(std::size_t position, std::int16_t& batchId);
    void moveBatchInvoices(std::int16_t batchId);
    void postInvoice(std::int32_t invoiceId);

    ReceivablesWork work_;
    // The batch invoices as the move reads them and the posted ones as the posting walk reads
    // them, each in ascending id.
    FollowingRowRead<data::ARINVB, std::uint32_t> batchInvoiceReads_{data::ARINVB::KeyInvoiceID,
                                                                     &data::ARINVB::Record::InvoiceID};
    FollowingRowRead<data::ARINV, std::uint32_t> invoiceReads_{data::ARINV::KeyInvoiceID,
                                                               &data::ARINV::Record::InvoiceID};
    std::vector<std::int32_t> invoicesToPost_;
    std::size_t nextInvoice_ = 0;
    std::int32_t invoicesMoved_ = 0;
};

// The steps of one moved invoice before ARInvoicePost, the invoice in the ARINV buffer (each
// logs its own failures and the run goes on).
void postARInvoiceStamp(PostingRun& run, ReceivablesWork& work);

} // namespace corlane::cormisc
