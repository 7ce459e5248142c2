// The cash-sale posting as the posting engine runs it: the tagged register batches' sales moved
// with their lines and card authorisations (held sales stay, excluded lines are dropped, sales
// without lines deleted), the items relieved once for the run with their cost shared over the
// lines that sold them, detail and summary modes giving every account the same total, and a
// cancel, Undo and Preview leaving every table as it was.

#include "CashSalesCompany.h"

#include "cordata/tables/INTKDET.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace cashsalesruntest {

constexpr std::int32_t Journal = 11;

bool logHas(const std::vector<std::string>& log, const std::string& text)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(CashSalesRunTest, MovesSalesWithTheirLinesAndCardsAndLeavesHeldSalesInTheirBatch)
{
    CashSalesCompany company;
    company.setCardNumberMode(2);
    const std::string longText = std::string(990, 'n') + "0123456789";
    company.addSale({.id = 1, .number = "R1-0001", .customer = 44, .billTo = "Dana Ortiz", .subtotal = "30.00",
                     .total = "30.00", .credit = "30.00"});
    const std::int32_t firstLine = company.addLine({.sale = 1, .amount = "30.00", .text = longText.c_str()});
    company.addLine({.sale = 1, .amount = "99.00", .excluded = true});
    company.addCard(1, "4111111111111111", "30.00");
    company.addSale({.id = 2, .number = "R1-0002", .subtotal = "8.00", .total = "8.00", .cash = "8.00",
                     .onHold = true});
    company.addLine({.sale = 2, .amount = "8.00"});
    company.addCard(2, "5500000000000004", "8.00");
    company.addSale({.id = 3, .batch = 2, .number = "R2-0001", .subtotal = "4.00", .total = "4.00", .cash = "4.00"});
    company.addLine({.sale = 3, .amount = "4.00"});

    company.post();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const auto sales = company.all<data::CSHEADER>();
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_EQ(sales[0].InvoiceNo.str(), "R1-0001");
    EXPECT_EQ(sales[0].CustomerID, 44);
    EXPECT_EQ(sales[0].BillToLine1.str(), "Dana Ortiz");
    EXPECT_EQ(sales[0].Posted, 1) << "posted, then reported";
    EXPECT_EQ(sales[0].PostedJournalNo, Journal);
    const auto lines = company.all<data::CSDETAIL>();
    ASSERT_EQ(lines.size(), 1U) << "the excluded line is dropped";
    EXPECT_EQ(lines[0].HeaderID, sales[0].RecordID);
    EXPECT_EQ(lines[0].Text.str(), longText);
    EXPECT_EQ(company.run->runState, RunState::WentThrough);

    const auto cards = company.all<data::CSAUTH>();
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_EQ(cards[0].HeaderID, sales[0].RecordID);
    EXPECT_EQ(cards[0].ReceiptID, 0);
    EXPECT_EQ(cards[0].InvoiceID, 0);
    EXPECT_EQ(cards[0].CardNumber.str(), "xxxxxxxxxxxx1111");
    EXPECT_EQ(cards[0].CardInfo6.str(), "");

    // The held sale and the untagged batch's sale stay whole.
    std::vector<std::int32_t> batchSales;
    for (const auto& sale : company.all<data::CSHEADB>())
        batchSales.push_back(sale.RecordID);
    EXPECT_EQ(batchSales, (std::vector<std::int32_t>{2, 3}));
    std::vector<std::int32_t> batchLineSales;
    for (const auto& line : company.all<data::CSDETB>())
        batchLineSales.push_back(line.HeaderID);
    EXPECT_EQ(batchLineSales, (std::vector<std::int32_t>{2, 3}));
    EXPECT_NE(firstLine, 0);
    const auto batchCards = company.all<data::CSAUTHB>();
    ASSERT_EQ(batchCards.size(), 1U);
    EXPECT_EQ(batchCards[0].HeaderID, 2);

    const auto batches = company.all<data::CSBATCH>();
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0].DatePosted, makeDate(11, 5, 2024));
    EXPECT_EQ(batches[1].DatePosted, 0);
}

