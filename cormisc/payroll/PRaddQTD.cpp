/*
 * Adds the hours, pay and withholding of the check in the PRTRANS buffer to the quarter and year
 * figures of the PRPRIOR row in its buffer, then writes that row. Both rows must be in place
 * before the call, and a second call for the same check adds its amounts again.
 */
#include "cormisc/payroll/PayrollRunRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/payroll/PriorFigures.h"
#include "cormisc/posting/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t PRaddQTD(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    data::PRPRIOR::Record& prior = priors.rec();
    // The quarter follows the check's own date, not the posting month.
    const int quarter = quarterOf(check.CHECKDATE);
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::RegularHours), quarter, Decimal(check.REGHOURS));
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::OvertimeHours), quarter, Decimal(check.OVTHOURS));
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::PremiumHours), quarter, Decimal(check.PREMIUMHOURS));
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::FederalGross), quarter, Decimal(check.GROSSPAY));
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::OtherPay), quarter, Decimal(check.NONTAXPAY));
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::SocialSecurity), quarter, Decimal(check.SSWITHHELD));
    // Both Medicare withholdings share one figure: 14.50 and 1.80 add 16.30.
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::Medicare), quarter,
                        Decimal(check.MCWITHHELD) + Decimal(check.AddMedicareWH));
    // The Tier 2 figures are raised for the year only, with no quarter.
    prior.YtdTier2Withheld = Decimal(prior.YtdTier2Withheld) + Decimal(check.T2WITHHELD);
    prior.YtdTier2Employer = Decimal(prior.YtdTier2Employer) + Decimal(check.EmployerT2);
    // A failed write is logged and the routine still answers 0, so the run goes on.
    if (const int code = priors.tryUpdate())
        logError(payroll.run, "PRPrior Write Error" + std::to_string(code) + ", PRaddQTD02", "PRaddQTD02");
    return 0;
}

} // namespace corlane::cormisc::payroll
