#pragma once
// The AR receipt void (ARrecVoid) on the course of a source routine:
//
//   reset        the run's period and label; the void batch (DECIMALVARIABLE) and the voided
//                receipts' description (GLTRANSDESC) taken
//   work fields  the run's totals emptied, the journal number noted
//   lines        one tagged receipt per step, last tag first, so that a cancel question comes
//                between two receipts; a receipt is never half voided
//   closing      the "Zero Offset Transaction" line of a run that wrote none, the card fees
//                collected; then the balance test and the journal number stored. The void
//                distributes no account.

#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/receivables/ARrecVoidWork.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <cstddef>

namespace corlane::cormisc {

class ARrecVoidCourse : public SourceCourse {
public:
    ARrecVoidCourse(PostingRun& run, RunControl& control);

protected:
    void resetSource() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void writeClosingLines() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void distributeAccounts() override {}
    void printReports() override;

private:
    void writeZeroOffsetLine();
    void writeCardFeeLine();

    ReceiptWork receipts_;
    ARrecVoidWork voids_;
    std::size_t nextTag_ = 0; // the TAGQUE position voided next, counting down
    std::int32_t tagsSeen_ = 0;
};

} // namespace corlane::cormisc
