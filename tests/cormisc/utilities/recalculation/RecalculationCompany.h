/*
 * Builds a company on construction: it sets today's date and then opens each table of the company
 * store, so a test can add rows at once. The add helpers for vendors, invoices, payments and
 * journal lines all go through one template, which primes an automatic id where the table has one,
 * lets the caller fill the record and inserts it. Reading back uses the same per-session table
 * objects, so adding and reading share one record buffer per table. A failed open, insert or fetch
 * is reported as a test failure where it happens.
 */
#pragma once
// A company for the recalculation tests: rows of the payables, receivables and payroll tables
// added with the few fields each case sets, a clock fixed in 2027, and reads of single rows back.

#include "cordata/TestCompany.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace corlane::cormisc::testing {

// The parse result is dereferenced without a check, so the text must be a valid decimal such as
// "900.00".
inline Decimal money(const char* text)
{
    return *Decimal::parse(text);
}

class RecalculationCompany {
public:
    RecalculationCompany()
    {
        company.context.setToday(makeDate(3, 15, 2027));
        openEveryTable();
    }

    // What the tests read and write is ready for use, as the utilities' windows make it.
    void openEveryTable()
    {
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
    }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& messages() { return company.port; }

    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.open(), 0);
        // The buffer still holds the last row used. Without the clear, fields that the case does
        // not set would carry over into the new row.
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec()); // a case that sets the id itself keeps it
        // An ASSERT returns only from this function. The calling test is marked as failed but goes
        // on.
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    // The row of `key` whose first key field holds `id`, fetched into the table's buffer.
    template <class T, class Id>
    typename T::Record& row(int key, Id T::Record::*field, Id id)
    {
        // The reference returned is the table's own buffer, so copy what is needed before the next
        // add or row on the same table. When the fetch fails the failure is recorded and the
        // buffer is returned all the same.
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.open(), 0);
        table.clear();
        table.rec().*field = id;
        EXPECT_EQ(table.fetch(key), 0) << T::Name << " " << id;
        return table.rec();
    }

    void addVendor(std::int32_t id, const char* name)
    {
        add<data::APVENDOR>([&](data::APVENDOR::Record& vendor) {
            vendor.VendorID = id;
            vendor.VendorName = name;
        });
    }

    void addInvoice(std::uint32_t id, std::uint32_t vendor, const std::function<void(data::APINV::Record&)>& fill)
    {
        add<data::APINV>([&](data::APINV::Record& invoice) {
            invoice.InvoiceID = id;
            invoice.VendorID = vendor;
            // The status is set before the caller's fill runs, so a case can replace it, as it can
            // the two ids.
            invoice.PayStatusFlag = "O";
            fill(invoice);
        });
    }

    void addPayment(std::uint32_t invoice, Date paid, const char* amount, const char* retention, std::uint32_t posted,
                    const char* checkNo = "1001")
    {
        add<data::APINVPMT>([&](data::APINVPMT::Record& payment) {
            payment.InvoiceID = invoice;
            payment.PAIDDATE = paid;
            payment.AMOUNTPAID = money(amount);
            payment.RETENTIONPAID = money(retention);
            payment.POSTED = posted;
            payment.CheckNo = checkNo;
            // A blank check number leaves the account blank too; any other number gets account
            // "1000".
            payment.CheckingAccount = std::string(checkNo).empty() ? "" : "1000";
        });
    }

    void addJournalLine(std::int32_t id, const char* journal, const char* checkNo, const char* description,
                        std::int32_t vendor, Date date, const char* creditDebit, const char* amount)
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = id;
            line.JournalID = journal;
            line.CheckNo = checkNo;
            line.Description = description;
            line.VendorID = vendor;
            line.TransDate = date;
            line.CreditDebit = creditDebit;
            line.Amount = money(amount);
        });
    }

    data::testing::TestCompany company;
};

} // namespace corlane::cormisc::testing
