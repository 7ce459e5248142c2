#pragma once
// A company for the tests of the cash-sale posting: the inventory test company (user ABC, period
// 3, FIFO, the standard items, locations MAIN and YARD) with the cash-sale accounts in its setup
// (1050 cash drawer, 1060 merchant services, 2300 gift cards, 2150 sales tax, 4500 discounts
// allowed, 5500 cost of goods sold, 4000 sales income, 4100 parts sales), the register batches 1
// and 2, and helpers that ring up batch sales and their lines and card authorisations, run the
// posting and read back what it wrote.
//
// The register's figures: Subtotal is the sum of the sale's lines, DiscountAmt is negative, and
// Total = Subtotal + DiscountAmt + Tax is what the tenders pay (cash and the other drawer tender
// less change, cards, gift card, EBT).

#include "cormisc/posting/inventory/InventoryCompany.h"

#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/CSBATCH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/sources/receivables/CashSales.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline constexpr const char* CashSalesDone = "Cash Sales Posting process is completed";

// One batch sale; change the fields before addSale.
struct CashSaleRow {
    std::int32_t id = 1;
    std::int32_t batch = 1;
    const char* number = "R1-0001";
    std::int32_t customer = 0;
    const char* billTo = "Walk-in";
    const char* subtotal = "0";
    const char* tax = "0";
    const char* discount = "0";
    const char* total = "0";
    const char* cash = "0";
    const char* other = "0";
    const char* change = "0";
    const char* credit = "0";
    const char* debit = "0";
    const char* giftCard = "0";
    const char* ebt = "0";
    bool onHold = false;
    const char* transferCode = "";
    const char* transferType = "";
    const char* transferAccount = "";
};

// One batch line; change the fields before addLine.
struct CashSaleLineRow {
    std::int32_t sale = 1;
    const char* item = "";
    const char* quantity = "1";
    const char* unitPrice = "0";
    const char* amount = "0";
    bool inventory = false;
    bool excluded = false;
    const char* location = "MAIN";
    const char* bin = "A1";
    const char* cost = "0";
    const char* text = "";
    std::int32_t serial = 0;
};

class CashSalesCompany : public InventoryCompany {
public:
    CashSalesCompany()
    {
        globals().POSTTYPE = PostType::CashSales;
        for (const auto& [account, name] :
             {std::pair{"1050", "Cash Drawer"}, {"1060", "Merchant Services"}, {"2300", "Gift Cards"},
              {"2150", "Sales Tax Payable"}, {"4500", "Discounts Allowed"}, {"5500", "Cost of Goods Sold"},
              {"4100", "Parts Sales"}}) {
            addAccount(account, name);
            addBalances(account);
        }
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.SalesIncome = "4000";
        setup.CashDrawerAccount = "1050";
        setup.MerchantServicesAccount = "1060";
        setup.GiftCardAccount = "2300";
        setup.SalesTaxPayable = "2150";
        setup.DiscountsAllowed = "4500";
        setup.CostOfGoodsSold = "5500";
        EXPECT_EQ(systems.tryUpdate(), 0);
        addStandardItems();
        for (const std::int16_t batchId : {1, 2}) {
            data::Table<data::CSBATCH>& batches = session().access<data::CSBATCH>();
            EXPECT_EQ(batches.tryOpen(), 0);
            batches.clear();
            batches.rec().BatchID = batchId;
            batches.rec().Description = "Register " + std::to_string(batchId);
            EXPECT_EQ(batches.tryInsert(), 0);
        }
    }

