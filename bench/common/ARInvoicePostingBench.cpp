// The AR invoice posting of generated trade invoices through ARInvPosting's course, with its
// posting reports (written as PDFs only), in a company made for the run in a temporary folder;
// and its baseline: the rows the posting added (journal lines, posted invoices and lines, the
// stock ticket), changed (balances, the customer, the batch, the setup, the item, its stock row
// and layer) and removed (the batch invoices and lines), written through the data layer alone into
// a company set up the same way.

#include "bench/common/ARInvoicePostingBench.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchTableRows.h"

#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/AllTables.h"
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
#include "cormisc/posting/sources/receivables/ARInvPostingCourse.h"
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

// This period and ReceivablesLastPeriod go to preparePostingSession. The last period also sets how
// far the ledger accounts and open periods are made, so the posted period has to lie within it, as
// 3 does within 12.
constexpr int ReceivablesPostedPeriod = 3;
constexpr int ReceivablesLastPeriod = 12;
constexpr const char* ReceivablesMissingAccount = "9999";
constexpr const char* BenchItem = "BENCH-PIPE-4IN";
// Holds the eleven accounts named by the setup row plus 1300, the general ledger account of the
// stock item. An account newly used in addSetup or addInvoices has to be added here too, since
// this list is what addSetup makes ledger accounts from.
const char* const ReceivablesAccounts[] = {"1100", "1300", "2300", "4100", "4300", "5100", "1010", "1150", "4200",
                                           "4400", "4600", ReceivablesMissingAccount};
constexpr int StockEvery = 5; // every fifth line relieves stock

// What the posting left, as the baseline writes it again.
struct ReceivablesPostedRows {
    // The five plain vectors are read whole after the run and are inserted as new rows in the
    // baseline.
    std::vector<data::GLTRANS::Record> journal;
    std::vector<data::ARINV::Record> invoices;
    std::vector<data::ARDETAIL::Record> lines;
    std::vector<data::INTICKET::Record> tickets;
    std::vector<data::INTKDET::Record> ticketLines;
    // From here on the rows existed before the run, so each field is worked out from one copy
    // taken before posting and one taken after. The baseline rewrites them in place.
    ChangedRows<data::GLBAL> balances;
    ChangedRows<data::ARCUST> customers;
    ChangedRows<data::ARBATCH> batches;
    ChangedRows<data::SYSTEMS> setup;
    ChangedRows<data::INMASTER> items;
    ChangedRows<data::INITEM> stock;
    ChangedRows<data::INPURCH> layers;
};

// One object is one company, used either for post or for writeRows. Building two with the same
// counts gives both the same starting rows, which the baseline relies on when it rewrites and
// removes. The base is inherited privately, so callers reach only the public members below.
class ReceivablesBenchCompany : corlane::bench::BenchCompanySession {
public:
    ReceivablesBenchCompany(const std::filesystem::path& root, int invoices, int linesPerInvoice)
        : BenchCompanySession(root)
    {
        // Prepares module_ before post can build a PostingRun on it. The base class is already
        // constructed at this point, so its session, globals and folders can be used.
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::ARInvoices,
                              ReceivablesPostedPeriod, ReceivablesLastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;
        // Everything the setup inserts lies between this call and the commit below, so it forms a
        // single transaction.
        check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        // With no invoices the batch row and its TAGQUE entry are left out as well, because
        // addInvoices makes both.
        if (invoices > 0)
            addInvoices(invoices, linesPerInvoice);
        check(session_->commit() == 0, "committing the setup");
    }

    // Fills both times through timePostingRun and then requires the posting type, prepared as
    // ARInvoices, to have become Committed. The run object is local, so it is gone before the
    // caller reads the resulting tables. An exception passes on to the handler in
    // measureARInvoicePosting.
    void post(double& totalSeconds, double& reportSeconds)
    {
        PostingRun run(*session_, module_);
        timePostingRun<ARInvPostingCourse>(run, totalSeconds, reportSeconds);
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

    std::vector<std::string> runLog() { return runLogLines(*session_); }

    // Each call reads the table anew into a vector of its own, so a copy taken before posting
    // stays as it was and can be compared with a later one.
    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        return storedRows<T>(*session_);
    }

