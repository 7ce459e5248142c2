/*
 * Gathers the balance changes of journal lines per account and period in memory and adds them to
 * the GLBAL rows in one pass. account() reads an account's periods on first use and keeps them,
 * together with any read error; add() then only sums. writePending() walks those periods and the
 * summed changes side by side, and finally empties the store, which ends the life of the Account
 * references handed out before.
 */
#include "cormisc/posting/engine/PendingBalances.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/GLBAL.h"

#include <limits>

namespace corlane::cormisc {

namespace {

// Has static lifetime because missingRowText returns a reference to it.
const std::string NoText;

// Positions the GLBAL buffer on the account's row of `period`: answers 0 when it is there.
int fetchBalanceRow(data::Table<data::GLBAL>& balances, std::string_view account, long long period)
{
    data::GLBAL::Record& row = balances.rec();
    balances.clear();
    row.AccountNumber = account;
    row.FiscalPeriod = static_cast<std::int16_t>(period);
    // Setting the key only positions the table, and the next read may bring a later row, hence the
    // comparison below. The account text must not lie in the GLBAL buffer, which has just been
    // cleared.
    int code = balances.set(data::GLBAL::KeyAccountFP);
    if (code == 0)
        code = balances.tryNext();
    if (code == 0 && (row.AccountNumber != account || row.FiscalPeriod != period))
        code = data::ErrorCode::RecordNotFound;
    return code;
}

} // namespace

const std::string& PendingBalances::Account::missingRowText(long long period) const
{
    if (!readErrorText_.empty())
        return readErrorText_;
    // With rows for periods 1 to 12 at the end of the table, period 13 answers the end-of-table
    // text. A gap at period 5 answers empty, since the read would find a later row.
    if (tableEndsAfterRows_ && (rows_.empty() || period > lastRowPeriod_))
        return endOfTableText_;
    return NoText;
}

void PendingBalances::Account::add(long long period, const Decimal& amount)
{
    Decimal& change = changes_[period];
    change += amount;
}

PendingBalances::Account& PendingBalances::account(data::Session& session, const FixedText& accountNumber)
{
    const std::string_view number = accountNumber;
    if (const auto found = accounts_.find(number); found != accounts_.end())
        return found->second;
    Account& account = accounts_[std::string(number)];

    // The account's rows in period order, from its first; the walk ends at another account's
    // row or at the end of the table.
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    data::GLBAL::Record& row = balances.rec();
    int code = balances.tryOpen();
    if (code == 0) {
        balances.clear();
        row.AccountNumber = number;
        // The lowest possible period places the walk before the account's first row.
        row.FiscalPeriod = std::numeric_limits<std::int16_t>::min();
        code = balances.set(data::GLBAL::KeyAccountFP);
    }
    // The error stays with the account, so later calls answer it without trying the table again.
    if (code != 0) {
        account.readErrorText_ = session.errorText();
        return account;
    }
    while ((code = balances.tryNext()) == 0 && row.AccountNumber == number) {
        account.rows_.insert(row.FiscalPeriod);
        account.lastRowPeriod_ = row.FiscalPeriod;
    }
    if (code == data::ErrorCode::RecordNotAvailable) {
        account.tableEndsAfterRows_ = true;
        account.endOfTableText_ = session.errorText();
    } else if (code != 0) {
        // A partly read list is dropped, so that no period looks present after a failed walk.
        account.rows_.clear();
        account.readErrorText_ = session.errorText();
    }
    return account;
}

int PendingBalances::writePending(data::Session& session, long long highestPeriod, const FailureReport& failed)
{
    int lastFailure = 0;
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    // A failed open is not returned at once: it is reported for each row that would have been
    // written.
    const int openCode = balances.tryOpen();
    for (const auto& [number, account] : accounts_) {
        if (account.changes_.empty())
            continue;
        // Each row takes its own period's lines into its balance and the lines of its period
        // and every earlier one into its running balance.
        auto change = account.changes_.begin();
        // With changes of 100 in period 3 and 50 in period 5, row 3 gets 100 and 100, row 4 gets 0
        // and 100, row 5 gets 50 and 150 (balance, running balance). A change in a period without
        // a row still reaches the running balances of later rows.
        Decimal running;
        for (const long long period : account.rows_) {
            if (period > highestPeriod)
                break;
            Decimal own;
            for (; change != account.changes_.end() && change->first <= period; ++change) {
                running += change->second;
                if (change->first == period)
                    own = change->second;
            }
            // A row whose figures stay as they are is not written again.
            if (own.isZero() && running.isZero())
                continue;
            int code = openCode;
            if (code == 0)
                code = fetchBalanceRow(balances, number, period);
            if (code == 0) {
                data::GLBAL::Record& row = balances.rec();
                row.Balance = row.Balance + own;
                row.RunningBalance = row.RunningBalance + running;
                code = balances.tryUpdate();
            }
            if (code != 0) {
                failed(number, period, session.errorText());
                lastFailure = code;
            }
        }
    }
    // Changes whose row failed, or that lie above highestPeriod, are dropped here too.
    accounts_.clear();
    return lastFailure;
}

} // namespace corlane::cormisc
