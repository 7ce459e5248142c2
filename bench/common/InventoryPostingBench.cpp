// The inventory pick-ticket posting of generated tickets through INVposting, the real source
// routine with its merged report (written as a PDF only), in a company made for the run in a
// temporary folder; and its baseline: the rows the posting added (GLTRANS) and changed (ticket
// lines, tickets, layers, stock rows, items, balances, the batch, the setup) written through the
// data layer alone into a company set up the same way.

#include "bench/common/InventoryPostingBench.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchTableRows.h"

#include "cordata/RowText.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INBATCH.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/PostingLog.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/inventory/InventoryPostingCourse.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;

// The run posts into period 3 of 12. The period handed to preparePostingSession and the one set on
// the run in post both come from this constant, and it must stay within InventoryLastPeriod, up to
// which accounts and open periods are set up.
constexpr int InventoryPostedPeriod = 3;
constexpr int InventoryLastPeriod = 12;
// A ticket is full at this many lines and the last one may be shorter: 250 lines make tickets of
// 100, 100 and 50.
constexpr int LinesPerTicket = 100;
// Sets the stock available to a run: an item with 3 layers has 30 units. Each ticket line issues
// one unit, so 100 such items cover 3000 lines.
constexpr int UnitsPerLayer = 10;
// These three accounts are the whole ledger of the company. An account added to the stock rows,
// the ticket lines or the setup must also go into the account loop of addSetup.
constexpr const char* StockAccount = "1300";
constexpr const char* ShopAccount = "6500";
constexpr const char* InventoryMissingAccount = "9999";

// Stock and ticket lines both take their ids from here, so they match by construction: item 7 is
// BENCH-ITEM-000007. The zeros keep text order equal to number order up to 999999, and even the
// longest int fits the buffer with its end mark.
std::string inventoryItemId(int item)
{
    char id[26];
    std::snprintf(id, sizeof id, "BENCH-ITEM-%06d", item);
    return id;
}

// Built twice per measurement with the same arguments, once to post and once for the baseline.
// Every value comes from constants and loop counters, so both companies hold the same rows in the
// same order, and writeRows depends on that.
class InventoryBenchCompany : corlane::bench::BenchCompanySession {
public:
    InventoryBenchCompany(const std::filesystem::path& root, int lines, int items, int layersPerItem)
        : BenchCompanySession(root)
    {
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::InventoryTickets, InventoryPostedPeriod, InventoryLastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;

        // The whole setup is one transaction over all tables, committed at the end of the
        // constructor, so the posting and the baseline each start their own work from committed
        // rows.
        check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        addStock(items, layersPerItem);
        // With no lines there is neither a batch row nor a tagged batch, only the setup and the
        // stock.
        if (lines > 0)
            addTickets(lines, items);
        check(session_->commit() == 0, "committing the setup");
    }

    // Runs the posting on the session and module prepared by the constructor. Returning from the
    // course is not enough: the run counts as done only when POSTTYPE has ended as Committed.
    void post(double& totalSeconds, double& reportSeconds)
    {
        PostingRun run(*session_, module_);
        run.PostingPeriod = InventoryPostedPeriod;
        timePostingRun<InventoryPostingCourse>(run, totalSeconds, reportSeconds);
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

    std::vector<std::string> runLog() { return runLogLines(*session_); }

    // Takes a copy of the stored rows, so a list read before the posting can be compared with one
    // read after it, and can outlive the company.
    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        return storedRows<T>(*session_);
    }

