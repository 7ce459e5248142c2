#pragma once
// The payroll and job-cost repairs of the older support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 1: every employee's gross pay of unpaid checks becomes zero.
const RepairDescriptor& priorClearUnpaidGrossRepair();
// Button 2: every change order that a job phase names is carried into the draw; no flag is
// ever cleared.
const RepairDescriptor& priorInsertInDrawRepair();
// Button 3: every employee's year-to-date SUTA wages from the state rows in key order, each
// state's gross added while the running total is below that state's limit and capped at it.
const RepairDescriptor& priorSutaYearToDateRepair();
// Button 4: every employee's gross pay of unpaid checks from the checks not yet paid.
const RepairDescriptor& priorUnpaidGrossRepair();
// Button 5: every job-cost line's field-reported figures and flags become zero.
const RepairDescriptor& priorClearFieldReportsRepair();
// Button 17: for each job whose phase flag is set, every phase without a change order (of any
// job) takes the change order of this job whose description it carries; the last match wins.
const RepairDescriptor& priorPhaseChangeOrderRepair();

} // namespace corlane::cormisc
