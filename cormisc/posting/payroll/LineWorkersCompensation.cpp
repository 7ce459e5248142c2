// The per-hour charge and the workers' compensation of a line, for the state in the PRSTATE
// buffer (the line's workers' compensation state).

#include "cormisc/posting/payroll/StateCharges.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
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
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t HourlyKind = 1;

// The per-hour charge: no wage limit, nothing on piecework. The employee part is booked here
// and then cleared, so that a method which computes no charge of its own does not book it
// twice.
void perHourWorkersCompensation(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    Decimal employeePart;
    if (session.rec<data::PRTIMHD>().PieceWork != 1) {
        const Decimal hours = Decimal(line.RegHours) + line.OvtHours + line.PremiumHours;
        payroll.line.LineAddWorkComp = toCents(hours * exactReal(state.AddWCEmplrRate));
        employeePart = toCents(hours * exactReal(state.AddWCEmpleRate));
    } else {
        payroll.line.LineAddWorkComp = Decimal(0);
    }
    data::PRDETAIL::Record& detail = session.rec<data::PRDETAIL>();
    data::PREMPS::Record& employeeState = session.rec<data::PREMPS>();
    addToCents(detail.AddWCEmplr, payroll.line.LineAddWorkComp);
    addToCents(state.AddWCEmplrTotal, payroll.line.LineAddWorkComp);
    addToCents(detail.AddWCEmple, employeePart);
    addToCents(state.AddWCEmpleTotal, employeePart);
    addToCents(session.rec<data::PRTRANS>().WCWithheld, employeePart);
    addToReal(employeeState.AddWCEmpleAmount, employeePart);
    addToReal(employeeState.AddWCEmpleAmount2, employeePart);
    payroll.WorkDecimal = Decimal(0);
}

// The state's compensation code of the line into the PRSTWC buffer; a code that is not found
// leaves a cleared buffer, so that it has no weekly cap of its own (not the cap of the code
// that the buffer held before). A code known to be missing is not read again: it fails as its
// read would.
void readCompensationCode(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    data::Table<data::PRSTWC>& codes = session.access<data::PRSTWC>();
    if (payroll.HeldStates.compensationCodeMissing(payroll, line.WCState, line.WCID)) {
        session.fail(data::ErrorCode::RecordNotFound);
        codes.clear();
        return;
    }
    codes.rec().StateID = line.WCState;
    codes.rec().WCID = line.WCID;
    const auto isLineCode = [&](const data::PRSTWC::Record& code) {
        return code.StateID == line.WCState && code.WCID == line.WCID;
    };
    const int read = readEmployeeRow<data::PRSTWC>(payroll, data::PRSTWC::KeyStateWCID, isLineCode);
    if (read == 0)
        return;
    if (read == data::ErrorCode::RecordNotFound)
        payroll.HeldStates.noteMissingCompensationCode(payroll, line.WCState, line.WCID);
    codes.clear();
}

bool hasWeeklyCompensationCap(data::Session& session)
{
    return Decimal(session.rec<data::PRSTATE>().WCWeeklyCap) > Decimal(0) ||
           Decimal(session.rec<data::PRSTWC>().WeeklyCap) > Decimal(0);
}

void bookWorkersCompensation(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    data::PREMPS::Record& employeeState = session.rec<data::PREMPS>();
    const Decimal employeePart = payroll.WorkDecimal;
    addToReal(state.WCEmplrTotal, payroll.line.LineWorkComp);
    addToReal(employeeState.WCEmplrAmount, payroll.line.LineWorkComp);
    addToCents(session.rec<data::PRDETAIL>().WCEmple, employeePart);
    addToCents(session.rec<data::PRTRANS>().WCWithheld, employeePart);
    addToReal(state.WCEmpleTotal, employeePart);
    addToReal(employeeState.WCEmpleAmount, employeePart);
    addToReal(employeeState.WCEmpleAmount2, employeePart);
    addToCents(session.rec<data::PREMP>().WCGrossRun, payroll.line.LineWCGross);
    addToCents(employeeState.WCGross, payroll.line.LineWCGross);
    addToCents(employeeState.WCGross2, payroll.line.LineWCGross);
    payroll.WorkDecimal = Decimal(0);
}

} // namespace

void LineWorkersCompensation(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    perHourWorkersCompensation(payroll);

    payroll.WorkAmount = session.rec<data::PRPRIORS>().WCGrossToDate;
    const Decimal employeeLimit = session.rec<data::PREMPS>().WCWageLimit;
    const Decimal wageLimit = employeeLimit.isZero() ? Decimal(state.WCWageLimit) : employeeLimit;
    readCompensationCode(payroll);

    PayrollLineFigures& figures = payroll.line;
    if (!wageLimit.isZero() && payroll.WorkAmount >= wageLimit) {
        figures.LineWorkComp = Decimal(0);
        payroll.WorkDecimal = Decimal(0);
        figures.LineWCBase = Decimal(0);
        figures.LineWCGross = Decimal(0);
    } else if (line.RecordType == HourlyKind || state.WCMethod > ChargeMethod::RegularHoursTimesPay) {
        figures.LineWCGross = figures.LineWCBase;
        const bool fringeIsTheAddOn = Decimal(figures.LineFringe) == figures.LineWCAddOn && !figures.LineWCAddOn.isZero();
        if (!fringeIsTheAddOn)
            WorkCompGrossByHours(payroll);
        figures.LineWCGross = cutToWageLimit(figures.LineWCGross, wageLimit, payroll.WorkAmount);
        if (hasWeeklyCompensationCap(session))
            LimitWCPayPeriod(payroll);
        WorkCompAmounts(payroll);
    } else {
        figures.LineWCGross = cutToWageLimit(figures.LineWCBase, wageLimit, payroll.WorkAmount);
        if (hasWeeklyCompensationCap(session))
            LimitWCPayPeriod(payroll);
        figures.LineWorkComp = toCents(hundredthOf(figures.LineWCGross * exactReal(line.WCEmplrRate)));
        payroll.WorkDecimal = toCents(hundredthOf(figures.LineWCGross * exactReal(line.WCEmpleRate)));
    }
    bookWorkersCompensation(payroll);
}

} // namespace corlane::cormisc::payroll
