#pragma once
// The union fringes of a timesheet line and the prevailing-wage top-up of certified jobs.
//
//   PRFringe          the fringes of the line in the PRTIMDET buffer by its fringe table's rules,
//                     in pass 1 (run state 1) booked on the check's union rows, the employee's
//                     fringe year and the unions' liabilities, in pass 2 (run state 2) given to
//                     the line (flat fringes and the top-up by share)
//   SaveWCfrngOffSet  adds a pair of workers' compensation offsets to the line's WCfosQue entry
//   BuildJobListQue   gathers the line's hours, wages and fringes per job, certification class,
//                     state and fringe table (JobListQue) and its hours per table (FringHRSq)
//   TargetFringe      after pass 1: the shortfall of every certified entry, booked as a top-up
//                     union row and in the employee's fringe year, totalled in TargetFringeTotal
//                     (the run adds that total to the check's pay)
//
// Each answers the stop byte of the posting routines, always 0: failures go to the run log and
// the computation goes on.

#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

std::uint8_t PRFringe(PayrollRun& pay);
std::uint8_t SaveWCfrngOffSet(PayrollRun& pay, const Decimal& offset1, const Decimal& offset2);
std::uint8_t BuildJobListQue(PayrollRun& pay);
std::uint8_t TargetFringe(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
