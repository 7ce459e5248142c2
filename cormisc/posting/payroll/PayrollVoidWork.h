#pragma once
// The working values of the void pass of a payroll posting (PRLoopVoids), shared by the routines
// that carry out one void request: PRCheckVoid picks the paycheck rows, PRTransVoid reverses
// each of them, MakePRTimHd and MakePRTimDet re-create its timesheet, and the batch clean-up
// (PRBatchAdj) moves the re-created timesheets into their batches.
//
// Void kinds, from the request's type and option (PRTH:CheckType, PRTH:VoidOption):
//   1 "V","C"  the check only: its rows return to unpaid (the posting restores them later)
//   2 "V","B"  check and pay: every row of the check reversed
//   3 "V","O"  as 2, each row's timesheet re-created into the row's own batch
//   4 "V","S"  as 2, each row's timesheet re-created into the request's target batch
//   5 "S","N"  one paycheck row (PRTH:VoidTransID) reversed
//   6 "S","O"  as 5, its timesheet re-created into the row's own batch
//   7 "S","S"  as 5, its timesheet re-created into the request's target batch
// The kind of the request in hand is PayrollRun::VoidKind (0 outside a void), which the period
// totals read as well.
//
// The run's wages payable (PayrollRun::RunNetPay), its earned income credit (RunEIC) and the
// direct-deposit queues (DirectDepositTransferQue, DeductionCheckingQue) are the posting's own
// totals; the voids add to them.

#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldRowWrite.h"
#include "cormisc/posting/payroll/PayrollAmounts.h"
#include "cormisc/posting/payroll/VoidDeductionRows.h"
#include "cormisc/posting/payroll/VoidStateRows.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace corlane::cormisc::payroll {

namespace VoidKinds {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t CheckOnly = 1;
inline constexpr std::uint8_t CheckAndPay = 2;
inline constexpr std::uint8_t CheckToOwnBatch = 3;
inline constexpr std::uint8_t CheckToTargetBatch = 4;
inline constexpr std::uint8_t Timesheet = 5;
inline constexpr std::uint8_t TimesheetToOwnBatch = 6;
inline constexpr std::uint8_t TimesheetToTargetBatch = 7;

// The kind of a request's type and option letters; 0 for a pair that names no kind.
std::uint8_t fromLetters(std::string_view checkType, std::string_view voidOption);
inline bool isCheckVoid(std::uint8_t kind) { return kind >= CheckOnly && kind <= CheckToTargetBatch; }
inline bool isTimesheetVoid(std::uint8_t kind) { return kind >= Timesheet && kind <= TimesheetToTargetBatch; }
inline bool recreatesTimesheet(std::uint8_t kind)
{
    return kind == CheckToOwnBatch || kind == CheckToTargetBatch || kind == TimesheetToOwnBatch ||
           kind == TimesheetToTargetBatch;
}
// Kinds 3 and 6 re-create into the paycheck row's own batch, 4 and 7 into the target batch.
inline bool recreatesIntoOwnBatch(std::uint8_t kind) { return kind == CheckToOwnBatch || kind == TimesheetToOwnBatch; }
} // namespace VoidKinds

// Room for the detail lines of a usual paycheck, reserved where the pass reads a paycheck's
// lines ahead of their reversal: a wide line is then copied once as it is read rather than again
// each time the list grows.
inline constexpr std::size_t UsualPaycheckLines = 8;

// The employee-paid fringes and the deduction lines of the check being reversed, per deduction.
struct DeductFringEntry {
    std::uint16_t DedNumber = 0;
    Exact Amount;
};

// A timesheet re-created by a void, to go into its batch once the tagged batches are cleaned up.
struct AssignBatchEntry {
    std::int32_t TimesheetID = 0;
    std::uint16_t Batch = 0;
};

// The highest id of a table the pass adds rows to, once the pass has read it: each row the pass
// adds raises it, so that the table's last row is read once a pass rather than once a paycheck.
// Nothing else adds rows to these tables while the pass runs.
struct HighestIdSeen {
    bool known = false;
    std::int32_t highest = 0;
    void read(std::int32_t id)
    {
        known = true;
        highest = id;
    }
    void added(std::int32_t id)
    {
        if (known && id > highest)
            highest = id;
    }
};

