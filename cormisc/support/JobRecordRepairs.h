#pragma once
// Repairs of job records in the support toolbox: the billing phases renumbered, billing cost
// codes given the phase id of their phase, and jobs' creation dates set from their job id.

#include "cormisc/support/RepairDescriptor.h"

#include <string>

namespace corlane::cormisc {

// Button 16: the phases of all jobs are numbered 1, 2, ... in job-and-phase order (record id and
// place in the billing order). The record ids move in two steps, first above every id in use and
// then to their numbers, so that no step meets an id still held by another phase; the billing
// codes of a phase follow it only once its new id is written. A descriptor per run.
RepairDescriptor renumberPhasesRepair();

// Button 46: a billing cost code whose phase id differs from that of the phase it points to
// takes the phase's id. Ends without a message.
const RepairDescriptor& billingCodePhaseRepair();

// Button 48: a job whose id begins with two digits YY is taken to have been started in 20YY;
// a creation date in another year becomes the date of its first ledger line in that year after
// January 1, or January 1 itself; the year goes into the first user-defined field. A job id
// without two leading digits is left alone.
const RepairDescriptor& jobCreationDateRepair();

// The year a job id stands for, 0 when it does not begin (after blanks) with two digits.
int jobIdYear(const std::string& jobId);

} // namespace corlane::cormisc
