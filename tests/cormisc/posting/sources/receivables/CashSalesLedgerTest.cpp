// The ledger of a cash-sale run: detail and summary modes give every account the same total
// (with the gift-card account apart from the sales income account or the same), a funds transfer
// writes its line and moves the drawer, a line the ledger refuses counts nowhere, and a cancel,
// Undo and Preview leave every table as it was.

#include "CashSalesCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace cashsalesledgertest {

// Three sales of register 1:
//   A  2 lengths of pipe (income 4100) 20.00 and a service 5.00, tax 1.50, discount 2.00: 24.50
//      paid with 30.00 cash, 5.50 change
//   B  a gift card issued for 50.00 and a valve (sales income) 40.00, tax 3.20: 93.20 paid by
//      credit card 60.00, debit card 20.00, EBT 3.20 and gift card 10.00
//   C  a funds transfer of 100.00 from the drawer to the bank (1000)
void ringUpDay(CashSalesCompany& company)
{
    company.setItemIncome(PipeItem, "4100");
    company.addSale({.id = 1, .number = "R1-0001", .subtotal = "25.00", .tax = "1.50", .discount = "-2.00",
                     .total = "24.50", .cash = "30.00", .change = "5.50"});
    company.addLine({.sale = 1, .item = PipeItem, .quantity = "2", .unitPrice = "10", .amount = "20.00",
                     .inventory = true});
    company.addLine({.sale = 1, .item = "SERVICE", .amount = "5.00"});
    company.addSale({.id = 2, .number = "R1-0002", .customer = 44, .billTo = "Dana Ortiz", .subtotal = "90.00",
                     .tax = "3.20", .total = "93.20", .credit = "60.00", .debit = "20.00", .giftCard = "10.00",
                     .ebt = "3.20"});
    company.addLine({.sale = 2, .item = "**GCIssue**", .amount = "50.00"});
    company.addLine({.sale = 2, .item = ValveItem, .quantity = "1", .unitPrice = "40", .amount = "40.00",
                     .inventory = true, .location = "MAIN", .bin = "A2"});
    company.addSale({.id = 3, .number = "R1-0003", .total = "-100.00", .transferCode = "TRF",
                     .transferType = "Bank Deposit", .transferAccount = "1000"});
    company.addLine({.sale = 3, .item = "DEPOSIT", .amount = "0"});
}

TEST(CashSalesLedgerTest, DetailAndSummaryModesGiveEveryAccountTheSameTotal)
{
    const std::map<std::string, std::string> apart = {
        {"1000", "100.00"}, {"1050", "-75.50"}, {"1060", "83.20"}, {"1300", "-4.00"}, {"1310", "-12.50"},
        {"2150", "-4.70"},  {"2300", "-40.00"}, {"4000", "-45.00"}, {"4100", "-20.00"}, {"4500", "2.00"},
        {"5500", "16.50"}};
    // The gift card sold is owed on the sales income account, and the gift card taken lowers it.
    std::map<std::string, std::string> shared = apart;
    shared.erase("2300");
    shared["4000"] = "-85.00";
    struct Case {
        std::uint8_t detail;
        const char* giftCardAccount;
        const std::map<std::string, std::string>* nets;
    };
    for (const Case& c : {Case{0, "2300", &apart}, Case{1, "2300", &apart}, Case{0, "4000", &shared},
                          Case{1, "4000", &shared}}) {
        CashSalesCompany company;
        company.setSetup(c.detail, c.giftCardAccount);
        ringUpDay(company);

        company.post();

        const std::string name = std::string(c.detail != 0 ? "detail " : "summary ") + c.giftCardAccount;
        ASSERT_EQ(company.run->runState, RunState::WentThrough) << name << ::testing::PrintToString(company.runLog());
        EXPECT_EQ(company.accountNets(), *c.nets) << name;
        EXPECT_EQ(company.runLog().size(), 2U) << name << ::testing::PrintToString(company.runLog());
    }
}

