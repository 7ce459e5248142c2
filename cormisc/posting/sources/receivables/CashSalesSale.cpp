// One posted sale of a cash-sale run: its journal number, a funds transfer, the income of its
// lines per income account, the items it sold, its tenders, tax and discount.
//
// Income reaches the ledger once per sale line: in summary mode through the run's income per
// account; in detail mode as the sale's own "Cash Register Sale" lines, one per run of lines on
// one income account, and a closing line. A gift-card line is never income (it is the gift-card
// liability). A gift-card tender taken on a company whose gift-card account is its sales income
// account is no tender line of its own: it lowers the sales income, in both modes, so that the
// two modes give every account the same total.

#include "cormisc/posting/sources/receivables/CashSalesCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/CSBATCH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::string_view GiftCardReload = "**GCReload**";
constexpr std::string_view GiftCardIssue = "**GCIssue**";

bool isGiftCardLine(const FixedText& itemId)
{
    return itemId == GiftCardReload || itemId == GiftCardIssue;
}

// A line's amount over its quantity, to the cent (0 for a line without quantity).
Decimal cashSaleLinePrice(const data::CSDETAIL::Record& line)
{
    return (Decimal(line.Amount) / Decimal(line.Quantity)).round(Cent);
}

// "Credit Card, " + the sale number in its full 30 characters + " - " + the bill-to line.
std::string cashTenderDescription(std::string_view kind, const data::CSHEADER::Record& sale)
{
    return std::string(kind) + ", " + sale.InvoiceNo.padded() + " - " + sale.BillToLine1.str();
}

} // namespace

void CashSalesCourse::postSale(std::int32_t saleId)
{
    PostingRun& run = postingRun();
    data::Table<data::CSHEADER>& sales = run.session.access<data::CSHEADER>();
    if (const int code = readSale(saleId)) {
        logError(run, "CSHeader Read Error" + std::to_string(code) + ", CashSales06 - CSH:RecordID=" +
                          std::to_string(saleId),
                 "CashSales06");
        return;
    }
    showSaleProgress();
    data::CSHEADER::Record& sale = sales.rec();
    sale.PostedJournalNo = static_cast<std::int32_t>(nextJournalNumber);
    // Marked posted with the same write: the run marks every sale it moved so at its end.
    sale.Posted = CashSalePosted;
    // A sale taken as the move wrote it changes in these two fields alone.
    static constexpr std::array<int, 2> PostedFields = {data::CSHEADER::F::PostedJournalNo,
                                                        data::CSHEADER::F::Posted};
    if (const int code = saleTaken_ ? sales.tryUpdateFields(PostedFields) : sales.tryUpdate())
        logError(run, "CSHeader Write Error" + std::to_string(code) + ", CashSales06", "CashSales06");

    if (!sale.TransferCode.empty()) {
        CashSaleLine transfer;
        transfer.account = sale.TransferAccount.str();
        transfer.nameText = sale.TransferType.str();
        transfer.amount = sale.Total;
        transfer.description = "Funds Transfer, " + sale.TransferCode.str() + " - Type: " + sale.TransferType.str();
        transfer.tag = ", CashSales28";
        writeCashSaleLine(run, transfer);
        work_.cashDrawer += Decimal(sale.Total);
        return;
    }

    work_.relief.cashSaleId = static_cast<std::int32_t>(sale.CustomerID);
    work_.relief.cashSaleReference = sale.InvoiceNo;
    work_.runningIncome = Decimal(0);
    work_.lastIncomeAccount = "";
    work_.saleIncomeLines = 0;
    postSaleLines();
    takeTenders();
}

// The sale into the CSHEADER buffer as the current row of its table. A sale the move wrote is
// taken as it wrote it. The run's other sales are posted in ascending id, so one walk of the
// record key serves those whose ids follow one another (the writes of the row it stands on leave
// it where it was); any other sale starts it again, and a sale it does not find is fetched.
int CashSalesCourse::readSale(std::int32_t saleId)
{
    data::Table<data::CSHEADER>& sales = postingRun().session.access<data::CSHEADER>();
    const auto moved = movedSaleRows_.find(saleId);
    saleTaken_ = moved != movedSaleRows_.end();
    if (saleTaken_) {
        // The walk's buffer is taken over: a later sale starts its walk again.
        salesWalked_ = false;
        sales.rec() = moved->second.sale;
        sales.adoptRow(moved->second.rowId);
        movedSaleRows_.erase(moved);
        return 0;
    }
    const bool follows = salesWalked_ && saleId == walkedSaleId_ + 1;
    walkedSaleId_ = saleId;
    if (follows && sales.tryNext() == 0 && sales.rec().RecordID == saleId)
        return 0;
    sales.clear();
    sales.rec().RecordID = saleId;
    salesWalked_ = sales.set(data::CSHEADER::KeyRecordID) == 0 && sales.tryNext() == 0;
    if (salesWalked_ && sales.rec().RecordID == saleId)
        return 0;
    salesWalked_ = false;
    sales.clear();
    sales.rec().RecordID = saleId;
    return sales.tryFetch(data::CSHEADER::KeyRecordID);
}

