#pragma once
// The job-cost primitives that source routines use when a line charges cost to a job: they
// work on the run frame and on the session's GLTRANS, JCHEADER and JCCOST buffers, write their
// failures into the run log and never stop a run by themselves.
//
// For each job-cost line: CheckJob, then (for the types that carry burden) Burden with the
// line's JCCOST row in its buffer, and FillJCHeaderTotals. After all lines and before
// DistributeAccount: AddBurden, then AddBurdenContra.

#include "cormisc/posting/engine/PostingRun.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

// The cost types in the order of their burden setup; B, the sixth, bears no burden.
inline constexpr std::string_view BurdenCostTypes = "LMSEG";

// The 24-character key text of a job cost line, JCC:RecordID and GLT:SubsidiaryCode: the job
// padded to 10, the cost code padded to 10, the cost type and the group code padded to 3.
std::string jobCostRecordId(std::string_view job, std::string_view costCode,
                            std::string_view costType, std::string_view groupCode);

// The start of the burden of a run: BurdenModes "LMSEG00000", and when `copySetup` the
// company's burden targets and contra accounts from the SYSTEMS buffer.
void PrepareBurden(PostingRun& run, bool copySetup);

// Logs an error when the job of GLT:JobID is missing or closed; clears AccountLabel.
void CheckJob(PostingRun& run);

// Adds JobCostAmount (and for labor the hours and labor figures) to the totals of the job
// JCC:JobID in JCHEADER, then clears those inputs.
void FillJCHeaderTotals(PostingRun& run);

// Computes the burden of the line (GLT:CostType, GLT:JobID, the JCCOST buffer,
// BurdenBaseCost, BurdenBaseUnits) and collects it in BurdenContraQue and BurdenCostQue, or
// in mode "D" adds it to JCC:BurdenToDate and BurdenedCost (the caller writes JCCOST).
void Burden(PostingRun& run);

// Posts the collected burden: one GLTRANS line per BurdenCostQue entry, to a job cost line
// (JCCOST and JCHEADER raised once the line is written) or a general-ledger account.
void AddBurden(PostingRun& run);

// Posts the opposite side: one GLTRANS line per BurdenContraQue entry.
void AddBurdenContra(PostingRun& run);

} // namespace corlane::cormisc
