/*
 * Sums three groups of prior-year payroll figures anew from each employee's paid checks. The run
 * opens both tables, begins one transaction and walks the prior rows; a row of a covered year goes
 * to the pass, which empties its groups, walks that employee's checks and adds them back by
 * quarter and year. The pass changes the prior row in memory and the run saves it afterwards,
 * while corrected checks are saved during the walk itself.
 */
#include "cormisc/utilities/recalculation/RecalcAdditionalMedicare160b.h"

#include "cordata/Session.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Dates.h"

#include <cstdint>

namespace corlane::cormisc {

namespace {

using payroll::PriorGroup;
using Prior = data::PRPRIOR::Record;

constexpr int FirstAdditionalMedicareYear = 2015;

// The fields run from quarter 1 to quarter 4 and then the year, with the computed figure before
// its user twin each time.
const PriorGroup<Prior, Decimal>& additionalMedicareGroup()
{
    static const PriorGroup<Prior, Decimal> group{
        {&Prior::Q1AMOUNTK, &Prior::Q1AMOUNTKUSER, &Prior::Q2AMOUNTK, &Prior::Q2AMOUNTKUSER, &Prior::Q3AMOUNTK,
         &Prior::Q3AMOUNTKUSER, &Prior::Q4AMOUNTK, &Prior::Q4AMOUNTKUSER, &Prior::YTDAMOUNTK, &Prior::YTDAMOUNTKUSER}};
    return group;
}

void clearPriorGroup(Prior& prior, const PriorGroup<Prior, Decimal>& group)
{
    for (Decimal Prior::*field : group.fields)
        prior.*field = Decimal(0);
}

class MedicarePass {
public:
    MedicarePass(data::Session& session, UtilityTransaction& transaction)
        : session_(session), transaction_(transaction)
    {
    }

    void refill(Prior& prior)
    {
        const auto& k = additionalMedicareGroup();
        const auto& c = payroll::priorGroup(payroll::PriorMeasure::SSWages);
        const auto& d = payroll::priorGroup(payroll::PriorMeasure::MCWages);
        // Emptied first because the loop below only adds; a row whose employee has no paid check
        // in its year therefore ends with zeros.
        clearPriorGroup(prior, k);
        clearPriorGroup(prior, c);
        clearPriorGroup(prior, d);
        data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
        checks.clear();
        checks.rec().EmployeeID = static_cast<std::uint32_t>(prior.EmployeeID);
        checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
        while (checks.next() == 0) {
            data::PRTRANS::Record& check = checks.rec();
            // The check date decides the year here and the quarter below, and unpaid checks are
            // left out of both the correction and the sums.
            if (check.Paid != 1 || yearOf(check.CHECKDATE) != prior.EarningsYear)
                continue;
            const Decimal regular = regularMedicare(check.MedicareWages);
            // Medicare wages of 12,345.67 give 179.01 regular; with 200.00 withheld, 20.99 is
            // stored. This must come before the sums below, which read the stored excess.
            if (check.MCWITHHELD > regular) {
                check.AddMedicareWH = check.MCWITHHELD - regular;
                if (checks.tryUpdate() != 0)
                    transaction_.reportFailure(" Saving PRTrans");
            }
            const int quarter = payroll::quarterOf(check.CHECKDATE);
            payroll::addToQuarterAndYear(prior, k, quarter, check.AddMedicareWH);
            payroll::addToQuarterAndYear(prior, c, quarter, check.SSWages);
            payroll::addToQuarterAndYear(prior, d, quarter, check.MedicareWages);
        }
    }

private:
    data::Session& session_;
    UtilityTransaction& transaction_;
};

} // namespace

Decimal regularMedicare(const Decimal& medicareWages)
{
    // The factors are 0.0145 and 0.01, the latter being the step rounded to.
    return (medicareWages * Decimal::fromScaled(145, 4)).round(Decimal::fromScaled(1, 2));
}

bool RecalcAdditionalMedicareRun::run()
{
    if (!openUtilityTables(session_, {&data::PRPRIOR::def(), &data::PRTRANS::def()}))
        return false;
    data::Table<data::PRPRIOR>& priors = session_.access<data::PRPRIOR>();
    // An empty table counts as success, and no transaction is begun for it.
    if (priors.records() == 0)
        return true;
    UtilityTransaction transaction(session_, "Additional Medicare");
    // The checks are written too, so they are part of the transaction.
    if (!transaction.begin({&data::PRPRIOR::def(), &data::PRTRANS::def()}))
        return false;
    progress_.start(priors.records());
    MedicarePass pass(session_, transaction);
    priors.setStored();
    while (priors.next() == 0) {
        // Stepped before the year test so that the rows passed over still move the bar.
        progress_.step();
        if (priors.rec().EarningsYear < FirstAdditionalMedicareYear)
            continue;
        pass.refill(priors.rec());
        if (priors.tryUpdate() != 0)
            transaction.reportFailure(" Saving PRPrior");
    }
    return transaction.commit();
}

} // namespace corlane::cormisc
