// The invoice viewer's figures and tab rows: the amounts of a trade invoice and of the billings,
// the ship-to and tax texts, and which receipts, commissions and lines the tabs list.

#include "cormisc/overview/receivables/ReceivableInvoiceViewer.h"

#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// Net is the gross less the whole retention, received is what was reconciled without its retention
// part, and open is net less received. First case: 1000.00 - 100.00 = 900.00, 450.00 - 50.00 =
// 400.00, which leaves 500.00 open and 100.00 - 50.00 = 50.00 of retention.
TEST(ReceivableInvoiceViewer, TheAmountsBoxesAddUpForEachKindOfInvoice)
{
    struct Case {
        int type;
        const char* amount;
        const char* tax1;
        const char* tax2;
        const char* retention;
        const char* reconciled;
        const char* retentionReconciled;
        const char* net;
        const char* received;
        const char* open;
        const char* openRetention;
        const char* tax;
    };
    // The second and third cases carry the same taxes of 50.00 and 25.00. Both show 75.00 as tax,
    // but only type 2 adds it to the net: 1000.00 + 75.00 - 100.00 = 975.00, against 1000.00 for
    // type 1.
    for (const Case& k : std::vector<Case>{
             // 1,000.00 less retention 100.00, 450.00 received of which 50.00 retention.
             {1, "1000.00", "0", "0", "100.00", "450.00", "50.00", "900.00", "400.00", "500.00", "50.00", "0.00"},
             // A progress billing: its taxes are part of the net amount.
             {2, "1000.00", "50.00", "25.00", "100.00", "0", "0", "975.00", "0.00", "975.00", "100.00", "75.00"},
             // Taxes on a trade invoice are already in its amount.
             {1, "1000.00", "50.00", "25.00", "0", "0", "0", "1000.00", "0.00", "1000.00", "0.00", "75.00"}}) {
        data::ARINV::Record invoice{};
        invoice.Type = static_cast<std::uint8_t>(k.type);
        invoice.Amount = money(k.amount);
        invoice.Tax1 = money(k.tax1);
        invoice.Tax2 = money(k.tax2);
        invoice.Retention = money(k.retention);
        invoice.AmountReconciled = money(k.reconciled);
        invoice.RetentionReconciled = money(k.retentionReconciled);
        const InvoiceViewerAmounts amounts = invoiceViewerAmounts(invoice);
        EXPECT_EQ(amounts.net, money(k.net)) << k.type << " " << k.tax1;
        EXPECT_EQ(amounts.received, money(k.received)) << k.type;
        EXPECT_EQ(amounts.open, money(k.open)) << k.type;
        EXPECT_EQ(amounts.openRetention, money(k.openRetention)) << k.type;
        EXPECT_EQ(amounts.tax, money(k.tax)) << k.type;
    }
}

// The amount of a trade invoice already holds tax, freight, miscellaneous charge and profit, so
// the subtotal is found backwards: 1200.00 - 60.00 - 40.00 - 25.00 - 75.00 = 1000.00.
TEST(ReceivableInvoiceViewer, TheTradeDetailColumnAddsUpToTheTotal)
{
    data::ARINV::Record invoice{};
    invoice.Type = 1;
    invoice.Amount = money("1200.00");
    invoice.Tax1 = money("60.00");
    invoice.FREIGHT = money("40.00");
    invoice.MISCCHARGE = money("25.00");
    invoice.Profit = money("75.00");
    invoice.Retention = money("120.00");
    invoice.RetentionBillingsApplied = money("20.00");
    const InvoiceViewerAmounts amounts = invoiceViewerAmounts(invoice);
    EXPECT_EQ(amounts.subtotal, money("1000.00"));
    // Added up again and less the retention of 120.00, the column must end at the net of 1080.00.
    // A charge left out of the subtotal's calculation would show here as a difference.
    EXPECT_EQ(amounts.subtotal + amounts.tax + invoice.FREIGHT + invoice.MISCCHARGE + invoice.Profit - invoice.Retention,
              amounts.net);
    // Retention billed since counts as reconciled even though none was received.
    EXPECT_EQ(amounts.reconciledRetention, money("20.00"));
    // Nothing was received on this invoice, so taking off the 20.00 of reconciled retention gives
    // 0 - 20.00. The negative figure is expected and not raised to zero.
    EXPECT_EQ(amounts.received, money("-20.00"));
}