// Five sales, of which the second has two card authorisations and the fourth and the held fifth
// one each, beside a receipt's authorisation (no sale): each posted sale takes its own cards and
// no other's; the held sale's and the receipt's stay in the batch table.
TEST(CashSalesRunTest, EachSaleTakesItsOwnCardsAndASaleWithoutCardsTakesNone)
{
    CashSalesCompany company;
    company.setCardNumberMode(2);
    const char* const numbers[] = {"R1-0001", "R1-0002", "R1-0003", "R1-0004", "R1-0005"};
    for (std::int32_t id = 1; id <= 5; ++id) {
        company.addSale({.id = id, .number = numbers[id - 1], .subtotal = "10.00", .total = "10.00",
                         .credit = "10.00", .onHold = id == 5});
        company.addLine({.sale = id, .amount = "10.00"});
    }
    company.addCard(0, "4012888888881881", "1.00");
    company.addCard(2, "4111111111111111", "4.00");
    company.addCard(2, "5500000000000004", "6.00");
    company.addCard(4, "4222222222222", "10.00");
    company.addCard(5, "378282246310005", "10.00");

    company.post();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    std::map<std::int32_t, std::string> numberOf;
    for (const auto& sale : company.all<data::CSHEADER>())
        numberOf[sale.RecordID] = sale.InvoiceNo.str();
    ASSERT_EQ(numberOf.size(), 4U);
    std::vector<std::string> cards;
    for (const auto& card : company.all<data::CSAUTH>())
        cards.push_back(numberOf[card.HeaderID] + " " + Decimal(card.Amount).toString(2));
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards, (std::vector<std::string>{"R1-0002 4.00", "R1-0002 6.00", "R1-0004 10.00"}));
    std::vector<std::int32_t> batchCards;
    for (const auto& card : company.all<data::CSAUTHB>())
        batchCards.push_back(card.HeaderID);
    std::sort(batchCards.begin(), batchCards.end());
    EXPECT_EQ(batchCards, (std::vector<std::int32_t>{0, 5}));
}

// Thirty sales of one to four lines in two registers, one held and one a funds transfer: every
// line but the held sale's moves, and the income of every line of every posted sale reaches the
// ledger once, in summary and in detail mode, the lines being read sale after sale over pages of
// lines read ahead.
TEST(CashSalesRunTest, EveryLineOfALongRunCountsOnce)
{
    constexpr std::int32_t HeldSale = 7;
    constexpr std::int32_t TransferSale = 12;
    for (const std::uint8_t detail : {std::uint8_t{0}, std::uint8_t{1}}) {
        CashSalesCompany company;
        company.setSetup(detail, "2300");
        std::vector<std::string> texts; // addSale and addLine keep the texts' addresses
        texts.reserve(200);
        Decimal income;
        std::size_t movedLines = 0;
        for (std::int32_t id = 1; id <= 30; ++id) {
            Decimal total;
            for (std::int32_t line = 0; line <= id % 4; ++line)
                total += Decimal::fromScaled(id * 100 + line, 2);
            texts.push_back("R-" + std::to_string(id));
            const char* number = texts.back().c_str();
            texts.push_back(total.toString(2));
            const char* amount = texts.back().c_str();
            if (id == TransferSale) {
                company.addSale({.id = id, .number = number, .total = "-5.00", .cash = "-5.00",
                                 .transferCode = "T1", .transferType = "Deposit", .transferAccount = "1000"});
                company.addLine({.sale = id, .amount = "0"});
                ++movedLines;
                continue;
            }
            company.addSale({.id = id, .batch = id > 20 ? 2 : 1, .number = number, .subtotal = amount,
                             .total = amount, .cash = amount, .onHold = id == HeldSale});
            for (std::int32_t line = 0; line <= id % 4; ++line) {
                texts.push_back(Decimal::fromScaled(id * 100 + line, 2).toString(2));
                company.addLine({.sale = id, .amount = texts.back().c_str()});
            }
            if (id != HeldSale) {
                income += total;
                movedLines += static_cast<std::size_t>(id % 4 + 1);
            }
        }
        company.tag(1);
        company.tag(2);

        company.post();

        ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
        const std::map<std::string, std::string> nets = company.accountNets();
        EXPECT_EQ(nets.at("4000"), (-income).toString(2)) << int{detail};
        EXPECT_EQ(nets.at("1050"), (income - Decimal(5)).toString(2)) << int{detail};
        EXPECT_EQ(company.all<data::CSHEADER>().size(), 29U) << int{detail};
        for (const auto& sale : company.all<data::CSHEADER>()) {
            EXPECT_EQ(sale.PostedJournalNo, Journal) << sale.InvoiceNo.str();
            EXPECT_EQ(sale.Posted, 1) << sale.InvoiceNo.str() << " posted, then reported";
        }
        EXPECT_EQ(company.all<data::CSDETAIL>().size(), movedLines) << int{detail};
        EXPECT_EQ(company.all<data::CSDETB>().size(), std::size_t{HeldSale % 4 + 1}) << "the held sale's lines";
    }
}

