// The payee fields of a check: a remit-to row's name before anything else, the vendor's "doing
// business as" name only when the company names vendors so, the second payee by the vendor
// alias, a payroll check's employee, and blanks (never another vendor's name) for rows that
// cannot be read.

#include "ReconciliationCompany.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/postingreports/reconciliation/ReconciliationChecks.h"
#include "cormisc/postingreports/reconciliation/ReconciliationPayee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The vendors differ in just what decides the name: 1 has the DBA flag and a DBA name, 2 has the
// name but not the flag, and 3 has the flag but no name. The tests use vendor 9 and remit-to row
// 41 as rows that do not exist.
class ReconciliationPayeeTest : public ::testing::Test {
protected:
    // The company member is already built when this body runs, so its session can be used here.
    // The checks in the body are EXPECT because a constructor cannot use ASSERT, which returns
    // from the function around it.
    ReconciliationPayeeTest()
    {
        addVendor(1, "Acme Supply", 1, "Acme");
        addVendor(2, "Baker Concrete", 0, "Baker");
        addVendor(3, "Cole Electric", 1, "");
        data::Table<data::ARSHIPTO>& remit = company.session().access<data::ARSHIPTO>();
        EXPECT_EQ(remit.tryOpen(), 0);
        remit.clear();
        remit.rec().RecordID = 40;
        remit.rec().Name = "Acme Lockbox";
        EXPECT_EQ(remit.tryInsert(), 0);
    }

    // This has to return void, since ASSERT leaves by a plain return. A failure ends only this
    // call, and the constructor goes on with the next vendor.
    void addVendor(std::int32_t id, const char* name, std::uint8_t dba, const char* dbaName)
    {
        data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
        ASSERT_EQ(vendors.tryOpen(), 0);
        vendors.clear();
        vendors.rec().VendorID = id;
        vendors.rec().VendorName = name;
        vendors.rec().DBA = dba;
        vendors.rec().DBAName = dbaName;
        ASSERT_EQ(vendors.tryInsert(), 0);
    }

    // The rows are inserted through this session, and the functions under test are given the same
    // one, so they find them.
    ReconciliationCompany company;
};

TEST_F(ReconciliationPayeeTest, RemitToThenDbaThenTheVendorsName)
{
    struct Case {
        std::int32_t vendor;
        std::uint32_t remitTo;
        bool dbaNaming;
        const char* payee;
    };
    // With both names in use, the DBA name comes first and the vendor's own follows "dba". A
    // remit-to number of 0 means none. A number whose row is missing, such as 41, falls back to
    // the vendor's name instead of giving a blank.
    for (const Case& c : std::vector<Case>{{1, 0, true, "Acme dba Acme Supply"},
                                           {1, 0, false, "Acme Supply"},
                                           {2, 0, true, "Baker Concrete"},  // the vendor's DBA flag is off
                                           {3, 0, true, "Cole Electric"},   // no DBA name
                                           {1, 40, true, "Acme Lockbox"},
                                           {2, 41, true, "Baker Concrete"}, // the remit-to row is missing
                                           {9, 0, true, ""}})               // the vendor is missing
        EXPECT_EQ(payablesCheckPayee(company.session(), c.vendor, c.remitTo, c.dbaNaming), c.payee)
            << c.vendor << " " << c.remitTo << " " << c.dbaNaming;
}

// Vendor 2 is read first on purpose of order: if a failed read left the earlier row in place, the
// two calls after it would return "Baker Concrete" instead of a blank.
TEST_F(ReconciliationPayeeTest, SecondPayeeIsTheCoPayeeVendorOrBlank)
{
    EXPECT_EQ(payablesSecondPayee(company.session(), 2), "Baker Concrete");
    EXPECT_EQ(payablesSecondPayee(company.session(), 0), "");
    EXPECT_EQ(payablesSecondPayee(company.session(), 9), "");
}

// The date and amount come from the ledger line, the check number and second payee from the
// payment, and the vendor from the invoice. A credit to the checking account is money paid out, so
// 310.25 stays positive.
TEST_F(ReconciliationPayeeTest, APayablesCheckComesFromItsLedgerLinePaymentAndInvoice)
{
    data::GLTRANS::Record line{};
    line.AccountNumber = "1000";
    line.TransDate = makeDate(11, 4, 2024);
    line.Amount = Decimal::parse("310.25").value();
    line.CreditDebit = "C";
    data::APINVPMT::Record payment{};
    payment.CheckNo = "4410";
    payment.CheckingAccount = "1000";
    payment.CoPayee = 2;
    data::APINV::Record invoice{};
    invoice.VendorID = 1;

    const ReconciliationCheck check =
        payablesReconciliationCheck(company.session(), line, payment, invoice, true);
    EXPECT_EQ(check.checkingAccount, "1000");
    EXPECT_EQ(check.checkNo, "4410");
    EXPECT_EQ(check.checkDate, makeDate(11, 4, 2024));
    EXPECT_EQ(check.amount, Decimal::parse("310.25").value());
    EXPECT_EQ(check.payee, "Acme dba Acme Supply");
    EXPECT_EQ(check.secondPayee, "Baker Concrete");

    // Nothing else changes between the two calls: vendor 1 still has its DBA name and DBA naming
    // is still on, so the new payee is due to the remit-to row alone.
    invoice.RemitTo = 40; // the invoice's remit-to row comes before the DBA name
    EXPECT_EQ(payablesReconciliationCheck(company.session(), line, payment, invoice, true).payee, "Acme Lockbox");

    line.CreditDebit = "D"; // a debit on the checking account pays back: a negative amount
    EXPECT_EQ(payablesCheckAmount(line), Decimal::parse("-310.25").value());
}

// Employee 13 does not exist and is asked for right after 12 has been read, so the blank also
// shows that the name of the employee read before is not carried over.
TEST_F(ReconciliationPayeeTest, APayrollCheckIsPaidToTheEmployee)
{
    data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
    ASSERT_EQ(employees.tryOpen(), 0);
    employees.clear();
    employees.rec().EmployeeID = 12;
    employees.rec().FullName = "Jane Q. Doe";
    ASSERT_EQ(employees.tryInsert(), 0);
    EXPECT_EQ(payrollCheckPayee(company.session(), 12), "Jane Q. Doe");
    EXPECT_EQ(payrollCheckPayee(company.session(), 13), "");

    // The amount is taken as it is passed, with no credit or debit to set its sign. A payroll
    // check has no second payee, so that field stays blank.
    const ReconciliationCheck check = payrollReconciliationCheck(
        company.session(), "1000", "5001", makeDate(11, 8, 2024), Decimal::parse("812.40").value(), 12);
    EXPECT_EQ(check.payee, "Jane Q. Doe");
    EXPECT_EQ(check.secondPayee, "");
    EXPECT_EQ(check.amount, Decimal::parse("812.40").value());
}

} // namespace
} // namespace corlane::cormisc::testing
