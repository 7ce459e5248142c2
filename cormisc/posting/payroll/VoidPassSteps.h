#pragma once
// The steps of the void pass (PRLoopVoids) on one request, each in its own file:
//
//   paychecksOfCheck      the ids of the employee's rows of a check number, below the void
//                         boundary, read before any of them is changed (a voided row takes a
//                         new check number and so moves in the key being read);
//                         paycheckRowsOfCheck the rows themselves
//   refuseVoidRequest     why a request cannot be carried out (empty when it can): its kind,
//                         its check or row missing, a row already voided or itself a reversal, a
//                         voided number too long; the pass then logs the reason and leaves the
//                         request in its batch
//   startPaycheckReversal where the reversal of each paycheck row starts, whatever the kind:
//                         the row's employee current, nothing unplaced, as each check of a
//                         check posting starts
//   CheckOnlyVoid         kind 1: the check's rows back to unpaid
//   VoidCheckLine         kinds 1 to 4: the "Void Check" line on the checking account, paired
//                         with the check's own GL line
//   LastPaidWorkDate      kinds 1 to 4: the employee's latest paid work date found again,
//                         written with the changes the check's last row left in the employee's
//                         row (PayrollVoidWork::HeldEmployeeWrite)
//
// The request is in the PRTIMHD buffer while they run; each answers the stop byte (0: go on).

#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollVoidWork.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc::payroll {

std::vector<std::uint32_t> paychecksOfCheck(PayrollRun& payroll, std::uint32_t employee, std::string_view checkNo,
                                            std::int32_t boundary);
std::vector<data::PRTRANS::Record> paycheckRowsOfCheck(PayrollRun& payroll, std::uint32_t employee,
                                                       std::string_view checkNo, std::int32_t boundary);
std::string refuseVoidRequest(PayrollRun& payroll, const PayrollVoidWork& voids, const data::PRTIMHD::Record& request,
                              std::uint8_t kind);
void startPaycheckReversal(PayrollRun& payroll, std::int32_t employee);
std::uint8_t CheckOnlyVoid(PayrollRun& payroll, PayrollVoidWork& voids);
std::uint8_t VoidCheckLine(PayrollRun& payroll, PayrollVoidWork& voids);
// The employee's row whose write waits (PayrollVoidWork::HeldEmployeeWrite, HeldTimeOffWrite) is
// written with the date, once; without a write waiting (or when the buffer holds another
// employee's row, which is then written first) the employee is read.
std::uint8_t LastPaidWorkDate(PayrollRun& payroll, std::uint32_t employee, PayrollVoidWork& voids);
// The employee's row in the PREMP buffer written, when a write of it waits (HeldEmployeeWrite,
// HeldTimeOffWrite), with each failure logged as the waiting writes tell; nothing waits then.
void writeHeldEmployee(PostingRun& run, PayrollVoidWork& voids);
// The employee's row in the PREMP buffer written with the time off that waits for the write
// (PayrollVoidWork::HeldTimeOffWrite), which then waits no more: answers the write's code. A
// refusal is logged for the time off here; the caller logs its own line after it.
int writeVoidEmployee(PostingRun& run, PayrollVoidWork& voids);

} // namespace corlane::cormisc::payroll
