// The receipt viewer's rows and writes: each invoice paid with its part that was not retention,
// the reconciled total and open amount they give, the journal of the receipt's ledger line, the
// payer's name for a receipt without customer, and the attachments flag written only when it
// changes.

#include "cormisc/overview/receivables/ReceivableReceiptViewer.h"

#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/receivables/ReceivableViewerTexts.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

TEST(ReceivableReceiptViewer, EachRowShowsItsRetentionApartAndTheTotalLeavesNothingOpen)
{
    struct Case {
        const char* amount;
        const char* refund;
        const char* open;
    };
    for (const Case& k : std::vector<Case>{{"1000.00", "0", "0.00"}, {"1050.00", "50.00", "0.00"},
                                           {"1200.00", "0", "200.00"}}) {
        ReceivablesCompany company;
        company.invoice(10, 7, "1100.00", 0);
        company.receipt(1, 7, k.amount, [&](auto& r) { r.RefundAmount = money(k.refund); });
        // The 1000.00 applied includes the 100.00 of retention. The row splits it into 900.00 and
        // 100.00, but the reconciled total counts both parts, or the open amount would be 100.00
        // too high.
        company.applied(1, 10, "1000.00", "100.00");
        std::vector<ReceiptInvoiceLine> rows;
        Decimal reconciled;
        ASSERT_EQ(listReceiptInvoices(company.session(), 1, rows, reconciled), 0);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].invoiceNo, "I10");
        EXPECT_EQ(rows[0].invoiceAmount, money("1100.00"));
        EXPECT_EQ(rows[0].reconciled, money("900.00"));
        EXPECT_EQ(rows[0].retention, money("100.00"));
        EXPECT_EQ(reconciled, money("1000.00"));
        // The amounts are worked out from the record and the total passed in, so a record with
        // just these two fields is enough.
        data::ARRCPT::Record receipt{};
        receipt.Amount = money(k.amount);
        receipt.RefundAmount = money(k.refund);
        EXPECT_EQ(receiptAmounts(receipt, reconciled).open, money(k.open)) << k.amount;
    }
}

TEST(ReceivableReceiptViewer, AReceiptWithoutApplicationsListsNothingAndReconcilesNothing)
{
    ReceivablesCompany company;
    company.receipt(1, 7, "500.00");
    // Both results start with leftovers, one row and 9.00, to show that a receipt without
    // applications resets them and does not leave the values of the receipt viewed before.
    std::vector<ReceiptInvoiceLine> rows(1);
    Decimal reconciled = money("9.00");
    ASSERT_EQ(listReceiptInvoices(company.session(), 1, rows, reconciled), 0);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(reconciled, Decimal());
}

TEST(ReceivableReceiptViewer, TheJournalOfTheLedgerLineAndThePayerForAReceiptWithoutCustomer)
{
    ReceivablesCompany company;
    company.add<data::GLTRANS>([](auto& r) {
        r.RecordID = 77;
        r.JournalNo = Decimal(5120LL);
    });
    EXPECT_EQ(receiptJournalNumber(company.session(), 77), 5120);
    // No ledger line with that RecordID gives journal number 0, not an error.
    EXPECT_EQ(receiptJournalNumber(company.session(), 78), 0);

    // The customer record is filled from the start, so CUSTOMERID alone makes the choice: at 0 the
    // payer's name is used even with a customer name at hand, and at 7 the customer's name wins
    // although PayerName is still set.
    data::ARCUST::Record customer{};
    customer.CustomerName = "Acme Builders";
    data::ARRCPT::Record receipt{};
    receipt.PayerName = "Walk-in Buyer";
    EXPECT_EQ(receiptCustomerName(receipt, customer), "Walk-in Buyer");
    receipt.CUSTOMERID = 7;
    EXPECT_EQ(receiptCustomerName(receipt, customer), "Acme Builders");
}

TEST(ReceivableReceiptViewer, TheAttachmentsFlagIsWrittenAloneAndOnlyWhenItChanges)
{
    ReceivablesCompany company;
    company.receipt(1, 7, "500.00", [](auto& r) { r.Attachments = 1; });
    // The stored flag is already 1, so nothing is written.
    EXPECT_EQ(writeReceiptAttachmentsFlag(company.session(), 1, 1), ReceiptFlagWrite::Unchanged);
    // Another station's change to the receipt stays.
    auto other = company.company.newSession();
    data::Table<data::ARRCPT>& receipts = other->access<data::ARRCPT>();
    ASSERT_EQ(receipts.open(), 0);
    receipts.clear();
    receipts.rec().ReceiptNumber = 1;
    ASSERT_EQ(receipts.fetch(data::ARRCPT::KeyReceiptNumber), 0);
    receipts.rec().DepositRef = "D-88";
    ASSERT_EQ(receipts.update(), 0);
    // The company's session last dealt with this receipt before D-88 was stored. The write must go
    // to the current record, or it would put the old deposit reference back.
    EXPECT_EQ(writeReceiptAttachmentsFlag(company.session(), 1, 0), ReceiptFlagWrite::Written);
    // The other session's buffer still holds the record as it updated it, with the old flag; only
    // a new fetch shows what the table now has.
    receipts.clear();
    receipts.rec().ReceiptNumber = 1;
    ASSERT_EQ(receipts.fetch(data::ARRCPT::KeyReceiptNumber), 0);
    EXPECT_EQ(receipts.rec().Attachments, 0);
    EXPECT_EQ(receipts.rec().DepositRef.str(), "D-88");
    // There is no receipt 2. That is reported as Failed, and is not taken for an unchanged flag of
    // 0.
    EXPECT_EQ(writeReceiptAttachmentsFlag(company.session(), 2, 0), ReceiptFlagWrite::Failed);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
