// The gross by hours and the charges by method of workers' compensation and liability insurance.

#include "cormisc/posting/payroll/StateCharges.h"

#include "cordata/Session.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

// Reads the PRTIMDET row now in the buffer, so the line being charged must be current there. The
// hours are given by position, so their order here has to follow the members of LineHourKinds.
LineHourKinds hoursOfChargedLine(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    return LineHourKinds{line.RegHours, line.OvtHours, line.PremiumHours};
}

// The flag sits on the timesheet header, not the line, so the PRTIMHD buffer must hold the header
// of the line being charged. Only the value 1 counts as piece work.
bool onPieceWork(PayrollRun& payroll)
{
    return payroll.run.session.rec<data::PRTIMHD>().PieceWork == 1;
}

// Employer part into `employer`, employee part into WorkDecimal; a method that computes nothing
// leaves the employer part at 0 and the employee part as it was.
void takeCharges(PayrollRun& payroll, const LineCharges& charges, Decimal& employer)
{
    if (!charges.computed)
        return;
    employer = charges.employer;
    payroll.WorkDecimal = charges.employee;
}

} // namespace

// LineWCGross goes in as the gross so far and is replaced by the result, so a second call for the
// same line would start from the first call's answer.
void WorkCompGrossByHours(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    // Workers' compensation counts the fringe as pay: a rate of 20.00 with 3.50 fringe per hour
    // gives 23.50. The liability gross below uses the regular rate alone.
    const Decimal rateOfPay = exactReal(line.RegRate) + payroll.line.LineFringePerHour;
    payroll.line.LineWCGross = grossByHours(payroll.run.session.rec<data::PRSTATE>().WCMethod, onPieceWork(payroll),
                                            payroll.line.LineWCGross, hoursOfChargedLine(payroll), rateOfPay,
                                            payroll.line.LineWCAddOn);
}

void LiabilityGrossByHours(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    payroll.line.LineLiabGross = grossByHours(payroll.run.session.rec<data::PRSTATE>().LiabMethod, onPieceWork(payroll),
                                              payroll.line.LineLiabGross, hoursOfChargedLine(payroll),
                                              exactReal(line.RegRate), payroll.line.LineLiabAddOn);
}

// The method comes from the state in the PRSTATE buffer, but both rates come from the timesheet
// line. LineWCGross is used as it stands, so adjustments to it by hours or caps must come first.
void WorkCompAmounts(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    const LineCharges charges =
        chargesByMethod(payroll.run.session.rec<data::PRSTATE>().WCMethod, onPieceWork(payroll), payroll.line.LineWCGross,
                        hoursOfChargedLine(payroll), exactReal(line.WCEmplrRate), exactReal(line.WCEmpleRate),
                        payroll.line.LineWCAddOn);
    takeCharges(payroll, charges, payroll.line.LineWorkComp);
}

// The employee part goes to the same WorkDecimal that WorkCompAmounts fills, so a caller must use
// the one before it computes the other.
void LiabilityAmounts(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    const LineCharges charges =
        chargesByMethod(payroll.run.session.rec<data::PRSTATE>().LiabMethod, onPieceWork(payroll),
                        payroll.line.LineLiabGross, hoursOfChargedLine(payroll), exactReal(line.LBEmplrRate),
                        exactReal(line.LBEmpleRate), payroll.line.LineLiabAddOn);
    takeCharges(payroll, charges, payroll.line.LineLiability);
}

} // namespace corlane::cormisc::payroll
