/*
 * Reads general ledger rows through a session view and sums them in one pass per call. One routine
 * splits an account's transaction lines by their credit flag; the other splits a period's balance
 * rows by sign, then derives the opening total and the red marks from those sums. Nothing is kept
 * between calls, so each call reads the tables again.
 */
#include "cormisc/overview/accounting/AccountingOverviewTrialBalance.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

AccountActivity accountActivity(data::Session& session, const std::string& account, int period)
{
    using namespace data::filter;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyAccountFP);
    view.setRange({data::FieldValue(account), data::FieldValue(static_cast<std::int64_t>(period))});
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    AccountActivity activity;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        if (corlane::clip(line.CreditDebit.str()) == "C")
            activity.credits += line.Amount;
        else
            activity.debits += line.Amount;
    }
    view.close();
    return activity;
}

int trialBalanceTotals(data::Session& session, int period, TrialBalanceTotals& totals)
{
    using namespace data::filter;
    const data::TableDef& GLBAL = data::GLBAL::def();
    data::View view(session, GLBAL);
    view.setOrder(data::GLBAL::KeyAccountFP);
    view.setFilter(field(GLBAL, "FiscalPeriod") == period);
    const data::GLBAL::Record& row = session.rec<data::GLBAL>();
    // Sums gather in a local and are copied out only after a complete read, so a failure halfway
    // cannot hand the caller partial totals.
    TrialBalanceTotals read;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        ++read.rows;
        read.endingTotal += row.RunningBalance;
        const Decimal activity = row.Balance;
        if (activity < Decimal(0))
            read.creditTotal += activity;
        else
            read.debitTotal += activity;
    }
    view.close();
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // Credits are already negative, so subtracting them adds them back: ending 50, debits 100 and
    // credits -80 give a beginning of 30.
    read.beginningTotal = read.endingTotal - read.debitTotal - read.creditTotal;
    read.debitCreditRed = read.debitTotal.abs() != read.creditTotal.abs();
    read.beginningRed = !read.beginningTotal.isZero();
    read.endingRed = !read.endingTotal.isZero();
    totals = read;
    return 0;
}

std::string recordCountText(std::int64_t rows)
{
    return std::to_string(rows) + (rows == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
