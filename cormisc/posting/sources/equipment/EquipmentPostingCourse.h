#pragma once
// The equipment log posting (EQposting) on the course of a source routine: its entry values, its
// tables, the journal number it keeps for the whole run, and the move of the tagged batches'
// rows into EQLOG. EQposting.h is the routine the engine calls; this is its working object.
//
// The course's step 11 and 12 are EQPost's: the batch move has no count pass and no step loop of
// its own, and the balance, the SYSTEMS write, the exceptions window and the reports are EQPost's
// work. The routine does them where the course counts its lines, and EQPost leaves a run state
// that ends the course there (3, 4 or 5), so that the course goes straight to RollbackCommit.

#include "cormisc/posting/sources/course/SourceCourse.h"

#include <cstdint>

namespace corlane::cormisc {

class EquipmentPostingCourse : public SourceCourse {
public:
    EquipmentPostingCourse(PostingRun& run, RunControl& control);

protected:
    void resetSource() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    // EQPost has posted every line and closed the run when the course would post and close.
    bool postNextLine() override { return false; }
    void cleanUpBatches() override {}
    void storeJournalNumber() override {}
    void printReports() override {}

private:
    void moveBatches();
    void moveBatchRows(std::int16_t batchId, bool repeating);
};

} // namespace corlane::cormisc