    // The posting's rows through the data layer alone, in one transaction: `journal` inserted,
    // and every row of the other tables that the posting changed (found by its place in storage
    // order, which the two companies share) changed to its posted copy, once. Answers the
    // seconds it took.
    double writeRows(const std::vector<data::GLTRANS::Record>& journal, const ChangedRows<data::INTKDET>& details,
                     const ChangedRows<data::INTICKET>& tickets, const ChangedRows<data::INPURCH>& layers,
                     const ChangedRows<data::INITEM>& stock, const ChangedRows<data::INMASTER>& items,
                     const ChangedRows<data::GLBAL>& balances, const ChangedRows<data::INBATCH>& batches,
                     const ChangedRows<data::SYSTEMS>& setup)
    {
        // The clock starts before the transaction opens and is read again after the commit, so the
        // baseline time includes both and not just the row writes.
        const BenchClock::time_point start = BenchClock::now();
        // This list must name every table written below. A table added to the baseline needs its
        // entry here, its own rewrite call and a before and after copy in measureInventoryPosting.
        check(session_->logout(5, {&data::GLTRANS::def(), &data::INTKDET::def(), &data::INTICKET::def(),
                                   &data::INPURCH::def(), &data::INITEM::def(), &data::INMASTER::def(),
                                   &data::GLBAL::def(), &data::INBATCH::def(), &data::SYSTEMS::def()}) == 0,
              "starting the baseline");
        // Only the journal is inserted, as the setup leaves GLTRANS without rows. The other tables
        // already hold their rows from the same setup and are changed in place.
        insertRows<data::GLTRANS>(*session_, journal);
        rewriteRows<data::INTKDET>(*session_, details);
        rewriteRows<data::INTICKET>(*session_, tickets);
        rewriteRows<data::INPURCH>(*session_, layers);
        rewriteRows<data::INITEM>(*session_, stock);
        rewriteRows<data::INMASTER>(*session_, items);
        rewriteRows<data::GLBAL>(*session_, balances);
        rewriteRows<data::INBATCH>(*session_, batches);
        rewriteRows<data::SYSTEMS>(*session_, setup);
        check(session_->commit() == 0, "committing the baseline");
        return secondsBetween(start, BenchClock::now());
    }

private:
    template <class T>
    data::Table<T>& openTable()
    {
        return openEmptyTable<T>(*session_);
    }

