// The employer match of the deduction in hand, by the deduction's match method: capped per
// check as a percent of gross (0) or as an amount (1), or per year as a percent of the year's
// gross (2) or as an amount (3); an employer-only deduction keeps the match its caller set.

#include "cormisc/posting/payroll/DeductionPasses.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <algorithm>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t CapPercentOfCheckGross = 0;
constexpr std::uint8_t CapAmountPerCheck = 1;
constexpr std::uint8_t CapPercentOfYearGross = 2;
constexpr std::uint8_t CapAmountPerYear = 3;

// The match within a yearly cap, against the deduction's year amount already taken.
Decimal withinYearlyMatchCap(const Decimal& match, const Decimal& cap, const Decimal& yearAmount)
{
    if (yearAmount >= cap)
        return Decimal(0);
    if (yearAmount + match > cap)
        return cap - yearAmount;
    return match;
}

} // namespace

std::uint8_t DeductionMatch(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRDED::Record& deduction = session.rec<data::PRDED>();
    if (deduction.EmployerOnly == 1)
        return 0;

    const Decimal amount = Decimal(payroll.WorkDecimal);
    const Decimal gross = exactReal(session.rec<data::PREMP>().CheckGross);
    const Decimal limit = exactReal(deduction.MatchLimit);
    // A yearly cap counts the deduction's year amount as the user keeps it on the employee's
    // year row of the deduction.
    const Decimal yearAmount = Decimal(session.rec<data::PRPRIORD>().YearAmountUser);
    Decimal match = toCents(amount * Decimal(deduction.MatchPercent) / 100);
    switch (deduction.MatchMethod) {
    case CapPercentOfCheckGross:
        if (limit > Decimal(0))
            match = std::min(match, toCents(limit * gross / 100));
        break;
    case CapAmountPerCheck:
        if (limit > Decimal(0))
            match = std::min(match, limit);
        break;
    case CapPercentOfYearGross:
        if (limit > Decimal(0)) {
            match = std::min(match, toCents(limit * payroll.deductions.PercentGrossBase / 100));
            const Decimal yearGross = Decimal(session.rec<data::PRPRIOR>().YTDFEDGROSSUSER) + gross;
            match = withinYearlyMatchCap(match, toCents(yearGross * limit / 100), yearAmount);
        }
        break;
    case CapAmountPerYear:
        if (limit > Decimal(0))
            match = withinYearlyMatchCap(match, limit, yearAmount);
        break;
    default:
        break;
    }
    payroll.CurrentMatchAmount = match;
    return 0;
}

} // namespace corlane::cormisc::payroll