TEST(CashSalesLedgerTest, DetailModeNamesEachSaleAndSummaryModeGathersTheRun)
{
    struct Case {
        std::uint8_t detail;
        std::vector<std::string> lines;
    };
    const std::string number2 = std::string("R1-0002") + std::string(23, ' ');
    for (const Case& c :
         {Case{0,
               {"1000 D 100.00 Funds Transfer, TRF - Type: Bank Deposit", "4000 C 45.00 Cash Register Sale",
                "4100 C 20.00 Cash Register Sale", "1310 C 12.50 Relieve: VALVE-2IN Gate valve 2in",
                "1300 C 4.00 Relieve: PIPE-PVC-SCH40-4IN-20FT-X PVC pipe 4in 20ft", "4500 D 2.00 Cash Sales: Discounts Taken",
                "2150 C 4.70 Cash Sales: Sales Tax Payable", "2300 C 50.00 Gift Card Liability",
                "5500 D 16.50 Cash Sales: Cost of Goods Sold", "2300 D 10.00 Gift Card Totals (Tender)",
                "1060 D 60.00 Credit Card Totals", "1060 D 20.00 Debit Card Totals", "1060 D 3.20 EBT Totals",
                "1050 C 75.50 Cash Drawer Account"}},
          Case{1,
               {"4100 C 20.00 Cash Register Sale", "4000 C 5.00 Cash Register Sale", "4000 C 40.00 Cash Register Sale",
                "2300 D 10.00 Gift Card, " + number2 + " - Dana Ortiz",
                "1060 D 60.00 Credit Card, " + number2 + " - Dana Ortiz",
                "1060 D 20.00 Debit Card, " + number2 + " - Dana Ortiz",
                "1060 D 3.20 EBT, " + number2 + " - Dana Ortiz",
                "1000 D 100.00 Funds Transfer, TRF - Type: Bank Deposit",
                "1310 C 12.50 Relieve: VALVE-2IN Gate valve 2in",
                "1300 C 4.00 Relieve: PIPE-PVC-SCH40-4IN-20FT-X PVC pipe 4in 20ft", "4500 D 2.00 Cash Sales: Discounts Taken",
                "2150 C 4.70 Cash Sales: Sales Tax Payable", "2300 C 50.00 Gift Card Liability",
                "5500 D 16.50 Cash Sales: Cost of Goods Sold", "1050 C 75.50 Cash Drawer Account"}}}) {
        CashSalesCompany company;
        company.setSetup(c.detail);
        ringUpDay(company);

        company.post();

        std::vector<std::string> written;
        for (const auto& line : company.saleLines())
            written.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                              Decimal(line.Amount).toString(2) + " " + line.Description.str());
        EXPECT_EQ(written, c.lines) << int(c.detail);

        // In detail mode a sale keeps the id and period of its last income line; in summary mode
        // and for the transfer neither.
        std::vector<std::string> incomeLines;
        for (const auto& line : company.saleLines())
            if (line.Description.str() == "Cash Register Sale")
                incomeLines.push_back(std::to_string(line.RecordID) + " " + Decimal(line.FiscalPeriod).toString(0) +
                                      " " + line.FiscalPeriodLabel.str());
        std::vector<std::string> stamps;
        for (const auto& sale : company.all<data::CSHEADER>())
            stamps.push_back(sale.InvoiceNo.str() + " " + std::to_string(sale.GLTID) + " " +
                             std::to_string(sale.FiscalPeriod) + " " + sale.FiscalPeriodLabel.str());
        const std::vector<std::string> expected =
            c.detail != 0 ? std::vector<std::string>{"R1-0001 " + incomeLines.at(1), "R1-0002 " + incomeLines.at(2),
                                                     "R1-0003 0 0 "}
                          : std::vector<std::string>{"R1-0001 0 0 ", "R1-0002 0 0 ", "R1-0003 0 0 "};
        EXPECT_EQ(stamps, expected) << int(c.detail);
    }
}

// A ledger line that cannot be added counts neither in the run's balance nor in GLBAL: the
// balance test finds exactly the missing line and the adjustment takes it up.
TEST(CashSalesLedgerTest, ALineTheLedgerRefusesCountsNowhere)
{
    CashSalesCompany company;
    company.addSale({.id = 1, .subtotal = "20.00", .total = "20.00", .cash = "20.00"});
    company.addLine({.sale = 1, .item = "SERVICE", .amount = "20.00"});
    company.refuseInserts(data::GLTRANS::def(), "NEW.\"Description\" = 'Cash Drawer Account'");
    company.post("Cash Sales Posting process is completed with ERROR(S)", "Undo");

    const std::vector<std::string> log = company.runLog();
    const auto has = [&](const std::string& text) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("GLTrans Write Error")) << ::testing::PrintToString(log);
    EXPECT_TRUE(has(", CashSales24")) << ::testing::PrintToString(log);
    EXPECT_TRUE(has("ERROR: C/S Cash Sales, Out of Balance Posting! Running Balance = $-20.00"))
        << ::testing::PrintToString(log);
}

TEST(CashSalesLedgerTest, CancelUndoAndPreviewLeaveEveryTableAsItWas)
{
    struct Case {
        const char* name;
        int stopAtCheck;
        std::uint8_t preview;
        std::vector<std::pair<const char*, const char*>> answers;
    };
    for (const Case& c : {Case{"cancel", 1, 0,
                               {{"Do you wish to cancel the posting?", "Yes"},
                                {"Cash Sales Posting process was halted.", "OK"}}},
                          Case{"undo", 0, 0, {{CashSalesDone, "Undo"}}},
                          Case{"preview", 0, 1, {{"Cash Sales Posting preview is completed.", "Undo"}}}}) {
        CashSalesCompany company;
        ringUpDay(company);
        company.tag(1);
        const std::vector<std::string> before = company.postingTables();
        company.stopAtCheck = c.stopAtCheck;
        company.module.PreviewMode = c.preview;
        for (const auto& [question, answer] : c.answers)
            company.port().expect(question, answer);

        company.runSource(CashSales);

        EXPECT_EQ(company.postingTables(), before) << c.name;
        EXPECT_EQ(company.globals().POSTTYPE, PostType::NotCommitted) << c.name;
    }
}

} // namespace cashsalesledgertest
} // namespace corlane::cormisc::testing
