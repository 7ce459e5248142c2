// The cash-sale posting of generated register sales through CashSales's course, with its posting
// reports (written as PDFs only), in a company made for the run in a temporary folder; and its
// baseline: the rows the posting added (journal lines, posted sales and lines, the stock ticket),
// changed (balances, the register batch, the setup, the items, their stock rows and layers) and
// removed (the batch sales and lines), written through the data layer alone into a company set up
// the same way.

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchTableRows.h"
#include "bench/common/CashSalesPostingBench.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/CSBATCH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/CashSalesCourse.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;

// Times one posting run and then, on request, the bare writes that give the same result. The
// measuring function builds a filled company, copies the tables the posting is expected to change,
// posts, and compares the copies with what the tables hold afterwards. Those rows outlive the
// first company and are replayed in a second one built with the same arguments. The replay finds
// changed rows by their position in storage order, so both companies must be filled identically
// and the second one must not have been posted.
constexpr int CashSalesPostedPeriod = 3;
constexpr int CashSalesLastPeriod = 12;
constexpr const char* CashSalesMissingAccount = "9999";
// Holds each account named in the setup row, and 1300, which the stocked items carry. An account
// added to either has to be added here too, or it gets no chart entry and no balance rows.
const char* const CashSalesAccounts[] = {"1050", "1060", "1300", "2150", "2310", "4100",
                                         "4600", "5100", CashSalesMissingAccount};
constexpr int CashSalesStockEvery = 5; // every fifth line sells an item from stock
constexpr int CashSalesItems = 10;

// Shared by the item setup and the sale lines so that their ids match; indexes run from 1 to
// CashSalesItems.
std::string cashSalesItem(int index) { return "BENCH-ITEM-" + std::to_string(index); }

// What the posting left, as the baseline writes it again.
struct CashSalesPostedRows {
    // The setup writes nothing to the tables of these five lists, so their full contents after the
    // run are the rows the posting added. The removed batch rows need no list, because the
    // baseline simply empties their two tables.
    std::vector<data::GLTRANS::Record> journal;
    std::vector<data::CSHEADER::Record> sales;
    std::vector<data::CSDETAIL::Record> lines;
    std::vector<data::INTICKET::Record> tickets;
    std::vector<data::INTKDET::Record> ticketLines;
    // From here on the rows existed before the run, so each is kept with its storage position. The
    // comparison stops at the shorter of the two copies, which suits only tables whose row count
    // the posting leaves alone.
    ChangedRows<data::GLBAL> balances;
    ChangedRows<data::CSBATCH> batches;
    ChangedRows<data::SYSTEMS> setup;
    ChangedRows<data::INMASTER> items;
    ChangedRows<data::INITEM> stock;
    ChangedRows<data::INPURCH> layers;
};

// The base is inherited privately, so callers reach the session only through the methods below.
class CashSalesBenchCompany : corlane::bench::BenchCompanySession {
public:
    CashSalesBenchCompany(const std::filesystem::path& root, int sales, int linesPerSale)
        : BenchCompanySession(root)
    {
        // Must come before the setup and the sales, since addSales adds to the same globals and
        // post() relies on the period range and posting type set here.
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::CashSales,
                              CashSalesPostedPeriod, CashSalesLastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;
        // One transaction over all tables covers the whole filling; the commit below ends it
        // before any posting or baseline opens its own.
        check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        // With no sales there is no register batch either, and nothing is tagged for posting.
        if (sales > 0)
            addSales(sales, linesPerSale);
        check(session_->commit() == 0, "committing the setup");
    }

    void post(double& totalSeconds, double& reportSeconds)
    {
        PostingRun run(*session_, module_);
        timePostingRun<CashSalesCourse>(run, totalSeconds, reportSeconds);
        // The constructor left POSTTYPE at CashSales, so finding Committed here shows that the run
        // got as far as its commit. Otherwise the program ends here, while an exception from the
        // run passes through to the caller.
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

    std::vector<std::string> runLog() { return runLogLines(*session_); }

    // Answers copies of the records, which stay valid after the company is gone.
    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        return storedRows<T>(*session_);
    }

