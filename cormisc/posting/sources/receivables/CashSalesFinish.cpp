// After the walk over the sales, also after a cancel: summary mode's income per account, every
// item of the run relieved once with its cost shared over the lines that sold it, the sales
// marked posted and the run totals' lines.

#include "cormisc/posting/sources/receivables/CashSalesCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInvInventory.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t SaleWaiting = 0;

// The sales moved by the run and not marked posted yet, by record id.
std::vector<std::int32_t> waitingSales(data::Session& session)
{
    std::vector<std::int32_t> ids;
    data::Table<data::CSHEADER>& sales = session.access<data::CSHEADER>();
    sales.clear();
    sales.rec().Posted = SaleWaiting;
    if (sales.setPrefix(data::CSHEADER::KeyPosted, 1) == 0)
        while (sales.tryNext() == 0)
            ids.push_back(static_cast<std::int32_t>(sales.rec().RecordID));
    return ids;
}

} // namespace

// Summary mode: one line per income account, last account first, also for an account whose
// lines came to 0.
void CashSalesCourse::writeSummaryIncome()
{
    for (auto entry = work_.CashRegIncomeQ.rbegin(); entry != work_.CashRegIncomeQ.rend(); ++entry) {
        CashSaleLine income;
        income.account = entry->account.str();
        income.checkAccount = false;
        income.amount = entry->amount;
        income.description = "Cash Register Sale";
        income.tag = ", CashSales13";
        writeCashSaleLine(postingRun(), income);
    }
}

// Every item of the run, last item first.
void CashSalesCourse::relieveItems()
{
    for (auto entry = work_.ItemQ.rbegin(); entry != work_.ItemQ.rend(); ++entry)
        relieveItem(*entry);
}

// One item: relieved for the whole quantity the run sold, its relief line (at the cost the
// relief charged to the cost of goods sold, so that the two always agree to the cent), and its
// cost shared over its lines. A serialized item's units are relieved line by line, each line
// taking the units it reserved and their cost.
void CashSalesCourse::relieveItem(CashSaleItem& entry)
{
    PostingRun& run = postingRun();
    data::Table<data::INMASTER>& items = run.session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = entry.item.ItemID;
    if (const int code = items.tryFetch(data::INMASTER::KeyItemID)) {
        logError(run, "INMaster Read Error" + std::to_string(code) + " - INM:ItemID=" + entry.item.ItemID.str() +
                          ", CashSales16",
                 "CashSales16");
        return;
    }
    Decimal cost;
    if (items.rec().Serialized != 0) {
        // Each line's own units, the line taking the cost of its units.
        entry.item.Cost = Decimal(0);
        for (const CashSaleItemLine& sold : entry.lines) {
            const Decimal lineCost = relieveQuantity(entry, sold);
            entry.item.Cost += lineCost;
            cost += lineCost;
            setLineCost(sold.postedLineId, lineCost);
        }
    } else {
        cost = relieveQuantity(entry, {entry.postedLineId, entry.batchLineId, entry.item.Quantity});
        entry.item.Cost = work_.relief.ItemQ.Cost;
    }
    entry.item.SerialID = work_.relief.ItemQ.SerialID;

    const data::INMASTER::Record& item = items.rec();
    CashSaleLine line;
    line.account = item.GLAccount.str();
    line.nameText = "INM:GLAccount";
    line.amount = cost;
    line.side = CashSaleSide::DebitUnlessPositive;
    line.description = std::string(cost > Decimal(0) ? "Relieve: " : "Restock: ") + entry.item.ItemID.str() + " " +
                       item.DESCRIPTION.str();
    line.tag = ", CashSales17";
    line.itemId = entry.item.ItemID.str();
    line.quantity = entry.item.Quantity;
    writeCashSaleLine(run, line);
    work_.inventoryRelief += cost;
    if (items.rec().Serialized == 0)
        shareItemCost(entry, cost);
}

// ARInvInventory over `sold`'s quantity of the item in the INMASTER buffer, reserved by its batch
// line; answers the cost it charged to the cost of goods sold, to the cent.
Decimal CashSalesCourse::relieveQuantity(const CashSaleItem& entry, const CashSaleItemLine& sold)
{
    PostingRun& run = postingRun();
    ReceivablesWork& relief = work_.relief;
    relief.ItemQ = entry.item;
    relief.ItemQ.Quantity = sold.quantity;
    relief.ItemQ.Cost = Decimal(0);
    relief.ItemQ.ReconcileID = sold.postedLineId;
    relief.ItemQ.BatchReconcileID = sold.batchLineId;
    relief.lineAmount = Decimal(0);
    run.Department = "";
    // The relief reads the sale's date from the invoice buffer: the run's date stands in.
    data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    invoice = data::ARINV::Record();
    invoice.EntryDate = run.module.EFFECTIVEDATE;
    ARInvInventory(run, relief);
    return relief.lineAmount.round(Cent);
}

// The cost of a serialized item's line: the cost of the units it sold.
void CashSalesCourse::setLineCost(std::int32_t postedLineId, const Decimal& cost)
{
    PostingRun& run = postingRun();
    data::Table<data::CSDETAIL>& lines = run.session.access<data::CSDETAIL>();
    lines.clear();
    lines.rec().RecordID = postedLineId;
    int code = lines.tryFetch(data::CSDETAIL::KeyRecordID);
    if (code == 0) {
        lines.rec().Cost = cost;
        code = lines.tryUpdate();
    }
    if (code != 0)
        logError(run, "CSDetail Write Error" + std::to_string(code) + ", CashSales19", "CashSales19");
}

