#pragma once
// The AR invoice void (ARVoid) on the course of a source routine:
//
//   reset        the void batch (DECIMALVARIABLE) and void text (GLTRANSDESC) taken; with a
//                void batch its ARBATCH row read, so that its numbering rule holds for the copies
//   work fields  the highest invoice id, line id and line sequence in use read
//   lines        the tagged invoices, last tag first, all voided in one step: a void is not
//                interrupted by a cancel question
//   closing      ARInvFinal's lines, then the balance test; the journal number stored

#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/receivables/ARVoidWork.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

class ARVoidCourse : public SourceCourse {
public:
    ARVoidCourse(PostingRun& run, RunControl& control);

    const ReceivablesWork& work() const { return work_; }

protected:
    void resetSource() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void writeClosingLines() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void printReports() override;

private:
    void findHighestIds();
    void readVoidBatch();

    ReceivablesWork work_;
    ARVoidWork voids_;
};

} // namespace corlane::cormisc
