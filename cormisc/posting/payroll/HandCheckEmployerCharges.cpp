// HandCheck, the employer's workers' compensation, state unemployment and liability of a pay
// line, for the state in the PRSTATE buffer with the employee's row of it in the PREMPS buffer.
// A hand check's own check is the only one the weekly caps read: the cap of one pay period is
// the weekly cap times 52 over the employee's pay periods.

#include "cormisc/posting/payroll/HandCheck.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HandCheckPosting.h"
#include "cormisc/posting/payroll/StateCharges.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The gross under the cap of one pay period of the employee.
Decimal handCheckWeeklyCap(data::Session& session, const Decimal& gross, const Decimal& weeklyCap)
{
    Decimal periods = session.rec<data::PREMP>().PayPeriods;
    if (periods < Decimal(1))
        periods = Decimal(52);
    const Decimal periodCap = periodCapOfCheck(weeklyCap, periods);
    return weeklyCap.sign() > 0 && gross > periodCap ? periodCap : gross;
}

bool lineHasHours(const data::PRTIMDET::Record& line)
{
    return !Decimal(line.RegHours).isZero() || !Decimal(line.OvtHours).isZero() ||
           !Decimal(line.PremiumHours).isZero();
}

} // namespace

// Workers' compensation: the per-hour charge, then the charge on the line's compensation gross
// within the year's wage limit and the pay period's cap. The PRPRIORS buffer holds the
// employee's row of the state and year.
void HandCheckPosting::employerWorkersCompensation()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    data::PRSTATE::Record& state = session_.rec<data::PRSTATE>();
    data::PREMPS::Record& employeeState = session_.rec<data::PREMPS>();
    data::PRPRIORS::Record& year = session_.rec<data::PRPRIORS>();
    PayrollLineFigures& figures = payroll_.line;
    const bool pieceWork = session_.rec<data::PRTIMHD>().PieceWork == 1;
    const Decimal hours = Decimal(line.RegHours) + Decimal(line.OvtHours) + Decimal(line.PremiumHours);
    figures.LineAddWorkComp = pieceWork ? Decimal(0) : toCents(hours * exactReal(state.AddWCEmplrRate));
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    detail.AddWCEmplr = Decimal(detail.AddWCEmplr) + figures.LineAddWorkComp;
    state.AddWCEmplrTotal = Decimal(state.AddWCEmplrTotal) + figures.LineAddWorkComp;

    payroll_.WorkAmount = Decimal(employeeState.WCGross2) + Decimal(year.WCGrossToDate);
    const Decimal employeeLimit = employeeState.WCWageLimit;
    const Decimal limit = employeeLimit.isZero() ? Decimal(state.WCWageLimit) : employeeLimit;
    data::Table<data::PRSTWC>& codes = session_.access<data::PRSTWC>();
    codes.clear();
    codes.rec().StateID = state.StateID;
    codes.rec().WCID = line.WCID;
    if (codes.tryFetch(data::PRSTWC::KeyStateWCID) != 0)
        codes.clear();
    const Decimal codeCap = codes.rec().WeeklyCap;
    const Decimal weeklyCap = codeCap.isZero() ? Decimal(state.WCWeeklyCap) : codeCap;
    payroll_.check.WCCapInUse = weeklyCap;

    if (!limit.isZero() && payroll_.WorkAmount >= limit) {
        figures.LineWorkComp = Decimal(0);
        figures.LineWCBase = Decimal(0);
        figures.LineWCGross = Decimal(0);
    } else {
        figures.LineWCGross = figures.LineWCBase;
        const bool byHours = lineHasHours(line);
        if (byHours)
            WorkCompGrossByHours(payroll_);
        figures.LineWCGross = cutToWageLimit(figures.LineWCGross, limit, payroll_.WorkAmount);
        figures.LineWCGross = handCheckWeeklyCap(session_, figures.LineWCGross, weeklyCap);
        if (byHours)
            WorkCompAmounts(payroll_);
        else
            figures.LineWorkComp = toCents(figures.LineWCGross * exactReal(line.WCEmplrRate) / 100);
        // The employee's part is the one written on the line.
        payroll_.WorkDecimal = Decimal(0);
    }
    employee().WCGrossYTD = Decimal(employee().WCGrossYTD) + figures.LineWCGross;
    employeeState.WCGross = Decimal(employeeState.WCGross) + figures.LineWCGross;
    year.WCGrossToDate = Decimal(year.WCGrossToDate) + figures.LineWCGross;
    addToReal(state.WCEmplrTotal, figures.LineWorkComp);
    addToReal(employeeState.WCEmplrAmount, figures.LineWorkComp);
}

