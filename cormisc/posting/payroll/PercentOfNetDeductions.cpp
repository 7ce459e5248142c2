// The percent-of-net pass of the standard deductions, at the end of pass 2 once the check's net
// is known: each "Percent of Net" deduction of the employee takes its percent of the net (or of
// the net the deductions before it left), leaving at least its net floor, within its limits.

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
#include "cormisc/posting/payroll/GrabPRPrior.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The net the percentages are taken of: the net pay less what the check withheld beside the
// income taxes.
Decimal netOfCheck(PayrollRun& payroll)
{
    const data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    return Decimal(check.NETPAY) - Decimal(check.SDIWH) - Decimal(check.WCWithheld) - Decimal(check.SUTAWithheld) -
           Decimal(check.LiabWithheld);
}

bool percentOfNetLimitReached(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    const data::PREMPD::Record& row = session.rec<data::PREMPD>();
    const Decimal limit = row.Limit;
    if (limit <= Decimal(0))
        return false;
    if (definition.LimitBasis.str() == "Gross")
        return priorAndRunGross(payroll) >= limit;
    return definition.BalanceDeduction != 1 &&
           Decimal(session.rec<data::PRPRIORD>().YearAmountUser) + Decimal(row.YearToDate) >= limit;
}

// The amount within the monthly limit and the net left, recorded in the month's total. False
// when the month's limit is already reached.
bool percentOfNetMonthlyLimited(PayrollRun& payroll, Decimal& amount)
{
    data::Session& session = payroll.run.session;
    const Decimal monthlyLimit = session.rec<data::PREMPD>().MonthlyLimit;
    const Decimal remaining = std::max(Decimal(payroll.deductions.Remaining), Decimal(0));
    if (monthlyLimit <= Decimal(0)) {
        amount = std::min(amount, remaining);
        return true;
    }
    int code = 0;
    if (readMonthlyDeduction(payroll, code) == MonthlyRow::Present) {
        const Decimal taken = session.rec<data::PRMONDED>().Amount;
        if (monthlyLimit <= taken)
            return false;
        amount = std::min(withinMonthlyLimit(amount, monthlyLimit, taken), remaining);
        raiseMonthlyDeduction(payroll, amount);
        return true;
    }
    amount = std::min(withinMonthlyLimit(amount, monthlyLimit, Decimal(0)), remaining);
    addMonthlyDeduction(payroll, amount, "PRposting45.1", "PRposting45.2");
    return true;
}

void percentOfNetRow(PayrollRun& payroll, const Decimal& net)
{
    data::Session& session = payroll.run.session;
    data::PREMPD::Record& row = session.rec<data::PREMPD>();
    if (const int code = readDeductionDefinition(payroll))
        logError(payroll.run,
                 "PRDed Read Error" + std::to_string(code) + ", PRposting36 Ded# " + std::to_string(row.DedNumber),
                 "PRposting36");
    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    if (deductionKindOf(definition.Kind.str()) != DeductionKind::PercentOfNet)
        return;
    if (definition.DirectDeposit == 1 && session.rec<data::PREMP>().DirectDeposit == 0)
        return;
    const bool employerOnly = definition.EmployerOnly == 1;
    const Decimal rate = exactReal(row.Rate);
    Decimal amount;
    Decimal match;
    payroll.deductions.PercentGrossBase = Decimal(0);
    if (employerOnly) {
        match = rate;
    } else {
        const Decimal base = row.OfRemainingNet == 1 ? Decimal(payroll.deductions.Remaining) : net;
        fetchPriorDeduction(payroll, "PRposting49.1", "PRposting49.2");
        amount = cappedByCheckMaximum(percentOfNetAmount(rate, base, row.NetFloor), row.CheckMaximum);
        if (definition.LimitBasis.str() != "Gross")
            amount = withinYearlyAmountLimit(amount, row.Limit, session.rec<data::PRPRIORD>().YearAmountUser,
                                             row.YearToDate, definition.BalanceDeduction == 1);
        if (percentOfNetLimitReached(payroll))
            amount = Decimal(0);
        if (!percentOfNetMonthlyLimited(payroll, amount))
            return;
    }
    if (definition.HasMatch == 1 || employerOnly) {
        payroll.CurrentMatchAmount = match;
        match = matchOfDeduction(payroll, amount, amount);
    }
    if (definition.BalanceDeduction == 1 && !employerOnly)
        row.Limit = std::max(Decimal(row.Limit) - amount, Decimal(0));
    payroll.deductions.Remaining = Decimal(payroll.deductions.Remaining) - amount;
    row.WTDAmount = Decimal(row.WTDAmount) + amount;
    row.YearToDate = Decimal(row.YearToDate) + amount;
    row.MonthToDate = Decimal(row.MonthToDate) + amount;
    row.MatchToDate = Decimal(row.MatchToDate) + match;
    if (const int code = session.access<data::PREMPD>().tryUpdate())
        logError(payroll.run, "PREmpD Write Error" + std::to_string(code) + ", PRposting37", "PRposting37");
    saveDeduction(payroll, amount, match);
}

} // namespace

std::uint8_t PercentOfNetDeductions(PayrollRun& payroll, RunControl& control)
{
    if (payroll.deductions.PercentOfNetTotal.isZero())
        return 0;
    GrabPRPrior(payroll);
    const Decimal net = netOfCheck(payroll);
    payroll.deductions.Remaining = net - Decimal(payroll.deductions.StandardDeductionTotal);
    if (!forEachRatedDeduction(payroll, control, DeductionRowUse::Write, [&] { percentOfNetRow(payroll, net); }))
        return 0;
    payroll.deductions.PercentOfNetTotal = Decimal(0);
    payroll.WorkDecimal = Decimal(0);
    return 0;
}

} // namespace corlane::cormisc::payroll
