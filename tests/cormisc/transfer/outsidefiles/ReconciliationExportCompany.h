/*
 * Fills the tables of a test company with the rows a reconciliation export reads, one helper for
 * each kind of row. Postings, ledger lines and prepaid invoices are tied together by journal
 * number. A check payment is tied to its ledger line by the id that addLine answers, so the line
 * has to be added before its payment. Payee names are found through the vendor of a payment's
 * invoice or the employee of a line, and the test adds those vendors and employees itself. Line
 * and invoice ids come from two counters that start afresh with each company.
 */
#pragma once
// A company with posted check runs for the reconciliation export: posting log rows, the check
// journals' ledger lines, the payments and invoices behind the payables checks, vendors,
// employees, accounts, bank data and layouts (through the reconciliation run's own fixture).

#include "cormisc/postingreports/reconciliation/ReconciliationCompany.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PREMP.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc::testing {

// Accounts 1000 and 1010 exist with their bank data from the start. A layout does not, and an
// export without one is refused.
class ReconciliationExportCompany : public ReconciliationCompany {
public:
    ReconciliationExportCompany()
    {
        addAccount("1000", "Operating Checking");
        addAccount("1010", "Payroll Checking");
        addBank("1000", "091000019", "55512345");
        addBank("1010", "091000022", "77700011");
    }

    // ASSERT_EQ returns from the function it stands in, which works in the void helpers but not in
    // those that answer an id. Those use EXPECT_EQ and go on after a failure.
    void addAccount(const char* account, const char* description, const char* type = "A")
    {
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        ASSERT_EQ(accounts.tryOpen(), 0);
        accounts.clear();
        accounts.rec().AccountNumber = account;
        accounts.rec().Description = description;
        accounts.rec().AccountType = type;
        ASSERT_EQ(accounts.tryInsert(), 0);
    }

    // The closing row of a posting; answers its row id.
    std::int32_t addPosting(std::int32_t journal, const char* text, Date date)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        EXPECT_EQ(log.tryOpen(), 0);
        log.clear();
        log.rec().JournalID = journal;
        log.rec().Error = text;
        log.rec().Date = date;
        // The time agrees with the "9:30:00AM" in the posting texts the tests pass in.
        log.rec().Time = makeTime(9, 30, 0);
        EXPECT_EQ(log.tryPrimeAutoInc(), 0);
        EXPECT_EQ(log.tryInsert(), 0);
        return log.rec().RecordID;
    }

    // Payables lines leave the employee at 0 and get their payee from a payment; payroll lines
    // name the employee here.
    std::int32_t addLine(std::int32_t journal, const char* journalId, const char* account, const char* checkNo,
                         const char* amount, std::int32_t employee = 0)
    {
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        // The id is counted here and not primed from the table, so lines are numbered 1, 2, 3 in
        // the order they are added.
        lines.rec().RecordID = ++lastLine_;
        lines.rec().JournalNo = journal;
        lines.rec().JournalID = journalId;
        lines.rec().AccountNumber = account;
        lines.rec().CheckNo = checkNo;
        lines.rec().TransDate = makeDate(11, 1, 2024);
        lines.rec().CreditDebit = "C";
        // The amount must be a well-formed decimal text such as "12.00", because the parsed value
        // is taken without a look at the result.
        lines.rec().Amount = Decimal::parse(amount).value();
        lines.rec().EmployeeID = employee;
        EXPECT_EQ(lines.tryInsert(), 0);
        return lastLine_;
    }

    void addVendor(std::int32_t id, const char* name)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        ASSERT_EQ(vendors.tryOpen(), 0);
        vendors.clear();
        vendors.rec().VendorID = id;
        vendors.rec().VendorName = name;
        ASSERT_EQ(vendors.tryInsert(), 0);
    }

    void addEmployee(std::uint32_t id, const char* name)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().FullName = name;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    // An invoice of `vendor` and its payment by check `checkNo` on ledger line `line`.
    void addPayment(std::int32_t line, const char* checkNo, std::uint32_t vendor, int handCheck = 0,
                    const char* account = "1000")
    {
        // Each call makes a new invoice, so two payments on one line can lead to different
        // vendors.
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = ++lastInvoice_;
        invoices.rec().VendorID = vendor;
        ASSERT_EQ(invoices.tryInsert(), 0);
        data::Table<data::APINVPMT>& payments = session().access<data::APINVPMT>();
        ASSERT_EQ(payments.tryOpen(), 0);
        payments.clear();
        payments.rec().InvoiceID = lastInvoice_;
        payments.rec().CheckNo = checkNo;
        payments.rec().CheckingAccount = account;
        payments.rec().HandCheck = static_cast<std::uint8_t>(handCheck);
        // This is the link to the ledger line. The check number alone would not do, as lines of
        // different journals can carry the same one.
        payments.rec().GLTID = line;
        ASSERT_EQ(payments.tryPrimeAutoInc(), 0);
        ASSERT_EQ(payments.tryInsert(), 0);
    }

    // An AP invoice posting's invoice paid at entry by handwritten check.
    void addPrepaidInvoice(std::int32_t journal, const char* checkNo, const char* account)
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = ++lastInvoice_;
        // A prepaid invoice points at its journal directly. It gets no ledger line, no payment row
        // and no vendor.
        invoices.rec().PostedJournalNo = journal;
        invoices.rec().Prepaid = 1;
        invoices.rec().CheckNo = checkNo;
        invoices.rec().CheckingAccount = account;
        ASSERT_EQ(invoices.tryInsert(), 0);
    }

private:
    std::int32_t lastLine_ = 0;
    // Shared by addPayment and addPrepaidInvoice, which keeps their invoice ids apart.
    std::uint32_t lastInvoice_ = 0;
};

} // namespace corlane::cormisc::testing
