#pragma once
// The entries of the payroll run's working queues: the ones the run books at its end (payables,
// accruals), the ones it fills before an employee is computed (hours, check ids) and the ones
// the timesheet computation fills for the tax routines (special pays, employees, tips, states
// and localities, unemployment carries). Amounts are exact and held wide (PayrollAmounts.h).

#include "cormisc/posting/payroll/PayrollAmounts.h"
#include "runtime/FixedText.h"

#include <array>
#include <cstdint>

namespace corlane::cormisc::payroll {

// A payroll liability to pay through payables (PRcreateAPQue): one per payee, AP batch, account
// and description, compared exactly. PRcreateAP makes them invoices of their batches.
struct CreateAPEntry {
    std::int32_t VendorID = 0;  // the payee; 0 none
    std::int16_t VendorSeq = 0; // the AP batch of the payee's invoice
    String<12> Account;
    String<40> Description;
    Cents Amount;
};

// An accrual of one department and job (FieldFICAQue, FieldUnempQue, FieldWorkCompQue,
// FieldLiabilityQue, FieldUnionQue, FieldMatchQue, PremiumEarningsQue).
struct FieldAccrualEntry {
    String<5> Department;
    String<10> JobID;
    Cents Amount;
};

// The six office accruals of one department (OfficeAccrualsQue): FICA, unemployment, workers'
// compensation, liability, union and match, in that order.
struct OfficeAccrualEntry {
    String<5> Department;
    std::array<Cents, 6> Amounts{};
};

// The first check id of an employee in the run and two offsets from which an amount-pay line's
// check id is derived (AmountPayCheckQ).
struct AmountPayCheckEntry {
    std::int32_t EmployeeID = 0;
    std::int32_t FirstCheckID = 0;
    std::int32_t Offset1 = 0;
    std::int32_t Offset2 = 0;
};

// An employee's hours of the run by kind, for the regular-hour limit (HoursQ).
struct HoursEntry {
    std::int32_t EmployeeID = 0;
    Cents RegularHours;
    Cents OvertimeHours;
    Cents PremiumHours;
    Cents SalaryRegularHours;
    Cents SalaryOvertimeHours;
    Cents SalaryPremiumHours;
};

// One special pay of the check (EmployeeSpecialPayQ): 'S' taxes given on the line, 'C' taxed as
// its own period, 'X' a net target.
struct SpecialPayEntry {
    String<1> SPECIALPAYTYPEQ;
    Cents SPECIALPAYGROSSQ;
    Cents PROJECTEDANNUALQ;
    String<2> ASSIGNEDSTATE;
    Cents ASSIGNEDSTATETAX;
    Cents ASSIGNEDFEDERALTAX;
    std::uint8_t NOSTDDEDQ = 0;
    std::int32_t PRTDDETAILIDQ = 0;
    std::uint8_t ADDFEDTAXQ = 0;
    std::uint8_t ALLOWADDITIONALTAX = 0;
};

// The special pays of the check per state (SpecialPayStateQ).
struct SpecialPayStateEntry {
    String<2> State;
    Cents Gross;
    Cents Tax; // the state tax of the special pays
};

// One employee of the run (EmpQue).
struct EmployeeEntry {
    std::int32_t QEMPID = 0;
    Decimal QWTDSPECIALPAYTAXABLEFED;
    std::uint8_t QTYPICALTAXABLE = 0;
    std::uint8_t QSPECIALTYPE = 0;
    Cents QPROJECTEDANNUAL;
};

// The tips of tips other pay by the line's account (TipsQue).
struct TipsEntry {
    String<12> TIPSACCNO;
    Cents TIPSAMT;
};

// The pay of the check per state and locality (StateLocalQ).
struct StateLocalEntry {
    String<2> STID;
    String<5> LOCID;
    Cents AMT;
};

// The rounding carries of one unemployment state over the lines of a check (UnempStateQ).
struct UnempStateEntry {
    String<2> STUNEMPID;
    Exact SUTARAW;
    Exact SUTAX;
};

// The workers' compensation offsets of a line's fringes (WCfosQue), by timesheet line: Offset1
// raises the line's workers' compensation add-on, Offset2 is the pre-tax employee fringes.
struct WCFringeEntry {
    std::int32_t FOSDID = 0;
    Cents Offset1;
    Cents Offset2;
};

// A flat fringe of a check (FlatFrngQ): booked once, shared over the check's lines by hours.
struct FlatFringeEntry {
    std::uint32_t TransID = 0;
    std::uint16_t TableID = 0;
    std::int16_t FringeID = 0;
    std::int32_t Lines = 0;
    Exact Remaining;  // the amount not yet given to a line
    Decimal Hours;    // the check's hours under the rule
    Exact Gross;      // the lines' gross
};

// The lines of a check on one job, certification class, state and fringe table (JobListQue),
// with what the prevailing-wage top-up needs of them.
struct JobListEntry {
    String<10> JobID;
    String<8> CertClass;
    String<2> StateID;
    std::uint16_t FRTable = 0;
    std::uint8_t CertKind = 0; // 0 uncertified, 1 fringe per hour, 2 package by hour type
    Decimal CertRate;
    Decimal RegPackage;
    Decimal OvtPackage;
    Decimal PremPackage;
    Cents TotalHours;
    Cents RegHours;
    Cents OvtHours;
    Cents PremHours;
    Cents TaxableFringe;  // taxable employer fringes
    Cents OtherFringe;    // the other fringes but flat ones
    Cents RegOnlyFringe;  // other fringes of lines with hours of one type only
    Cents OvtOnlyFringe;
    Cents PremOnlyFringe;
    Cents FlatFringe;
    Cents Shortfall;      // set by TargetFringe, lowered as the lines take their shares
    Cents TotalWages;
    Cents RegWages;
    Cents OvtWages;
    Cents PremWages;
    std::int32_t Lines = 0;
    std::int32_t LinePosition = 0; // the last line added (its PRTD:DetailID)
};

// The hours of a check's lines under one fringe table (FringHRSq).
struct FringeHoursEntry {
    std::uint16_t FRTable = 0;
    Decimal Hours;
};

// A checking account's direct deposits taken back by the run's paycheck voids
// (DirectDepositTransferQue).
struct DirectDepositTransferEntry {
    String<12> CheckingAccount;
    Decimal Amount;
};

// What the run's paycheck voids settled through a checking account for a direct-deposit
// deduction: the employee amount and the match (DeductionCheckingQue).
struct DeductionCheckingEntry {
    std::uint16_t DedNumber = 0;
    String<12> CheckingAccount;
    Decimal Amount;
    Decimal Match;
};

} // namespace corlane::cormisc::payroll
