// The liability insurance of a line, for the state in the PRSTATE buffer (the line's liability
// state).

#include "cormisc/posting/payroll/StateCharges.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t LiabilityHourlyKind = 1;

// Expects the employer part in LineLiability and the employee part in WorkDecimal. It adds to
// running totals, so it may run only once for a line; a second call would count the employer part
// and the gross twice.
void bookLiability(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    data::PREMPS::Record& employeeState = session.rec<data::PREMPS>();
    const Decimal employeePart = payroll.WorkDecimal;
    addToReal(employeeState.LiabEmplrAmount, payroll.line.LineLiability);
    addToReal(state.LiabEmplrTotal, payroll.line.LineLiability);
    addToCents(session.rec<data::PRDETAIL>().LBEmple, employeePart);
    addToCents(session.rec<data::PRTRANS>().LiabWithheld, employeePart);
    addToReal(state.LiabEmpleTotal, employeePart);
    addToReal(employeeState.LiabEmpleAmount, employeePart);
    addToReal(employeeState.LiabEmpleAmount2, employeePart);
    addToCents(session.rec<data::PREMP>().LiabGrossRun, payroll.line.LineLiabGross);
    addToCents(employeeState.LiabGross, payroll.line.LineLiabGross);
    addToCents(employeeState.LiabGross2, payroll.line.LineLiabGross);
    // WorkDecimal is shared with the other charges, which book what they find in it, so the booked
    // amount must not stay behind.
    payroll.WorkDecimal = Decimal(0);
}

} // namespace

void LineLiabilityInsurance(PayrollRun& payroll, bool taxState)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    // Stays ahead of the reads below, which take the gross to date and the employee's limit from
    // the buffers as this call leaves them. taxState only picks the tags passed along.
    FindOrMakeStateYear(payroll, line.LBState.clip(),
                        taxState ? MakeRowTags{"PRdetail47.1", "PRdetail47.2"} : MakeRowTags{"PRdetail48.1", "PRdetail48.2"});
    payroll.WorkAmount = session.rec<data::PRPRIORS>().LiabGrossToDate;
    const Decimal employeeLimit = session.rec<data::PREMPS>().LiabWageLimit;
    // A nonzero limit of the employee's own replaces the state's: with 0 for the employee and
    // 50,000 for the state, 50,000 holds. Zero in both means no limit.
    const Decimal wageLimit = employeeLimit.isZero() ? Decimal(state.LiabWageLimit) : employeeLimit;
    const bool weeklyCap = Decimal(state.LiabWeeklyCap) > Decimal(0);
    payroll.WorkDecimal = Decimal(0); // the employee part of this line only

    PayrollLineFigures& figures = payroll.line;
    // Reaching the limit exactly already ends the charge: at 50,000 to date under a limit of
    // 50,000, all the line's figures become zero. The booking below still runs, but adds nothing.
    if (!wageLimit.isZero() && payroll.WorkAmount >= wageLimit) {
        figures.LineLiability = Decimal(0);
        payroll.WorkDecimal = Decimal(0);
        figures.LineLiabBase = Decimal(0);
        figures.LineLiabGross = Decimal(0);
    } else if (line.RecordType == LiabilityHourlyKind || state.LiabMethod > ChargeMethod::RegularHoursTimesPay) {
        // The hours step works on LineLiabGross, so the base is put there first. The wage limit
        // and then the weekly cap are applied before LiabilityAmounts, so that the charge is
        // computed on the gross that is finally booked.
        figures.LineLiabGross = figures.LineLiabBase;
        LiabilityGrossByHours(payroll);
        figures.LineLiabGross = cutToWageLimit(figures.LineLiabGross, wageLimit, payroll.WorkAmount);
        if (weeklyCap)
            LimitLiabPayPeriod(payroll);
        LiabilityAmounts(payroll);
    } else {
        // Lines of another record type under the lower charge methods skip the hours step: the
        // gross comes straight from the base, with the same two limits in the same order.
        figures.LineLiabGross = cutToWageLimit(figures.LineLiabBase, wageLimit, payroll.WorkAmount);
        if (weeklyCap)
            LimitLiabPayPeriod(payroll);
        // The rates are percentages: a gross of 1,250.00 at 1.2 gives 1,500, and a hundredth of
        // that is 15.00. Each part is brought to cents on its own.
        figures.LineLiability = toCents(hundredthOf(figures.LineLiabGross * exactReal(line.LBEmplrRate)));
        payroll.WorkDecimal = toCents(hundredthOf(figures.LineLiabGross * exactReal(line.LBEmpleRate)));
    }
    bookLiability(payroll);
}

} // namespace corlane::cormisc::payroll
