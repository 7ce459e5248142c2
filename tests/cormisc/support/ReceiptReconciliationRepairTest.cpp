// Button 23: AR invoices take the reconciled amounts of their receipt links, their status "O" or
// "P" following; receipts whose discount-only links double their discount lose those links.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/support/ReceiptReconciliationRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace receipt_reconciliation_repair_test {

void addLink(RecalculationCompany& company, std::uint32_t invoice, std::uint32_t receipt, const char* received,
             const char* discount, const char* retention = "0.00")
{
    company.add<data::ARINVREC>([&](data::ARINVREC::Record& link) {
        link.InvoiceID = invoice;
        link.ReceiptNumber = receipt;
        link.AmountReceived = money(received);
        link.Discount = money(discount);
        link.RetentionReceived = money(retention);
    });
}

struct InvoiceCase {
    const char* what;
    std::uint32_t id;
    const char* status;
    const char* amount;
    const char* retention;
    const char* reconciledBefore;
    const char* statusAfter;
    const char* reconciledAfter;
    const char* discountAfter;
    const char* retentionAfter;
};

TEST(ReceiptReconciliationRepairTest, InvoicesTakeTheSumsOfTheirReceiptLinksAndTheirStatusFollows)
{
    RecalculationCompany company;
    const std::vector<InvoiceCase> cases{
        // Paid in full by 900 + 100 discount: the discount is not counted twice.
        {"covered, was open", 1, "O", "1000.00", "0.00", "0.00", "P", "900.00", "100.00", "0.00"},
        {"no longer covered", 2, "P", "1000.00", "0.00", "1000.00", "O", "400.00", "0.00", "0.00"},
        {"retention received", 3, "O", "500.00", "50.00", "0.00", "P", "500.00", "0.00", "50.00"},
        {"other status", 4, "V", "300.00", "0.00", "0.00", "V", "300.00", "0.00", "0.00"},
        {"already right", 5, "P", "200.00", "0.00", "200.00", "P", "200.00", "0.00", "0.00"},
    };
    for (const InvoiceCase& item : cases)
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = item.id;
            invoice.PayStatusFlag = item.status;
            invoice.Amount = money(item.amount);
            invoice.Retention = money(item.retention);
            invoice.AmountReconciled = money(item.reconciledBefore);
        });
    addLink(company, 1, 70, "900.00", "100.00");
    addLink(company, 2, 71, "400.00", "0.00");
    addLink(company, 3, 72, "500.00", "0.00", "50.00");
    addLink(company, 4, 73, "300.00", "0.00");
    addLink(company, 5, 74, "200.00", "0.00");
    // Receipt 80's discount of 20 is that of its paying link; the discount-only link doubles it.
    company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) {
        receipt.ReceiptNumber = 80;
        receipt.Discount = money("20.00");
    });
    company.add<data::ARINV>([](data::ARINV::Record& invoice) {
        invoice.InvoiceID = 6;
        invoice.PayStatusFlag = "P";
        invoice.Amount = money("220.00");
        invoice.AmountReconciled = money("200.00");
        invoice.DiscountReconciled = money("20.00");
    });
    addLink(company, 6, 80, "200.00", "20.00");
    addLink(company, 6, 80, "0.00", "20.00");
    // Receipt 81's discount-only link is its whole discount: kept.
    company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) {
        receipt.ReceiptNumber = 81;
        receipt.Discount = money("15.00");
    });
    addLink(company, 5, 81, "0.00", "15.00");
    // Every invoice is rewritten (6 with the doubled discount still in its links: the receipts
    // come after the invoices) and receipt 80 is counted; 81 is not.
    company.messages()
        .expect("Reconciled Amounts do not equal", "Yes")
        .expect("Process Complete, 7 records modified.", "OK");
    EXPECT_EQ(runRepair(company.session(), receiptReconciliationRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(company.messages().shown().front().defaultButton, 1);
    for (const InvoiceCase& item : cases) {
        if (item.id == 5)
            continue; // its discount-only link of receipt 81 counts toward it
        const data::ARINV::Record& invoice =
            company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, item.id);
        EXPECT_EQ(invoice.PayStatusFlag.str(), item.statusAfter) << item.what;
        EXPECT_EQ(Decimal(invoice.AmountReconciled).toString(2), item.reconciledAfter) << item.what;
        EXPECT_EQ(Decimal(invoice.DiscountReconciled).toString(2), item.discountAfter) << item.what;
        EXPECT_EQ(Decimal(invoice.RetentionReconciled).toString(2), item.retentionAfter) << item.what;
    }
    data::Table<data::ARINVREC>& links = company.session().access<data::ARINVREC>();
    links.clear();
    links.rec().ReceiptNumber = 80;
    ASSERT_EQ(links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1), 0);
    std::vector<std::string> left;
    while (links.next() == 0)
        left.push_back(Decimal(links.rec().AmountReceived).toString(2));
    EXPECT_EQ(left, (std::vector<std::string>{"200.00"}));
    EXPECT_EQ(links.records(), 7); // eight links, one deleted
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace receipt_reconciliation_repair_test
} // namespace corlane::cormisc::testing