    // The caller fills the record first. With autoIncrement the row gets its number before it is
    // inserted, so the caller can read the number from the record afterwards, as addTickets does
    // with TicketID. Rows whose key the caller sets itself leave it off.
    template <class T>
    void insert(data::Table<T>& table, bool autoIncrement = false)
    {
        if (autoIncrement)
            check(table.tryPrimeAutoInc() == 0, "numbering a row of " + std::string(T::def().name));
        check(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
    }

    void addSetup()
    {
        data::Table<data::SYSTEMS>& systems = openTable<data::SYSTEMS>();
        systems.rec().CompanyName = "Benchmark Contracting";
        systems.rec().DATAREVISIONLEVEL = Decimal::fromScaled(200, 2);
        // The account named here is also created in the ledger loop below, so the setup does not
        // point to an account that does not exist.
        systems.rec().MissingAccounts = InventoryMissingAccount;
        systems.rec().LastJournalNo = 10;
        systems.rec().InventoryType = "F";
        insert(systems);

        data::Table<data::USERFILE>& users = openTable<data::USERFILE>();
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        insert(users);

        // One counter serves all three accounts; it is declared outside the loop so that it is not
        // reset between them.
        std::int32_t balanceId = 0;
        for (const char* account : {StockAccount, ShopAccount, InventoryMissingAccount})
            addLedgerAccount(*session_, account, account, InventoryLastPeriod, balanceId);
        addOpenPeriods(*session_, InventoryLastPeriod);
        data::Table<data::INBIN>& bins = openTable<data::INBIN>();
        // The same location and bin are written on each layer, stock row and ticket line. Changing
        // them here alone would leave the issues pointing at a bin with no row.
        bins.rec().LocationID = "MAIN";
        bins.rec().BinID = "A1";
        insert(bins);
    }

    // Each item with its layers of UnitsPerLayer units, a day apart, and one stock row.
    void addStock(int items, int layersPerItem)
    {
        data::Table<data::INMASTER>& masters = session_->access<data::INMASTER>();
        data::Table<data::INPURCH>& layers = session_->access<data::INPURCH>();
        data::Table<data::INITEM>& stock = session_->access<data::INITEM>();
        check(masters.tryOpen() == 0 && layers.tryOpen() == 0 && stock.tryOpen() == 0, "opening the stock tables");
        // The item's total, its single stock row and the sum of its layers must agree. With 3
        // layers, 3 times 10 gives 30 in both OnHand fields and three layers of 10.
        const Decimal onHand(layersPerItem * UnitsPerLayer);
        for (int item = 0; item < items; ++item) {
            const std::string id = inventoryItemId(item);
            // The record buffer is reused for each item, so it is cleared first to keep values of
            // the row before out of this one.
            masters.clear();
            masters.rec().ItemID = id;
            masters.rec().Unit = "EA";
            masters.rec().GLAccount = StockAccount;
            masters.rec().OnHand = onHand;
            masters.rec().StandardCost = 2.5;
            insert(masters);
            for (int layer = 0; layer < layersPerItem; ++layer) {
                layers.clear();
                data::INPURCH::Record& row = layers.rec();
                row.ItemID = id;
                // Layers of an item never share a date, which gives them a definite age order:
                // layer 0 is dated 1 January 2024, layer 2 is dated 3 January.
                row.PurchaseDate = makeDate(1, 1, 2024) + layer;
                row.Quantity = Decimal(UnitsPerLayer);
                row.Unit = "EA";
                // The cost differs by item and by layer, so it shows which layer a unit came from.
                // Item 7, layer 2 costs 1.00 + 1.75 + 0.02 = 2.77; item 57 costs the same, since
                // the item part repeats after 50.
                row.UnitCost = 1.0 + (item % 50) * 0.25 + layer * 0.01; // whole cents: the journal balances
                // Kept to four decimals, which drops the small error of the double product: 2.77
                // times 10 becomes 27.7000.
                row.ExtendedCost = Decimal::fromDouble(row.UnitCost * UnitsPerLayer, 4);
                row.CurrentLocation = "MAIN";
                row.CurrentBin = "A1";
                insert(layers, true);
            }
            stock.clear();
            stock.rec().ItemID = id;
            stock.rec().LocationID = "MAIN";
            stock.rec().BinID = "A1";
            stock.rec().OnHand = onHand;
            insert(stock, true);
        }
    }

    // Tickets of LinesPerTicket lines in batch 1, each line an issue of one unit of the next
    // item to the shop account.
    void addTickets(int lines, int items)
    {
        data::Table<data::INBATCH>& batches = openTable<data::INBATCH>();
        batches.rec().BatchID = 1;
        insert(batches);
        // Tags the batch in the session's globals, which is memory and not a table row. The id
        // must equal the BatchID of the batch row above and of the tickets below.
        globals_.TAGQUE.buffer.id = 1;
        globals_.TAGQUE.add();
        data::Table<data::INTICKET>& tickets = session_->access<data::INTICKET>();
        data::Table<data::INTKDET>& details = session_->access<data::INTKDET>();
        check(tickets.tryOpen() == 0 && details.tryOpen() == 0, "opening the ticket tables");
        std::int32_t ticketId = 0;
        for (int line = 0; line < lines; ++line) {
            if (line % LinesPerTicket == 0) {
                tickets.clear();
                tickets.rec().BatchID = 1;
                tickets.rec().TicketNumber = "PT-" + std::to_string(line / LinesPerTicket + 1);
                tickets.rec().Description = "Benchmark tickets";
                tickets.rec().Date = makeDate(11, 4, 2024);
                insert(tickets, true);
                // Read after the insert, because the number is only given there.
                ticketId = tickets.rec().TicketID;
            }
            details.clear();
            data::INTKDET::Record& row = details.rec();
            row.TicketID = ticketId;
            row.LineType = "GL Account";
            row.ItemID = inventoryItemId(line % items);
            row.Quantity = Decimal(1);
            row.FromLocationID = "MAIN";
            row.FromBinID = "A1";
            row.Account = ShopAccount;
            insert(details, true);
        }
    }

    // Filled by preparePostingSession and used again by the run in post, so it has to live as long
    // as the company.
    PostingModule module_;
};

} // namespace

