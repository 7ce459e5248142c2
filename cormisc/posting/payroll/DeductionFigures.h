#pragma once
// The standard-deduction work values of the check being computed: what the deductions lower and
// raise each withholding base by, the amount the check can still give, the percent-of-net
// deductions found by the post-tax pass, the check's standard deduction total and the net pay
// the deduction passes start from. The payroll run clears them with the other check figures.

#include "cormisc/posting/payroll/PayrollAmounts.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace corlane::cormisc::payroll {

// The withholding bases a deduction can be exempt from, in the order of the deduction's ten
// exemption flags.
enum class TaxBase : std::size_t {
    Federal,
    SocialSecurity,
    Medicare,
    Base4,
    State,
    Base6,
    Base7,
    Base8,
    Local,
    Disability,
};
inline constexpr std::size_t TaxBaseCount = 10;

struct DeductionFigures {
    std::array<Cents, TaxBaseCount> Reduction{}; // taxable wages the pre-tax deductions take off
    std::array<Cents, TaxBaseCount> Addition{};  // taxable wages employer contributions add
    Exact Remaining;                             // what the check can still give
    Decimal PercentOfNetTotal;                   // the percents of the percent-of-net deductions
    Exact StandardDeductionTotal;                // raised while a deduction is saved
    std::uint8_t Saving = 0;                     // 1: FillDeduction raises the total
    Decimal PercentGrossBase;                    // the gross a percentage was taken of
    Exact NetPay;                                // the check's net pay after withholding

    Cents& reduction(TaxBase base) { return Reduction[static_cast<std::size_t>(base)]; }
    Cents& addition(TaxBase base) { return Addition[static_cast<std::size_t>(base)]; }
};

} // namespace corlane::cormisc::payroll
