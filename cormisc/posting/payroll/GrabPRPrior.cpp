#include "cormisc/posting/payroll/GrabPRPrior.h"

#include "cordata/tables/PRPRIOR.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t GrabPRPrior(PayrollRun& payroll)
{
    PostingRun& run = payroll.run;
    // Outside the distribution of a check's lines, a held row is written before anyone reads on.
    if (!payroll.StoredPrior.holdWrites)
        payroll.StoredPrior.writeHeld(payroll);
    if (payroll.StoredPrior.restore(payroll, payroll.CurrentEmployeeID, payroll.PayrollYear))
        return 0;
    data::Table<data::PRPRIOR>& priors = run.session.access<data::PRPRIOR>();
    data::PRPRIOR::Record& prior = priors.rec();
    prior.EmployeeID = payroll.CurrentEmployeeID;
    prior.EarningsYear = payroll.PayrollYear;
    if (priors.tryFetch(data::PRPRIOR::KeyEmployeeYear) == 0) {
        payroll.StoredPrior.note(run.session);
        return 0;
    }

    const std::string employee = std::to_string(payroll.CurrentEmployeeID);
    priors.clear();
    prior.EmployeeID = payroll.CurrentEmployeeID;
    prior.EarningsYear = payroll.PayrollYear;
    if (priors.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing PRPrior, GrabPRPrior01 - EmpID=" + employee, "GrabPRPrior01");
        return 0;
    }
    if (priors.tryInsert() != 0) {
        logError(run, "Error Inserting PRPrior record, GrabPRPrior02 - EmpID=" + employee, "GrabPRPrior02");
        return 0;
    }
    // The added row is the buffer as it stands: the next grab gives it again without a read.
    payroll.StoredPrior.note(run.session);
    return 0;
}

} // namespace corlane::cormisc::payroll
