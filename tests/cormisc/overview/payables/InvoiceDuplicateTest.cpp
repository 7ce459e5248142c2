/*
 * Checks the copying of a posted invoice into an entry batch: the due date from the vendor's
 * terms, which fields carry over and which start afresh, and the removal of a copy that is not
 * wanted. The copy is a header in APINVB with its lines in APDETB, joined by the new invoice ID
 * that the copying call hands back. Injected faults break a copy or a removal halfway, and row
 * counts in both tables show that header and lines come and go together.
 */
#include "cormisc/overview/payables/InvoiceDuplicate.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

// Type N adds the days to the invoice date: January 15 plus 30 is February 14. Type D takes the
// days as a day of the next month, cut to that month's length: day 30 after January becomes
// February 29, 2024. If the invoice's day is past the cutoff, one more month is added: day 15 with
// cutoff 5 gives March 10, with cutoff 20 February 10. A cutoff of 0 means none.
TEST(InvoiceDuplicateDueDate, TheVendorsTermsGiveTheDueDate)
{
    struct Case {
        const char* dueType;
        int days;
        int cutoff;
        Date invoiceDate;
        Date due;
    };
    const std::vector<Case> cases = {
        {"N", 30, 0, makeDate(1, 15, 2024), makeDate(2, 14, 2024)},
        {"D", 30, 0, makeDate(1, 15, 2024), makeDate(2, 29, 2024)},
        {"D", 10, 5, makeDate(1, 15, 2024), makeDate(3, 10, 2024)},
        {"D", 10, 20, makeDate(1, 15, 2024), makeDate(2, 10, 2024)},
        {"D", 31, 0, makeDate(1, 15, 2024), makeDate(2, 29, 2024)},
        {"D", 30, 0, makeDate(2, 10, 2024), makeDate(3, 30, 2024)},
        {"D", 15, 0, makeDate(12, 20, 2024), makeDate(1, 15, 2025)},
        {"N", 10, 0, makeDate(12, 25, 2024), makeDate(1, 4, 2025)},
    };
    for (const Case& c : cases) {
        data::APVENDOR::Record vendor;
        vendor.DueType = c.dueType;
        vendor.DueDays = static_cast<std::uint8_t>(c.days);
        vendor.DueCutoffDay = static_cast<std::uint8_t>(c.cutoff);
        EXPECT_EQ(duplicateDueDate(c.invoiceDate, vendor), c.due) << c.dueType << c.days << "/" << c.cutoff;
    }
}

// Fixture with one vendor and one posted invoice of 750.00, made up of three lines of 250.00. It
// fills both the fields that a copy keeps and those it must reset, since a reset field that was
// empty from the start would prove nothing.
class InvoiceDuplicate : public ::testing::Test {
protected:
    InvoiceDuplicate()
    {
        c.vendor(10, "Harbor Steel Supply", [](auto& r) {
            r.DueType = "N";
            r.DueDays = 30;
        });
        c.invoice(5, 10, "750.00", 3, [](auto& r) {
            r.Description = "Rebar";
            // Payment, discount, hold and journal number belong to the posted invoice and must not
            // reach the copy; description and tax must.
            r.Payments = money("100.00");
            r.DiscountTaken = money("5.00");
            r.HoldPayment = 1;
            r.Tax = money("12.50");
            r.PostedJournalNo = 4411;
        });
        for (std::uint32_t id = 1; id <= 3; ++id)
            c.add<data::APDETAIL>([&](data::APDETAIL::Record& r) {
                r.DetailID = 100 + id;
                r.InvoiceID = 5;
                r.DetailType = "G/L Account";
                r.ControlAccount = "5000";
                r.Amount = money("250.00");
                r.FreightAmount = money("3.00");
                r.RecInvID = 9;
                r.Description = "Line " + std::to_string(id);
            });
    }
    ~InvoiceDuplicate() override { data::disarmFault(); }

    template <class T>
    std::int64_t rows()
    {
        data::Table<T>& table = c.session().template access<T>();
        EXPECT_EQ(table.open(), 0);
        return table.records();
    }

    PayablesCompany c;
};