// "CSHeader: " with the sale and its batch; "Amount=" with the subtotal and the date; the sale
// number, customer and bill-to line.
void CashSalesCourse::showSaleProgress()
{
    PostingRun& run = postingRun();
    const data::CSHEADER::Record& sale = run.session.rec<data::CSHEADER>();
    PostingModule& module = run.module;
    module.POSTINGMESSAGE1 = "CSHeader: " + std::to_string(sale.RecordID) + " Batch:" + std::to_string(sale.BatchID);
    module.POSTINGMESSAGE2 = "Amount=" + clip(left(format(Decimal(sale.Subtotal), "@N14.2"), 14)) +
                             "  Date: " + format(Decimal(sale.Date), "@D1");
    std::string who;
    if (deformat(sale.InvoiceNo.str(), "@N20") > Decimal(0))
        who = "Rcpt# " + sale.InvoiceNo.str();
    if (sale.CustomerID > 0)
        who += " Cus# " + std::to_string(sale.CustomerID);
    module.POSTINGMESSAGE3 = who + " " + sale.BillToLine1.str();
    module.PERCENTCOMPLETE = Decimal::fromDouble(module.PERCENTCOMPLETE.value().toDouble() + progressStep, 2);
    run.redisplay();
}

// The sale's lines in line order, each taken in the CSDETAIL buffer. A sale the move wrote above
// every sale id the posted lines carried before has just the lines the move wrote for it, as it
// wrote them: nothing writes the posted lines between the move and here, so they are taken as
// held. Any other sale's lines are walked.
void CashSalesCourse::postSaleLines()
{
    PostingRun& run = postingRun();
    const bool detail = run.session.rec<data::SYSTEMS>().CashSalesGLDetail != 0;
    const auto saleId = static_cast<std::int32_t>(run.session.rec<data::CSHEADER>().RecordID);
    const auto held = movedLines_.find(saleId);
    if (held != movedLines_.end()) {
        // The walk's buffer is taken over: a later sale starts its walk again.
        linesWalked_ = false;
        data::CSDETAIL::Record& buffer = run.session.rec<data::CSDETAIL>();
        for (const data::CSDETAIL::Record& line : held->second) {
            buffer = line;
            takeSaleLine(detail);
        }
    } else {
        walkSaleLines(saleId, detail);
    }
    if (detail)
        writeClosingIncome();
    work_.lastIncomeAccount = "";
}

// The sale's lines as the walk reads them: nothing here writes the posted lines, so the walk
// reads each of them once. The run's sales are posted in ascending id and a sale's lines come
// right after those of the sale whose id is one less, so one walk of the header key serves them
// all: for the sale that follows the one before it goes on from where that sale left it; for any
// other sale it starts again.
void CashSalesCourse::walkSaleLines(std::int32_t saleId, bool detail)
{
    PostingRun& run = postingRun();
    if (!linesWalked_ || saleId != linesSaleId_ + 1) {
        data::Table<data::CSDETAIL>& lines = run.session.access<data::CSDETAIL>();
        lines.clear();
        lines.rec().HeaderID = saleId;
        linesWalked_ = lines.set(data::CSDETAIL::KeyHeaderID) == 0;
        lineWaiting_ = false;
    }
    linesSaleId_ = saleId;
    while (nextSaleLine(saleId))
        takeSaleLine(detail);
}

// The sale's next line into the CSDETAIL buffer; false after its last, the first line of a later
// sale then waiting in the buffer for that sale.
bool CashSalesCourse::nextSaleLine(std::int32_t saleId)
{
    data::Table<data::CSDETAIL>& lines = postingRun().session.access<data::CSDETAIL>();
    while (linesWalked_) {
        if (!lineWaiting_ && lines.tryNext() != 0) {
            linesWalked_ = false;
            break;
        }
        lineWaiting_ = lines.rec().HeaderID > saleId;
        if (lineWaiting_)
            return false;
        if (lines.rec().HeaderID == saleId)
            return true;
    }
    return false;
}

// The line in the CSDETAIL buffer; in detail mode the income it brought is written at once.
void CashSalesCourse::takeSaleLine(bool detail)
{
    const data::CSDETAIL::Record& line = postingRun().session.rec<data::CSDETAIL>();
    if (isGiftCardLine(line.ItemID))
        takeGiftCardLine();
    else if (line.Inventory != 0)
        takeInventoryLine();
    else
        takeOtherLine();
    if (detail)
        writeLineIncome();
}

