// Step 13 of a timesheet line in pass 2: the line's shares of the check's unemployment, workers'
// compensation and liability bases, by its gross over the check's gross (PRE:CheckGross).

#include "cormisc/posting/payroll/PRdetailSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollShares.h"

namespace corlane::cormisc::payroll {

namespace {

// The unemployment state's carries, the entry added with both carries 0 when missing.
UnempStateEntry& unemploymentStateEntry(PayrollRun& payroll, const FixedText& state)
{
    payroll.UnempStateQ.buffer.STUNEMPID = state;
    if (payroll.UnempStateQ.get(&UnempStateEntry::STUNEMPID) != 0) {
        payroll.UnempStateQ.buffer = UnempStateEntry{};
        payroll.UnempStateQ.buffer.STUNEMPID = state;
        payroll.UnempStateQ.add();
    }
    return payroll.UnempStateQ.buffer;
}

// The workers' compensation of the line's fringes (WCfosQue), 0 when it has none.
Decimal fringeCompensationOf(PayrollRun& payroll, std::int32_t detailId)
{
    payroll.WCfosQue.buffer.FOSDID = detailId;
    if (payroll.WCfosQue.get(&WCFringeEntry::FOSDID) != 0)
        return Decimal(0);
    return payroll.WCfosQue.buffer.Offset1;
}

} // namespace

void takeShareOfCheck(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    PayrollLineFigures& figures = payroll.line;
    const Decimal hours = Decimal(line.RegHours) + line.OvtHours + line.PremiumHours;
    // A fringe of 0 per hour is 0 without the division (a quotient of 0 is Decimal(0)).
    const Decimal fringe = figures.LineFringeForRate;
    figures.LineFringePerHour = !hours.isZero() && !fringe.isZero() && session.rec<data::PRTIMHD>().PieceWork != 1
                                    ? fringe / hours
                                    : Decimal(0);
    figures.LineUnempWages = Decimal(0);
    figures.LineUnempBase = Decimal(0);
    figures.LineWCBase = Decimal(0);
    figures.LineLiabBase = Decimal(0);
    figures.LineWCGross = Decimal(0);
    figures.LineLiabGross = Decimal(0);
    figures.LineUnempEmplrWages = Decimal(0);
    figures.LineWCAddOn = Decimal(0);
    figures.LineLiabAddOn = Decimal(0);

    const Decimal gross = figures.LineGross;
    const Decimal checkGross = exactReal(employee.CheckGross); // a gross of 0 gives shares of 0
    if (!isExempt(payroll, ExemptPosition::FUTA))
        figures.LineUnempWages = toCents(gross - exactLineShare(gross, Decimal(employee.CheckFUTAExempt), checkGross));
    if (!isExempt(payroll, ExemptPosition::SUTA)) {
        UnempStateEntry& carries = unemploymentStateEntry(payroll, line.UnempState);
        const Decimal exact =
            exactLineShare(gross, Decimal(payroll.CheckUnempWageAdd) - employee.CheckSUTAExempt, checkGross) + gross;
        Decimal carry = carries.SUTARAW;
        figures.LineUnempBase = baseWithSeparateCarry(exact, carry);
        carries.SUTARAW = carry;
        payroll.UnempStateQ.put();
    }
    if (!isExempt(payroll, ExemptPosition::WorkersComp)) {
        Decimal baseCarry = payroll.WCBaseCarry;
        figures.LineWCBase = baseWithCarryAdded(gross - exactLineShare(gross, Decimal(employee.CheckWCExempt), checkGross), baseCarry);
        payroll.WCBaseCarry = baseCarry;
        Decimal addOnCarry = payroll.WCAddOnCarry;
        figures.LineWCAddOn = baseWithCarryAdded(exactLineShare(gross, Decimal(payroll.CheckWCGrossAdd), checkGross), addOnCarry);
        payroll.WCAddOnCarry = addOnCarry;
        figures.LineWCAddOn += fringeCompensationOf(payroll, line.DetailID);
    }
    if (!isExempt(payroll, ExemptPosition::Liability))
        figures.LineLiabBase = toCents(exactLineShare(gross, Decimal(payroll.CheckLiabGrossAdd), checkGross) + gross);
}

} // namespace corlane::cormisc::payroll
