#pragma once
// The company of the AR line tests: the inventory test company (items, layers, stock rows, job
// 100 with its material cost line 01-100 M) with receivable accounts and posted invoices and
// lines to post. Accounts: 1000 cash, 1200 receivable, 1300/1310 inventory, 4000 sales, 4100
// parts sales, 5500 cost of goods sold, 7000 job cost control, 9999 missing accounts.
//
// The run's journal is primed as a source routine primes it (journal 11, record ids from 1), and
// the run posts invoices (POSTTYPE 2) unless a test says otherwise.

#include "cormisc/posting/inventory/InventoryCostingCompany.h"

#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/sources/receivables/ARInvInventory.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// One invoice; change the fields before addInvoice.
struct ARLinesInvoiceRow {
    std::uint32_t id = 1;
    std::uint32_t customer = 7;
    std::uint8_t type = 0;
    const char* number = "INV-1";
    const char* job = "";
    const char* costCode = "";
    const char* amount = "0";
    const char* profit = "0";
    const char* retention = "0";
    const char* discount = "0";
    const char* freight = "0";
    const char* tax1 = "0";
    bool prepaid = false;
    const char* checkNo = "";
    const char* incomeAccount = "4000";
    const char* arAccount = "";
    const char* cashAccount = "";
    const char* description = "Invoice";
};

// One invoice line; change the fields before addLine.
struct ARLinesLineRow {
    std::uint32_t invoice = 1;
    const char* item = "";
    const char* description = "Line";
    const char* quantity = "1";
    const char* amount = "0";
    const char* incomeAccount = "4000";
    const char* glAccount = "";
    bool relieve = false;
    bool jobCostLine = false;
    bool text = false;
    bool rental = false;
    const char* equipment = "";
    const char* location = "MAIN";
    const char* bin = "A1";
    const char* codeTypeGroup = "";
    std::int32_t serial = 0;
};

class ARLinesCompany : public InventoryCostingCompany {
public:
    explicit ARLinesCompany(const char* method = "F") : InventoryCostingCompany(method)
    {
        globals().POSTTYPE = PostType::ARInvoices;
        for (const auto& [account, name] : {std::pair{"1200", "Receivables"}, std::pair{"4100", "Parts Sales"},
                                            std::pair{"5500", "Cost of Goods Sold"}}) {
            addAccount(account, name);
            addBalances(account);
        }
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        systems.rec().AccountsReceivableTrade = "1200";
        systems.rec().ARCash = "1000";
        systems.rec().CostOfGoodsSold = "5500";
        EXPECT_EQ(systems.tryUpdate(), 0);
        run->JournalNo = Decimal(11);
        PrimeGLTrans(*run);
    }

    void summarizeIncome()
    {
        session().rec<data::SYSTEMS>().SummarizeARIncome = 1;
    }

    // Adds the invoice and leaves it in the ARINV buffer.
    void addInvoice(const ARLinesInvoiceRow& row)
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        data::ARINV::Record& invoice = invoices.rec();
        invoice.InvoiceID = row.id;
        invoice.CustomerID = row.customer;
        invoice.Type = row.type;
        invoice.InvoiceNo = row.number;
        invoice.JobID = row.job;
        invoice.CostCode = row.costCode;
        invoice.Amount = dec(row.amount);
        invoice.Profit = dec(row.profit);
        invoice.Retention = dec(row.retention);
        invoice.DISCOUNT = dec(row.discount);
        invoice.FREIGHT = dec(row.freight);
        invoice.Tax1 = dec(row.tax1);
        invoice.PaidWithInvoice = row.prepaid ? 1 : 0;
        invoice.CheckNo = row.checkNo;
        invoice.IncomeAccount = row.incomeAccount;
        invoice.ARAccount = row.arAccount;
        invoice.CashAccount = row.cashAccount;
        invoice.Description = row.description;
        invoice.InvoiceDate = makeDate(11, 2, 2024);
        invoice.EntryDate = makeDate(11, 1, 2024);
        invoice.Posted = 1;
        ASSERT_EQ(invoices.tryInsert(), 0);
    }

    // Adds the line and answers its id; the line stays in the ARDETAIL buffer.
    std::int32_t addLine(const ARLinesLineRow& row)
    {
        data::Table<data::ARDETAIL>& lines = session().access<data::ARDETAIL>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        data::ARDETAIL::Record& line = lines.rec();
        line.InvoiceID = row.invoice;
        line.ItemID = row.item;
        line.Description = row.description;
        line.Quantity = dec(row.quantity);
        line.Amount = dec(row.amount);
        line.IncomeAccount = row.incomeAccount;
        line.GLAccount = row.glAccount;
        line.RelieveInventory = row.relieve ? 1 : 0;
        line.JobCostLine = row.jobCostLine ? 1 : 0;
        line.TextFlag = row.text ? 1 : 0;
        line.EquipmentRental = row.rental ? 1 : 0;
        line.EquipmentID = row.equipment;
        line.LocationID = row.location;
        line.BinID = row.bin;
        line.CodeTypeGroup = row.codeTypeGroup;
        line.SerialID = row.serial;
        EXPECT_EQ(lines.tryInsert(), 0);
        return static_cast<std::int32_t>(line.DetailID);
    }

    // The invoice read back into the ARINV buffer, as the posting hands it over.
    void readInvoice(std::uint32_t id)
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        ASSERT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
    }

    // The line read back into the ARDETAIL buffer.
    data::ARDETAIL::Record line(std::int32_t id)
    {
        data::Table<data::ARDETAIL>& lines = session().access<data::ARDETAIL>();
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(id);
        EXPECT_EQ(lines.tryFetch(data::ARDETAIL::KeyDetailID), 0);
        return lines.rec();
    }

    // Reserves the serial unit's layer for a line ('I' an invoice line, 'C' a cash-sale line).
    void reserveUnit(std::int32_t purchaseId, std::int32_t lineId, const char* kind = "I", const char* reconciled = "0")
    {
        data::Table<data::INPURCH>& layers = session().access<data::INPURCH>();
        layer(purchaseId);
        layers.rec().ReconcileDetailID = lineId;
        layers.rec().ReconcileKind = kind;
        layers.rec().QuantityReconciled = dec(reconciled);
        ASSERT_EQ(layers.tryUpdate(), 0);
    }

    // The line's stock relieved as the invoice posting relieves it: invoice, line and item in
    // their buffers, the line's amount in lineAmount; the rows an invoice posting holds are
    // written after it, as when the run's lines end.
    int relieve(std::uint32_t invoiceId, std::int32_t lineId)
    {
        readInvoice(invoiceId);
        const data::ARDETAIL::Record sold = line(lineId);
        readItem(std::string(sold.ItemID.str()).c_str());
        work.lineAmount = sold.Amount;
        const int stop = ARInvInventory(*run, work);
        writeHeldReliefRows(*run, work);
        return stop;
    }

    // The journal lines as "account D|C amount", in record id order.
    std::vector<std::string> ledger()
    {
        std::vector<std::string> found;
        for (const data::GLTRANS::Record& line : journalLines())
            found.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                            Decimal(line.Amount).toString(2));
        return found;
    }

    // The queue's entries as "account amount".
    static std::vector<std::string> queued(const std::vector<ARAccountAmount>& queue)
    {
        std::vector<std::string> found;
        for (const ARAccountAmount& entry : queue)
            found.push_back(entry.account.str() + " " + entry.amount.toString(2));
        return found;
    }

    ReceivablesWork work;
};

} // namespace corlane::cormisc::testing
