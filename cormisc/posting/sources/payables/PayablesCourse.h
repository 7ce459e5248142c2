#pragma once
// The course of an AP invoice run (the invoice posting, the invoice void): a source course whose
// line walk posts, one per step, every invoice that waits in APINV with Posted 0 (moved or made by
// the run's own passes) through APdetail, and whose closing is APpost's. The sources give their
// own values and own passes; they share the run's PayablesWork with APdetail and APpost.

#include "cordata/tables/APINV.h"
#include "cormisc/posting/engine/FollowingRowRead.h"
#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corlane::cormisc {

class PayablesCourse : public SourceCourse {
public:
    PayablesCourse(PostingRun& run, RunControl& control, SourceValues values);

    const PayablesWork& work() const { return work_; }

protected:
    // The invoices waiting to be posted, in the order of APINV's KeyPosted; from here the run
    // holds the vendors its invoices raise or pay (PayablesWork::holdVendors).
    std::int32_t countLines() override;
    // The next waiting invoice through APdetail; with none left, the vendors the run holds are
    // written and a run that posted no invoice ends with run state 5.
    bool postNextLine() override;
    void writeClosingLines() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void printReports() override;

    // The pass before the journal number that clears the job-cost figures of the last posting
    // (JCC:CostThisPosting, JCC:UnitsThisPosting), one cost line per step; `failureTag` names a
    // failed write.
    void clearJobCostFigures(const char* failureTag);

    // The run set going: its state, the period label where the period has none, the run's work
    // and burden queues emptied.
    void resetPayablesRun();
    // A void's run set going: the chosen period's label (Posting Control leaves its GLFISCAL row
    // in the buffer) where the run posts to one period, the payables run reset, the run's period
    // the chosen one.
    void resetVoidRun();
    // The burden setup and the company's three payables accounts.
    void loadPayablesSetup();
    // The highest posted invoice and line ids, which the rows the run writes count on from; a
    // failed read is logged under `invoiceTag` or `lineTag`.
    void findHighestInvoiceAndLineIds(const char* invoiceTag, const char* lineTag);
    // The run's one journal number, stored in SYSTEMS at once, and the invoice counters emptied;
    // the first message names `batchNo`.
    void startOneJournal(std::int32_t batchNo);

    PayablesWork work_;

private:
    bool postInvoice(std::int32_t invoiceId);

    std::vector<std::int32_t> invoicesToPost_;
    std::size_t nextInvoice_ = 0;
    // The waiting invoices as postInvoice reads them: the ids a run moved follow one another, so
    // that one walk of the id key serves a run of them, a page of rows a query.
    FollowingRowRead<data::APINV, std::uint32_t> invoiceReads_{data::APINV::KeyInvoiceID,
                                                               &data::APINV::Record::InvoiceID};
};

} // namespace corlane::cormisc