    // The posting's rows through the data layer alone, in one transaction. Answers the seconds
    // it took.
    double writeRows(const CashSalesPostedRows& posted)
    {
        // The clock covers opening the transaction, the writes and the commit, but not the filling
        // of the company, which the constructor has already done.
        const BenchClock::time_point start = BenchClock::now();
        // Names exactly the tables written below; a table added to the baseline belongs in this
        // list as well.
        check(session_->logout(5, {&data::SYSTEMS::def(), &data::GLTRANS::def(), &data::CSHEADER::def(),
                                   &data::CSDETAIL::def(), &data::CSHEADB::def(), &data::CSDETB::def(),
                                   &data::GLBAL::def(), &data::CSBATCH::def(), &data::INTICKET::def(),
                                   &data::INTKDET::def(), &data::INMASTER::def(), &data::INITEM::def(),
                                   &data::INPURCH::def()}) == 0,
              "starting the baseline");
        insertRows<data::GLTRANS>(*session_, posted.journal);
        insertRows<data::CSHEADER>(*session_, posted.sales);
        insertRows<data::CSDETAIL>(*session_, posted.lines);
        insertRows<data::INTICKET>(*session_, posted.tickets);
        insertRows<data::INTKDET>(*session_, posted.ticketLines);
        // Empties both batch tables completely, which is right only because the setup makes a
        // single batch and the posting has to clear all of it.
        removeRows<data::CSDETB>(*session_);
        removeRows<data::CSHEADB>(*session_);
        // The rewritten tables are neither inserted into nor deleted from above, so their storage
        // order is still that of the setup and the recorded positions hit the right rows.
        // Positions must ascend, as changedRows delivers them, because each table is walked
        // forward once.
        rewriteRows<data::GLBAL>(*session_, posted.balances);
        rewriteRows<data::CSBATCH>(*session_, posted.batches);
        rewriteRows<data::SYSTEMS>(*session_, posted.setup);
        rewriteRows<data::INMASTER>(*session_, posted.items);
        rewriteRows<data::INITEM>(*session_, posted.stock);
        rewriteRows<data::INPURCH>(*session_, posted.layers);
        check(session_->commit() == 0, "committing the baseline");
        return secondsBetween(start, BenchClock::now());
    }

private:
    template <class T>
    void insert(data::Table<T>& table)
    {
        check(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
    }

    void addSetup()
    {
        data::Table<data::SYSTEMS>& systems = openEmptyTable<data::SYSTEMS>(*session_);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.CompanyName = "Benchmark Contracting";
        setup.DATAREVISIONLEVEL = Decimal::fromScaled(200, 2);
        // The same constant closes the account list, so this account exists in the chart with
        // balance rows of its own.
        setup.MissingAccounts = CashSalesMissingAccount;
        setup.SalesIncome = "4100";
        setup.DiscountsAllowed = "4600";
        setup.SalesTaxPayable = "2150";
        setup.CostOfGoodsSold = "5100";
        setup.CashDrawerAccount = "1050";
        setup.MerchantServicesAccount = "1060";
        setup.GiftCardAccount = "2310";
        setup.InventoryType = "F";
        setup.LastJournalNo = 10;
        insert(systems);

        data::Table<data::USERFILE>& users = openEmptyTable<data::USERFILE>(*session_);
        // Matches the USERID that preparePostingSession puts in the globals.
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        insert(users);

        // Runs on across the accounts to keep RecordID unique: the first account takes 1 to 12,
        // the second 13 to 24, and the nine accounts end at 108.
        std::int32_t balanceId = 0;
        for (const char* account : CashSalesAccounts)
            addLedgerAccount(*session_, account, account, CashSalesLastPeriod, balanceId);
        addOpenPeriods(*session_, CashSalesLastPeriod);

        data::Table<data::INMASTER>& items = openEmptyTable<data::INMASTER>(*session_);
        data::Table<data::INITEM>& stock = openEmptyTable<data::INITEM>(*session_);
        data::Table<data::INPURCH>& layers = openEmptyTable<data::INPURCH>(*session_);
        for (int index = 1; index <= CashSalesItems; ++index) {
            items.clear();
            items.rec().ItemID = cashSalesItem(index);
            items.rec().DESCRIPTION = "Stocked item";
            items.rec().Active = 1;
            items.rec().Unit = "EA";
            items.rec().GLAccount = "1300";
            // The item, its stock row and its layer all state the same million units. Every
            // stocked line sells one unit and each item comes up once in 50 lines, so the stock
            // lasts for 50 million lines.
            items.rec().OnHand = Decimal(1000000);
            items.rec().PickQuantity = Decimal(1000000);
            items.rec().LastCost = Decimal::fromScaled(250, 2);
            items.rec().LocationID = "MAIN";
            items.rec().BinID = "A1";
            insert(items);
            stock.clear();
            stock.rec().RecordID = index;
            stock.rec().ItemID = cashSalesItem(index);
            stock.rec().LocationID = "MAIN";
            stock.rec().BinID = "A1";
            stock.rec().OnHand = Decimal(1000000);
            stock.rec().PickQuantity = Decimal(1000000);
            insert(stock);
            layers.clear();
            layers.rec().PurchaseID = index;
            layers.rec().ItemID = cashSalesItem(index);
            layers.rec().PurchaseDate = makeDate(10, 1, 2024);
            layers.rec().Quantity = Decimal(1000000);
            layers.rec().UnitCost = 2.5;
            // Quantity times unit cost: 1,000,000 at 2.50 gives 2,500,000.
            layers.rec().ExtendedCost = Decimal(2500000);
            layers.rec().CurrentLocation = "MAIN";
            layers.rec().CurrentBin = "A1";
            insert(layers);
        }
    }

    // Sales of register 1, cash and card in turn, with 7% tax; every fifth line sells one of
    // the stocked items, the others services.
    void addSales(int sales, int linesPerSale)
    {
        data::Table<data::CSBATCH>& batches = openEmptyTable<data::CSBATCH>(*session_);
        batches.rec().BatchID = 1;
        batches.rec().Description = "Register 1";
        insert(batches);
        // Tags the batch inserted just above, so the id has to equal its BatchID.
        globals_.TAGQUE.buffer.id = 1;
        globals_.TAGQUE.add();
        data::Table<data::CSHEADB>& batchSales = openEmptyTable<data::CSHEADB>(*session_);
        data::Table<data::CSDETB>& batchLines = openEmptyTable<data::CSDETB>(*session_);
        std::int32_t detailId = 0;
        for (int sale = 1; sale <= sales; ++sale) {
            Decimal subtotal;
            for (int line = 0; line < linesPerSale; ++line) {
                // The buffer keeps the previous row, and a service line sets no Inventory,
                // location or bin; without clearing, it would inherit those of a stocked line
                // before it.
                batchLines.clear();
                data::CSDETB::Record& row = batchLines.rec();
                row.DetailID = ++detailId;
                // Equals the RecordID given to the sale further down. The lines go in first
                // because the sale's totals are known only after the last of them.
                row.HeaderID = sale;
                // In cents, varying by sale and line and repeating every 97 sales: sale 1 has
                // lines of 10.01 and 10.26, sale 97 starts again at 10.00.
                const Decimal amount = Decimal::fromScaled(1000 + sale % 97 + line * 25, 2);
                row.Amount = amount;
                row.UnitPrice = amount;
                row.Quantity = Decimal(1);
                if (detailId % CashSalesStockEvery == 0) {
                    row.ItemID = cashSalesItem(detailId / CashSalesStockEvery % CashSalesItems + 1);
                    row.Inventory = 1;
                    row.LocationID = "MAIN";
                    row.BinID = "A1";
                    row.Description = "Stocked item";
                } else {
                    row.ItemID = "SERVICE";
                    row.Description = "Service";
                }
                subtotal += amount;
                insert(batchLines);
            }
            batchSales.clear();
            data::CSHEADB::Record& row = batchSales.rec();
            row.RecordID = sale;
            row.BatchID = 1;
            row.InvoiceNo = "R1-" + std::to_string(sale);
            row.BillToLine1 = "Walk-in customer";
            row.Date = makeDate(11, 1, 2024);
            // Rounded to whole cents before it enters the total, so that subtotal, tax and payment
            // agree exactly. Two lines of 10.01 and 10.26 make 20.27, the tax 1.4189 becomes 1.42
            // and the total 21.69.
            const Decimal tax = (subtotal * Decimal::fromScaled(7, 2)).round(Decimal::fromScaled(1, 2));
            row.Subtotal = subtotal;
            row.TaxableTotal = subtotal;
            row.Tax = tax;
            row.Total = subtotal + tax;
            // Even sales are paid wholly in cash and odd ones wholly by card, so the payment
            // equals the total in both cases.
            if (sale % 2 == 0)
                row.CashTendered = subtotal + tax;
            else
                row.CreditCardAmount = subtotal + tax;
            insert(batchSales);
        }
    }

    PostingModule module_;
};

} // namespace

