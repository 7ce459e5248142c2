/*
 * Compares, checks and clears the beginning balances kept in TEMPBALANCE of the chart of accounts.
 * TEMPBALANCE is positive on the account's own side, while RunningBalance in GLBAL is positive for
 * debits, so credit accounts change sign wherever the two meet or amounts are totalled. The two
 * checks only read and answer a bool; ClearTargetBalances writes, inside one transaction. They
 * share the session's table buffers, so the helpers' reads move the current records.
 */
#include "cormisc/wizard/BeginningBalances.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// The control balances are read for period 1 whatever the current fiscal period is, whereas
// BeginningBalancesChanged compares against the current one.
constexpr std::int16_t BeginningControlPeriod = 1;

// An empty result means that no row could be fetched for the account and period, which callers can
// tell apart from a row whose balance is zero.
std::optional<Decimal> beginningRunningBalance(data::Session& session, const std::string& account, std::int16_t period)
{
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = period;
    if (balances.tryFetch(data::GLBAL::KeyAccountFP) != 0)
        return std::nullopt;
    return balances.rec().RunningBalance;
}

void beginningTell(data::Session& session, const std::string& caption, const std::string& text)
{
    Message message;
    message.caption = caption;
    message.text = text;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// Calls `visit` for every account of the chart in account order.
void beginningEachAccount(data::Session& session, const std::function<void(const data::GLMASTER::Record&)>& visit)
{
    // The visitor receives the live record of this table and must not move its position, or the
    // walk would go on from elsewhere. A chart that cannot be opened visits nothing, just like an
    // empty one.
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    if (chart.open() != 0 || chart.setFirst(data::GLMASTER::KeyAccount) != 0)
        return;
    while (chart.tryNext() == 0)
        visit(chart.rec());
}

} // namespace

// False also covers a setup record or balance table that could not be read, not only balances that
// agree.
bool BeginningBalancesChanged(data::Session& session)
{
    if (ReadSystemsRecord(session) != 0 || session.manager(data::GLBAL::def()).open() != 0)
        return false;
    const auto period = static_cast<std::int16_t>(session.globals().CURRENTFISCALPERIOD);
    bool changed = false;
    beginningEachAccount(session, [&](const data::GLMASTER::Record& account) {
        const std::optional<Decimal> running = beginningRunningBalance(session, account.AccountNumber.str(), period);
        // Without a stored balance, any amount but zero counts as a change. With one, a credit
        // account holding 500.00 agrees with a running balance of -500.00, and a debit account
        // with 500.00.
        if (!running)
            changed = changed || account.TEMPBALANCE != Decimal();
        else if (account.DebitCredit == "C")
            changed = changed || account.TEMPBALANCE != -*running;
        else // a blank side is a debit, as the start-up postings book it
            changed = changed || account.TEMPBALANCE != *running;
    });
    return changed;
}

bool CheckBeginningBalances(data::Session& session)
{
    if (ReadSystemsRecord(session) != 0 || session.manager(data::GLBAL::def()).open() != 0)
        return false;
    // Refers to the SYSTEMS buffer, which relies on the ReadSystemsRecord call above having filled
    // it.
    const data::SYSTEMS::Record& setup = session.access<data::SYSTEMS>().rec();
    const std::string payables = clip(setup.AccountsPayable.str());
    const std::string receivables = clip(setup.AccountsReceivableTrade.str());
    Decimal runningTotal;
    beginningEachAccount(session, [&](const data::GLMASTER::Record& account) {
        // Debits add and credits subtract: 1,000.00 on a debit account against 400.00 and 600.00
        // on credit accounts totals zero and passes.
        runningTotal += account.DebitCredit == "C" ? -account.TEMPBALANCE : account.TEMPBALANCE;
    });
    if (runningTotal != Decimal()) {
        beginningTell(session, "Unbalanced Transaction",
                      "The total Debits must equal the total Credits |in order to post these beginning balances.  "
                      "|Please adjust your balances and try again.");
        return false;
    }
    // Payables normally stand in credit, so a running balance of -1,250.00 becomes 1,250.00 to
    // compare with the amount entered. A missing row counts as zero here and for receivables.
    const Decimal apControl = -beginningRunningBalance(session, payables, BeginningControlPeriod).value_or(Decimal());
    const Decimal arControl = beginningRunningBalance(session, receivables, BeginningControlPeriod).value_or(Decimal());
    std::optional<std::string> refusal;
    std::string caption;
    bool somethingToPost = false;
    beginningEachAccount(session, [&](const data::GLMASTER::Record& account) {
        // The walk cannot be stopped from inside, so later accounts are skipped and the first
        // mismatch in account order is the one reported, after the walk.
        if (refusal)
            return;
        const std::string number = clip(account.AccountNumber.str());
        const std::string target = account.TEMPBALANCE.toString(2);
        if (number == payables && account.TEMPBALANCE != apControl) {
            caption = "A/P Out of Balance";
            refusal = "You have entered a beginning Accounts Payable balance|of $" + target +
                      ", but the total of your open Accounts|Payable invoices is $" + apControl.toString(2) +
                      ".  Your beginning Accounts |Payable balance MUST MATCH the total of open Accounts |"
                      "Payable invoices in order to continue.";
        } else if (number == receivables && account.TEMPBALANCE != arControl) {
            caption = "A/R Out of Balance";
            refusal = "You have entered a beginning Accounts Receivable balance |of $" + target +
                      ", but the total of your open Accounts |Receivable invoices is $" + arControl.toString(2) +
                      ".  Your beginning |Accounts Receivable balance MUST MATCH the total of open |"
                      "Accounts Receivable invoices in order to continue.";
        }
        somethingToPost = somethingToPost || account.TEMPBALANCE != Decimal();
    });
    if (refusal) {
        beginningTell(session, caption, *refusal);
        return false;
    }
    // Comes after the control accounts: with nothing entered but 1,250.00 in open payables, the
    // user sees the A/P message and not this one.
    if (!somethingToPost) {
        beginningTell(session, "Nothing to Post", "No beginning balances have been entered for posting");
        return false;
    }
    return true;
}

bool ClearTargetBalances(data::Session& session)
{
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    if (chart.open() != 0)
        return false;
    UtilityTransaction transaction(session, "Startup Wizard");
    if (!transaction.begin({&data::GLMASTER::def()}))
        return false;
    if (chart.setFirst(data::GLMASTER::KeyAccount) == 0) {
        while (chart.tryNext() == 0) {
            // Accounts already at zero are not written, so a second call in a row changes no
            // records.
            if (chart.rec().TEMPBALANCE == Decimal())
                continue;
            chart.rec().TEMPBALANCE = Decimal();
            if (chart.tryUpdate() != 0) {
                transaction.reportFailure(" Saving GLMaster");
                // Leaves without reaching commit(), so the accounts zeroed earlier in the loop are
                // not committed by this function.
                return false;
            }
        }
    }
    return transaction.commit();
}

} // namespace corlane::cormisc