// State unemployment, the employer's part: the line's unemployment base within what the year's
// employer limit leaves, at the line's rate, its rounding carried per state over the check.
void HandCheckPosting::employerUnemployment()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    data::PRSTATE::Record& state = session_.rec<data::PRSTATE>();
    data::PREMP::Record& worker = employee();
    PayrollLineFigures& figures = payroll_.line;
    payroll_.WorkAmount = Decimal(worker.UnempWagesYTD) + Decimal(worker.UnempWagesRun);
    const Decimal limit = state.UnempEmplrLimit;
    if (!limit.isZero() && payroll_.WorkAmount > limit)
        return;
    figures.LineUnempEmplrWages = cutToWageLimit(figures.LineUnempBase, limit, payroll_.WorkAmount);
    worker.UnempWagesYTD = Decimal(worker.UnempWagesYTD) + figures.LineUnempEmplrWages;

    UnempStateEntry& carries = payroll_.UnempStateQ.buffer;
    carries.STUNEMPID = state.StateID;
    if (payroll_.UnempStateQ.get(&UnempStateEntry::STUNEMPID) != 0) {
        carries = UnempStateEntry{};
        carries.STUNEMPID = state.StateID;
        payroll_.UnempStateQ.add();
    }
    const Decimal exact = figures.LineUnempEmplrWages * exactReal(line.UnempEmplrRate) / 100;
    Decimal carry = carries.SUTAX;
    figures.LineSUTA = chargeReleasingWholeCents(exact, carry);
    carries.SUTAX = carry;
    payroll_.UnempStateQ.put();
    addToReal(session_.rec<data::PREMPS>().SUTAEmplrAmount, figures.LineSUTA);
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    check.SUTAEmployer = Decimal(check.SUTAEmployer) + figures.LineSUTA;
    addToReal(state.SUTAEmplrTotal, figures.LineSUTA);
}

// Liability insurance: the charge on the line's liability gross within the year's wage limit
// and the pay period's cap. The PRPRIORS buffer holds the employee's row of the state and year.
void HandCheckPosting::employerLiability()
{
    const data::PRTIMDET::Record& line = session_.rec<data::PRTIMDET>();
    data::PRSTATE::Record& state = session_.rec<data::PRSTATE>();
    data::PREMPS::Record& employeeState = session_.rec<data::PREMPS>();
    data::PRPRIORS::Record& year = session_.rec<data::PRPRIORS>();
    PayrollLineFigures& figures = payroll_.line;
    payroll_.WorkAmount = Decimal(year.LiabGrossToDate) + Decimal(employeeState.LiabGross2);
    const Decimal employeeLimit = employeeState.LiabWageLimit;
    const Decimal limit = employeeLimit.isZero() ? Decimal(state.LiabWageLimit) : employeeLimit;
    if (!limit.isZero() && payroll_.WorkAmount >= limit) {
        figures.LineLiability = Decimal(0);
        figures.LineLiabBase = Decimal(0);
        figures.LineLiabGross = Decimal(0);
    } else {
        figures.LineLiabGross = figures.LineLiabBase;
        const bool byHours = state.LiabMethod > ChargeMethod::RegularHoursTimesPay;
        if (byHours)
            LiabilityGrossByHours(payroll_);
        figures.LineLiabGross = cutToWageLimit(figures.LineLiabGross, limit, payroll_.WorkAmount);
        figures.LineLiabGross = handCheckWeeklyCap(session_, figures.LineLiabGross, state.LiabWeeklyCap);
        if (byHours)
            LiabilityAmounts(payroll_);
        else
            figures.LineLiability = toCents(figures.LineLiabGross * exactReal(line.LBEmplrRate) / 100);
        payroll_.WorkDecimal = Decimal(0);
    }
    employee().LiabGrossYTD = Decimal(employee().LiabGrossYTD) + figures.LineLiabGross;
    employeeState.LiabGross = Decimal(employeeState.LiabGross) + figures.LineLiabGross;
    year.LiabGrossToDate = Decimal(year.LiabGrossToDate) + figures.LineLiabGross;
    addToReal(employeeState.LiabEmplrAmount, figures.LineLiability);
    addToReal(state.LiabEmplrTotal, figures.LineLiability);
}

data::PREMP::Record& HandCheckPosting::employee()
{
    return session_.rec<data::PREMP>();
}

// The year row of `state` found or made, then written after `charge`.
void HandCheckPosting::chargeWithYearRow(const std::string& state, const MakeRowTags& tags, const char* writeTag,
                                         void (HandCheckPosting::*charge)())
{
    if (!FindOrMakeStateYear(payroll_, state, tags))
        return;
    (this->*charge)();
    if (const int code = session_.access<data::PRPRIORS>().tryUpdate())
        logError(payroll_.run, "PRPriorS Write Error" + std::to_string(code) + ", " + writeTag, writeTag);
}

} // namespace corlane::cormisc::payroll
