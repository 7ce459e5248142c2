#pragma once
// The payroll posting's own working state, beside the posting run frame (PostingRun): what the
// run sets before it computes an employee, the check figures that the timesheet computation
// gathers in pass 1 and spreads in pass 2, the run's totals, the amount in hand that the
// deduction and fringe routines pass along, the run's queues, the rounding carries of pass 2,
// the check work record and the figures of the line being computed.
//
// Every amount and hour count is exact (PayrollAmounts.h). The run state byte stays in the
// posting run (run.runState): 1 and 2 are the two passes of an employee, 99 marks a deduction
// line's week-to-date call, 4 a cancelled posting.

#include "cormisc/posting/payroll/CheckDetailWithholding.h"
#include "cormisc/posting/payroll/DeductionDefinitionsKept.h"
#include "cormisc/posting/payroll/EmployeeDeductionsKept.h"
#include "cormisc/posting/payroll/EmployeeQueueIndex.h"
#include "cormisc/posting/payroll/FringeRulesKept.h"
#include "cormisc/posting/payroll/HeldDeductionRows.h"
#include "cormisc/posting/payroll/HeldEmployeeRow.h"
#include "cormisc/posting/payroll/HeldStateRows.h"
#include "cormisc/posting/payroll/KeptTimesheetLines.h"
#include "cormisc/posting/payroll/PayrollAmounts.h"
#include "cormisc/posting/payroll/PayrollCheckFigures.h"
#include "cormisc/posting/payroll/PayrollQueues.h"
#include "cormisc/posting/payroll/PayrollVoidWork.h"
#include "cormisc/posting/payroll/StoredPriorRow.h"
#include "cormisc/posting/payroll/TaxTableRowsKept.h"
#include "cormisc/posting/payroll/UnemploymentStateRow.h"
#include "cormisc/posting/payroll/UnpaidChecksGross.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PayrollWrittenRows.h"
#include "runtime/Dates.h"
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

namespace PayrollRunState {
inline constexpr std::uint8_t Gathering = 1;     // pass 1: the check figures are gathered
inline constexpr std::uint8_t Distributing = 2;  // pass 2: they are spread over the lines
inline constexpr std::uint8_t Cancelled = 4;     // the user cancelled the posting
inline constexpr std::uint8_t DeductionLine = 99; // a deduction line's week-to-date call
} // namespace PayrollRunState

class PayrollRun : public PayrollCheckFigures {
public:
    explicit PayrollRun(PostingRun& postingRun) : run(postingRun) {}
    PayrollRun(const PayrollRun&) = delete;
    PayrollRun& operator=(const PayrollRun&) = delete;

    PostingRun& run;

    // Clears every figure of PayrollCheckFigures before an employee is computed; the run's
    // totals and queues stay.
    void resetCheckFigures() { static_cast<PayrollCheckFigures&>(*this) = PayrollCheckFigures{}; }
    // Clears the figures of the line and its exemptions before a timesheet line is computed.
    void resetLine();
    // Clears the leave flags after the leave-accrual step has read them.
    void clearAccrualFlags();

    // -- The employee and year being computed
    std::int32_t CurrentEmployeeID = 0;
    std::int16_t PayrollYear = 0;  // the tax year of the run
    std::uint8_t PostingMonth = 0; // the run's posting month, 1 to 12
    Date GLDate = 0;               // the run's general-ledger date (a hand check moves it)
    Date LatestPayPeriodEnd = 0;   // the latest period end of the checks the run posted

    // -- Totals of the run
    Cents RunSSWH;
    Cents RunSSEmployer;
    Cents RunT2WH;
    Cents RunEmployerT2;
    Cents RunMedicareWH;
    Cents RunMCEmployer;
    Cents RunFUTA;
    Exact RunNetPay;
    Decimal HandCheckFederalTotal;
    Decimal UnassignedLocalWH;
    // -- Totals of the run that only its summary lines (PRfinal) read
    Decimal RunFederalWH;   // federal income tax withheld on the run's checks
    Cents RunSSAdjustments; // the "Social Security Withholding Adjustment" other pay of the run
    Cents RunEIC;           // advance earned income credit paid on the run's checks
    Cents EICTransfer;      // the part of the credit taken back from this run's tax deposit