    // SYS:CashSalesGLDetail and SYS:GiftCardAccount.
    void setSetup(std::uint8_t detail, const char* giftCardAccount = "2300")
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().CashSalesGLDetail = detail;
        systems.rec().GiftCardAccount = giftCardAccount;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    // SYS:CardNumberMode: how a posted card authorisation keeps the card number.
    void setCardNumberMode(std::uint8_t mode)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().CardNumberMode = mode;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    // The item's income account for cash sales.
    void setItemIncome(const char* itemId, const char* account)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = itemId;
        ASSERT_EQ(items.tryFetch(data::INMASTER::KeyItemID), 0);
        items.rec().IncomeAccount = account;
        ASSERT_EQ(items.tryUpdate(), 0);
    }

    void addSale(const CashSaleRow& row)
    {
        data::Table<data::CSHEADB>& sales = session().access<data::CSHEADB>();
        ASSERT_EQ(sales.tryOpen(), 0);
        sales.clear();
        data::CSHEADB::Record& sale = sales.rec();
        sale.RecordID = row.id;
        sale.BatchID = row.batch;
        sale.InvoiceNo = row.number;
        sale.CustomerID = row.customer;
        sale.BillToLine1 = row.billTo;
        sale.BillToNote = "stays behind";
        sale.Subtotal = dec(row.subtotal);
        sale.Tax = dec(row.tax);
        sale.DiscountAmt = dec(row.discount);
        sale.Total = dec(row.total);
        sale.CashTendered = dec(row.cash);
        sale.OtherTendered = dec(row.other);
        sale.Change = dec(row.change);
        sale.CreditCardAmount = dec(row.credit);
        sale.DebitCardAmount = dec(row.debit);
        sale.GiftCardAmount = dec(row.giftCard);
        sale.EBTAmount = dec(row.ebt);
        sale.OnHold = row.onHold ? 1 : 0;
        sale.TransferCode = row.transferCode;
        sale.TransferType = row.transferType;
        sale.TransferAccount = row.transferAccount;
        sale.Date = makeDate(11, 3, 2024);
        ASSERT_EQ(sales.tryInsert(), 0);
    }

    // Adds the line and answers its batch id.
    std::int32_t addLine(const CashSaleLineRow& row)
    {
        data::Table<data::CSDETB>& lines = session().access<data::CSDETB>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        data::CSDETB::Record& line = lines.rec();
        line.HeaderID = row.sale;
        line.ItemID = row.item;
        line.Description = row.item;
        line.Quantity = dec(row.quantity);
        line.UnitPrice = dec(row.unitPrice);
        line.Amount = dec(row.amount);
        line.Inventory = row.inventory ? 1 : 0;
        line.Excluded = row.excluded ? 1 : 0;
        line.LocationID = row.location;
        line.BinID = row.bin;
        line.Cost = dec(row.cost);
        line.Text = row.text;
        line.SerialID = row.serial;
        EXPECT_EQ(lines.tryInsert(), 0);
        return static_cast<std::int32_t>(line.DetailID);
    }

    // A card authorisation of the batch sale, its number stored as entered (card-number mode 2).
    void addCard(std::int32_t sale, const char* number, const char* amount)
    {
        data::Table<data::CSAUTHB>& cards = session().access<data::CSAUTHB>();
        ASSERT_EQ(cards.tryOpen(), 0);
        cards.clear();
        ASSERT_EQ(cards.tryPrimeAutoInc(), 0);
        cards.rec().HeaderID = sale;
        cards.rec().CardNumber = number;
        cards.rec().Amount = dec(amount);
        cards.rec().AuthCode = "A1B2";
        cards.rec().CardInfo6 = "batch only";
        ASSERT_EQ(cards.tryInsert(), 0);
    }

    // Posts the tagged batches (1 unless a test tags others first) and answers the question
    // that closes the run.
    void post(const char* question = CashSalesDone, const char* answer = "Finish")
    {
        if (globals().TAGQUE.records() == 0)
            tag(1);
        port().expect(question, answer);
        runSource(CashSales);
    }

    template <class Table>
    std::vector<typename Table::Record> all()
    {
        std::vector<typename Table::Record> found;
        data::Table<Table>& table = session().access<Table>();
        if (table.tryOpen() != 0 || table.setStored() != 0)
            return found;
        while (table.tryNext() == 0)
            found.push_back(table.rec());
        return found;
    }

    // The run's ledger lines ("C/S"), in record id order.
    std::vector<data::GLTRANS::Record> saleLines()
    {
        std::vector<data::GLTRANS::Record> found;
        for (const data::GLTRANS::Record& line : journalLines())
            if (line.JournalID == "C/S")
                found.push_back(line);
        return found;
    }

    // Debits less credits per account over the run's lines.
    std::map<std::string, std::string> accountNets()
    {
        std::map<std::string, Decimal> nets;
        for (const data::GLTRANS::Record& line : saleLines()) {
            const Decimal amount = line.Amount;
            nets[line.AccountNumber.str()] += line.CreditDebit == "D" ? amount : -amount;
        }
        std::map<std::string, std::string> texts;
        for (const auto& [account, net] : nets)
            texts[account] = net.toString(2);
        return texts;
    }

    // The tables a cash-sale run may change, as one dump.
    std::vector<std::string> postingTables()
    {
        return dumpTables({&data::CSBATCH::def(), &data::CSHEADB::def(), &data::CSDETB::def(),
                           &data::CSHEADER::def(), &data::CSDETAIL::def(), &data::CSAUTH::def(),
                           &data::CSAUTHB::def(), &data::GLTRANS::def(), &data::GLBAL::def(),
                           &data::SYSTEMS::def(), &data::INMASTER::def(), &data::INPURCH::def(),
                           &data::INITEM::def(), &data::INTICKET::def(), &data::INTKDET::def()});
    }
};

} // namespace corlane::cormisc::testing