struct PayrollVoidWork {
    // Set at the start of the pass: the TransID of the last PRTRANS row (0 for none); each
    // reversing row takes the next id. Only rows below the boundary (that id plus one) are
    // voided, so that the checks the run itself wrote are never voided.
    std::int32_t LastPaycheckID = 0;
    std::int32_t VoidBoundary = 0;

    // The request in hand.
    std::uint16_t TargetBatch = 0;
    String<15> VoidCheckNo;            // the new number of the check's last voided row
    String<12> VoidCheckingAccount;    // PRTR:CheckingAccount of that row
    Exact VoidCheckTotal;              // the check's net pay, negative, over the voided rows
    std::int32_t CheckGLLineID = 0;    // GLT:RecordID of the check's own GL line, 0 when none
    std::int32_t VoidedPaycheckID = 0; // PRTR:TransID of the row being reversed
    std::uint32_t RowsVoided = 0;      // rows of the request voided so far
    // A check void's paycheck rows (paycheckRowsOfCheck), read once when the request is taken up
    // and used by its refusal test, its period test and PRCheckVoid or CheckOnlyVoid: nothing
    // writes the paycheck table before they have its ids. Not read (false) outside a check void in hand.
    bool CheckRowsRead = false;
    std::vector<data::PRTRANS::Record> CheckRows;
    // A check void's last row leaves the employee's row changed in the PREMP buffer without
    // writing it: the request writes the row once, with the employee's latest paid work date
    // (LastPaidWorkDate), as nothing in between reads or changes the employee. LastRowOfCheck is
    // set while that last row is reversed or returned to unpaid; HeldEmployeeWrite is the
    // failure text (after the code) and tag of the write that waits, logged as that write logged
    // it when the store refuses the row. No tag: no write waits.
    bool LastRowOfCheck = false;
    HeldRowWrite HeldEmployeeWrite;
    // The time off a paycheck row's reversal took back from the employee's row in the PREMP
    // buffer, not written: the reversal's next write of the row takes it along (writeVoidEmployee),
    // and a reversal that writes the row no more writes it as it ends. No tag: nothing waits.
    HeldRowWrite HeldTimeOffWrite;
    // The check's state and local withholding, reported tips and earned income credit as the
    // reversal sums them, handed to EmpFinalTrans when the request is done.
    Decimal CheckStateWithholding;
    Decimal CheckLocalWithholding;
    Decimal CheckReportedTips;
    Decimal CheckEIC;

    // The last PRDET:DetailID in use; each reversing detail line takes the next.
    std::int32_t LastDetailID = 0;
    // The highest PRDET:DetailID and PRTD:RecordID stored, as the pass has seen them.
    HighestIdSeen StoredDetailIDs;
    HighestIdSeen StoredDeductionIDs;
    Queue<DeductFringEntry> DeductFringQueue;
    // The deduction lines' part of each deduction of the check being reversed (also in
    // DeductFringQueue). The lines raised the week's figures and the payables like the rest of
    // the deduction; the week's figures of the reversal leave them out, its payables do not.
    std::map<std::uint16_t, Decimal> DeductionLineParts;
    // The state rows whose run totals the reversals lowered, written when the pass ends.
    VoidStateRows HeldStates;
    // The deductions whose week-to-date figures the reversals lowered, written when the pass ends.
    VoidDeductionRows HeldDeductions;

    // Timesheet re-creation: the header just created (its lines go under it), the batch it is to
    // go to (its lines carry that batch from the start, the header waits in batch "0" until the
    // batch clean-up), and the request it was made for.
    std::int32_t NewTimesheetID = 0;
    std::uint16_t NewTimesheetBatch = 0;
    std::int32_t RequestTimesheetID = 0;
    Queue<AssignBatchEntry> AssignBatchQue;

    // What the pass leaves for the rest of the run: a check-only void was done (the posting
    // restores those rows after its reports), a "Void Check" line was written (the check
    // registers print), and the requests carried out (the batch clean-up removes them; a
    // refused request stays in its batch).
    bool VoidsReverseChecks = false;
    bool VoidsPrintedChecks = false;
    std::vector<std::uint32_t> RequestsDone;
};

} // namespace corlane::cormisc::payroll
