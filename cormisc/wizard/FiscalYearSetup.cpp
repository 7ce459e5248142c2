/*
 * Works out a new company's periods in memory, then replaces the contents of GLFISCAL and GLBAL
 * with them in one transaction. startupPeriods is plain date arithmetic; SetUpFiscalYear checks
 * the year, opens the tables, empties both, adds the periods, sets the current period in SYSTEMS
 * and finally adds the balance rows. GLMASTER is only read, for the account numbers and opening
 * balances. A step that fails returns before the commit, and CURRENTFISCALPERIOD changes only
 * after it, so the session does not run ahead of the stored data.
 */
#include "cormisc/wizard/FiscalYearSetup.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace corlane::cormisc {

namespace {

// Eighteen months in a row contain any given year-end month once or twice, so with the start-up
// period the list has 20 or 21 entries.
constexpr int MonthsInSetup = 18;
constexpr std::array<std::string_view, 12> FiscalSetupMonthCodes = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// This is the calendar quarter, whatever month the fiscal year ends in: March gives 1, April 2 and
// December 4.
std::uint8_t fiscalSetupQuarter(int month)
{
    return static_cast<std::uint8_t>((month - 1) / 3 + 1);
}

bool fiscalSetupLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

StartupPeriod fiscalSetupMonth(std::uint16_t number, int month, int year)
{
    StartupPeriod period;
    period.number = number;
    period.description = std::string(FiscalSetupMonthCodes[static_cast<std::size_t>(month - 1)]) + " " +
                         std::to_string(year);
    period.start = makeDate(month, 1, year);
    period.end = lastDayOfMonth(month, year);
    // Joins the month code to the last two digits of the year: "MAR 2024" becomes "MAR24".
    period.label = period.description.substr(0, 3) + period.description.substr(6, 2);
    period.quarter = fiscalSetupQuarter(month);
    return period;
}

// Deletes every row of a table; false when one cannot be deleted.
template <class T>
bool fiscalSetupEmptyTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    table.manager().setStored();
    while (table.tryNext() == 0)
        if (table.tryRemove() != 0)
            return false;
    return true;
}

bool fiscalSetupAddPeriod(data::Session& session, const StartupPeriod& period)
{
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    periods.clear();
    data::GLFISCAL::Record& row = periods.rec();
    row.FiscalPeriod = period.number;
    row.Description = period.description;
    row.StartDate = period.start;
    row.EndDate = period.end;
    row.Status = "O";
    row.Label = period.label;
    row.Quarter = period.quarter;
    row.ClosingPeriod = period.yearEnd;
    return periods.tryInsert() == 0;
}

// What a balance row needs from an account, copied to memory so that GLMASTER is walked once and
// not again for each period.
struct FiscalSetupAccount {
    std::string number;
    Decimal opening;
};

std::vector<FiscalSetupAccount> fiscalSetupAccounts(data::Session& session)
{
    std::vector<FiscalSetupAccount> accounts;
    data::Table<data::GLMASTER>& chart = session.access<data::GLMASTER>();
    // A chart without accounts gives an empty list; no balance rows are then added and the setup
    // still succeeds.
    if (chart.setFirst(data::GLMASTER::KeyAccount) != 0)
        return accounts;
    while (chart.tryNext() == 0)
        accounts.push_back({chart.rec().AccountNumber.str(), chart.rec().OpeningBalance});
    return accounts;
}

// Adds one row for each pair of period and account: 50 accounts and 20 periods make 1000 rows.
bool fiscalSetupAddBalances(data::Session& session, const std::vector<StartupPeriod>& periods)
{
    const std::vector<FiscalSetupAccount> accounts = fiscalSetupAccounts(session);
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    const bool numbered = balances.def().autoIncKey >= 0;
    // Every row is added with a change of 0, so each period's running balance is the one of the
    // period before: the account's opening balance throughout.
    for (const StartupPeriod& period : periods) {
        for (const FiscalSetupAccount& account : accounts) {
            balances.clear();
            // Only a table with an auto-numbered key needs its number primed. This is done for
            // each row, after the buffer is cleared and before the insert.
            if (numbered && balances.tryPrimeAutoInc() != 0)
                return false;
            data::GLBAL::Record& row = balances.rec();
            row.AccountNumber = account.number;
            row.FiscalPeriod = static_cast<std::int16_t>(period.number);
            row.Balance = Decimal();
            row.RunningBalance = account.opening;
            if (balances.tryInsert() != 0)
                return false;
        }
    }
    return true;
}

bool fiscalSetupCurrentPeriod(data::Session& session)
{
    // The record is read first because the write saves more than the one field set here. Period 1
    // is the start-up period.
    if (ReadSystemsRecord(session) != 0)
        return false;
    session.access<data::SYSTEMS>().rec().CurrentFiscalPeriod = Decimal(1);
    return WriteSystemsRecord(session) == 0;
}

} // namespace

