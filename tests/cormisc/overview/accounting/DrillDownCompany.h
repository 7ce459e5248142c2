/*
 * Constructing DrillDownCompany sets the session's globals and writes its fixed rows at once, so a
 * test has a ready ledger before its first statement. Rows go in through insertRow, which copies a
 * whole record into the table's buffer and inserts it. Tests then describe ledger lines as LineRow
 * values, which line() turns into GLTRANS records and addLine() stores. The company is held by
 * reference, so it must outlive this object, and tests may go on changing its globals directly.
 */
#pragma once
// A small company for the general-ledger drill-downs: the setup row, the periods of 2027, a few
// accounts, a general-journal batch, the user DEM with every general-ledger right, and one
// function per kind of row the drill-downs read.

#include "cordata/TestCompany.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc::drilldowntest {

// Amounts come in as text so that 0.10 stays exact. The text must parse, as there is no fallback
// value.
inline Decimal money(const char* text)
{
    return Decimal::parse(text).value();
}

// March 15, 2027, in fiscal period 3.
inline const Date Today = makeDate(3, 15, 2027);

// The ASSERT macros return from this function alone: a failed open or insert marks the test as
// failed, but the caller carries on with its next statement.
template <class T>
void insertRow(data::Session& session, const typename T::Record& row)
{
    data::Table<T>& table = session.access<T>();
    ASSERT_EQ(table.open(), 0);
    // Replaces the whole buffer, so nothing of the row inserted before it is carried over.
    table.rec() = row;
    ASSERT_EQ(table.insert(), 0) << session.errorText();
}

// The defaults make a posted debit of 100.00 to account 1000 in period 3, so a test names just the
// fields it is about. Designated initializers must follow the order of declaration here.
struct LineRow {
    std::int32_t id = 1;
    int period = 3;
    const char* journalId = "G/J";
    std::int64_t journalNo = 1;
    const char* account = "1000";
    const char* side = "D";
    const char* amount = "100.00";
    std::uint8_t posted = 1;
    std::int16_t group = 0;
};

class DrillDownCompany {
public:
    explicit DrillDownCompany(data::testing::TestCompany& into) : company(into)
    {
        company.context.setToday(Today);
        company.context.setClock(4500001);
        company.globals.CURRENTFISCALPERIOD = 3;
        company.globals.USERID = "DEM";
        company.globals.INIPATH = company.folders().data.string();
        data::SYSTEMS::Record setup{};
        setup.CompanyName = "Drill Down Builders";
        setup.AccountsPayable = "2000";
        setup.AccountsReceivableTrade = "1200";
        setup.PriorJobIncome = "4900";
        setup.GeneralPrior = "5950";
        insertRow<data::SYSTEMS>(session(), setup);
        for (int period = 1; period <= 12; ++period) {
            data::GLFISCAL::Record row{};
            row.FiscalPeriod = static_cast<std::uint16_t>(period);
            row.Description = std::string("Period ") + std::to_string(period) + " 2027";
            row.StartDate = makeDate(period, 1, 2027);
            // Day 0 of the next month stands for the last day of this one: period 3 asks for April
            // 0 and gets March 31. Period 12 asks for month 13, so this relies on makeDate
            // carrying over into the next year.
            row.EndDate = makeDate(period + 1, 0, 2027);
            row.Label = std::string("P") + std::to_string(period);
            insertRow<data::GLFISCAL>(session(), row);
        }
        for (const auto& [number, description, type] :
             {std::tuple{"1000", "Checking", "A"}, std::tuple{"1200", "Accounts Receivable", "A"},
              std::tuple{"2000", "Accounts Payable", "L"}, std::tuple{"4000", "Sales", "S"},
              std::tuple{"5950", "Prior Years General Costs", "E"}, std::tuple{"6100", "Office Supplies", "E"}})
            addAccount(number, description, type);
        data::GLBATCH::Record batch{};
        batch.BatchID = 1;
        batch.Description = "Month-end entries";
        insertRow<data::GLBATCH>(session(), batch);
        data::USERFILE::Record user{};
        user.UserID = "DEM";
        user.GLAccess = 1;
        user.GLCreateTransactions = 1;
        user.GLCreateAdjustments = 1;
        user.ViewPayroll = 1;
        user.ViewPayrollPostings = 1;
        user.EditAttachments = 1;
        insertRow<data::USERFILE>(session(), user);
    }

    data::Session& session() { return company.session(); }

    void addAccount(const char* number, const char* description, const char* type, std::uint8_t checking = 0)
    {
        data::GLMASTER::Record account{};
        account.AccountNumber = number;
        account.Description = description;
        account.AccountType = type;
        account.CheckingAccount = checking;
        insertRow<data::GLMASTER>(session(), account);
    }

    // Returns the record without storing it, so a test can set fields LineRow lacks, such as the
    // employee, and pass the result to the second addLine.
    data::GLTRANS::Record line(const LineRow& row)
    {
        data::GLTRANS::Record line{};
        line.RecordID = row.id;
        line.FiscalPeriod = row.period;
        line.FiscalPeriodLabel = std::string("P") + std::to_string(row.period);
        line.JournalID = row.journalId;
        line.JournalNo = row.journalNo;
        line.AccountNumber = row.account;
        line.CreditDebit = row.side;
        line.Amount = money(row.amount);
        line.Posted = row.posted;
        line.GroupID = row.group;
        // The same date whatever the period: a line of period 5 is still dated March 10.
        line.TransDate = makeDate(3, 10, 2027);
        line.Description = "Line " + std::to_string(row.id);
        return line;
    }

    void addLine(const LineRow& row) { insertRow<data::GLTRANS>(session(), line(row)); }
    void addLine(const data::GLTRANS::Record& row) { insertRow<data::GLTRANS>(session(), row); }

    data::testing::TestCompany& company;
};

} // namespace corlane::cormisc::drilldowntest