// A gift card sold or reloaded: owed to its holder, never income.
void CashSalesCourse::takeGiftCardLine()
{
    work_.giftCardLiability += Decimal(postingRun().session.rec<data::CSDETAIL>().Amount);
}

// An item: gathered for the relief, its income to the item's income account (or the sales
// income account); an item missing from the item list earns no income (logged).
void CashSalesCourse::takeInventoryLine()
{
    PostingRun& run = postingRun();
    const data::CSDETAIL::Record& line = run.session.rec<data::CSDETAIL>();
    gatherItem();
    const CashSaleItemIncome& item = itemIncome(line.ItemID.str());
    if (item.readCode != 0) {
        logError(run, "INMaster Read Error" + std::to_string(item.readCode) + " - INM:ItemID=" + line.ItemID.str() +
                          ", CashSales40.1",
                 "CashSales40.1");
        return;
    }
    String<12> account = work_.salesIncomeAccount;
    if (!item.incomeAccount.empty()) {
        run.CurrentAccount = item.incomeAccount;
        run.AccountLabel = "INM:IncomeAccount";
        ValidateAccount(run);
        account = run.CurrentAccount;
    }
    addIncome(account);
}

// The item's income account as the item list holds it, read once per run: no step of the walk
// over the sales writes the item list.
const CashSaleItemIncome& CashSalesCourse::itemIncome(const std::string& itemId)
{
    const auto known = itemIncome_.find(itemId);
    if (known != itemIncome_.end())
        return known->second;
    data::Table<data::INMASTER>& items = postingRun().session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = itemId;
    CashSaleItemIncome read;
    read.readCode = items.tryFetch(data::INMASTER::KeyItemID);
    if (read.readCode == 0)
        read.incomeAccount = items.rec().IncomeAccount;
    return itemIncome_.emplace(itemId, read).first->second;
}

void CashSalesCourse::takeOtherLine()
{
    addIncome(work_.salesIncomeAccount);
}

// The line's item in the run's item queue: a new entry with the first line's place and price,
// or the quantity of one more line.
void CashSalesCourse::gatherItem()
{
    PostingRun& run = postingRun();
    const data::CSDETAIL::Record& line = run.session.rec<data::CSDETAIL>();
    const auto postedLineId = static_cast<std::int32_t>(line.RecordID);
    const auto filed = batchLineOf_.find(postedLineId);
    const std::int32_t batchLineId = filed == batchLineOf_.end() ? 0 : filed->second;
    if (batchLineId == 0)
        logError(run, "DetailIDQue Read Error" + std::to_string(data::ErrorCode::RecordNotAvailable) +
                          ", CashSales30", "CashSales30");
    for (CashSaleItem& entry : work_.ItemQ) {
        if (entry.item.ItemID == line.ItemID) {
            entry.item.Quantity += Decimal(line.Quantity);
            entry.item.Cost = Decimal(0);
            const bool atFirstPlace = line.BinID == entry.item.BinID && line.LocationID == entry.item.LocationID &&
                                      Decimal(line.UnitPrice) == entry.item.UnitPrice &&
                                      cashSaleLinePrice(line) == entry.price;
            entry.lines.push_back({postedLineId, batchLineId, line.Quantity, atFirstPlace});
            return;
        }
    }
    CashSaleItem entry;
    entry.item.ItemID = line.ItemID;
    entry.item.Quantity = line.Quantity;
    entry.item.UnitPrice = line.UnitPrice;
    entry.item.SerialID = line.SerialID;
    entry.item.BinID = line.BinID;
    entry.item.LocationID = line.LocationID;
    entry.price = cashSaleLinePrice(line);
    entry.firstAmount = line.Amount;
    entry.postedLineId = postedLineId;
    entry.batchLineId = batchLineId;
    entry.lines.push_back({postedLineId, batchLineId, line.Quantity, true});
    work_.ItemQ.push_back(entry);
}

// The line's amount to its income account: the run's income per account, and the sale's income
// not yet in the ledger.
void CashSalesCourse::addIncome(const String<12>& account)
{
    const Decimal amount = postingRun().session.rec<data::CSDETAIL>().Amount;
    addToAccountQueue(work_.CashRegIncomeQ, account.str(), amount);
    work_.runningIncome += amount;
    work_.lastIncomeAccount = account;
}

// Detail mode, after each line: the income the line brought, to its income account.
void CashSalesCourse::writeLineIncome()
{
    if (work_.runningIncome.isZero())
        return;
    writeSaleIncome(work_.runningIncome, work_.lastIncomeAccount);
    work_.runningIncome = Decimal(0);
}

