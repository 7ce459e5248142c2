#pragma once
// The working figures of one timesheet line, reset for every line: its gross and pay parts,
// its deduction, hours and fringes, its employer charges, and the bases and shares of the check
// that pass 2 gives it.

#include "cormisc/posting/payroll/PayrollAmounts.h"

namespace corlane::cormisc::payroll {

struct PayrollLineFigures {
    Decimal LineGross;
    Decimal LineRegularPay;
    Decimal LineOvertimePay;
    Decimal LinePremiumPay;
    Exact LineDeduction;
    Decimal LineHours;
    Decimal LineStraightTimeHours;
    Exact LineFringe;         // from the line's fringes
    Exact LineFringeForRate;  // the part of the fringes that raises the rate
    Decimal LineFringePerHour;
    Decimal LineLiability;
    Decimal LineSUTA;
    Decimal LineFUTA;
    Decimal LineWorkComp;
    Decimal LineAddWorkComp;
    Decimal LineUnion;
    Decimal LineMatch;
    Decimal LineFringeOffset;
    Decimal LineSSAdjustment;
    // The pass-2 bases of the line's share of the check.
    Decimal LineUnempWages;
    Decimal LineUnempBase;
    Decimal LineWCBase;
    Decimal LineLiabBase;
    Decimal LineWCGross;
    Decimal LineLiabGross;
    Decimal LineUnempEmplrWages;
    Decimal LineWCAddOn;
    Decimal LineLiabAddOn;
};

} // namespace corlane::cormisc::payroll