// The item's cost over the run's lines that sold it at its first line's place and price, in the
// order of the sales and their lines: each line its share of what is left, the last line what is
// left, so that the shares add up to the relief. A line at another place or price keeps the cost
// it was moved with.
void CashSalesCourse::shareItemCost(const CashSaleItem& entry, const Decimal& relief)
{
    PostingRun& run = postingRun();
    Decimal remainingCost = relief;
    Decimal remainingQuantity = entry.item.Quantity;
    data::Table<data::CSDETAIL>& lines = run.session.access<data::CSDETAIL>();
    for (const CashSaleItemLine& sold : entry.lines) {
        if (!sold.atFirstPlace)
            continue;
        lines.clear();
        lines.rec().RecordID = sold.postedLineId;
        int code = lines.tryFetch(data::CSDETAIL::KeyRecordID);
        if (code == 0) {
            data::CSDETAIL::Record& line = lines.rec();
            if (sold.quantity != remainingQuantity) {
                line.Cost = (sold.quantity * remainingCost / remainingQuantity).round(Cent);
                remainingCost -= Decimal(line.Cost);
                remainingQuantity -= sold.quantity;
            } else {
                line.Cost = remainingCost.round(Cent);
            }
            code = lines.tryUpdate();
        }
        if (code != 0)
            logError(run, "CSDetail Write Error" + std::to_string(code) + ", CashSales19", "CashSales19");
    }
}

// Every sale the run moved is posted (2) and waits for its posting report. The walk marks each
// sale it reaches as it takes its journal number; these are the sales it did not reach (the
// run was cancelled) or could not read.
void CashSalesCourse::markSalesPosted()
{
    PostingRun& run = postingRun();
    data::Table<data::CSHEADER>& sales = run.session.access<data::CSHEADER>();
    for (const std::int32_t saleId : waitingSales(run.session)) {
        sales.clear();
        sales.rec().RecordID = saleId;
        int code = sales.tryFetch(data::CSHEADER::KeyRecordID);
        if (code == 0) {
            sales.rec().Posted = CashSalePosted;
            code = sales.tryUpdate();
        }
        if (code != 0)
            logError(run, "CSHeader Write Error" + std::to_string(code) + ", CashSales20", "CashSales20");
    }
}

// The run totals that are not 0, in their order.
void CashSalesCourse::writeRunTotals()
{
    PostingRun& run = postingRun();
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    const std::string merchant = work_.merchantServicesAccount.str();
    struct Total {
        Decimal amount;
        std::string account;
        bool checkAccount;
        std::string_view nameText;
        CashSaleSide side;
        std::string_view description;
        std::string_view tag;
    };
    const Total totals[] = {
        {work_.discountTotal, setup.DiscountsAllowed.str(), true, "SYS:DiscountsAllowed",
         CashSaleSide::DebitWhenNegative, "Cash Sales: Discounts Taken", ", CashSales21"},
        {work_.salesTaxTotal, setup.SalesTaxPayable.str(), true, "SYS:SalesTaxPayable",
         CashSaleSide::DebitWhenNegative, "Cash Sales: Sales Tax Payable", ", CashSales22"},
        {work_.giftCardLiability, setup.GiftCardAccount.str(), true, "SYS:GiftCardAccount",
         CashSaleSide::DebitWhenNegative, "Gift Card Liability", ", CashSales32"},
        {work_.relief.cogsTotal, setup.CostOfGoodsSold.str(), true, "SYS:CostOfGoodsSold",
         CashSaleSide::DebitWhenPositive, "Cash Sales: Cost of Goods Sold", ", CashSales23"},
        {work_.giftCardTenders, setup.GiftCardAccount.str(), true, "SYS:GiftCardAccount",
         CashSaleSide::DebitUnlessNegative, "Gift Card Totals (Tender)", ", CashSales35"},
        {work_.creditCardTenders, merchant, false, "", CashSaleSide::DebitUnlessNegative, "Credit Card Totals",
         ", CashSales36"},
        {work_.debitCardTenders, merchant, false, "", CashSaleSide::DebitUnlessNegative, "Debit Card Totals",
         ", CashSales37"},
        {work_.ebtTenders, merchant, false, "", CashSaleSide::DebitUnlessNegative, "EBT Totals", ", CashSales38"},
        {work_.cashDrawer, setup.CashDrawerAccount.str(), true, "SYS:CashDrawerAccount",
         CashSaleSide::DebitWhenPositive, "Cash Drawer Account", ", CashSales24"},
    };
    for (const Total& total : totals) {
        if (total.amount.isZero())
            continue;
        CashSaleLine line;
        line.account = total.account;
        line.checkAccount = total.checkAccount;
        line.nameText = std::string(total.nameText);
        line.amount = total.amount;
        line.side = total.side;
        line.description = std::string(total.description);
        line.tag = std::string(total.tag);
        writeCashSaleLine(run, line);
    }
}

} // namespace corlane::cormisc
