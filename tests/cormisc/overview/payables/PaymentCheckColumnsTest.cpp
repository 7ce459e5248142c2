// The whole amount of the check a payment went out on, and the check's co-payee.

#include "cormisc/overview/payables/PaymentCheckColumns.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "tests/cordata/TestCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc {
namespace {

// Stores vendors, invoices and payments whose check numbers, journals and vendors overlap on
// purpose, so that leaving out any one of these in a lookup gives a wrong sum.
class PaymentCheckColumnsTest : public ::testing::Test {
protected:
    PaymentCheckColumnsTest()
    {
        vendor(10, "Harbor Steel Supply");
        vendor(20, "Lincoln Framing Contractors");
        invoice(77, 10);
        invoice(78, 10);
        invoice(90, 20);
        // Check 1201 of journal 5 pays two invoices of vendor 10, one of vendor 20 and one
        // that is no longer on file; the same number in journal 6 is another check.
        payment(1, 77, "1201", 5, "100.00", "0");
        payment(2, 78, "1201", 5, "50.00", "10.00");
        payment(3, 90, "1201", 5, "70.00", "0");
        payment(4, 999, "1201", 5, "30.00", "0");
        payment(5, 77, "1201", 6, "500.00", "0");
        payment(6, 77, "1202", 5, "40.00", "0");
        payment(7, 78, "", 0, "25.00", "0"); // selected for the next check run
    }

    // Opens the table on first use and stores a whole record. The record replaces the buffer
    // completely, so callers start from an empty one and fields they don't set are stored blank or
    // zero. A failed ASSERT leaves this helper but does not stop the constructor or test that
    // called it.
    template <class T>
    void add(const typename T::Record& row)
    {
        data::Table<T>& table = company.session().access<T>();
        if (!table.manager().isOpen()) {
            ASSERT_EQ(table.open(), 0);
        }
        table.rec() = row;
        ASSERT_EQ(table.insert(), 0) << company.session().errorText();
    }
    void vendor(std::int32_t id, const char* name)
    {
        data::APVENDOR::Record row{};
        row.VendorID = id;
        row.VendorName = name;
        add<data::APVENDOR>(row);
    }
    void invoice(std::uint32_t id, std::uint32_t vendorId)
    {
        data::APINV::Record row{};
        row.InvoiceID = id;
        row.VendorID = vendorId;
        row.InvoiceNo = "INV" + std::to_string(id);
        add<data::APINV>(row);
    }
    void payment(std::uint32_t id, std::uint32_t invoiceId, const char* check, std::int32_t journal, const char* paid,
                 const char* retention)
    {
        data::APINVPMT::Record row{};
        row.RecordID = id;
        row.InvoiceID = invoiceId;
        row.CheckNo = check;
        row.PaidJournalNo = journal;
        // Journal 0 stands for a payment not yet posted.
        row.POSTED = journal == 0 ? 0 : 1;
        row.AMOUNTPAID = money(paid);
        row.RETENTIONPAID = money(retention);
        add<data::APINVPMT>(row);
    }
    // The parsed value is used without a check, so the text must be a valid amount.
    static Decimal money(const char* text) { return *Decimal::parse(text); }

    data::testing::TestCompany company;
};

TEST_F(PaymentCheckColumnsTest, TheFullCheckAddsTheVendorsPaymentsOfThatCheckAndJournal)
{
    struct Case {
        const char* check;
        std::int32_t journal;
        std::int32_t vendor;
        const char* full;
    };
    // A payment carries no vendor of its own here, only an invoice number, so the vendor comes
    // from the invoice. That is why payment 4, on invoice 999, counts for nobody: its 30.00 is in
    // neither vendor's sum. An empty check number gives zero even though payment 7 matches it with
    // its 25.00.
    const std::vector<Case> cases = {
        {"1201", 5, 10, "160.00"}, // 100 + 50 + 10 retention; not vendor 20's, not the missing invoice's
        {"1201", 5, 20, "70.00"},
        {"1201", 6, 10, "500.00"}, // the same number in another journal
        {"1202", 5, 10, "40.00"},
        {"1203", 5, 10, "0"},      // no such check
        {"", 0, 10, "0"},          // a payment only selected is on no check yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(fullCheckAmount(company.session(), c.check, c.journal, c.vendor), money(c.full))
            << c.check << " " << c.journal << " " << c.vendor;
}

TEST_F(PaymentCheckColumnsTest, TheCoPayeeIsNamedWhenOnFile)
{
    struct Case {
        std::int32_t coPayee;
        const char* shown;
    };
    // No co-payee and a number without a vendor on file, 55, both give an empty text instead of an
    // error or a bare number.
    for (const Case& c : std::vector<Case>{{0, ""}, {20, "(20) Lincoln Framing Contractors"}, {55, ""}})
        EXPECT_EQ(coPayeeText(company.session(), c.coPayee), c.shown) << c.coPayee;
}

// Both lookups read through the session's shared tables, the same ones a viewer has its current
// rows in, so they must put the buffers back when done.
TEST_F(PaymentCheckColumnsTest, TheLookupsLeaveTheViewersBuffersAsTheyWere)
{
    data::Session& session = company.session();
    session.access<data::APINV>().rec().InvoiceID = 78;
    // This text is in the buffer but not in the table, where invoice 78 is stored as INV78.
    // Reading the row again would therefore not bring it back; the buffer's own contents have to
    // be kept.
    session.access<data::APINV>().rec().InvoiceNo = "being viewed";
    session.access<data::APVENDOR>().rec().VendorID = 10;
    session.access<data::APVENDOR>().rec().VendorName = "Harbor Steel Supply";
    // Payment 2 is one of several on check 1201, so adding up the check passes over other payments
    // and would leave another number here.
    session.access<data::APINVPMT>().rec().RecordID = 2;
    fullCheckAmount(session, "1201", 5, 10);
    coPayeeText(session, 20);
    EXPECT_EQ(session.access<data::APINV>().rec().InvoiceNo.str(), "being viewed");
    EXPECT_EQ(session.access<data::APVENDOR>().rec().VendorName.str(), "Harbor Steel Supply");
    EXPECT_EQ(session.access<data::APINVPMT>().rec().RecordID, 2u);
}

} // namespace
} // namespace corlane::cormisc
