#pragma once
// The run of RecalcAdditionalMedicare160b (exported RECALCADDITIONALMEDICARE160B): for every
// prior-year row (PRPRIOR) of 2015 and later, the additional Medicare withheld, the social
// security wages and the Medicare wages of each quarter and of the year are summed anew from the
// employee's paid checks of that year, computed and user figures alike. On the way each check
// whose Medicare withheld exceeds the regular 1.45 % of its Medicare wages (rounded to the cent)
// stores the excess as its additional Medicare. Checks and prior rows change in one transaction.

#include "cormisc/utilities/UtilityProgress.h"
#include "runtime/Decimal.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The regular Medicare of a check's Medicare wages, rounded to the cent.
Decimal regularMedicare(const Decimal& medicareWages);

class RecalcAdditionalMedicareRun {
public:
    explicit RecalcAdditionalMedicareRun(data::Session& session) : session_(session) {}

    // Answers false when nothing was changed (the tables could not be had, the commit failed).
    bool run();
    UtilityProgress& progress() { return progress_; }

private:
    data::Session& session_;
    UtilityProgress progress_;
};

} // namespace corlane::cormisc