TEST(CashSalesRunTest, SalesWithoutLinesAreDeletedAndOnlyHeldSalesLeaveNothingToPost)
{
    struct Case {
        const char* name;
        bool held;
        const char* question;
        std::uint8_t state;
        std::size_t salesLeft;
        std::size_t warnings;
    };
    for (const Case& c :
         {Case{"no lines", false,
               "Cash Sales Posting process is completed with a Warning:||Cash Sale #R1-0001 for $12.50",
               RunState::WentThrough, 0, 1},
          Case{"held", true, "Nothing to post; selected batches are empty.", RunState::NothingToPost, 2, 0}}) {
        CashSalesCompany company;
        company.addSale({.id = 1, .number = "R1-0001", .subtotal = "12.50", .total = "12.50", .onHold = c.held});
        company.addSale({.id = 2, .number = "R1-0002", .onHold = c.held});
        company.post(c.question, c.held ? "OK" : "Finish");

        EXPECT_EQ(company.run->runState, c.state) << c.name;
        EXPECT_EQ(company.all<data::CSHEADB>().size(), c.salesLeft) << c.name;
        EXPECT_TRUE(company.all<data::CSHEADER>().empty()) << c.name;
        EXPECT_TRUE(company.saleLines().empty()) << c.name;
        EXPECT_EQ(company.run->LogWarningCount, c.warnings) << c.name;
        EXPECT_EQ(company.globals().CONFIRMATIONNO.str(), "") << c.name;
    }
}

// A sale whose posted row cannot be written stays whole in its batch, with its lines, so that
// nothing rung up is lost; the other sales post. (Several postings in a row commit at once.)
TEST(CashSalesRunTest, ASaleWhosePostedRowCannotBeWrittenStaysWholeInItsBatch)
{
    CashSalesCompany company;
    company.globals().MULTIPLEPOSTINGS = 1;
    company.addSale({.id = 1, .number = "R1-0001", .subtotal = "10.00", .total = "10.00", .cash = "10.00"});
    company.addLine({.sale = 1, .item = "SERVICE", .amount = "10.00"});
    company.addSale({.id = 2, .number = "R1-0002", .subtotal = "7.00", .total = "7.00", .cash = "7.00"});
    company.addLine({.sale = 2, .item = "SERVICE", .amount = "7.00"});
    company.refuseInserts(data::CSHEADER::def(), "NEW.\"InvoiceNo\" = 'R1-0002'");
    company.tag(1);

    company.runSource(CashSales);

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_TRUE(logHas(company.runLog(), "Error Inserting CSHeader record, MakeCSHeader02"));
    const auto posted = company.all<data::CSHEADER>();
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_EQ(posted[0].InvoiceNo.str(), "R1-0001");
    const auto waiting = company.all<data::CSHEADB>();
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].InvoiceNo.str(), "R1-0002");
    const auto waitingLines = company.all<data::CSDETB>();
    ASSERT_EQ(waitingLines.size(), 1U);
    EXPECT_EQ(waitingLines[0].HeaderID, 2);
    EXPECT_EQ(company.accountNets().at("1050"), "10.00");
}

