/*
 * Loads the ledger lines behind one account of the statement and checks which of them a period
 * filter lets through and how their descriptions are put together. The fixture writes an employee,
 * a vendor, an invoice and three lines on account 5000 in periods 3, 5 and 9. The user row is left
 * to the tests, since the payroll rights decide what a payroll line shows, and they write it
 * before they call load().
 */
#include "cormisc/overview/statements/StatementTransactions.h"

#include "StatementCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::StatementCompany;

class StatementTransactionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data::PREMP::Record employee{};
        employee.EmployeeID = 12;
        employee.LastName = "Whitcomb";
        employee.FirstName = "Dale";
        statementtest::insertStatementRow<data::PREMP>(company.session(), employee);
        data::APVENDOR::Record vendor{};
        vendor.VendorID = 7;
        vendor.VendorName = "Sangamon Steel and Supply";
        statementtest::insertStatementRow<data::APVENDOR>(company.session(), vendor);
        data::APINV::Record invoice{};
        invoice.InvoiceID = 70;
        invoice.VendorID = 7;
        statementtest::insertStatementRow<data::APINV>(company.session(), invoice);
        addLine(1, 3, "P/R", "D", "", 12);
        addLine(2, 5, "A/P", "C", "Rebar", 0, 7, 70);
        addLine(3, 9, "G/L", "D", "Accrual");
    }

    void addLine(std::int32_t id, int period, const char* journal, const char* side, const char* description,
                 std::int32_t employee = 0, std::int32_t vendor = 0, std::int32_t invoice = 0)
    {
        data::GLTRANS::Record line{};
        line.RecordID = id;
        line.AccountNumber = "5000";
        line.FiscalPeriod = Decimal(period);
        line.JournalID = journal;
        line.CreditDebit = side;
        line.Amount = money("125.00");
        line.Description = description;
        line.EmployeeID = employee;
        line.VendorID = vendor;
        line.APInvoiceID = invoice;
        statementtest::insertStatementRow<data::GLTRANS>(company.session(), line);
    }

    // DEM is the user id that StatementCompany puts in the globals, so this row is the current
    // user's. Both payroll rights are set together.
    void addUser(std::uint8_t viewPayroll)
    {
        data::USERFILE::Record user{};
        user.UserID = "DEM";
        user.ViewPayroll = viewPayroll;
        user.ViewPayrollPostings = viewPayroll;
        statementtest::insertStatementRow<data::USERFILE>(company.session(), user);
    }

    std::vector<StatementTransaction> load(StatementTransactionFilter filter)
    {
        std::vector<StatementTransaction> rows;
        // The last two values are the selected period, 6, and the first period of the year, 4.
        EXPECT_EQ(loadStatementTransactions(company.session(), {"5000", filter, 6, 4}, rows), 0);
        return rows;
    }

    StatementCompany company;
};

TEST_F(StatementTransactionsTest, ThePeriodFilterBoundsTheAccountsLines)
{
    addUser(1);
    // The lines lie in periods 3, 5 and 9: none is in 6, one falls between 4 and 6, and without
    // bounds there are three.
    EXPECT_EQ(load(StatementTransactionFilter::SelectedPeriod).size(), 0u);
    ASSERT_EQ(load(StatementTransactionFilter::YearToDate).size(), 1u) << "periods 4 to 6";
    EXPECT_EQ(load(StatementTransactionFilter::All).size(), 3u);
    const std::vector<StatementTransaction> all = load(StatementTransactionFilter::All);
    EXPECT_EQ(all[0].debit, money("125.00"));
    EXPECT_EQ(all[1].credit, money("125.00"));
    // Built from the vendor's number, the first 13 characters of its name, the invoice, which was
    // stored without a number, and the line's own text.
    EXPECT_EQ(all[1].description, "(7) Sangamon Stee (Unnumbered Invoice) - Rebar");
    EXPECT_EQ(all[2].description, "Accrual");
    EXPECT_EQ(all[0].description, "(12) Whitcomb D");
    EXPECT_EQ(statementRecordCountText(1), "1 Record");
    EXPECT_EQ(statementRecordCountText(1234), "1,234 Records");
}

TEST_F(StatementTransactionsTest, APayrollLineShowsNoEmployeeToAUserWithoutThePayrollRights)
{
    addUser(0);
    const std::vector<StatementTransaction> all = load(StatementTransactionFilter::All);
    ASSERT_EQ(all.size(), 3u);
    // The line itself stays in the list; the employee is left out, and as the line has no text of
    // its own nothing remains.
    EXPECT_EQ(all[0].description, "");
}

} // namespace
} // namespace corlane::cormisc