    // The posting's rows through the data layer alone, in one transaction. Answers the seconds
    // it took.
    double writeRows(const ReceivablesPostedRows& posted)
    {
        // The clock covers opening the transaction, all the writes and the commit. Setting up the
        // company is not counted, as the constructor has finished by now.
        const BenchClock::time_point start = BenchClock::now();
        // The list holds the fourteen tables written below. A table added to the writes has to be
        // added here too, so that it belongs to the same transaction.
        check(session_->logout(5, {&data::SYSTEMS::def(), &data::GLTRANS::def(), &data::ARINV::def(),
                                   &data::ARDETAIL::def(), &data::ARINVB::def(), &data::ARDETB::def(),
                                   &data::GLBAL::def(), &data::ARCUST::def(), &data::ARBATCH::def(),
                                   &data::INTICKET::def(), &data::INTKDET::def(), &data::INMASTER::def(),
                                   &data::INITEM::def(), &data::INPURCH::def()}) == 0,
              "starting the baseline");
        insertRows<data::GLTRANS>(*session_, posted.journal);
        insertRows<data::ARINV>(*session_, posted.invoices);
        insertRows<data::ARDETAIL>(*session_, posted.lines);
        insertRows<data::INTICKET>(*session_, posted.tickets);
        insertRows<data::INTKDET>(*session_, posted.ticketLines);
        // No rows are passed, only the table, because the whole batch is meant to go: the
        // measuring function accepts a posting only if it left ARINVB empty. Lines are removed
        // before the invoices they belong to.
        removeRows<data::ARDETB>(*session_);
        removeRows<data::ARINVB>(*session_);
        // The rewrites need their rows to be in this company already. They are, because its setup
        // made them with the same ids as in the company that was posted.
        rewriteRows<data::GLBAL>(*session_, posted.balances);
        rewriteRows<data::ARCUST>(*session_, posted.customers);
        rewriteRows<data::ARBATCH>(*session_, posted.batches);
        rewriteRows<data::SYSTEMS>(*session_, posted.setup);
        rewriteRows<data::INMASTER>(*session_, posted.items);
        rewriteRows<data::INITEM>(*session_, posted.stock);
        rewriteRows<data::INPURCH>(*session_, posted.layers);
        check(session_->commit() == 0, "committing the baseline");
        return secondsBetween(start, BenchClock::now());
    }

private:
    // Stores the table's current record and stops on any nonzero result, naming the table in the
    // message. Callers fill rec() first.
    template <class T>
    void insert(data::Table<T>& table)
    {
        check(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
    }

    // Writes the part of the company that does not depend on the invoice counts. It runs inside
    // the constructor's transaction and before addInvoices, whose rows refer to the customer,
    // accounts and item made here.
    void addSetup()
    {
        data::Table<data::SYSTEMS>& systems = openEmptyTable<data::SYSTEMS>(*session_);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.CompanyName = "Benchmark Contracting";
        setup.DATAREVISIONLEVEL = Decimal::fromScaled(200, 2);
        // This account is also in ReceivablesAccounts, so it exists in the ledger like the others.
        setup.MissingAccounts = ReceivablesMissingAccount;
        setup.AccountsReceivableTrade = "1100";
        setup.RetentionReceivable = "1150";
        setup.ARCash = "1010";
        setup.SalesIncome = "4100";
        setup.JobIncome = "4200";
        setup.FreightIncome = "4300";
        setup.MiscIncome = "4400";
        setup.DiscountsAllowed = "4600";
        setup.SalesTaxPayable = "2300";
        setup.CostOfGoodsSold = "5100";
        setup.InventoryType = "F";
        setup.COSTCODEDIGITS = 6;
        setup.LastJournalNo = 10;
        insert(systems);

        data::Table<data::USERFILE>& users = openEmptyTable<data::USERFILE>(*session_);
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        insert(users);

        // Customer 1 is the only one, and addInvoices puts this id on each invoice.
        data::Table<data::ARCUST>& customers = openEmptyTable<data::ARCUST>(*session_);
        customers.rec().CUSTOMERID = 1;
        customers.rec().CustomerName = "Benchmark Builders";
        insert(customers);

        // Declared outside the loop so that one counter is handed to the calls for all twelve
        // accounts.
        std::int32_t balanceId = 0;
        for (const char* account : ReceivablesAccounts)
            addLedgerAccount(*session_, account, account, ReceivablesLastPeriod, balanceId);
        addOpenPeriods(*session_, ReceivablesLastPeriod);

        // The item, its stock row and its purchase layer must agree on item id, place, bin and
        // quantity. Each stock line sells one length, so 1,000,000 lengths last for 5,000,000
        // invoice lines.
        data::Table<data::INMASTER>& items = openEmptyTable<data::INMASTER>(*session_);
        items.rec().ItemID = BenchItem;
        items.rec().DESCRIPTION = "PVC pipe 4in";
        items.rec().Active = 1;
        items.rec().Unit = "LEN";
        items.rec().GLAccount = "1300";
        items.rec().OnHand = Decimal(1000000);
        items.rec().PickQuantity = Decimal(1000000);
        // 250 with two decimals is 2.50, the same cost as the average below and the unit cost of
        // the layer.
        items.rec().LastCost = Decimal::fromScaled(250, 2);
        items.rec().AverageCost = 2.5;
        items.rec().LocationID = "MAIN";
        items.rec().BinID = "A1";
        insert(items);
        data::Table<data::INITEM>& stock = openEmptyTable<data::INITEM>(*session_);
        stock.rec().RecordID = 1;
        stock.rec().ItemID = BenchItem;
        stock.rec().LocationID = "MAIN";
        stock.rec().BinID = "A1";
        stock.rec().OnHand = Decimal(1000000);
        stock.rec().PickQuantity = Decimal(1000000);
        insert(stock);
        data::Table<data::INPURCH>& layers = openEmptyTable<data::INPURCH>(*session_);
        layers.rec().PurchaseID = 1;
        layers.rec().ItemID = BenchItem;
        // The layer is dated before the invoices that draw on it.
        layers.rec().PurchaseDate = makeDate(10, 1, 2024);
        layers.rec().Quantity = Decimal(1000000);
        layers.rec().UnitCost = 2.5;
        // Quantity times unit cost: 1,000,000 at 2.50 makes 2,500,000. Change the three together.
        layers.rec().ExtendedCost = Decimal(2500000);
        layers.rec().CurrentLocation = "MAIN";
        layers.rec().CurrentBin = "A1";
        insert(layers);
    }

    // Trade invoices of customer 1 in batch 1; every fifth line sells one length of pipe from
    // stock, the others bill services.
    void addInvoices(int invoices, int linesPerInvoice)
    {
        data::Table<data::ARBATCH>& batches = openEmptyTable<data::ARBATCH>(*session_);
        batches.rec().BatchID = 1;
        insert(batches);
        // The queue entry carries the id of the batch row inserted just above, and the two have to
        // stay equal.
        globals_.TAGQUE.buffer.id = 1;
        globals_.TAGQUE.add();
        data::Table<data::ARINVB>& batchInvoices = openEmptyTable<data::ARINVB>(*session_);
        data::Table<data::ARDETB>& batchLines = openEmptyTable<data::ARDETB>(*session_);
        // Numbers the lines across all invoices, which keeps DetailID unique and also decides
        // which lines take stock.
        std::int32_t detailId = 0;
        for (int invoice = 1; invoice <= invoices; ++invoice) {
            // Begins anew for each invoice, so the header amount is the sum of that invoice's own
            // lines.
            Decimal total;
            for (int line = 0; line < linesPerInvoice; ++line) {
                batchLines.clear();
                data::ARDETB::Record& row = batchLines.rec();
                row.DetailID = ++detailId;
                row.InvoiceID = invoice;
                row.IncomeAccount = "4100";
                // The amount is in cents and varies by invoice and line. Invoice 3 gets 1000 + 3 +
                // 0 = 10.03 on its first line and 10.28 on its second. The remainder starts over
                // at invoice 997, whose first line is 10.00, so amounts stay small however many
                // invoices are made.
                const Decimal amount = Decimal::fromScaled(1000 + invoice % 997 + line * 25, 2);
                row.Amount = amount;
                row.UnitPrice = amount;
                // With a quantity of one, the unit price and the line amount can be the same
                // figure.
                row.Quantity = Decimal(1);
                if (detailId % StockEvery == 0) {
                    row.ItemID = BenchItem;
                    row.RelieveInventory = 1;
                    row.LocationID = "MAIN";
                    row.BinID = "A1";
                    // A stock line names the item's own account 1300 next to the income account
                    // 4100 that all lines have.
                    row.GLAccount = "1300";
                    row.Description = "PVC pipe 4in";
                } else {
                    row.Description = "Service call";
                }
                total += amount;
                insert(batchLines);
            }
            // The header is written after its lines because its amount is known only then. For
            // invoice 3 with two lines it is 10.03 + 10.28 = 20.31.
            batchInvoices.clear();
            data::ARINVB::Record& row = batchInvoices.rec();
            row.InvoiceID = static_cast<std::uint32_t>(invoice);
            // The batch is held as text here, and must spell the number given to BatchID above.
            row.BatchNo = "1";
            row.CustomerID = 1;
            row.InvoiceNo = "S-" + std::to_string(invoice);
            row.Type = 0;
            row.INVOICEDATE = makeDate(11, 1, 2024);
            row.DueDate = makeDate(12, 1, 2024);
            row.IncomeAccount = "4100";
            row.Amount = total;
            row.Description = "Benchmark invoice";
            insert(batchInvoices);
        }
    }

    // Kept as a member because the constructor prepares it and post uses it later.
    PostingModule module_;
};

} // namespace