// A line whose posted copy cannot be written is named in the run log and waits in the register
// batch; the sale's other line is filed and leaves the batch.
TEST(CashSalesRunTest, ALineWhosePostedCopyCannotBeWrittenStaysInItsBatch)
{
    CashSalesCompany company;
    company.globals().MULTIPLEPOSTINGS = 1;
    company.addSale({.id = 1, .number = "R1-0001", .subtotal = "17.00", .total = "17.00", .cash = "17.00"});
    company.addLine({.sale = 1, .item = "SERVICE", .amount = "10.00"});
    company.addLine({.sale = 1, .item = "SERVICE", .amount = "7.00"});
    company.refuseInserts(data::CSDETAIL::def(), "NEW.\"Amount\" = 700");
    company.tag(1);

    company.runSource(CashSales);

    EXPECT_TRUE(logHas(company.runLog(), "Error Inserting CSDetail record, MakeCSDetail02"));
    const auto posted = company.all<data::CSDETAIL>();
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_EQ(posted[0].Amount, Decimal::parse("10.00").value());
    const auto waiting = company.all<data::CSDETB>();
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].Amount, Decimal::parse("7.00").value());
}

// An item sold in three sales (1, 2 and 3 of its 6 units, which cost 10.00 together) is relieved
// once: one ticket line, one relief line, and the lines' costs add up to the relief.
TEST(CashSalesRunTest, AnItemSoldInSeveralSalesIsRelievedOnceAndItsCostShared)
{
    CashSalesCompany company;
    company.addItem({.id = "CS-BRUSH", .description = "Paint brush", .onHand = "6"});
    company.addLayer({.item = "CS-BRUSH", .quantity = "6", .unitCost = 10.0 / 6.0});
    company.addStock("CS-BRUSH", "MAIN", "A1", "6");
    const char* quantities[] = {"1", "2", "3"};
    const char* amounts[] = {"4.00", "8.00", "12.00"};
    for (int sale = 1; sale <= 3; ++sale) {
        company.addSale({.id = sale, .number = "R1", .subtotal = amounts[sale - 1], .total = amounts[sale - 1],
                         .cash = amounts[sale - 1]});
        company.addLine({.sale = sale, .item = "CS-BRUSH", .quantity = quantities[sale - 1], .unitPrice = "4",
                         .amount = amounts[sale - 1], .inventory = true, .cost = "0"});
    }

    company.post();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    std::vector<std::string> costs;
    for (const auto& line : company.all<data::CSDETAIL>())
        costs.push_back(Decimal(line.Cost).toString(2));
    EXPECT_EQ(costs, (std::vector<std::string>{"1.67", "3.33", "5.00"}));

    std::vector<std::string> relief;
    for (const auto& line : company.saleLines())
        if (line.ItemID == "CS-BRUSH")
            relief.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                             Decimal(line.Amount).toString(2) + " " + line.Description.str() + " " +
                             Decimal(line.SubsidiaryQuantity).toString(0));
    EXPECT_EQ(relief, (std::vector<std::string>{"1300 C 10.00 Relieve: CS-BRUSH Paint brush 6"}));
    std::size_t ticketLines = 0;
    for (const auto& detail : company.all<data::INTKDET>())
        ticketLines += detail.ItemID == "CS-BRUSH" ? 1 : 0;
    EXPECT_EQ(ticketLines, 1U);
    EXPECT_EQ(company.accountNets().at("5500"), "10.00");
    EXPECT_FALSE(logHas(company.runLog(), "Out of Balance"));
}