TEST_F(InvoiceDuplicate, TheCopyTakesTheInvoiceAndItsLinesIntoTheBatch)
{
    // Filled in by the call with the new invoice's ID; 0 means no copy was made.
    std::uint32_t copyId = 0;
    ASSERT_EQ(duplicateInvoiceIntoBatch(c.session(), c.storedInvoice(5), 7, copyId), 0);
    ASSERT_NE(copyId, 0U);
    const data::APINVB::Record copy =
        c.read<data::APINVB>(data::APINVB::KeyRecordID, [&](auto& r) { r.RecordID = copyId; });
    EXPECT_EQ(copy.BatchNo.str(), "7");
    EXPECT_EQ(copy.VendorID, 10U);
    EXPECT_EQ(copy.InvoiceNo.str(), "INV5");
    EXPECT_EQ(copy.INVOICEDATE, Today);
    EXPECT_EQ(copy.EnterDate, Today);
    // Counted from today by the vendor's 30-day terms, because the copy is dated today and not on
    // the original's date.
    EXPECT_EQ(copy.DueDate, Today + 30);
    EXPECT_EQ(copy.ApprovedAmount, money("750.00"));
    EXPECT_EQ(copy.Tax, money("12.50"));
    EXPECT_EQ(copy.Description.str(), "Rebar");
    EXPECT_EQ(copy.Payments, Decimal());
    EXPECT_EQ(copy.DiscountTaken, Decimal());
    EXPECT_EQ(copy.HoldPayment, 0);
    EXPECT_EQ(copy.PostedJournalNo, 0);
    EXPECT_EQ(copy.Posted, 0);

    data::Table<data::APDETB>& lines = c.session().access<data::APDETB>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    lines.rec().InvoiceID = copyId;
    // Limits the reading to lines whose first key field, the invoice ID, is that of the copy.
    // tryNext() then returns non-zero after the last of them, which ends the loop.
    ASSERT_EQ(lines.setPrefix(data::APDETB::KeyInvoiceID, 1), 0);
    int count = 0;
    while (lines.tryNext() == 0) {
        ++count;
        EXPECT_EQ(lines.rec().Amount, money("250.00"));
        EXPECT_EQ(lines.rec().FreightAmount, Decimal());
        EXPECT_EQ(lines.rec().RecInvID, 0);
        EXPECT_EQ(lines.rec().ControlAccount.str(), "5000");
    }
    // Without this count the loop's checks would also pass if no line had been copied.
    EXPECT_EQ(count, 3);
    // The posted invoice is not changed.
    EXPECT_EQ(c.storedInvoice(5).Payments, money("100.00"));
}

TEST_F(InvoiceDuplicate, AFailedLineLeavesNoCopy)
{
    data::Fault fault;
    fault.operation = data::FaultOperation::Insert;
    fault.table = "APDETB";
    // The second line's insert fails, when the header and one line have already been written. Both
    // must be gone afterwards, and copyId must still be 0.
    fault.nth = 2;
    data::armFault(fault);
    std::uint32_t copyId = 0;
    EXPECT_NE(duplicateInvoiceIntoBatch(c.session(), c.storedInvoice(5), 7, copyId), 0);
    data::disarmFault();
    EXPECT_EQ(copyId, 0U);
    EXPECT_EQ(rows<data::APINVB>(), 0);
    EXPECT_EQ(rows<data::APDETB>(), 0);
}

TEST_F(InvoiceDuplicate, ACancelledCopyIsRemovedWithItsLines)
{
    std::uint32_t copyId = 0;
    ASSERT_EQ(duplicateInvoiceIntoBatch(c.session(), c.storedInvoice(5), 7, copyId), 0);
    ASSERT_EQ(rows<data::APDETB>(), 3);
    ASSERT_EQ(removeDuplicatedInvoice(c.session(), copyId), 0);
    EXPECT_EQ(rows<data::APINVB>(), 0);
    EXPECT_EQ(rows<data::APDETB>(), 0);
}

// Deleting the header fails, and all three lines must still be there, so any line already deleted
// has to be restored.
TEST_F(InvoiceDuplicate, AFailedRemovalKeepsTheWholeCopy)
{
    std::uint32_t copyId = 0;
    ASSERT_EQ(duplicateInvoiceIntoBatch(c.session(), c.storedInvoice(5), 7, copyId), 0);
    data::Fault fault;
    fault.operation = data::FaultOperation::Delete;
    fault.table = "APINVB";
    data::armFault(fault);
    EXPECT_NE(removeDuplicatedInvoice(c.session(), copyId), 0);
    data::disarmFault();
    EXPECT_EQ(rows<data::APINVB>(), 1);
    EXPECT_EQ(rows<data::APDETB>(), 3);
}

TEST(InvoiceDuplicateForms, EachTypeOpensItsForm)
{
    EXPECT_EQ(duplicateInvoiceForm("T"), "UPDATEAPINV");
    EXPECT_EQ(duplicateInvoiceForm("S"), "UPDATEAPSUBINVOICE");
    EXPECT_EQ(duplicateInvoiceForm("R"), "UPDATEAPRETINVOICE");
    // An unknown type gives an empty name, not a default form.
    EXPECT_EQ(duplicateInvoiceForm("X"), "");
}

} // namespace
} // namespace corlane::cormisc::payablestest
