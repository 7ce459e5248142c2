#pragma once
// The figures of the distribution of a check over its timesheet lines (pass 2): what each line
// is given of the check's employer charges and withholdings, the check's amounts still to be
// given and its running sums, and the work figures of the journal lines being built for a line.
// They belong to the check being computed and are cleared with its other figures.

#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

// Which journal line of a timesheet line is being shaped (GLLinePart).
namespace GLPart {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Wages = 1;  // the wage line of a line split from its employer cost
inline constexpr std::uint8_t Burden = 2; // the employer-cost line of a split line
inline constexpr std::uint8_t Whole = 3;  // the line with its employer cost
} // namespace GLPart

struct LineDistributionFigures {
    // -- The line's shares and employer charges computed in pass 2
    Decimal LineSocialSecurity;   // employer social security (Canada: CPP)
    Decimal LineMedicare;         // the line's Medicare (Canada: EI) share
    Decimal LineEmployerMedicare; // employer Medicare (Canada: employer EI)
    Decimal LineTierII;
    Decimal LineFUTAExempt;
    Decimal LineStateWageAdjust;

    // -- Check amounts not yet given to a line (set by the contribution routines)
    Decimal PensionContribution;  // social security (Canada: CPP) of the check
    Decimal InsurancePremium;     // Medicare (Canada: EI) of the check

    // -- Running sums over the lines of the check
    Decimal CheckGrossSoFar;
    Decimal CheckWCExemptSoFar;
    Decimal CheckSUTAExemptSoFar;
    Decimal CheckLiabExemptSoFar;
    Decimal CheckFUTAExemptSoFar;
    Decimal CheckStateWithSoFar;
    Decimal CheckLocalWithSoFar;

    // -- The journal line being built
    Decimal GLAmount;             // its amount, signed, to the cent
    Decimal LineCostAmount;       // the line's amount with its employer cost
    Decimal LineWageAmount;       // the line's gross as posted
    Decimal LineRegularPart;      // GLAmount by pay kind (PRSplitByPayKind)
    Decimal LineOvertimePart;
    Decimal LinePremiumPart;
    std::uint8_t GLLineMerged = 0;     // 1: already written or merged into an earlier line
    std::uint8_t GLLineFailed = 0;     // 1: the merge into an earlier line was not written
    std::uint8_t GLLinePart = GLPart::None;
    std::uint8_t GLSourceIsDetail = 0; // 1: the line comes from the PRDETAIL buffer (a void)
    String<64> DescriptionPrefix;      // the hours-kind suffix of the line's descriptions
    std::uint8_t AccrualsPending = 0;  // 1: the line's accruals wait for AddAccruals
};

} // namespace corlane::cormisc::payroll