// The month indexes the table unchecked, so it must be 1 to 12.
Date lastDayOfMonth(int month, int year)
{
    static constexpr std::array<int, 12> Days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int days = Days[static_cast<std::size_t>(month - 1)];
    if (month == 2 && fiscalSetupLeapYear(year))
        days = 29;
    return makeDate(month, days, year);
}

std::vector<StartupPeriod> startupPeriods(int startMonth, int startYear, int fiscalEndMonth)
{
    std::vector<StartupPeriod> periods;
    StartupPeriod startup;
    startup.number = 1;
    startup.description = "Startup";
    startup.label = "START";
    // Dates are day numbers, so subtracting 1 also crosses a year: a start in January 2024 gives
    // 31 December 2023, and the quarter taken from that date is 4.
    startup.start = makeDate(startMonth, 1, startYear) - 1;
    startup.end = startup.start;
    startup.quarter = fiscalSetupQuarter(monthOf(startup.start));
    periods.push_back(startup);

    int month = startMonth;
    int year = startYear;
    for (int made = 0; made < MonthsInSetup; ++made) {
        // Numbers follow the size of the list, so a year end takes the next one and moves later
        // months up. Starting in January 2024 with December as the end, January is 2, December 13,
        // the year end 14 and January 2025 is 15.
        periods.push_back(fiscalSetupMonth(static_cast<std::uint16_t>(periods.size() + 1), month, year));
        if (month == fiscalEndMonth) {
            StartupPeriod yearEnd;
            yearEnd.number = static_cast<std::uint16_t>(periods.size() + 1);
            yearEnd.description = "Year End " + std::to_string(year);
            yearEnd.label = "YREND";
            // The last entry is still the closing month here, so the year end becomes a one-day
            // period on that month's last day and shares the date with it.
            yearEnd.start = periods.back().end;
            yearEnd.end = yearEnd.start;
            yearEnd.quarter = fiscalSetupQuarter(month);
            yearEnd.yearEnd = 1;
            periods.push_back(yearEnd);
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return periods;
}

// Blanks around the year are ignored, so " 2024 " gives 2024, while "24" and "20 4" give 0. "0999"
// passes as 999 and is left to the range check in SetUpFiscalYear.
int startupYearOf(std::string_view typed)
{
    while (!typed.empty() && typed.front() == ' ')
        typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ')
        typed.remove_suffix(1);
    if (typed.size() != 4 || !std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return (typed[0] - '0') * 1000 + (typed[1] - '0') * 100 + (typed[2] - '0') * 10 + (typed[3] - '0');
}

bool SetUpFiscalYear(data::Session& session, int startMonth, int startYear, int fiscalEndMonth)
{
    if (startYear < FirstStartupYear || startYear > LastStartupYear) {
        Message message;
        message.text = "The start-up year must be a year of four digits, " + std::to_string(FirstStartupYear) +
                       " to " + std::to_string(LastStartupYear) + ".";
        message.caption = "Startup Date";
        message.icon = MessageIcon::Exclamation;
        session.context().messages().ask(message);
        return false;
    }
    const std::vector<const data::TableDef*> tables = {&data::GLFISCAL::def(), &data::GLBAL::def(),
                                                       &data::SYSTEMS::def()};
    // GLMASTER is opened apart from the others because it is only read and takes no part in the
    // transaction.
    if (!openUtilityTables(session, tables) || session.manager(data::GLMASTER::def()).open() != 0)
        return false;
    UtilityTransaction transaction(session, "Fiscal Year Setup");
    if (!transaction.begin(tables))
        return false;
    // Both tables are emptied completely, whatever number of rows they hold, before the new
    // numbering starts at 1.
    if (!fiscalSetupEmptyTable<data::GLFISCAL>(session)) {
        transaction.reportFailure(" Deleting GLFiscal");
        return false;
    }
    if (!fiscalSetupEmptyTable<data::GLBAL>(session)) {
        transaction.reportFailure(" Deleting GLBal");
        return false;
    }
    const std::vector<StartupPeriod> periods = startupPeriods(startMonth, startYear, fiscalEndMonth);
    for (const StartupPeriod& period : periods) {
        if (!fiscalSetupAddPeriod(session, period)) {
            transaction.reportFailure(" Adding GLFiscal");
            return false;
        }
    }
    if (!fiscalSetupCurrentPeriod(session)) {
        transaction.reportFailure(" Saving Systems");
        return false;
    }
    if (!fiscalSetupAddBalances(session, periods)) {
        transaction.reportFailure(" Adding GLBal");
        return false;
    }
    if (!transaction.commit())
        return false;
    session.globals().CURRENTFISCALPERIOD = 1;
    return true;
}

} // namespace corlane::cormisc