TEST(ReceivableInvoiceViewer, TheShipToLinesAndTheTaxPrompts)
{
    struct ShipTo {
        const char* name;
        const char* city;
        const char* nameLine;
        const char* cityLine;
    };
    // The name decides whether there is a ship-to at all: without one the line reads "None" and
    // the city line stays blank, although city, state and zip are filled. A long name comes back
    // as its first 25 characters. Without a city the comma goes too, leaving "TX  78701".
    for (const ShipTo& k : std::vector<ShipTo>{
             {"", "Austin", "None", ""},
             {"Riverside Clinic Building Two", "Austin", "Riverside Clinic Building", "Austin, TX  78701"},
             {"Depot", "", "Depot", "TX  78701"}}) {
        data::ARINV::Record invoice{};
        invoice.ShipToName = k.name;
        invoice.SHIPTOADDRESS1 = "100 Main St";
        invoice.ShipToCity = k.city;
        invoice.ShipToState = "TX";
        invoice.ShipToZip = "78701";
        EXPECT_EQ(shipToNameLine(invoice), k.nameLine);
        EXPECT_EQ(shipToCityLine(invoice), k.cityLine) << k.name;
    }
    struct Prompt {
        int type;
        const char* code;
        const char* billing;
        const char* trade;
    };
    // The tax code appears in one prompt at most: the billing prompt for type 2, the trade prompt
    // for types 1 and 3. An empty code leaves both prompts plain, without empty parentheses.
    for (const Prompt& k : std::vector<Prompt>{{2, "TX8", "Sales Tax (TX8):", "Tax:"},
                                               {1, "TX8", "Sales Tax:", "Tax (TX8):"},
                                               {3, "TX8", "Sales Tax:", "Tax (TX8):"},
                                               {2, "", "Sales Tax:", "Tax:"}}) {
        data::ARINV::Record invoice{};
        invoice.Type = static_cast<std::uint8_t>(k.type);
        invoice.TAXCODE = k.code;
        const InvoiceTaxPrompts prompts = invoiceTaxPrompts(invoice);
        EXPECT_EQ(prompts.billing, k.billing) << k.type;
        EXPECT_EQ(prompts.trade, k.trade) << k.type;
    }
}

// Invoice 10 gets receipts, commissions and detail lines, and each kind includes one record that
// its tab must leave out. The tests count on these records, so adding one here changes the sizes
// and positions they expect.
class ReceivableInvoiceTabs : public ::testing::Test {
protected:
    ReceivableInvoiceTabs()
    {
        company.invoice(10, 7, "1000.00", 0);
        company.receipt(1, 7, "300.00");
        // Applied to the invoice like the others, but not posted: the receipts tab must skip it,
        // which makes receipt 3 the second row.
        company.receipt(2, 7, "200.00", [](auto& r) { r.Posted = 0; });
        company.receipt(3, 7, "150.00", [](auto& r) {
            r.DepositRef = "D-3";
            r.CheckNumber = "4471";
            r.GLAccount = "1010";
        });
        company.applied(1, 10, "300.00", "30.00");
        company.applied(2, 10, "200.00");
        company.applied(3, 10, "150.00");
        // Employee 12 is the only one on file, so the commission of employee 99 finds no name.
        company.add<data::PREMP>([](auto& r) {
            r.EmployeeID = 12;
            r.FullName = "Dana Whitfield";
        });
        // COMMISSIONID tells the records apart, while INVOICEID ties them to invoice 10.
        // InvoicePosted alone decides whether the commission is listed.
        const auto commission = [this](std::int32_t id, std::int32_t employee, std::uint8_t posted, const char* amount) {
            company.add<data::ARINVC>([&](data::ARINVC::Record& r) {
                r.COMMISSIONID = id;
                r.EmployeeID = employee;
                r.INVOICEID = 10;
                r.InvoicePosted = posted;
                r.COMMISSIONAMOUNT = money(amount);
            });
        };
        commission(1, 12, 1, "40.00");
        commission(2, 99, 1, "15.00"); // the employee is gone
        commission(3, 12, 0, "25.00"); // the invoice's batch copy
        // A TextFlag of 1 makes the record a text line, which is left out even though it is given
        // the same quantity and amount as the others.
        const auto line = [this](std::uint32_t id, std::uint8_t text, const char* description) {
            company.add<data::ARDETAIL>([&](data::ARDETAIL::Record& r) {
                r.DetailID = id;
                r.InvoiceID = 10;
                r.TextFlag = text;
                r.Description = description;
                r.Quantity = money("2.00");
                r.Amount = money("500.00");
            });
        };
        line(1, 0, "Framing labor");
        line(2, 1, "Thank you for your business");
        line(3, 0, "Materials");
    }
    ReceivablesCompany company;
};