// Sets up a company, copies its tables, posts, and copies them again; the differences are then
// written into a second, equal company. Only the posting and writeRows are timed, not the setup or
// the copying.
int measureInventoryPosting(int lines, int items, int layersPerItem, bool withBaseline, InventoryPostingRun& result)
{
    // Clears figures of an earlier call, so times that this run does not reach stay zero.
    result = InventoryPostingRun{};
    result.lines = lines;
    result.items = items;
    result.layersPerItem = layersPerItem;
    // Declared before both companies, so it is destroyed after them and their files are closed by
    // the time the folder goes.
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    // These lists are declared outside the block below because they must outlive the company they
    // are read from.
    std::vector<data::GLTRANS::Record> journal;
    ChangedRows<data::INTKDET> details;
    ChangedRows<data::INTICKET> tickets;
    ChangedRows<data::INPURCH> layers;
    ChangedRows<data::INITEM> stock;
    ChangedRows<data::INMASTER> masters;
    ChangedRows<data::GLBAL> balances;
    ChangedRows<data::INBATCH> batches;
    ChangedRows<data::SYSTEMS> setup;
    {
        // The block closes this company before the baseline company is built, so the two are never
        // open together.
        InventoryBenchCompany company(root / "posting", lines, items, layersPerItem);
        // These copies must be taken before post, as nothing else keeps the old values. They are
        // taken without a baseline too.
        const auto detailsBefore = company.rowsOf<data::INTKDET>();
        const auto ticketsBefore = company.rowsOf<data::INTICKET>();
        const auto layersBefore = company.rowsOf<data::INPURCH>();
        const auto stockBefore = company.rowsOf<data::INITEM>();
        const auto mastersBefore = company.rowsOf<data::INMASTER>();
        const auto balancesBefore = company.rowsOf<data::GLBAL>();
        const auto batchesBefore = company.rowsOf<data::INBATCH>();
        const auto setupBefore = company.rowsOf<data::SYSTEMS>();
        // Only the posting is guarded. An exception from the setup or from the baseline leaves the
        // function instead of giving 1.
        try {
            company.post(result.totalSeconds, result.reportSeconds);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "inventory posting: the run stopped: %s\n", failure.what());
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        journal = company.rowsOf<data::GLTRANS>();
        // One ledger line per ticket line, and the summary line of the one inventory account.
        if (journal.size() != static_cast<std::size_t>(lines) + 1) {
            std::fprintf(stderr, "inventory posting: the run did not post every line\n");
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        if (withBaseline) {
            // Each pair of lists is compared by place, so the before and after copies must be of
            // the same table and in the same storage order.
            details = changedRows<data::INTKDET>(detailsBefore, company.rowsOf<data::INTKDET>());
            tickets = changedRows<data::INTICKET>(ticketsBefore, company.rowsOf<data::INTICKET>());
            layers = changedRows<data::INPURCH>(layersBefore, company.rowsOf<data::INPURCH>());
            stock = changedRows<data::INITEM>(stockBefore, company.rowsOf<data::INITEM>());
            masters = changedRows<data::INMASTER>(mastersBefore, company.rowsOf<data::INMASTER>());
            balances = changedRows<data::GLBAL>(balancesBefore, company.rowsOf<data::GLBAL>());
            batches = changedRows<data::INBATCH>(batchesBefore, company.rowsOf<data::INBATCH>());
            setup = changedRows<data::SYSTEMS>(setupBefore, company.rowsOf<data::SYSTEMS>());
        }
    }
    if (withBaseline) {
        // The arguments must equal those of the first company. With other counts a changed row
        // would be written over a different one.
        InventoryBenchCompany company(root / "baseline", lines, items, layersPerItem);
        result.baselineSeconds = company.writeRows(journal, details, tickets, layers, stock, masters, balances, batches, setup);
        // Counts the rows after the time has been taken, so the check adds nothing to the
        // baseline.
        check(company.rowsOf<data::GLTRANS>().size() == journal.size(), "writing every journal line");
    }
    return 0;
}

} // namespace corlane::cormisc::bench