// Every line of an item earns income on the item's own income account, and every line of an
// item missing from the item list is logged and earns none, however many sales sold it.
TEST(CashSalesRunTest, EachLineOfAnItemTakesTheItemsIncomeAccountOrIsLoggedWhenTheItemIsMissing)
{
    CashSalesCompany company;
    company.globals().MULTIPLEPOSTINGS = 1; // a run with errors commits without asking
    company.addItem({.id = "CS-BRUSH", .description = "Paint brush", .onHand = "6"});
    company.addLayer({.item = "CS-BRUSH", .quantity = "6", .unitCost = 1.0});
    company.addStock("CS-BRUSH", "MAIN", "A1", "6");
    company.setItemIncome("CS-BRUSH", "4100");
    for (int sale = 1; sale <= 3; ++sale) {
        company.addSale({.id = sale, .number = "R1", .subtotal = "5.00", .total = "5.00", .cash = "5.00"});
        company.addLine({.sale = sale, .item = "CS-BRUSH", .unitPrice = "4", .amount = "4.00", .inventory = true});
        company.addLine({.sale = sale, .item = "CS-GHOST", .unitPrice = "1", .amount = "1.00", .inventory = true});
    }
    company.tag(1);

    company.runSource(CashSales);

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    const std::vector<std::string> log = company.runLog();
    const auto missing = std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("INM:ItemID=CS-GHOST, CashSales40.1") != std::string::npos;
    });
    EXPECT_EQ(missing, 3) << ::testing::PrintToString(log);
    EXPECT_EQ(company.accountNets().at("4100"), "-12.00");
    EXPECT_EQ(company.accountNets().count("4000"), 0U);
}

// The item's entry takes the place and price of its first line: a line of the item at another
// bin shares in neither the relief's place nor its cost and keeps the cost it was moved with; an
// item whose relief costs nothing still gets its relief line, a debit of 0 ("Restock: ").
TEST(CashSalesRunTest, AnItemsCostGoesToItsLinesAtItsFirstPlaceAndAFreeReliefIsARestockLine)
{
    struct Case {
        const char* name;
        const char* secondBin;
        double layerCost;
        std::vector<std::string> costs;
        std::string relief;
    };
    for (const Case& c : {Case{"same bin", "A1", 2.00, {"4.00", "2.00"}, "1300 C 6.00 Relieve: "},
                          Case{"other bin", "A2", 2.00, {"4.00", "0.77"}, "1300 C 6.00 Relieve: "},
                          Case{"free", "A1", 0.00, {"0.00", "0.00"}, "1300 D 0.00 Restock: "}}) {
        CashSalesCompany company;
        company.addItem({.id = "CS-ROPE", .description = "Rope", .onHand = "10"});
        company.addLayer({.item = "CS-ROPE", .quantity = "10", .unitCost = c.layerCost});
        company.addStock("CS-ROPE", "MAIN", "A1", "10");
        company.addStock("CS-ROPE", "MAIN", "A2", "0");
        company.addSale({.id = 1, .subtotal = "15.00", .total = "15.00", .cash = "15.00"});
        company.addLine({.sale = 1, .item = "CS-ROPE", .quantity = "2", .unitPrice = "5", .amount = "10.00",
                         .inventory = true});
        company.addLine({.sale = 1, .item = "CS-ROPE", .quantity = "1", .unitPrice = "5", .amount = "5.00",
                         .inventory = true, .bin = c.secondBin, .cost = "0.77"});

        company.post();

        ASSERT_EQ(company.run->runState, RunState::WentThrough) << c.name << ::testing::PrintToString(company.runLog());
        std::vector<std::string> costs;
        for (const auto& line : company.all<data::CSDETAIL>())
            costs.push_back(Decimal(line.Cost).toString(2));
        EXPECT_EQ(costs, c.costs) << c.name;
        std::vector<std::string> relief;
        for (const auto& line : company.saleLines())
            if (line.ItemID == "CS-ROPE")
                relief.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                                 Decimal(line.Amount).toString(2) + " " + line.Description.str().substr(0, 9));
        EXPECT_EQ(relief, (std::vector<std::string>{c.relief})) << c.name;
    }
}

