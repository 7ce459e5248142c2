/*
 * Works out the general-ledger balance and display text of one control account from the chart, the
 * per-period balance rows and, for a cut-off date, the individual ledger lines. The public
 * function picks the period and then one of two paths: a walk over the account's department
 * variants, or a single account read directly. Both take balances through the same period lookup,
 * and a job range is reduced by the opening balance of its first period. The table records belong
 * to the session and are reused from read to read.
 */
#include "cormisc/overview/accounting/BalanceBack.h"

#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/BalanceBackFigures.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <cstdint>

namespace corlane::cormisc {

namespace balance_back_control_detail {

struct PeriodRow {
    bool found = false;
    Decimal running;
    Decimal activity;
};

// Reads the one balance row of an account and period. Any non-zero fetch code gives found = false
// with zero amounts, so callers can't tell a missing row from a failed read.
PeriodRow periodRow(data::Session& session, std::string_view account, int period)
{
    data::Table<data::GLBAL>& balances = readyTable<data::GLBAL>(session);
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
    if (balances.tryFetch(data::GLBAL::KeyAccountFP) != 0)
        return {};
    // The amounts are handed back as values because the next call clears and refills the same
    // GLBAL record.
    return {true, balances.rec().RunningBalance, balances.rec().Balance};
}

// The opening balance of the range's first period, to take off a job figure; zero without a row.
Decimal openingOf(data::Session& session, std::string_view account, int period)
{
    const PeriodRow row = periodRow(session, account, period);
    return row.found ? row.running - row.activity : Decimal(0);
}

ControlBalance departmentBalance(data::Session& session, const BalanceBackSelection& selection,
                                 std::string_view account, int period, bool jobMode)
{
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    // The prefix is everything ahead of the department segment: with segment lengths 4 and 3,
    // department segment 2 gives a prefix of 4 characters and a width of 3, while department
    // segment 3 gives a prefix of 7.
    const int before = setup.DepartmentSegment == 2 ? setup.AccountSegment1Length
                                                    : setup.AccountSegment1Length + setup.AccountSegment2Length;
    const int width = setup.DepartmentSegment == 2 ? setup.AccountSegment2Length : setup.AccountSegment3Length;
    const std::string prefix = corlane::upper(sub(account, 1, before));
    ControlBalance result;
    data::Table<data::GLMASTER>& chart = readyTable<data::GLMASTER>(session);
    chart.clear();
    chart.rec().AccountNumber = account;
    int code = chart.set(data::GLMASTER::KeyAccount);
    bool first = true;
    while (code == 0 && (code = chart.tryNext()) == 0) {
        const std::string number = corlane::clip(chart.rec().AccountNumber.str());
        if (corlane::upper(sub(number, 1, before)) != prefix)
            break; // the chart is in account order: the variants stand together
        if (first) {
            // The text comes from the first matching chart row, with the department masked: a
            // prefix of 5000 and a width of 3 show as "(5000XXX) " and that row's description.
            result.text = "(" + sub(number, 1, before) + std::string(static_cast<std::size_t>(width), 'X') + ") " +
                          corlane::clip(chart.rec().Description.str());
            first = false;
        }
        const PeriodRow row = periodRow(session, number, period);
        if (row.found)
            result.balance += row.running;
        // The opening is taken off per variant, as each has its own balance rows.
        if (jobMode && selection.fpFrom != 0)
            result.balance -= openingOf(session, number, selection.fpFrom);
    }
    return result;
}

// The lines of the period itself up to the cut-off date, debits added and credits taken off.
Decimal activityToDate(data::Session& session, std::string_view account, int period, std::int32_t date)
{
    using namespace data::filter;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyAccountNumber);
    view.setFilter(upper(field(GLTRANS, "AccountNumber")) == corlane::upper(corlane::clip(account)) &&
                   field(GLTRANS, "FiscalPeriod") == period && field(GLTRANS, "TransDate") <= date);
    // This refers to the session's GLTRANS record, which each view.next() below refills, so the
    // loop reads the current line through it.
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    Decimal sum;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        sum += line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
    view.close();
    return sum;
}

} // namespace balance_back_control_detail

ControlBalance GetControlAccountBalance(data::Session& session, const BalanceBackSelection& selection,
                                        std::string_view account, bool jobMode, bool departmentSwitch)
{
    using namespace balance_back_control_detail;
    const int period = jobMode ? selection.fpTo : static_cast<int>(selection.asOfPeriod);
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    if (setup.UseDepartments != 0 && departmentSwitch &&
        (setup.DepartmentSegment == 2 || setup.DepartmentSegment == 3))
        return departmentBalance(session, selection, account, period, jobMode);

    ControlBalance result;
    data::Table<data::GLMASTER>& chart = readyTable<data::GLMASTER>(session);
    chart.clear();
    chart.rec().AccountNumber = account;
    const bool known = chart.tryFetch(data::GLMASTER::KeyAccount) == 0;
    result.text = "(" + corlane::clip(account) + ") " + (known ? corlane::clip(chart.rec().Description.str()) : std::string());
    // A cut-off date may fall inside the period, so the running balance stops one period earlier
    // and the lines up to the date are added: for period 24, the balance of 23 plus the dated
    // lines of 24.
    const int balancePeriod = selection.asOfDate != 0 ? period - 1 : period;
    const PeriodRow row = periodRow(session, account, balancePeriod);
    if (row.found)
        result.balance = row.running;
    if (selection.asOfDate != 0)
        result.balance += activityToDate(session, account, period, selection.asOfDate);
    // Leaves the movement from fpFrom on: a running balance of 900, less an opening of 500 - 120 =
    // 380, gives 520. With fpFrom 0 the full running balance stands.
    if (jobMode && selection.fpFrom != 0)
        result.balance -= openingOf(session, account, selection.fpFrom);
    return result;
}

} // namespace corlane::cormisc
