// What the employee of the timesheet being posted already has on checks that are posted but not
// yet paid: the social security (CPP), Medicare (EI) and Tier II withheld and the gross, which
// the contribution maxima count, and the unemployment wages of the selected fiscal period (for
// a railroad employer also those of the checks paid in it). The check row being built in the
// PRTRANS buffer is kept.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

// The fields the checks are walked for besides the key's.
constexpr int PeriodFields[] = {data::PRTRANS::F::Paid,       data::PRTRANS::F::FPPosted,   data::PRTRANS::F::GROSSPAY,
                                data::PRTRANS::F::SSWITHHELD, data::PRTRANS::F::MCWITHHELD, data::PRTRANS::F::T2WITHHELD,
                                data::PRTRANS::F::EmployerT2, data::PRTRANS::F::FUTAWages};

// Walks the employee's checks with `paidPeriod` in PRTRANS:FPPaid, each with only the fields
// above read (the others clear).
template <class Visit>
void forEachCheckPaidIn(data::Table<data::PRTRANS>& checks, std::uint32_t employee, std::uint16_t paidPeriod,
                        Visit visit)
{
    checks.clear();
    checks.rec().EmployeeID = employee;
    checks.rec().FPPaid = paidPeriod;
    if (checks.setPrefix(data::PRTRANS::KeyEmployeeFPPaid, 2) != 0)
        return;
    // Fails only without a walk set or for a field not declared, neither of which can be here;
    // the walk then goes on with whole rows, which hold the same figures.
    if (checks.narrowWalk(PeriodFields) != 0)
        checks.manager().session().clearError();
    while (checks.tryNext() == 0)
        visit(checks.rec());
}

} // namespace

std::uint8_t PRPeriodTotals(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    TaxFigures& tax = payroll.tax;
    tax.UnpaidSSWithheld = Decimal(0);
    tax.UnpaidMCWithheld = Decimal(0);
    tax.UnpaidTier2Withheld = Decimal(0);
    tax.UnpaidTier2Employer = Decimal(0);
    payroll.UnpaidGross = Decimal(0);
    payroll.PeriodUnempWages = Decimal(0);

    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    const data::PRTRANS::Record kept = checks.rec();
    const std::int64_t keptRow = checks.rowId();
    const std::uint32_t employee = session.rec<data::PRTIMHD>().EmployeeID;
    const std::int32_t period = session.globals().SELECTEDFISCALPERIOD;

    forEachCheckPaidIn(checks, employee, 0, [&](const data::PRTRANS::Record& check) {
        if (check.Paid != 0)
            return;
        addTo(tax.UnpaidSSWithheld, check.SSWITHHELD);
        addTo(tax.UnpaidMCWithheld, check.MCWITHHELD);
        addTo(tax.UnpaidTier2Withheld, check.T2WITHHELD);
        addTo(tax.UnpaidTier2Employer, check.EmployerT2);
        addTo(payroll.UnpaidGross, check.GROSSPAY);
        if (check.FPPosted == period)
            addTo(payroll.PeriodUnempWages, check.FUTAWages);
    });
    if (session.rec<data::SYSTEMS>().RailroadRetirement == 1 && period > 0) {
        forEachCheckPaidIn(checks, employee, static_cast<std::uint16_t>(period), [&](const data::PRTRANS::Record& check) {
            if (check.Paid != 0)
                addTo(payroll.PeriodUnempWages, check.FUTAWages);
        });
    }

    checks.rec() = kept;
    if (keptRow != 0)
        checks.adoptRow(keptRow);
    return 0;
}

} // namespace corlane::cormisc::payroll