int measureCashSalesPosting(int sales, int linesPerSale, bool withBaseline, CashSalesPostingRun& result)
{
    // Cleared first, so a time that is never measured reads 0, as baselineSeconds does when no
    // baseline is asked for.
    result = CashSalesPostingRun{};
    result.sales = sales;
    result.linesPerSale = linesPerSale;
    // Integer division gives the exact number of stocked lines, as line numbers start at 1: 7
    // sales of 3 lines make 21 lines, of which 5, 10, 15 and 20 are stocked, so 4.
    result.stockLines = sales * linesPerSale / CashSalesStockEvery;
    // Declared ahead of both companies, so it is removed only after they have closed.
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    CashSalesPostedRows posted;
    {
        CashSalesBenchCompany company(root / "posting", sales, linesPerSale);
        // These copies have to be taken before post(), as the changed rows can be told only by
        // comparing against them.
        const auto balancesBefore = company.rowsOf<data::GLBAL>();
        const auto batchesBefore = company.rowsOf<data::CSBATCH>();
        const auto setupBefore = company.rowsOf<data::SYSTEMS>();
        const auto itemsBefore = company.rowsOf<data::INMASTER>();
        const auto stockBefore = company.rowsOf<data::INITEM>();
        const auto layersBefore = company.rowsOf<data::INPURCH>();
        try {
            company.post(result.totalSeconds, result.reportSeconds);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "cash-sale posting: the run stopped: %s\n", failure.what());
            // Read while the company is still open; the list is empty when the log itself cannot
            // be read.
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        posted.journal = company.rowsOf<data::GLTRANS>();
        posted.sales = company.rowsOf<data::CSHEADER>();
        // A run can end without an exception and still leave sales behind, so three things must
        // hold: one posted sale for each generated one, a journal that is not empty, and no sale
        // left in the batch.
        if (posted.sales.size() != static_cast<std::size_t>(sales) || posted.journal.empty() ||
            !company.rowsOf<data::CSHEADB>().empty()) {
            std::fprintf(stderr, "cash-sale posting: the run did not post every sale\n");
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        if (withBaseline) {
            posted.lines = company.rowsOf<data::CSDETAIL>();
            posted.tickets = company.rowsOf<data::INTICKET>();
            posted.ticketLines = company.rowsOf<data::INTKDET>();
            posted.balances = changedRows<data::GLBAL>(balancesBefore, company.rowsOf<data::GLBAL>());
            posted.batches = changedRows<data::CSBATCH>(batchesBefore, company.rowsOf<data::CSBATCH>());
            posted.setup = changedRows<data::SYSTEMS>(setupBefore, company.rowsOf<data::SYSTEMS>());
            posted.items = changedRows<data::INMASTER>(itemsBefore, company.rowsOf<data::INMASTER>());
            posted.stock = changedRows<data::INITEM>(stockBefore, company.rowsOf<data::INITEM>());
            posted.layers = changedRows<data::INPURCH>(layersBefore, company.rowsOf<data::INPURCH>());
        }
    }
    if (withBaseline) {
        // The first company closed with the block above, so only one is open at a time. The same
        // arguments give it the same rows in the same order.
        CashSalesBenchCompany company(root / "baseline", sales, linesPerSale);
        result.baselineSeconds = company.writeRows(posted);
        // The setup writes no journal lines, so the count must equal the number replayed. Only the
        // count is compared, not the contents, and outside the measured time.
        check(company.rowsOf<data::GLTRANS>().size() == posted.journal.size(), "writing every journal line");
    }
    return 0;
}

} // namespace corlane::cormisc::bench