// With the posting reports printed one by one, a run that wrote no ledger line (a sale of
// nothing, in detail mode) prints none and its sales stay posted but unreported (2).
TEST(CashSalesRunTest, ARunWithoutLedgerLinesPrintsNoSeparateReports)
{
    CashSalesCompany company;
    company.setSetup(1);
    company.globals().SEPARATEPOSTINGREPORTS = 1;
    company.addSale({.id = 1, .number = "R1-0009"});
    company.addLine({.sale = 1, .item = "NOTE", .amount = "0.00"});

    company.post();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(company.saleLines().empty());
    const auto sales = company.all<data::CSHEADER>();
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_EQ(sales[0].Posted, 2);
    EXPECT_TRUE(std::filesystem::is_empty(company.pdfFolder()));
}

// A serialized item sold in two sales, each line with the unit it reserved at the register: both
// units are sold, one relief line carries both, and each line takes its own unit's cost.
TEST(CashSalesRunTest, ASerializedItemSoldInTwoSalesSellsEachLinesOwnUnit)
{
    CashSalesCompany company;
    for (int sale = 1; sale <= 2; ++sale) {
        company.addSale({.id = sale, .number = "R1", .subtotal = "3000.00", .total = "3000.00", .credit = "3000.00"});
        const std::int32_t line = company.addLine({.sale = sale, .item = GeneratorItem, .quantity = "1",
                                                   .unitPrice = "3000", .amount = "3000.00", .inventory = true,
                                                   .location = "YARD", .bin = ""});
        // The register reserved the sale's unit for its line.
        data::Table<data::INPURCH>& layers = company.session().access<data::INPURCH>();
        layers.clear();
        ASSERT_EQ(layers.setStored(), 0);
        int found = 0;
        while (layers.tryNext() == 0) {
            if (layers.rec().ItemID == GeneratorItem && ++found == sale) {
                layers.rec().ReconcileKind = "C";
                layers.rec().ReconcileDetailID = line;
                ASSERT_EQ(layers.tryUpdate(), 0);
                break;
            }
        }
    }

    company.post();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_FALSE(logHas(company.runLog(), "Quantities don't match")) << ::testing::PrintToString(company.runLog());
    const auto units = company.layers(GeneratorItem);
    ASSERT_EQ(units.size(), 2U);
    for (const auto& unit : units)
        EXPECT_EQ(Decimal(unit.QuantityReconciled), Decimal(1)) << unit.SerialID;
    std::vector<std::string> costs;
    for (const auto& line : company.all<data::CSDETAIL>())
        costs.push_back(Decimal(line.Cost).toString(2));
    EXPECT_EQ(costs, (std::vector<std::string>{"2450.00", "2450.00"}));
    const auto nets = company.accountNets();
    EXPECT_EQ(nets.at("1310"), "-4900.00");
    EXPECT_EQ(nets.at("5500"), "4900.00");
}

// Two layers whose cost (2.005 for 3 units) over the quantity is no exact unit cost: the relief
// line takes the cents the cost of goods sold took (2.01), so the run balances without an
// adjustment; the unit cost times the quantity would come to 2.00.
TEST(CashSalesRunTest, TheReliefLineAgreesWithTheCostOfGoodsSoldToTheCent)
{
    CashSalesCompany company;
    company.addItem({.id = "CS-TAPE", .description = "Tape", .onHand = "3"});
    company.addLayer({.item = "CS-TAPE", .date = makeDate(9, 1, 2024), .quantity = "2", .unitCost = 1.00});
    company.addLayer({.item = "CS-TAPE", .date = makeDate(10, 1, 2024), .quantity = "1", .unitCost = 0.005});
    company.addStock("CS-TAPE", "MAIN", "A1", "3");
    company.addSale({.id = 1, .subtotal = "6.00", .total = "6.00", .cash = "6.00"});
    company.addLine({.sale = 1, .item = "CS-TAPE", .quantity = "3", .unitPrice = "2", .amount = "6.00",
                     .inventory = true});

    company.post();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const auto nets = company.accountNets();
    EXPECT_EQ(nets.at("5500"), "2.01");
    EXPECT_EQ(nets.at("1300"), "-2.01");
    EXPECT_EQ(nets.count("9999"), 0U);
    EXPECT_EQ(Decimal(company.all<data::CSDETAIL>().at(0).Cost).toString(2), "2.01");
}

} // namespace cashsalesruntest
} // namespace corlane::cormisc::testing