TEST_F(ReceivableInvoiceTabs, ReceiptsArePostedOnesWithTheirRetentionAndCommissionsPostedOnes)
{
    std::vector<InvoiceReceiptLine> receipts;
    ASSERT_EQ(listInvoiceReceipts(company.session(), 10, receipts), 0);
    // The size is an ASSERT because the lines below index the vector.
    ASSERT_EQ(receipts.size(), 2u);
    EXPECT_EQ(receipts[0].receiptNumber, 1);
    EXPECT_EQ(receipts[0].amount, money("300.00")); // retention included
    EXPECT_EQ(receipts[1].depositRef, "D-3");
    EXPECT_EQ(receipts[1].checkNumber, "4471");
    EXPECT_EQ(receipts[1].cashAccount, "1010");

    std::vector<InvoiceCommissionLine> commissions;
    ASSERT_EQ(listInvoiceCommissions(company.session(), 10, commissions), 0);
    ASSERT_EQ(commissions.size(), 2u);
    EXPECT_EQ(commissions[0].employeeInfo, "(12) Dana Whitfield");
    EXPECT_EQ(commissions[0].amount, money("40.00"));
    // A commission whose employee is not found keeps its row, with the number alone in parentheses
    // and no blank after it. Dropping it would hide an amount of 15.00.
    EXPECT_EQ(commissions[1].employeeInfo, "(99)");

    std::vector<InvoiceDetailLine> lines;
    ASSERT_EQ(listInvoiceDetailLines(company.session(), 10, lines), 0);
    ASSERT_EQ(lines.size(), 2u); // the text line is not listed
    EXPECT_EQ(lines[0].description, "Framing labor");
    EXPECT_EQ(lines[1].description, "Materials");
}

// The tab marks and the tab lists follow different rules: a mark only asks whether the invoice has
// such a record, while the list also wants it posted. A marked receipts tab can therefore open on
// an empty list.
TEST_F(ReceivableInvoiceTabs, AnUnpostedReceiptOrCommissionMarksItsTabAllTheSame)
{
    company.invoice(11, 7, "80.00", 0);
    company.receipt(4, 7, "80.00", [](auto& r) { r.Posted = 0; });
    company.applied(4, 11, "80.00");
    company.add<data::ARINVC>([](auto& r) {
        r.COMMISSIONID = 9;
        r.INVOICEID = 11;
    });
    // Invoice 12 has neither receipts nor commissions and proves that the marks are read per
    // invoice, since records for invoices 10 and 11 are in the same tables.
    company.invoice(12, 7, "60.00", 0);
    InvoiceTabContents marked;
    ASSERT_EQ(readInvoiceTabContents(company.session(), 11, marked), 0);
    EXPECT_TRUE(marked.receipts);
    EXPECT_TRUE(marked.commissions);
    std::vector<InvoiceReceiptLine> receipts;
    ASSERT_EQ(listInvoiceReceipts(company.session(), 11, receipts), 0);
    EXPECT_TRUE(receipts.empty());
    InvoiceTabContents plain;
    ASSERT_EQ(readInvoiceTabContents(company.session(), 12, plain), 0);
    EXPECT_FALSE(plain.receipts);
    EXPECT_FALSE(plain.commissions);
}

TEST_F(ReceivableInvoiceTabs, TheJobLineAndThePostingDateAreBlankWhenNotFound)
{
    company.add<data::JCHEADER>([](auto& r) {
        r.JobID = "J100";
        r.JobName = "Riverside Clinic";
    });
    // The posting date is looked up by journal number and not by RecordID, which is 1 here. The
    // number is stored as a Decimal but asked for as an integer.
    company.add<data::GLTRANS>([](auto& r) {
        r.RecordID = 1;
        r.JournalNo = Decimal(4410LL);
        r.PostingDate = Today - 3;
    });
    EXPECT_EQ(invoiceJobLine(company.session(), "J100"), "(J100) Riverside Clinic");
    // A job that is not on file gives an empty line and not "(J999)", unlike the commission row,
    // which keeps the number of a missing employee.
    EXPECT_EQ(invoiceJobLine(company.session(), "J999"), "");
    EXPECT_EQ(invoiceJournalPostingDate(company.session(), 4410), Today - 3);
    // Zero is the empty date, so an unknown journal shows as blank.
    EXPECT_EQ(invoiceJournalPostingDate(company.session(), 4411), 0);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
