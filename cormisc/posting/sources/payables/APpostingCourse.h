#pragma once
// The AP invoice posting (APposting) on the course of an AP invoice run.

#include "cormisc/posting/sources/payables/PayablesCourse.h"

#include <cstddef>
#include <cstdint>

namespace corlane::cormisc {

class APpostingCourse : public PayablesCourse {
public:
    APpostingCourse(PostingRun& run, RunControl& control);

protected:
    bool checkBeforeStart() override;
    void resetSource() override;
    void runOwnPasses() override;
    void clearWorkFields() override;

private:
    void findHighestIds();
    void moveTaggedBatches();
    bool fetchTaggedBatch(std::size_t position, std::int16_t& batchId);
    void moveBatchInvoices(std::int16_t batchId);

    std::int32_t invoicesMoved_ = 0;
};

} // namespace corlane::cormisc