// Runs the posting in one company and then, if asked, replays its rows in a second one. The rows
// travel between the two in memory, in `posted`.
int measureARInvoicePosting(int invoices, int linesPerInvoice, bool withBaseline, ARInvoicePostingRun& result)
{
    // Clears figures from an earlier call. Without a baseline, baselineSeconds stays 0, and after
    // a failure the counts are already filled in.
    result = ARInvoicePostingRun{};
    result.invoices = invoices;
    result.linesPerInvoice = linesPerInvoice;
    // The division drops the remainder, just as the line counter does: 7 invoices of 3 lines make
    // 21 lines, of which 4 take stock (5, 10, 15 and 20).
    result.stockLines = invoices * linesPerInvoice / StockEvery;
    // Declared before the companies, so it is destroyed after them and their files have a folder
    // for as long as they live.
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    ReceivablesPostedRows posted;
    {
        ReceivablesBenchCompany company(root / "posting", invoices, linesPerInvoice);
        // These copies have to be taken after the setup and before post, since they are the
        // starting state that changes are measured from. They are read even when no baseline is
        // wanted, outside the timed run.
        const auto balancesBefore = company.rowsOf<data::GLBAL>();
        const auto customersBefore = company.rowsOf<data::ARCUST>();
        const auto batchesBefore = company.rowsOf<data::ARBATCH>();
        const auto setupBefore = company.rowsOf<data::SYSTEMS>();
        const auto itemsBefore = company.rowsOf<data::INMASTER>();
        const auto stockBefore = company.rowsOf<data::INITEM>();
        const auto layersBefore = company.rowsOf<data::INPURCH>();
        // Only the posting is covered. An exception from the setup above or from the baseline
        // below goes on to the caller instead of becoming a 1.
        try {
            company.post(result.totalSeconds, result.reportSeconds);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "AR invoice posting: the run stopped: %s\n", failure.what());
            // The log is read while the company is still alive, before the return destroys it.
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        posted.journal = company.rowsOf<data::GLTRANS>();
        posted.invoices = company.rowsOf<data::ARINV>();
        // A full posting shows in three ways: as many posted invoices as were generated, at least
        // one journal line, and no invoice left in the batch. A run that ended without an
        // exception can still fail here.
        if (posted.invoices.size() != static_cast<std::size_t>(invoices) || posted.journal.empty() ||
            !company.rowsOf<data::ARINVB>().empty()) {
            std::fprintf(stderr, "AR invoice posting: the run did not post every invoice\n");
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        // The journal and invoices were already read for the check above. The remaining rows serve
        // only the baseline, so they are skipped without it.
        if (withBaseline) {
            posted.lines = company.rowsOf<data::ARDETAIL>();
            posted.tickets = company.rowsOf<data::INTICKET>();
            posted.ticketLines = company.rowsOf<data::INTKDET>();
            posted.balances = changedRows<data::GLBAL>(balancesBefore, company.rowsOf<data::GLBAL>());
            posted.customers = changedRows<data::ARCUST>(customersBefore, company.rowsOf<data::ARCUST>());
            posted.batches = changedRows<data::ARBATCH>(batchesBefore, company.rowsOf<data::ARBATCH>());
            posted.setup = changedRows<data::SYSTEMS>(setupBefore, company.rowsOf<data::SYSTEMS>());
            posted.items = changedRows<data::INMASTER>(itemsBefore, company.rowsOf<data::INMASTER>());
            posted.stock = changedRows<data::INITEM>(stockBefore, company.rowsOf<data::INITEM>());
            posted.layers = changedRows<data::INPURCH>(layersBefore, company.rowsOf<data::INPURCH>());
        }
    }
    // The posted company's scope has ended, so the two companies are never open together.
    if (withBaseline) {
        // The same counts as before are needed: they produce the batch rows to remove and the
        // other rows to rewrite.
        ReceivablesBenchCompany company(root / "baseline", invoices, linesPerInvoice);
        result.baselineSeconds = company.writeRows(posted);
        // Compares the number of journal lines only, not their contents or the other tables.
        check(company.rowsOf<data::GLTRANS>().size() == posted.journal.size(), "writing every journal line");
    }
    return 0;
}

} // namespace corlane::cormisc::bench