    // -- The amount in hand and the deduction being booked
    InHand WorkDecimal;
    Decimal CurrentMatchAmount;
    std::uint16_t DeductionNumber = 0;
    String<2> DeductionState;
    String<5> DeductionLocality;
    std::uint8_t DetailCall = 0; // 1: the deduction comes from a detail line
    Decimal DedMonthAmount;      // the posting month's amount of a PRPRIORD row

    // -- The period totals of the check being added
    std::uint8_t VoidKind = 0;          // 0 outside a void
    Decimal UnplacedStateDeductions;    // deductions of the check with no state row to go to
    Decimal UnplacedLocalDeductions;    // the same for localities
    Decimal TimesheetPremiumAmount;     // the half-time premium of the check's overtime and premium hours

    // -- Queues booked at the end of the run
    Queue<CreateAPEntry> PRcreateAPQue;
    Queue<FieldAccrualEntry> FieldFICAQue;
    Queue<FieldAccrualEntry> FieldUnempQue;
    Queue<FieldAccrualEntry> FieldWorkCompQue;
    Queue<FieldAccrualEntry> FieldLiabilityQue;
    Queue<FieldAccrualEntry> FieldUnionQue;
    Queue<FieldAccrualEntry> FieldMatchQue;
    Queue<FieldAccrualEntry> PremiumEarningsQue;
    Queue<OfficeAccrualEntry> OfficeAccrualsQue;
    // -- Queues the run's paycheck voids fill for the summary lines
    Queue<DirectDepositTransferEntry> DirectDepositTransferQue;
    Queue<DeductionCheckingEntry> DeductionCheckingQue;
    // -- Queues the run fills before it computes
    Queue<AmountPayCheckEntry> AmountPayCheckQ;
    Queue<HoursEntry> HoursQ;
    // -- Queues of the run that the timesheet computation fills
    Queue<EmployeeEntry> EmpQue;
    EmployeeQueueIndex EmpQueIndex; // finds an employee's EmpQue entry
    Queue<TipsEntry> TipsQue;

    // -- The void pass of the run (PRLoopVoids) and the timesheets it re-created
    PayrollVoidWork Voids;

    // -- What the pay-period caps keep between the lines of a check
    UnpaidChecksGross PayCapGross;

    // -- The state row the lines' federal unemployment reads, kept while it is the stored row
    UnemploymentStateRow UnemploymentState;

    // -- The employee row as the timesheet computation's lines leave it, written once
    HeldEmployeeRow HeldEmployee;

    // -- The state rows the lines of the timesheet being computed read and raise, written once
    HeldStateRows HeldStates;

    // -- The lines of the employee's timesheets as pass 1 leaves them stored, for pass 2
    KeptTimesheetLines KeptLines;

    // -- The employee's year row as last read or written, which GrabPRPrior gives again while
    //    it is known to be the stored row
    StoredPriorRow StoredPrior;

    // -- The withholding of the detail rows the run adds, per check, for the check's closing
    CheckDetailWithholding DetailWithholding;

    // -- The union fringe rules of each fringe table, as the lines' fringes read them
    FringeRulesKept FringeRules;

    // -- The tax tables' bracket rows, as the checks' bracket readings read them
    TaxTableRowsKept TaxTableRows;
    TaxTablesKept TaxTables; // the tax table rows the withholding looked up

    // -- The numbering of the Utah tax tables without an id, done once while the tables stand
    UtahTableNumbering UtahTables;

    // -- The deduction rows of the employee being computed, as the deduction passes list them
    EmployeeDeductionsKept EmployeeDeductions;
    PriorDeductionsKept PriorDeductions;

    // -- The detail and ledger lines the run adds, kept for its posting reports once the posting
    //    run starts keeping them (the writers of detail rows report each insert here)
    PayrollWrittenRows WrittenRows;

    // -- The deduction rows the deduction lines raise, held with the state rows (HeldStates) and
    //    written once
    HeldDeductionRows HeldDeductions;
    // -- The deductions' definitions as the run last read or wrote them
    DeductionDefinitionsKept DeductionDefinitions;
};

} // namespace corlane::cormisc::payroll
