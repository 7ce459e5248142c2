// The tax year's row of the payroll year into the PRTAXYR buffer, and the year's figures that
// the contributions and the Canadian credits use into the run: the social security (CPP)
// maxima and employee rate, the additional Medicare threshold and rate, and the CPP and EI
// maxima. A year without a row leaves them all 0 (no maximum, no additional Medicare) and is
// logged.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTAXYR.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t SetTaxYearFigures(PayrollRun& payroll)
{
    data::Table<data::PRTAXYR>& years = payroll.run.session.access<data::PRTAXYR>();
    years.clear();
    years.rec().Year = payroll.PayrollYear;
    if (const int code = years.tryFetch(data::PRTAXYR::KeyYear)) {
        years.clear();
        logError(payroll.run,
                 "PRTaxYr Read Error" + std::to_string(code) + ", SetTaxYearFigures01 - Year " +
                     std::to_string(payroll.PayrollYear),
                 "SetTaxYearFigures01");
    }
    const data::PRTAXYR::Record& year = years.rec();
    payroll.SSMaxWithheld = year.SSMaxWithheld;
    payroll.SSMaxEmployer = year.SSMaxEmployer;
    payroll.EmployeeSSRate = year.SSEmployeeRate;
    payroll.AddlMedicareThreshold = year.AddlMedicareThreshold;
    payroll.AddlMedicareRate = year.AddlMedicareRate;
    payroll.CppMaximum = year.CppMaximum;
    payroll.EiMaximum = year.EiMaximum;
    return 0;
}

} // namespace corlane::cormisc::payroll
