#pragma once
// The void pass of the payroll posting and the routines it calls. Each answers the stop byte of
// the posting routines, 0 to go on: failures go to the run log and the pass goes on.
//
//   PRLoopVoids   after the employee loop: every void request of the tagged batches carried out
//                 (or refused with an error line, when its check or row is missing, already
//                 voided or itself a reversal; it then stays in its batch)
//   PRCheckVoid   kinds 2 to 7: the rows of the request, each reversed by PRTransVoid
//   PRTransVoid   one paycheck row (in the PRTRANS buffer) reversed: a reversing row, its detail,
//                 deductions, fringes and totals
//   MakePRTimHd   the timesheet header of the row being reversed re-created under batch "0",
//                 with an AssignBatchQue entry for its batch
//   MakePRTimDet  one timesheet line re-created from the detail line in the PRDETAIL buffer

#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollVoidWork.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

std::uint8_t PRLoopVoids(PayrollRun& payroll, PayrollVoidWork& voids);
std::uint8_t PRCheckVoid(PayrollRun& payroll, PayrollVoidWork& voids);
std::uint8_t PRTransVoid(PayrollRun& payroll, PayrollVoidWork& voids);
std::uint8_t MakePRTimHd(PayrollRun& payroll, PayrollVoidWork& voids);
std::uint8_t MakePRTimDet(PayrollRun& payroll, PayrollVoidWork& voids);

} // namespace corlane::cormisc::payroll
