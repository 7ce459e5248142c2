#pragma once
// The routines of the payroll posting around the pay computation of one check:
//
//   NewPRTransRec        opens the check: a PRTRANS row for the timesheet's employee, stamped
//                        with the run's journal, period, label and pay month, inserted at once;
//                        the timesheet's notes and attachments move to it
//   AccrueTimeOff        the check's vacation, sick and pension accruals on the employee in the
//                        PREMP buffer (the caller writes it), one PRTOTRAN row per accrual and a
//                        line in the employee's history (AddPREmpHst); the check keeps what it
//                        accrued of each kind (VACATIONACCRUED ...). Inside a void (VoidKind not
//                        0) the PRTRANS buffer holds a reversing row, whose negated figures are
//                        booked as they stand: the reversal takes back exactly the check's accrual
//   AddPREmpHst          the accrual line into the employee's running history row of the kind
//   ReverseCheckAmounts  the check in the PRTRANS buffer negated (the caller writes it)
//   EmpFinalTrans        closes the check: prepaid tips and advance earned income credit lines,
//                        and the check's state and local withholding compared with its detail
//
// GrabPRPrior (GrabPRPrior.h) belongs with them. Each answers the stop byte of the posting
// routines, 0: failures go to the run log and the routine goes on.

#include "cormisc/posting/payroll/CheckClosingValues.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc::payroll {

// What AccrueTimeOff hands AddPREmpHst for one accrual, and what it hears back.
struct AccrualHandOver {
    String<20> AccrualTitle;
    String<80> AccrualMemoLine;
    Date AccrualDate = 0;
    std::int32_t AccrualEmployee = 0;
    std::uint8_t AccrualError = 0;
    String<80> AccrualErrorText;
};

std::uint8_t NewPRTransRec(PayrollRun& payroll, std::string_view payMonth);
std::uint8_t AccrueTimeOff(PayrollRun& payroll);
std::uint8_t AddPREmpHst(PayrollRun& payroll, AccrualHandOver& handOver);
// The same outside a payroll run (the accruals utility): a new history row also takes `userId`.
std::uint8_t AddPREmpHst(data::Session& session, AccrualHandOver& handOver, std::string_view userId = {});
std::uint8_t ReverseCheckAmounts(PayrollRun& payroll, Decimal& checkReportedTips);
std::uint8_t EmpFinalTrans(PayrollRun& payroll, const CheckClosingValues& check);

} // namespace corlane::cormisc::payroll
