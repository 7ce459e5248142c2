/*
 * Lists the ledger accounts of one type with their balance in a given fiscal period.
 * listCashAccounts first reads the accounts through a view, then fetches a GLBAL record per
 * account and, for type V, lets fillCard derive the card figures. lastFiscalPeriod supplies a
 * period that callers can pass in. The tables are opened on first use, and the caller's list is
 * replaced only after every balance has been read.
 */
#include "cormisc/overview/statements/CashAccounts.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace cash_accounts_detail {

template <class T>
data::Table<T>& readyCashTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen())
        table.tryOpen(); // a table that cannot be opened answers its error at the first read
    return table;
}

// The account's running balance of the period; 0 without a row.
int runningBalanceOf(data::Session& session, const std::string& account, int period, Decimal& balance)
{
    data::Table<data::GLBAL>& balances = readyCashTable<data::GLBAL>(session);
    // The buffer is cleared before the two key fields are set, so nothing from the previous
    // account's record stays in it for this fetch.
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
    const int code = balances.tryFetch(data::GLBAL::KeyAccountFP);
    balance = code == 0 ? Decimal(balances.rec().RunningBalance) : Decimal(0);
    // An account without a balance row is an ordinary case and answers 0 with a zero balance;
    // another code is passed on and stops the listing.
    return code == data::ErrorCode::RecordNotFound || code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// A card's running balance is a credit, held as a negative number. With a running balance of
// -1,200, a limit of 5,000 and a warning limit of 1,000, the card owes 1,200, has 3,800 left and
// is over its warning. Owing exactly 1,000 would not set the flag, nor would an inactive card.
void fillCard(CashAccountRow& row, const Decimal& running)
{
    row.currentBalance = -running;
    row.remainingCredit = row.creditLimit.isZero() ? Decimal(0) : row.creditLimit - row.currentBalance;
    row.overWarning = row.active != 0 && !row.warningLimit.isZero() && row.currentBalance > row.warningLimit;
}

} // namespace cash_accounts_detail

int lastFiscalPeriod(data::Session& session, int& period)
{
    period = 0;
    data::Table<data::GLFISCAL>& periods = cash_accounts_detail::readyCashTable<data::GLFISCAL>(session);
    // The key runs from the latest period down, so the first record read is the last period.
    int code = periods.setFirst(data::GLFISCAL::KeyFiscalPeriodDown);
    if (code == 0)
        code = periods.tryNext();
    if (code == data::ErrorCode::RecordNotAvailable)
        return 0;
    if (code == 0)
        period = periods.rec().FiscalPeriod;
    return code;
}

int listCashAccounts(data::Session& session, const std::string& type, bool showInactive, int period,
                     CashAccountList& list)
{
    using namespace cash_accounts_detail;
    using namespace data::filter;
    const data::TableDef& GLMASTER = data::GLMASTER::def();
    data::View view(session, GLMASTER);
    view.setOrder(data::GLMASTER::KeyAccount);
    if (showInactive)
        view.setFilter(field(GLMASTER, "AccountType") == type);
    else
        view.setFilter(field(GLMASTER, "AccountType") == type && field(GLMASTER, "Active") == 1LL);
    const data::GLMASTER::Record& account = session.rec<data::GLMASTER>();
    CashAccountList read;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        CashAccountRow row;
        row.account = corlane::clip(account.AccountNumber.str());
        row.description = corlane::clip(account.Description.str());
        row.type = account.AccountType.str();
        row.active = account.Active;
        row.recordId = account.RecordID;
        row.creditLimit = account.CreditLimit;
        row.warningLimit = account.CreditLimitWarning;
        read.rows.push_back(std::move(row));
    }
    view.close();
    // The loop leaves only with a non-zero code, so anything other than the end of the records is
    // a real failure.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    for (CashAccountRow& row : read.rows) {
        Decimal running;
        if ((code = runningBalanceOf(session, row.account, period, running)) != 0)
            return code;
        if (type == "V")
            fillCard(row, running);
        else
            row.currentBalance = running;
        // For cards the total adds the owed amounts with their sign already turned, so fillCard
        // must run first.
        read.total += row.currentBalance;
    }
    list = std::move(read);
    return 0;
}

} // namespace corlane::cormisc
