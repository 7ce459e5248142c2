/*
 * Reads running balances from GLBAL, where a debit is positive, and turns them into the normal
 * direction of the GLMASTER account for showing, totalling and setting targets. The totals and the
 * targets share one balance lookup and one test for credit accounts, so both apply the same sign
 * rule. A target is kept in the account's TEMPBALANCE.
 */
#include "cormisc/wizard/StartupBalances.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

bool startupBalancesCredit(const data::GLMASTER::Record& account)
{
    return clip(account.DebitCredit.str()) == "C";
}

// None stands for a missing row or a GLBAL that can't be opened, which is not the same as a
// balance of 0: the shown balance treats both as 0, while SetTargetsToCurrentBalances leaves the
// target alone.
std::optional<Decimal> startupBalancesRunning(data::Session& session, const std::string& account)
{
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    if (balances.open() != 0)
        return std::nullopt;
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(session.globals().CURRENTFISCALPERIOD);
    if (balances.tryFetch(data::GLBAL::KeyAccountFP) != 0)
        return std::nullopt;
    return Decimal(balances.rec().RunningBalance);
}

} // namespace

Decimal shownCurrentBalance(data::Session& session, const data::GLMASTER::Record& account)
{
    const Decimal running = startupBalancesRunning(session, account.AccountNumber.str()).value_or(Decimal());
    return startupBalancesCredit(account) ? -running : running;
}

StartupTotals startupTotals(data::Session& session)
{
    StartupTotals totals;
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (lines.open() == 0 && lines.setFirst(data::JCCOST::KeyRecordID) == 0)
        while (lines.tryNext() == 0)
            totals.jobCosts += Decimal(lines.rec().NewCostToDate);
    // The balances are read into a copy: the list's own walk of the chart keeps its place.
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    const data::GLMASTER::Record kept = chart.rec();
    // Taken from the SYSTEMS buffer as it stands; the record isn't read here, so it must have been
    // read before the call.
    const std::string currentEarnings = clip(session.rec<data::SYSTEMS>().CurrentEarnings.str());
    if (chart.open() == 0 && chart.setFirst(data::GLMASTER::KeyAccount) == 0)
        while (chart.tryNext() == 0) {
            const data::GLMASTER::Record& account = chart.rec();
            if (clip(account.AccountNumber.str()) == currentEarnings)
                continue;
            const Decimal target(account.TEMPBALANCE);
            const Decimal change = target - shownCurrentBalance(session, account);
            const bool credit = startupBalancesCredit(account);
            // Credit accounts count negative: a debit account with target 500 and balance 300 and
            // a credit account with target 400 and balance 100 give a running balance of 500 - 400
            // = 100 and a change of 200 - 300 = -100.
            totals.runningBalance += credit ? -target : target;
            totals.balanceChange += credit ? -change : change;
        }
    chart.rec() = kept;
    return totals;
}

bool SetTargetsToCurrentBalances(data::Session& session)
{
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    if (chart.open() != 0)
        return false;
    UtilityTransaction transaction(session, "Startup Wizard");
    if (!transaction.begin({&data::GLMASTER::def()}))
        return false;
    if (chart.setFirst(data::GLMASTER::KeyAccount) == 0)
        while (chart.tryNext() == 0) {
            const std::optional<Decimal> running = startupBalancesRunning(session, chart.rec().AccountNumber.str());
            if (!running)
                continue; // an account without a row keeps its target
            // A credit account with a running balance of -250 gets the target 250. Current
            // earnings isn't left out here, as it is in the totals.
            const Decimal target = startupBalancesCredit(chart.rec()) ? -*running : *running;
            // An unchanged target isn't written again.
            if (Decimal(chart.rec().TEMPBALANCE) == target)
                continue;
            chart.rec().TEMPBALANCE = target;
            if (chart.tryUpdate() != 0) {
                transaction.reportFailure(" Saving GLMaster");
                return false;
            }
        }
    return transaction.commit();
}

} // namespace corlane::cormisc
