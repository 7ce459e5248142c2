/*
 * Reads general-ledger lines, account balances and fiscal periods into plain row lists for
 * display. The two line listings differ in their filter and final sort but share readTransactions,
 * which runs the view, turns records into rows and adds up debits and credits. The reads go
 * through the session's table buffers, so a call leaves those buffers changed. Results are built
 * in a local list and moved to the caller at the end, which keeps the caller's list intact when a
 * read fails.
 */
#include "cormisc/overview/statements/CashAccountTransactions.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/frame/calculations/GLTransDescription.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <unordered_map>

namespace corlane::cormisc {

namespace cash_transactions_detail {

// Running out of records is how a read loop normally ends, so that code becomes 0 and other codes
// pass through as errors.
int endOfCashRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The rows the view admits, each described from the GLTRANS buffer.
int readTransactions(data::Session& session, data::View& view, CashTransactionList& list)
{
    // This refers to the session's one GLTRANS buffer, which the view refills at each step;
    // pushing it into the vector is what takes a copy.
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    CashTransactionList read;
    std::vector<data::GLTRANS::Record> lines;
    int code = view.open();
    // The lines are collected before any is described, because describing overwrites the buffer
    // the view reads into.
    while (code == 0 && (code = view.next()) == 0)
        lines.push_back(line);
    view.close();
    if ((code = endOfCashRead(code)) != 0)
        return code;
    data::GLTRANS::Record& buffer = session.rec<data::GLTRANS>();
    for (const data::GLTRANS::Record& each : lines) {
        CashTransactionRow row;
        row.voided = each.Voided != 0;
        row.date = each.TransDate;
        row.periodLabel = corlane::clip(each.FiscalPeriodLabel.str());
        row.journalId = corlane::clip(each.JournalID.str());
        row.journalNo = each.JournalNo;
        row.lineNo = each.LineNo;
        row.checkNo = corlane::clip(each.CheckNo.str());
        row.recordId = each.RecordID;
        row.account = corlane::clip(each.AccountNumber.str());
        row.period = static_cast<int>(Decimal(each.FiscalPeriod).toDouble());
        // A line with neither D nor C still gets a row, but both its amounts stay 0 and it adds
        // nothing to the totals.
        const std::string side = each.CreditDebit.str();
        if (side == "D") {
            row.debit = each.Amount;
            read.debits += row.debit;
        } else if (side == "C") {
            row.credit = each.Amount;
            read.credits += row.credit;
        }
        // GLTRANSDESCRIPTION takes no record argument: it works on the buffer and leaves its text
        // in the session's globals, so the line must be put back first and the text fetched before
        // the next call. Afterwards the buffer holds the last line listed.
        buffer = each;
        GLTRANSDESCRIPTION(session);
        row.description = corlane::clip(session.globals().GLTRANSDESC.str());
        read.rows.push_back(std::move(row));
    }
    list = std::move(read);
    return 0;
}

} // namespace cash_transactions_detail

int listAccountTransactions(data::Session& session, const std::string& account, int period, CashTransactionList& list)
{
    using namespace data::filter;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(session, GLTRANS);
    // The key chosen matches the fields filtered on: account and period together, or the account
    // alone when period is 0.
    if (period != 0) {
        view.setOrder(data::GLTRANS::KeyAccountFP);
        view.setFilter(field(GLTRANS, "AccountNumber") == account &&
                       field(GLTRANS, "FiscalPeriod") == static_cast<long long>(period));
    } else {
        view.setOrder(data::GLTRANS::KeyAccountNumber);
        view.setFilter(field(GLTRANS, "AccountNumber") == account);
    }
    CashTransactionList read;
    if (const int code = cash_transactions_detail::readTransactions(session, view, read); code != 0)
        return code;
    // Within the account (and period), the newest record first.
    std::stable_sort(read.rows.begin(), read.rows.end(), [period](const CashTransactionRow& a, const CashTransactionRow& b) {
        // With period 0 the record number alone decides, so lines of different periods mix: record
        // 120 of period 36 comes before record 115 of period 37.
        if (period == 0 || a.period == b.period)
            return a.recordId > b.recordId;
        return a.period < b.period;
    });
    list = std::move(read);
    return 0;
}

int listGeneralJournalLines(data::Session& session, CashTransactionList& list)
{
    using namespace data::filter;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyJournalNo);
    view.setFilter(field(GLTRANS, "JournalID") == std::string("G/J"));
    CashTransactionList read;
    if (const int code = cash_transactions_detail::readTransactions(session, view, read); code != 0)
        return code;
    std::stable_sort(read.rows.begin(), read.rows.end(), [](const CashTransactionRow& a, const CashTransactionRow& b) {
        if (a.journalNo != b.journalNo)
            return a.journalNo > b.journalNo;
        return a.lineNo < b.lineNo;
    });
    list = std::move(read);
    return 0;
}

int listFiscalPeriodChoices(data::Session& session, std::vector<FiscalPeriodChoice>& choices)
{
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    if (!periods.manager().isOpen())
        periods.tryOpen();
    // The choice for all periods comes first and carries 0, the value listAccountTransactions
    // takes as no period condition. It is there even when the calendar is empty.
    std::vector<FiscalPeriodChoice> read{{"All Fiscal Periods", 0}};
    int code = periods.setFirst(data::GLFISCAL::KeyFiscalPeriodDown);
    while (code == 0 && (code = periods.tryNext()) == 0) {
        const int period = periods.rec().FiscalPeriod;
        const std::string text = "(" + std::to_string(period) + ") " + periods.rec().Label.str();
        // The text is cut to 20 characters including the number, so "(37) " leaves 15 for the
        // label.
        read.push_back({corlane::clip(text.substr(0, 20)), period});
    }
    if ((code = cash_transactions_detail::endOfCashRead(code)) != 0)
        return code;
    choices = std::move(read);
    return 0;
}

int listAccountBalances(data::Session& session, const std::string& account, std::vector<AccountBalanceRow>& rows)
{
    using namespace data::filter;
    // Descriptions are loaded once into a map, which saves a calendar lookup for every balance
    // row. Should a period occur twice, the later record's description wins.
    std::unordered_map<int, std::string> descriptions;
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    if (!periods.manager().isOpen())
        periods.tryOpen();
    int code = periods.setStored();
    while (code == 0 && (code = periods.tryNext()) == 0)
        descriptions[periods.rec().FiscalPeriod] = corlane::clip(periods.rec().Description.str());
    if ((code = cash_transactions_detail::endOfCashRead(code)) != 0)
        return code;
    const data::TableDef& GLBAL = data::GLBAL::def();
    data::View view(session, GLBAL);
    view.setOrder(data::GLBAL::KeyAccountNumber);
    view.setFilter(field(GLBAL, "AccountNumber") == account);
    const data::GLBAL::Record& balance = session.rec<data::GLBAL>();
    std::vector<AccountBalanceRow> read;
    code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        const int period = balance.FiscalPeriod;
        const auto described = descriptions.find(period);
        // A balance whose period is not in the calendar is still listed, with an empty
        // description.
        read.push_back({period, described == descriptions.end() ? std::string() : described->second, balance.Balance,
                        balance.RunningBalance});
    }
    view.close();
    if ((code = cash_transactions_detail::endOfCashRead(code)) != 0)
        return code;
    std::stable_sort(read.begin(), read.end(),
                     [](const AccountBalanceRow& a, const AccountBalanceRow& b) { return a.period > b.period; });
    rows = std::move(read);
    return 0;
}

} // namespace corlane::cormisc