// Detail mode, after the last line: the sale's closing income line for what its lines did not
// bring, the gift-card tender taken on the sales income account (a debit). The sale keeps the
// ids of its last income line.
void CashSalesCourse::writeClosingIncome()
{
    PostingRun& run = postingRun();
    data::CSHEADER::Record& sale = run.session.rec<data::CSHEADER>();
    Decimal closing = work_.runningIncome;
    if (giftCardIsSalesIncome())
        closing -= Decimal(sale.GiftCardAmount);
    closing = closing.round(Cent);
    if (!closing.isZero())
        writeSaleIncome(closing, work_.lastIncomeAccount.empty() || giftCardIsSalesIncome()
                                     ? work_.salesIncomeAccount
                                     : work_.lastIncomeAccount);
    work_.runningIncome = Decimal(0);
    if (work_.saleIncomeLines == 0)
        return;
    data::Table<data::CSHEADER>& sales = run.session.access<data::CSHEADER>();
    if (const int code = sales.tryUpdate())
        logError(run, "CSHeader Write Error" + std::to_string(code) + ", CashSales06", "CashSales06");
}

// One "Cash Register Sale" line of the sale in hand, stamped on the sale (written back by the
// closing step).
void CashSalesCourse::writeSaleIncome(const Decimal& amount, const String<12>& account)
{
    PostingRun& run = postingRun();
    data::CSHEADER::Record& sale = run.session.rec<data::CSHEADER>();
    data::Table<data::CSBATCH>& batches = run.session.access<data::CSBATCH>();
    batches.clear();
    batches.rec().BatchID = static_cast<std::int16_t>(sale.BatchID);
    if (const int code = batches.tryFetch(data::CSBATCH::KeyBatchID))
        logError(run, "CSBatch Read Error" + std::to_string(code) + ", CashSales34", "CashSales34");
    CashSaleLine income;
    income.account = account.str();
    income.checkAccount = false;
    income.amount = amount;
    income.description = "Cash Register Sale";
    income.tag = ", CashSales05";
    income.customerId = static_cast<std::int32_t>(sale.CustomerID);
    writeCashSaleLine(run, income);
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    sale.GLTID = line.RecordID;
    sale.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
    sale.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    ++work_.saleIncomeLines;
}

// The drawer's cash, then the sale's other tenders: lines of their own in detail mode, run
// totals in summary mode; then its discount and tax.
void CashSalesCourse::takeTenders()
{
    PostingRun& run = postingRun();
    const data::CSHEADER::Record& sale = run.session.rec<data::CSHEADER>();
    const bool detail = run.session.rec<data::SYSTEMS>().CashSalesGLDetail != 0;
    work_.cashDrawer += Decimal(sale.CashTendered) + Decimal(sale.OtherTendered) - Decimal(sale.Change);

    const Decimal giftCard = sale.GiftCardAmount;
    if (!giftCard.isZero()) {
        if (giftCardIsSalesIncome()) {
            addToAccountQueue(work_.CashRegIncomeQ, work_.salesIncomeAccount.str(), -giftCard);
        } else if (detail) {
            CashSaleLine tender;
            tender.account = run.session.rec<data::SYSTEMS>().GiftCardAccount.str();
            tender.nameText = "SYS:GiftCardAccount";
            tender.amount = giftCard;
            tender.side = CashSaleSide::DebitUnlessNegative;
            tender.description = cashTenderDescription("Gift Card", sale);
            tender.tag = ", CashSales33";
            writeCashSaleLine(run, tender);
        } else {
            work_.giftCardTenders += giftCard;
        }
    }

    struct Card {
        Decimal amount;
        std::string_view kind;
        Decimal* total;
    };
    const Card cards[] = {{sale.CreditCardAmount, "Credit Card", &work_.creditCardTenders},
                          {sale.DebitCardAmount, "Debit Card", &work_.debitCardTenders},
                          {sale.EBTAmount, "EBT", &work_.ebtTenders}};
    for (const Card& card : cards) {
        if (card.amount.isZero())
            continue;
        if (!detail) {
            *card.total += card.amount;
            continue;
        }
        CashSaleLine tender;
        tender.account = work_.merchantServicesAccount.str();
        tender.checkAccount = false;
        tender.amount = card.amount;
        tender.side = CashSaleSide::DebitUnlessNegative;
        tender.description = cashTenderDescription(card.kind, sale);
        tender.tag = ", CashSales27";
        writeCashSaleLine(run, tender);
    }
    work_.discountTotal += Decimal(sale.DiscountAmt);
    work_.salesTaxTotal += Decimal(sale.Tax);
}

bool CashSalesCourse::giftCardIsSalesIncome()
{
    const data::SYSTEMS::Record& setup = postingRun().session.rec<data::SYSTEMS>();
    return setup.GiftCardAccount == setup.SalesIncome;
}

} // namespace corlane::cormisc
