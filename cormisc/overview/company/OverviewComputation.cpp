/*
 * Splits the computation into eight numbered steps, so that a caller can show progress between
 * them. The counter done_ selects both the next step and its progress value. A step outside the
 * scope does nothing and answers 0 but still counts, so the sequence has the same length for every
 * scope.
 */
#include "cormisc/overview/company/OverviewComputation.h"

#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewAgingFlags.h"
#include "cormisc/overview/company/OverviewLedgerFigures.h"
#include "cormisc/overview/company/OverviewOperations.h"
#include "cormisc/overview/company/OverviewPayables.h"
#include "cormisc/overview/company/OverviewReceivables.h"

#include <array>

namespace corlane::cormisc {

namespace overview_computation_detail {

// Indexed by done_, so it needs one entry per step and the same length as total().
constexpr std::array<int, 8> StepProgress = {10, 20, 40, 60, 70, 80, 90, 100};

} // namespace overview_computation_detail

using namespace overview_computation_detail;

// The date is taken once here, so receivables, payables and payroll agree on it even if the steps
// run past midnight.
OverviewComputation::OverviewComputation(data::Session& session, OverviewFigures& figures, OverviewScope scope,
                                         bool writeFlags)
    : session_(session), figures_(figures), scope_(scope), writeFlags_(writeFlags), today_(session.context().today())
{
    figures_.zeroAmounts();
}

int OverviewComputation::progressOfNextStep() const
{
    return finished() ? 100 : StepProgress[done_];
}

int OverviewComputation::step()
{
    if (finished())
        return 0;
    // Counted before the work, so a step that fails is not repeated: the next call goes on with
    // the one after it.
    const std::size_t current = done_++;
    const bool everything = scope_ == OverviewScope::Everything;
    switch (current) {
    case 0:
        return everything ? computeCashAndCards(session_, figures_) : 0;
    case 1:
        return scopeHasReceivables(scope_) ? receivables() : 0;
    case 2:
        return scopeHasPayables(scope_) ? payables() : 0;
    case 3:
        // Needs the balances set by steps 0 to 2, so it cannot move ahead of them.
        if (everything)
            figures_.Ratio = ratioText(figures_.CashBalance + figures_.CurrentARBalance,
                                       figures_.CurrentAPBalance + figures_.CreditCardBalance);
        return 0;
    case 4:
        return everything ? computeJobs(session_, figures_) : 0;
    case 5:
        return everything ? computePayroll(session_, today_, figures_) : 0;
    case 6:
        return everything ? computeEquipment(session_, session_.globals().CURRENTFISCALPERIOD, figures_) : 0;
    default:
        return everything ? computeOpenPOs(session_, figures_) : 0;
    }
}

int OverviewComputation::receivables()
{
    data::Table<data::SYSTEMS>& systems = readyTable<data::SYSTEMS>(session_);
    ReceivablesInput input;
    input.today = today_;
    input.currentPeriod = session_.globals().CURRENTFISCALPERIOD;
    // If SYSTEMS cannot be read, the company period and aging days keep the defaults of
    // ReceivablesInput and the computation goes on.
    if (systems.setStored() == 0 && systems.tryNext() == 0) {
        const data::SYSTEMS::Record& setup = systems.rec();
        input.companyPeriod = static_cast<int>(setup.CurrentFiscalPeriod.toInt());
        input.agingDays = {setup.AgingPeriod1, setup.AgingPeriod2, setup.AgingPeriod3, setup.AgingPeriod4,
                           setup.AgingPeriod5};
    }
    CustomerAgingList customers;
    int code = computeReceivables(session_, input, figures_, customers);
    // The flag write clears customers absent from the list, so it must not run on a list cut short
    // by an error.
    if (code == 0 && writeFlags_)
        code = writeCustomerFlags(session_, customers);
    return code;
}

int OverviewComputation::payables()
{
    VendorAgingList vendors;
    int code = computePayables(session_, today_, figures_, vendors);
    if (code == 0 && writeFlags_)
        code = writeVendorFlags(session_, vendors);
    return code;
}

} // namespace corlane::cormisc
