/*
 * Adds a taken deduction to the exempt totals of each base its definition exempts it from. The
 * entry point tests the flags of the PRDED buffer and raises the PREMP buffer in place, leaving
 * the writing of that row to its caller. State and local shares are worked out from the run's
 * jurisdiction wage queue and written to their own rows at once. Both definition and employee row
 * must therefore be in their buffers, and the queue filled, before the call.
 */
#include "cormisc/posting/payroll/DeductionTotals.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/DeductionPassRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <map>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

void addToRealField(double& field, const Decimal& amount)
{
    // The sum is made in Decimal and only the result goes back to the double, so repeated
    // additions do not gather binary rounding errors.
    field = (exactReal(field) + amount).toDouble();
}

// The check's wages per state, or per locality, from the jurisdiction wage queue.
std::map<std::string, Decimal> wagesByJurisdiction(PayrollRun& payroll, bool localities)
{
    std::map<std::string, Decimal> wages;
    for (const StateLocalEntry& entry : payroll.StateLocalQ.entries()) {
        const std::string key = localities ? entry.LOCID.str() : entry.STID.str();
        // Wages without a state or locality take no part in the sharing. If no entry has a key,
        // the map is empty and no row is raised.
        if (!key.empty())
            wages[key] += Decimal(entry.AMT);
    }
    return wages;
}

// The amount shared over the jurisdictions by their wages, the last taking what is left.
std::map<std::string, Decimal> sharedByWages(const std::map<std::string, Decimal>& wages, const Decimal& amount)
{
    std::map<std::string, Decimal> shares;
    Decimal wagesLeft;
    for (const auto& [key, wage] : wages)
        wagesLeft += wage;
    Decimal amountLeft = amount;
    std::size_t left = wages.size();
    for (const auto& [key, wage] : wages) {
        // An amount of 100.00 over wages of 100, 200 and 400 gives 14.29 (of 700), then 85.71 *
        // 200 / 600 = 28.57, and the last takes the remaining 57.14, so the shares add up to the
        // amount exactly. When the wages left are zero the division is avoided and the whole rest
        // falls to the last key.
        const Decimal share =
            --left == 0 ? amountLeft : (wagesLeft.isZero() ? Decimal(0) : toCents(amountLeft * wage / wagesLeft));
        shares[key] = share;
        // Amount and wages shrink together, so the rounding of one share is evened out in the
        // following ones.
        amountLeft -= share;
        wagesLeft -= wage;
    }
    return shares;
}

void raiseStateExemptTotals(PayrollRun& payroll, const Decimal& amount)
{
    data::Table<data::PREMPS>& states = payroll.run.session.access<data::PREMPS>();
    for (const auto& [state, share] : sharedByWages(wagesByJurisdiction(payroll, false), amount)) {
        states.clear();
        states.rec().EmployeeID = payroll.CurrentEmployeeID;
        states.rec().STATEID = state;
        // A state without an employee row is passed over; its share is not moved to the other
        // states.
        if (states.tryFetch(data::PREMPS::KeyEmployeeState) != 0)
            continue;
        addToRealField(states.rec().CheckExemptDed, share);
        if (const int code = states.tryUpdate())
            logError(payroll.run, "PREmpS Write Error" + std::to_string(code) + ", PRposting19", "PRposting19");
    }
}

void raiseLocalExemptTotals(PayrollRun& payroll, const Decimal& amount)
{
    data::Table<data::PREMPL>& localities = payroll.run.session.access<data::PREMPL>();
    for (const auto& [locality, share] : sharedByWages(wagesByJurisdiction(payroll, true), amount)) {
        localities.clear();
        localities.rec().EmployeeID = payroll.CurrentEmployeeID;
        localities.rec().LOCALITYID = locality;
        if (localities.tryFetch(data::PREMPL::KeyEmployeeLocality) != 0)
            continue;
        addToRealField(localities.rec().CheckExemptDed, share);
        // A failed write is logged and the remaining localities are still raised.
        if (const int code = localities.tryUpdate())
            logError(payroll.run, "PREmpL Write Error" + std::to_string(code) + ", PRposting19", "PRposting19");
    }
}

} // namespace

void raiseExemptTotals(PayrollRun& payroll, const Decimal& amount)
{
    data::PREMP::Record& employee = payroll.run.session.rec<data::PREMP>();
    const auto raise = [&](Decimal& field) { field = Decimal(field) + amount; };
    // This field is a double and needs the real-field helper; the `raise` lambda serves the
    // Decimal fields.
    if (exemptFrom(payroll, TaxBase::Federal))
        addToRealField(employee.CheckFedExemptDed, amount);
    if (exemptFrom(payroll, TaxBase::SocialSecurity)) {
        // Social security, like Medicare below, keeps a total for the run beside the one for the
        // check, and both must rise together.
        raise(employee.CheckSSExempt);
        raise(employee.RunSSExempt);
    }
    if (exemptFrom(payroll, TaxBase::Medicare)) {
        raise(employee.CheckMCExempt);
        raise(employee.RunMedicareExempt);
    }
    if (exemptFrom(payroll, TaxBase::Base4))
        raise(employee.CheckFUTAExempt);
    if (exemptFrom(payroll, TaxBase::Base6))
        raise(employee.CheckSUTAExempt);
    if (exemptFrom(payroll, TaxBase::Base7))
        raise(employee.CheckWCExempt);
    if (exemptFrom(payroll, TaxBase::Base8))
        raise(employee.CheckLiabExempt);
    if (exemptFrom(payroll, TaxBase::Disability))
        raise(employee.OtherExemptDed);
    if (exemptFrom(payroll, TaxBase::State))
        raiseStateExemptTotals(payroll, amount);
    if (exemptFrom(payroll, TaxBase::Local))
        raiseLocalExemptTotals(payroll, amount);
}

} // namespace corlane::cormisc::payroll
