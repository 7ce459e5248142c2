#pragma once
// The figures of the employee and check being computed, which the payroll posting run clears
// before each employee (PayrollRun::resetCheckFigures): what the run sets before it computes,
// the check figures that the timesheet computation gathers in pass 1 and spreads in pass 2, the
// check's flags, the rounding carries of pass 2, the queues of the check, the check work record
// and the figures of the line being computed.

#include "cormisc/posting/payroll/AccrualHoursWork.h"
#include "cormisc/posting/payroll/CheckWorkRecord.h"
#include "cormisc/posting/payroll/DeductionFigures.h"
#include "cormisc/posting/payroll/HandCheckFigures.h"
#include "cormisc/posting/payroll/LineDistributionFigures.h"
#include "cormisc/posting/payroll/PayrollAmounts.h"
#include "cormisc/posting/payroll/PayrollLineFigures.h"
#include "cormisc/posting/payroll/PayrollQueues.h"
#include "cormisc/posting/payroll/TaxFigures.h"
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc::payroll {

// No exemption: thirteen '0' and two blanks, the ExemptFlags of every line before its kind
// fills them.
inline constexpr std::string_view NoExemptions = "0000000000000  ";

struct PayrollCheckFigures {
    // -- Figures the run sets before computing an employee
    Decimal PayPeriods;        // PRE:PayPeriods, or 1
    Exact BracketBase;
    Decimal StateWage;         // the state's taxable wage per period
    Decimal TaxableWage;       // the locality's taxable wage per period
    Decimal FederalWithholding;
    Decimal EmployeeGross;
    Cents SSWageAdd;
    Cents SSWageLess;
    Cents MCWageAdd;
    Cents MCWageLess;
    Cents Tier2WageLess;
    Cents SSMaxWithheld;
    Cents SSMaxEmployer;
    FixedDecimal<31, 3> EmployeeSSRate;
    Cents AddlMedicareThreshold;
    Cents AddlMedicareRate;
    Cents CppMaximum;
    Cents EiMaximum;
    Cents PeriodUnempWages;    // a railroad employer's unemployment wages to date
    Cents UnpaidGross;         // unemployment wages of earlier checks of the run
    Cents CheckUnempWageAdd;   // check figures shared over the lines by gross in pass 2
    Cents CheckFUTAWageAdd;
    Cents CheckLocalWageAdd;
    Cents CheckWCGrossAdd;
    Cents CheckLiabGrossAdd;
    Decimal CheckGrossLeft;    // amounts not yet given to a line
    Decimal CheckSocSecWagesLeft;
    Decimal CheckMedicareWagesLeft;
    Decimal CheckTierIILeft;
    Decimal CheckStateWageAdjustLeft;
    Cents CheckMatchLeft;
    Exact StateWagesAssigned;  // zeroed before each hand check
    Decimal WorkAmount;

    // -- Check figures gathered by the timesheet computation
    Decimal CheckRegularPay;
    Decimal CheckOvertimePay;
    Decimal CheckPremiumPay;
    Decimal CheckWageBase;
    Decimal CheckNormalOtherPay;
    Exact CheckGrossPass1;
    Exact CheckGrossPass2;
    Cents NoStdDedOtherPay;
    Cents NoStdDedHours;
    Cents NoStdDedSpecialPay;
    Cents CollectedA;          // the cash part of tips other pay
    Cents CollectedB;          // the tips of tips other pay
    Cents TipsOtherPayTotal;
    Decimal CheckSocSecExempt;
    Decimal CheckMedicareExempt;
    Cents CheckLocalWageSub;
    Cents AmountPayLocalTotal;
    Cents AmountPayNoStateTax;
    Cents CheckSSAdjustment;
    std::uint8_t PayKinds = 0; // 1 pay other than amount pay, 2 only amount pay, 3 both
    std::uint8_t HasStandardPay = 0;
    std::uint8_t TypicalTaxablePay = 0;
    std::uint8_t HasEquipmentTime = 0;
    std::uint8_t LocalityAllowsState = 1;
    std::uint8_t NoAccrual1 = 0; // the check accrues no vacation, sick, pension hours
    std::uint8_t NoAccrual2 = 0;
    std::uint8_t NoAccrual3 = 0;
    String<15> ExemptFlags{NoExemptions};
    Exact TaxableFringeTotal;  // the taxable fringes of the check

    // -- The union fringes and the prevailing-wage top-up of the check
    std::uint32_t FringeTransID = 0; // the check the fringes are booked under
    std::uint32_t CheckTransID = 0;
    std::uint8_t NewUnionRow = 0;    // 1: the rule's union row of the check is made by this line
    std::uint8_t FringeJobFlag = 0;  // 1: BuildJobListQue adds the rule's amount to the line's job
    Exact FringeOffset;              // hand-check fringe deductions entered less those computed
    Cents TargetFringeTotal;         // the check's top-up not yet given to a line
    Cents TargetFringeHours;
    std::int32_t LastLinePosition = 0; // the last line whose hours BuildJobListQue counted

    // -- Rounding carries of pass 2 over the lines of a check
    Exact WCBaseCarry;
    Exact WCAddOnCarry;

    // -- Queues the timesheet computation fills
    Queue<SpecialPayEntry> EmployeeSpecialPayQ;
    Queue<SpecialPayStateEntry> SpecialPayStateQ;
    Queue<StateLocalEntry> StateLocalQ;
    Queue<UnempStateEntry> UnempStateQ;
    Queue<WCFringeEntry> WCfosQue;
    Queue<FlatFringeEntry> FlatFrngQ;
    Queue<JobListEntry> JobListQue;
    Queue<FringeHoursEntry> FringHRSq;

    AccrualHoursWork accrualHours; // the check's hour counters of the leave kinds
    CheckWorkRecord check;     // the check work record
    PayrollLineFigures line;   // the line being computed
    LineDistributionFigures distribution; // the line's shares of the check in pass 2
    TaxFigures tax;            // the check's income taxes and contributions
    HandCheckFigures handCheck; // the hand check being posted
    DeductionFigures deductions; // the check's standard deductions
};

} // namespace corlane::cormisc::payroll
