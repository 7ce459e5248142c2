// The pre-tax pass of the standard deductions, at the end of pass 1 and before the withholding:
// how much each deduction of the employee lowers (an employee deduction, by the bases it is
// exempt from) or raises (an employer contribution, by the bases it is not exempt from) the
// check's taxable wages. Nothing is written: the monthly total only grows in the buffer.

#include "cormisc/posting/payroll/DeductionPasses.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/DeductionPassRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// False when the row is not taken: a direct deposit of an employee without direct deposit.
bool preTaxDirectDepositTaken(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PREMPD::Record& row = session.rec<data::PREMPD>();
    if (session.rec<data::PRDED>().DirectDeposit != 1)
        return true;
    const std::string deduction = std::to_string(row.DedNumber);
    if (session.rec<data::PREMP>().DirectDeposit == 0) {
        logError(payroll.run, "Error - Emp#, " + employeeText(payroll) + " is not setup for direct deposit into ded#, " + deduction,
                 "PRposting08");
        return false;
    }
    if (row.DDAccountNo == 0)
        logWarning(payroll.run, "Warning: \"Direct Deposit Account\" missing from Ded# " + deduction + " for Empl# " +
                                    employeeText(payroll) + " and must be filled prior to check printing.");
    return true;
}

// The employee deduction's amount within its yearly limit, before the monthly limit.
Decimal preTaxYearlyLimited(PayrollRun& payroll, DeductionKind kind, const DeductionAmount& computed)
{
    data::Session& session = payroll.run.session;
    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    const data::PREMPD::Record& row = session.rec<data::PREMPD>();
    const Decimal limit = row.Limit;
    const Decimal prior = session.rec<data::PRPRIORD>().YearAmountUser;
    const Decimal yearToDate = row.YearToDate;
    const bool balance = definition.BalanceDeduction == 1;
    const Decimal rate = exactReal(row.Rate);
    Decimal amount = computed.amount;
    if (definition.LimitBasis.str() != "Gross") {
        if (limit > Decimal(0) && !balance && prior + yearToDate >= limit)
            return Decimal(0);
        amount = withinYearlyAmountLimit(amount, limit, prior, yearToDate, balance);
    } else {
        const Decimal yearGross = priorAndRunGross(payroll);
        const Decimal gross = checkDeductionBase(payroll).gross;
        if (limit > Decimal(0) && !balance && yearGross >= limit)
            return Decimal(0);
        if (limit > Decimal(0) && limit <= yearGross + gross && isPercentOfGross(kind))
            amount = toCents(rate * (limit - yearGross) / 100);
    }
    if (kind != DeductionKind::FlatAmount)
        amount = cappedByCheckMaximum(amount, row.CheckMaximum);
    return amount;
}

// The amount within the monthly limit; the month's total grows in the buffer only. False when
// the month's limit is already reached.
bool preTaxMonthlyLimited(PayrollRun& payroll, Decimal& amount)
{
    data::Session& session = payroll.run.session;
    data::PREMPD::Record& row = session.rec<data::PREMPD>();
    const Decimal monthlyLimit = row.MonthlyLimit;
    if (monthlyLimit <= Decimal(0))
        return true;
    int code = 0;
    switch (readMonthlyDeduction(payroll, code)) {
    case MonthlyRow::Present: {
        const Decimal taken = session.rec<data::PRMONDED>().Amount;
        if (monthlyLimit <= taken)
            return false;
        amount = withinMonthlyLimit(amount, monthlyLimit, taken);
        row.MonthToDate = Decimal(row.MonthToDate) + amount;
        return true;
    }
    case MonthlyRow::Missing:
    case MonthlyRow::ReadError:
        amount = withinMonthlyLimit(amount, monthlyLimit, Decimal(0));
        return true;
    }
    return true;
}

// What the deduction lowers or raises the check's taxable wages by.
void preTaxTaxableWages(PayrollRun& payroll, const Decimal& amount, const Decimal& match, bool employerOnly)
{
    DeductionFigures& figures = payroll.deductions;
    for (std::size_t index = 0; index < TaxBaseCount; ++index) {
        const TaxBase base = static_cast<TaxBase>(index);
        const bool exempt = exemptFrom(payroll, base);
        if (!employerOnly && exempt) {
            addTo(figures.reduction(base), amount);
            if (base == TaxBase::SocialSecurity) {
                addTo(payroll.SSWageLess, amount);
                addTo(payroll.Tier2WageLess, amount);
            } else if (base == TaxBase::Medicare) {
                addTo(payroll.MCWageLess, amount);
            }
        } else if (employerOnly && !exempt) {
            addTo(figures.addition(base), match);
            if (base == TaxBase::SocialSecurity)
                addTo(payroll.SSWageAdd, match);
            else if (base == TaxBase::Medicare)
                addTo(payroll.MCWageAdd, match);
        }
    }
}

void preTaxRow(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PREMPD::Record& row = session.rec<data::PREMPD>();
    if (const int code = readDeductionDefinition(payroll))
        logError(payroll.run, "PRDed Read Error" + std::to_string(code) + ", PRposting08", "PRposting08");
    if (!preTaxDirectDepositTaken(payroll))
        return;
    fetchPriorDeduction(payroll, "PRposting50.1", "PRposting50.2");

    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    const DeductionKind kind = deductionKindOf(definition.Kind.str());
    const bool employerOnly = definition.EmployerOnly == 1;
    const Decimal rate = exactReal(row.Rate);
    Decimal amount;
    Decimal unrounded;
    Decimal match;
    payroll.deductions.PercentGrossBase = Decimal(0);
    if (employerOnly) {
        match = rate;
    } else {
        const DeductionAmount computed =
            deductionAmountOf(kind, rate, row.CheckMaximum, checkDeductionBase(payroll), false);
        payroll.deductions.PercentGrossBase = computed.percentBase;
        unrounded = computed.unrounded;
        amount = preTaxYearlyLimited(payroll, kind, computed);
        if (!preTaxMonthlyLimited(payroll, amount))
            return;
        amount = std::min(amount, Decimal(payroll.deductions.Remaining));
        payroll.deductions.Remaining = Decimal(payroll.deductions.Remaining) - amount;
    }
    if (definition.HasMatch == 1 || employerOnly) {
        payroll.CurrentMatchAmount = match;
        match = matchOfDeduction(payroll, unrounded, amount);
        amount = toCents(amount);
    }
    // An after-tax deduction leaves the taxable wages alone, matched or not; an employer
    // contribution raises them whatever the employee's setting.
    if (row.AfterTax == 0 || employerOnly)
        preTaxTaxableWages(payroll, amount, match, employerOnly);
    payroll.CurrentMatchAmount = Decimal(0);
}

} // namespace

std::uint8_t PreTaxDeductions(PayrollRun& payroll, RunControl& control)
{
    payroll.deductions.Remaining = checkDeductionBase(payroll).gross;
    if (!forEachRatedDeduction(payroll, control, DeductionRowUse::Read, [&] { preTaxRow(payroll); }))
        return 0;
    payroll.WorkDecimal = Decimal(0);
    return 0;
}

} // namespace corlane::cormisc::payroll
