// The post-tax pass of the standard deductions, after the withholding: every deduction of the
// employee but "Percent of Net" (those are counted and left to the percent-of-net pass) is
// taken within its limits and what the check can still give, written to the employee's rows,
// and recorded on the check.

#include "cormisc/posting/payroll/DeductionPasses.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/DeductionPassRows.h"
#include "cormisc/posting/payroll/DeductionTotals.h"
#include "cormisc/posting/payroll/HeldEmployeeRow.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// A deduction whose yearly limit the prior amounts already reached is not taken.
bool postTaxLimitReached(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    const Decimal limit = session.rec<data::PREMPD>().Limit;
    if (limit <= Decimal(0))
        return false;
    if (definition.LimitBasis.str() == "Gross")
        return Decimal(session.rec<data::PRPRIOR>().YTDFEDGROSSUSER) >= limit;
    return definition.BalanceDeduction != 1 && Decimal(session.rec<data::PRPRIORD>().YearAmountUser) >= limit;
}

Decimal postTaxYearlyLimited(PayrollRun& payroll, DeductionKind kind, const Decimal& computed)
{
    data::Session& session = payroll.run.session;
    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    const data::PREMPD::Record& row = session.rec<data::PREMPD>();
    const Decimal limit = row.Limit;
    const Decimal prior = session.rec<data::PRPRIORD>().YearAmountUser;
    Decimal amount = computed;
    if (definition.LimitBasis.str() != "Gross") {
        amount = withinYearlyAmountLimit(amount, limit, prior, row.YearToDate, definition.BalanceDeduction == 1);
    } else if (limit > Decimal(0) && priorAndRunGross(payroll) >= limit && isPercentOfGross(kind)) {
        amount = std::max(toCents(exactReal(row.Rate) / 100 * limit) - prior, Decimal(0));
    }
    if (kind != DeductionKind::FlatAmount)
        amount = cappedByCheckMaximum(amount, row.CheckMaximum);
    return amount;
}

// The amount within the monthly limit and what the check can still give, recorded in the
// month's total. False when the month's limit is already reached.
bool postTaxMonthlyLimited(PayrollRun& payroll, Decimal& amount)
{
    data::Session& session = payroll.run.session;
    const data::PREMPD::Record& row = session.rec<data::PREMPD>();
    const Decimal monthlyLimit = row.MonthlyLimit;
    const Decimal remaining = payroll.deductions.Remaining;
    if (monthlyLimit <= Decimal(0)) {
        amount = std::min(amount, remaining);
        return true;
    }
    int code = 0;
    switch (readMonthlyDeduction(payroll, code)) {
    case MonthlyRow::Present: {
        const Decimal taken = session.rec<data::PRMONDED>().Amount;
        if (monthlyLimit <= taken)
            return false;
        // The month's total records what the check gives, not what the limit would allow.
        amount = std::min(withinMonthlyLimit(amount, monthlyLimit, taken), remaining);
        raiseMonthlyDeduction(payroll, amount);
        return true;
    }
    case MonthlyRow::Missing:
        amount = std::min(withinMonthlyLimit(amount, monthlyLimit, Decimal(0)), remaining);
        addMonthlyDeduction(payroll, amount, "PRposting45.3", "PRposting45.4");
        return true;
    case MonthlyRow::ReadError:
        logError(payroll.run,
                 "PRMonDed Read Error" + std::to_string(code) + ", PRposting45 - FP " +
                     std::to_string(payroll.run.PostingPeriod) + ", Ded#" + std::to_string(row.DedNumber) + ", Emp#" +
                     employeeText(payroll),
                 "PRposting45");
        amount = std::min(withinMonthlyLimit(amount, monthlyLimit, Decimal(0)), remaining);
        return true;
    }
    return true;
}

