/*
 * Turns the PRDETAIL line in the session's buffer into its reversal by flipping the sign of its
 * hours, pay, taxes, wages and charges in place. Nothing is stored here, so the caller must
 * already have the line in the buffer and write it afterwards. A second call on the same line
 * would restore the original signs.
 */
#include "cormisc/posting/payroll/PeriodTotals.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

// The fold assigns to each field passed, so a new amount column of PRDETAIL is reversed only once
// it is listed in a call below.
template <class... Field>
void negateDetailDecimals(Field&... field)
{
    ((field = -Decimal(field)), ...);
}

// These fields are negated as they are, without passing through Decimal.
template <class... Field>
void negateDetailReals(Field&... field)
{
    ((field = -field), ...);
}

} // namespace

std::uint8_t ReversePRDetail(PayrollRun& payroll)
{
    data::PRDETAIL::Record& line = payroll.run.session.rec<data::PRDETAIL>();
    negateDetailDecimals(line.REGHOURS, line.OVTHOURS, line.PREMIUMHOURS, line.AddWCEmplr, line.AddWCEmple);
    negateDetailReals(line.StateWith, line.LocWith, line.LocWith2, line.SocialSecurity, line.EmployerMedicare);
    negateDetailDecimals(line.FEDUNEMPACCR, line.STATEUNEMPACCR, line.StateUnempWith, line.WorkComp, line.WCEmple,
                   line.LBEMPLR, line.LBEmple, line.FRTOTAL, line.SDIWith, line.RegularPay, line.OvertimePay,
                   line.PremiumPay, line.AMOUNT);
    negateDetailDecimals(line.WCGross, line.LBGross, line.SDIWages, line.UnempEmplrWages);
    negateDetailDecimals(line.EquipmentUnits, line.EquipmentCharge, line.Match, line.FringeOffset, line.SSWages,
                   line.MCWages, line.FedWages, line.FUTAWages, line.StateWages, line.LocWages, line.Loc2Wages,
                   line.Tips, line.OtherShare, line.FedWithholdingAmount, line.StateWithholdingAmount,
                   line.ProjectedAnnual, line.TierII, line.CarriedAmount1, line.SSAdjustment);
    // The commission flag is a flag, not an amount: the reversing line pays commissions as the
    // line did, so that its commission links are found and reversed.
    return 0;
}

} // namespace corlane::cormisc::payroll
