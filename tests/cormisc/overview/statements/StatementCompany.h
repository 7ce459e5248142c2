/*
 * Writes the rows a statement is built from straight into the tables of a test company. The
 * constructor first writes the setup row and periods 1 to 12; after that the add functions fill
 * one record apiece and pass it to insertStatementRow, which opens the table and inserts. Record
 * and sort numbers come from counters in the object, so the order of the addLine calls is the
 * order of the lines on the statement.
 */
#pragma once
// A small company for the financial statement's tests: the setup row (its statement and
// department options), fiscal periods, and one function per kind of statement row, each
// filling the fields the statement reads.

#include "cordata/TestCompany.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLDEPMEM.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace corlane::cormisc::statementtest {

inline Decimal money(const char* text)
{
    return Decimal::parse(text).value();
}

inline const Date Today = makeDate(7, 15, 2024);
inline constexpr int Period = 6; // June 2024

struct SetupOptions {
    std::uint8_t multipleStatements = 0;
    std::uint8_t departments = 0;
    const char* currentEarnings = "3900";
};

// Filled with designated initializers, which C++ requires in declaration order, so moving a field
// can break the tests that name it. Left alone, a row is a debit S line of statement 1 with no
// department.
struct LineRow {
    std::uint16_t id = 1;
    // H is a heading and T a total over members; S and M lines list their accounts, and the build
    // gives them different row types, SA and SD against MA and MD.
    const char* type = "S";
    const char* description = "Line";
    const char* creditDebit = "D";
    // 1 on the line where the income part begins; lines sorted before it go to the balance sheet.
    std::uint8_t statementStart = 0;
    const char* department = "";
    std::uint8_t everyDepartment = 0;
    const char* headingType = "";
    std::uint8_t indent = 0;
    std::uint16_t statement = 1;
};

// A failed ASSERT returns from this function alone, so the failure is recorded while the calling
// add function and the test carry on.
template <class T>
void insertStatementRow(data::Session& session, const typename T::Record& row)
{
    data::Table<T>& table = session.access<T>();
    ASSERT_EQ(table.open(), 0);
    table.rec() = row;
    ASSERT_EQ(table.insert(), 0) << session.errorText();
}

class StatementCompany {
public:
    explicit StatementCompany(SetupOptions options = {})
        : owned_(std::make_unique<data::testing::TestCompany>()), company(*owned_)
    {
        fill(options);
    }
    // Works on a company the caller owns, which must outlive this object; owned_ stays empty.
    StatementCompany(data::testing::TestCompany& into, SetupOptions options) : company(into) { fill(options); }

    data::Session& session() { return company.session(); }

    void fill(SetupOptions options)
    {
        company.context.setToday(Today);
        company.globals.CURRENTFISCALPERIOD = Period;
        company.globals.USERID = "DEM";
        company.globals.INIPATH = company.folders().data.string();
        company.globals.COMPANYNAME = "Statement Test Builders";
        data::SYSTEMS::Record setup{};
        setup.CompanyName = "Statement Test Builders";
        setup.MultipleStatements = options.multipleStatements;
        setup.UseDepartments = options.departments;
        setup.CurrentEarnings = options.currentEarnings;
        setup.AccountSegment1Length = 4;
        insertStatementRow<data::SYSTEMS>(session(), setup);
        // Day 0 of the next month gives the last day of this one: period 6 asks for day 0 of July
        // and ends on 30 June 2024.
        for (int period = 1; period <= 12; ++period)
            addPeriod(period, "P" + std::to_string(period), makeDate(period + 1, 0, 2024));
    }

    void addPeriod(int period, const std::string& label, Date end, std::uint8_t closing = 0)
    {
        data::GLFISCAL::Record row{};
        row.FiscalPeriod = static_cast<std::uint16_t>(period);
        row.Description = "Period " + std::to_string(period);
        row.EndDate = end;
        row.Label = label;
        row.ClosingPeriod = closing;
        insertStatementRow<data::GLFISCAL>(session(), row);
    }

    void addStatement(std::uint16_t id, const char* description, std::uint8_t multiCompany = 0)
    {
        data::GLSTMT::Record row{};
        row.StatementID = id;
        row.Description = description;
        row.MultiCompany = multiCompany;
        insertStatementRow<data::GLSTMT>(session(), row);
    }

    void addLine(const LineRow& line)
    {
        data::GLGROUP::Record row{};
        row.GroupID = line.id;
        row.StatementID = line.statement;
        // Taken from the call order and not from the line's id, so a line with id 9 added between
        // 5 and 6 stands between them.
        row.SortID = nextSort_++;
        row.Description = line.description;
        row.CreditDebit = line.creditDebit;
        row.Indent = line.indent;
        row.StatementStart = line.statementStart;
        row.Type = line.type;
        row.HeadingType = line.headingType;
        row.Department = line.department;
        row.EveryDepartment = line.everyDepartment;
        insertStatementRow<data::GLGROUP>(session(), row);
    }

    void addAccountMember(std::uint16_t line, const char* account)
    {
        data::GLGRPMEM::Record row{};
        row.RecordID = ++memberId_;
        row.GroupID = line;
        row.Type = "A";
        row.MemberAccount = account;
        insertStatementRow<data::GLGRPMEM>(session(), row);
    }

    // The member is stored by number alone, so it may name a line that is added later or stands
    // further down.
    void addLineMember(std::uint16_t line, std::uint16_t member)
    {
        data::GLGRPMEM::Record row{};
        row.RecordID = ++memberId_;
        row.GroupID = line;
        row.Type = "I";
        row.MemberGroupID = member;
        insertStatementRow<data::GLGRPMEM>(session(), row);
    }

    // Goes to a table of its own: these members are summed on the consolidated sheet, while those
    // from addLineMember are summed on the department sheets.
    void addDepartmentMember(std::uint16_t line, std::uint16_t member)
    {
        data::GLDEPMEM::Record row{};
        row.RecordID = ++departmentMemberId_;
        row.GroupID = line;
        row.MemberGroupID = member;
        insertStatementRow<data::GLDEPMEM>(session(), row);
    }

    void addDepartment(const char* id, const char* description)
    {
        data::GLDEP::Record row{};
        row.DepartmentID = id;
        row.Description = description;
        insertStatementRow<data::GLDEP>(session(), row);
    }

    void addAccount(const char* account, const char* description, std::uint8_t active = 1)
    {
        data::GLMASTER::Record row{};
        row.RecordID = ++accountId_;
        row.AccountNumber = account;
        row.Description = description;
        row.Active = active;
        insertStatementRow<data::GLMASTER>(session(), row);
    }

    // The account's net change in the period and its balance at the period's end.
    void addBalance(const char* account, const char* balance, const char* running, int period = Period)
    {
        data::GLBAL::Record row{};
        row.RecordID = ++balanceId_;
        row.AccountNumber = account;
        row.FiscalPeriod = static_cast<std::int16_t>(period);
        row.Balance = money(balance);
        row.RunningBalance = money(running);
        insertStatementRow<data::GLBAL>(session(), row);
    }

private:
    std::unique_ptr<data::testing::TestCompany> owned_;
    std::int32_t nextSort_ = 10;
    std::int32_t memberId_ = 0;
    std::int32_t departmentMemberId_ = 0;
    std::int32_t accountId_ = 0;
    std::int32_t balanceId_ = 0;

public:
    // Declared after owned_ because members are initialised in declaration order: the first
    // constructor binds this reference to *owned_, which must already hold the company.
    data::testing::TestCompany& company;
};

} // namespace corlane::cormisc::statementtest