// What an employer contribution adds to the taxable wages of the bases it is not exempt from.
void postTaxEmployerAdditions(PayrollRun& payroll, const Decimal& match)
{
    for (const TaxBase base : {TaxBase::Federal, TaxBase::SocialSecurity, TaxBase::Medicare, TaxBase::State,
                               TaxBase::Base7, TaxBase::Base8, TaxBase::Disability})
        if (!exemptFrom(payroll, base))
            addTo(payroll.deductions.addition(base), match);
}

void writeDeductionRows(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    if (const int code = session.access<data::PREMPD>().tryUpdate())
        logError(payroll.run, "PREmpD Write Error" + std::to_string(code) + ", PRposting19", "PRposting19");
    // The withholding's write of the row may wait for this one (HeldEmployeeRow::writeCarried).
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (const int code = payroll.HeldEmployee.writeCarried(payroll, [&] { return employees.tryUpdate(); }))
        logError(payroll.run, "PREmp Write Error" + std::to_string(code) + ", PRposting20a", "PRposting20a");
}

void postTaxRow(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::PREMPD::Record& row = session.rec<data::PREMPD>();
    const std::string deductionText = std::to_string(row.DedNumber);
    if (const int code = readDeductionDefinition(payroll))
        logError(payroll.run,
                 "PRDed Read Error" + std::to_string(code) + ", PRposting18 Ded#" + deductionText + " Emp#:" +
                     employeeText(payroll),
                 "PRposting18");
    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    if (definition.DirectDeposit == 1 && session.rec<data::PREMP>().DirectDeposit == 0)
        return;
    fetchPriorDeduction(payroll, "PRposting51.1", "PRposting51.2");
    if (postTaxLimitReached(payroll))
        return;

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
        if (kind == DeductionKind::PercentOfNet) {
            payroll.deductions.PercentOfNetTotal += rate;
            if (payroll.deductions.PercentOfNetTotal > Decimal(100))
                logError(payroll.run,
                         "Error: Percent of Net standard deductions exceed 100%. Emp:" + employeeText(payroll),
                         "PRposting18");
            return;
        }
        const DeductionAmount computed =
            deductionAmountOf(kind, rate, row.CheckMaximum, checkDeductionBase(payroll), true);
        payroll.deductions.PercentGrossBase = computed.percentBase;
        unrounded = computed.unrounded;
        amount = postTaxYearlyLimited(payroll, kind, computed.amount);
        if (!postTaxMonthlyLimited(payroll, amount))
            return;
        if (definition.BalanceDeduction == 1)
            row.Limit = std::max(Decimal(row.Limit) - amount, Decimal(0));
        payroll.deductions.Remaining = Decimal(payroll.deductions.Remaining) - amount;
        row.WTDAmount = Decimal(row.WTDAmount) + amount;
        row.YearToDate = Decimal(row.YearToDate) + amount;
        row.MonthToDate = Decimal(row.MonthToDate) + amount;
    }
    if ((definition.HasMatch == 1 || employerOnly) && row.AfterTax == 0) {
        payroll.CurrentMatchAmount = match;
        match = matchOfDeduction(payroll, unrounded, amount);
        amount = toCents(amount);
    }
    if (!match.isZero())
        row.MatchToDate = Decimal(row.MatchToDate) + match;
    if (row.AfterTax == 0) {
        if (employerOnly)
            postTaxEmployerAdditions(payroll, match);
        else
            raiseExemptTotals(payroll, amount);
    }
    writeDeductionRows(payroll);
    saveDeduction(payroll, amount, match);
}

} // namespace

std::uint8_t PostTaxDeductions(PayrollRun& payroll, RunControl& control)
{
    data::Session& session = payroll.run.session;
    const data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    payroll.deductions.Remaining = Decimal(check.NETPAY) - Decimal(check.SDIWH);
    payroll.deductions.PercentOfNetTotal = Decimal(0);
    if (!forEachRatedDeduction(payroll, control, DeductionRowUse::Write, [&] { postTaxRow(payroll); }))
        return 0;
    payroll.WorkDecimal = Decimal(0);
    return 0;
}

} // namespace corlane::cormisc::payroll
