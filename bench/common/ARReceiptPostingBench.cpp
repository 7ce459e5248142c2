// The AR receipt posting of generated receipts through ARrecPosting's course, with its posting
// reports (written as PDFs only), in a company made for the run in a temporary folder; and its
// baseline: the rows the posting added (journal lines, posted receipts and their applications),
// changed (invoices, balances, the customer, the batch, the setup) and removed (the batch
// receipts and applications), written through the data layer alone into a company set up the
// same way.

#include "bench/common/ARReceiptPostingBench.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchTableRows.h"

#include "cordata/tables/ARBATCHR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ARrecPostingCourse.h"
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

// Passed on when the session is prepared. It has to be among the periods that addSetup makes,
// which run to ReceiptsLastPeriod.
constexpr int ReceiptsPostedPeriod = 3;
constexpr int ReceiptsLastPeriod = 12;
constexpr const char* ReceiptsMissingAccount = "9999";
// Each account the setup row names appears here once. 1010 stands for both ARCash and APChecking
// there and is also the account on each receipt. addSetup makes ledger accounts from this list
// alone.
const char* const ReceiptAccounts[] = {"1100", "1150", "1010", "2310", "4410", "4600", ReceiptsMissingAccount};
// Receipts 10, 20, 30 and so on carry the fee, so 25 receipts include two of them.
constexpr int CardFeeEvery = 10;       // every tenth receipt is paid by card
// The receipt number is divided by this without a remainder, so receipts 1 to 99 share DEP-0 and
// 100 to 199 share DEP-1. The first group is one receipt short because numbering starts at 1.
constexpr int ReceiptsPerDeposit = 100; // receipts sharing one deposit reference

// What the posting left, as the baseline writes it again.
struct ReceiptPostedRows {
    // The three vectors are read whole after the run and inserted as new rows by the baseline.
    std::vector<data::GLTRANS::Record> journal;
    std::vector<data::ARRCPT::Record> receipts;
    std::vector<data::ARINVREC::Record> applications;
    // Invoices count as changed and not as added, because the setup creates them as posted, open
    // invoices for the receipts to pay.
    ChangedRows<data::ARINV> invoices;
    ChangedRows<data::GLBAL> balances;
    ChangedRows<data::ARCUST> customers;
    ChangedRows<data::ARBATCHR> batches;
    ChangedRows<data::SYSTEMS> setup;
};

// The object is either posted or given the rows of an earlier posting. Both uses start from the
// same generated rows if the counts passed in are the same, and writeRows depends on that.
class ReceiptBenchCompany : corlane::bench::BenchCompanySession {
public:
    ReceiptBenchCompany(const std::filesystem::path& root, int receipts, int applicationsPerReceipt)
        : BenchCompanySession(root)
    {
        // Has to come before post, which builds its run on module_. The session and globals used
        // here belong to the base class, which is constructed first.
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::ARReceipts,
                              ReceiptsPostedPeriod, ReceiptsLastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;
        // Opens the transaction that holds all setup rows until the commit at the end of the
        // constructor.
        check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        // Without receipts there are no batch, TAGQUE entry or invoices either, as addReceipts
        // makes them all.
        if (receipts > 0)
            addReceipts(receipts, applicationsPerReceipt);
        check(session_->commit() == 0, "committing the setup");
    }

    // A run counts as finished only if the posting type has moved from ARReceipts to Committed.
    // The check comes after timing, so both times are filled in even when it fails.
    void post(double& totalSeconds, double& reportSeconds)
    {
        PostingRun run(*session_, module_);
        timePostingRun<ARrecPostingCourse>(run, totalSeconds, reportSeconds);
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

    std::vector<std::string> runLog() { return runLogLines(*session_); }

    // Reads the stored rows at the moment of the call, so the same table can be copied before and
    // after posting.
    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        return storedRows<T>(*session_);
    }

    // The posting's rows through the data layer alone, in one transaction. Answers the seconds
    // it took.
    double writeRows(const ReceiptPostedRows& posted)
    {
        // Starts after the company has been set up and stops after the commit, so the time covers
        // the whole transaction and nothing of the setup.
        const BenchClock::time_point start = BenchClock::now();
        // Names the ten tables written below. Keep the list in step with the writes.
        check(session_->logout(5, {&data::SYSTEMS::def(), &data::GLTRANS::def(), &data::ARRCPT::def(),
                                   &data::ARINVREC::def(), &data::ARRCPTB::def(), &data::ARINVREB::def(),
                                   &data::ARINV::def(), &data::GLBAL::def(), &data::ARCUST::def(),
                                   &data::ARBATCHR::def()}) == 0,
              "starting the baseline");
        insertRows<data::GLTRANS>(*session_, posted.journal);
        insertRows<data::ARRCPT>(*session_, posted.receipts);
        insertRows<data::ARINVREC>(*session_, posted.applications);
        // Empties both batch tables, applications first and then the receipts they refer to.
        // Passing no rows is enough because the setup filled these tables with this one batch
        // only.
        removeRows<data::ARINVREB>(*session_);
        removeRows<data::ARRCPTB>(*session_);
        // The invoices can be the largest group here, up to one row for each application. The rows
        // must already exist in this company under the same ids.
        rewriteRows<data::ARINV>(*session_, posted.invoices);
        rewriteRows<data::GLBAL>(*session_, posted.balances);
        rewriteRows<data::ARCUST>(*session_, posted.customers);
        rewriteRows<data::ARBATCHR>(*session_, posted.batches);
        rewriteRows<data::SYSTEMS>(*session_, posted.setup);
        check(session_->commit() == 0, "committing the baseline");
        return secondsBetween(start, BenchClock::now());
    }

private:
    // Used for every row addSetup and addReceipts store directly. A nonzero result stops the setup
    // with the table's name.
    template <class T>
    void insert(data::Table<T>& table)
    {
        check(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
    }

    // Makes the rows that stay the same whatever the receipt counts are. It has to run before
    // addReceipts, whose receipts and invoices belong to the customer made here.
    void addSetup()
    {
        data::Table<data::SYSTEMS>& systems = openEmptyTable<data::SYSTEMS>(*session_);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.CompanyName = "Benchmark Contracting";
        setup.DATAREVISIONLEVEL = Decimal::fromScaled(200, 2);
        setup.MissingAccounts = ReceiptsMissingAccount;
        setup.AccountsReceivableTrade = "1100";
        setup.RetentionReceivable = "1150";
        setup.ARCash = "1010";
        setup.APChecking = "1010";
        setup.DiscountsAllowed = "4600";
        // The refund and card fee accounts are set here because receipts may need them; the
        // invoices, by contrast, need no stock item or income account in this company.
        setup.RefundsPayable = "2310";
        setup.CreditCardFeeAccount = "4410";
        setup.COSTCODEDIGITS = 6;
        setup.LastJournalNo = 10;
        insert(systems);

        data::Table<data::USERFILE>& users = openEmptyTable<data::USERFILE>(*session_);
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        insert(users);

        data::Table<data::ARCUST>& customers = openEmptyTable<data::ARCUST>(*session_);
        customers.rec().CUSTOMERID = 1;
        customers.rec().CustomerName = "Benchmark Builders";
        insert(customers);

        // One counter is passed along for all accounts, so it must not be declared inside the
        // loop.
        std::int32_t balanceId = 0;
        for (const char* account : ReceiptAccounts)
            addLedgerAccount(*session_, account, account, ReceiptsLastPeriod, balanceId);
        addOpenPeriods(*session_, ReceiptsLastPeriod);
    }

    // Receipts of customer 1 in batch 1, each paying its own invoices in full; every other
    // invoice carries sales tax and freight, every tenth receipt a card fee.
    void addReceipts(int receipts, int applicationsPerReceipt)
    {
        data::Table<data::ARBATCHR>& batches = openEmptyTable<data::ARBATCHR>(*session_);
        batches.rec().BatchID = 1;
        insert(batches);
        // Has to be the BatchID given to the batch row above, which the receipts below use as
        // well.
        globals_.TAGQUE.buffer.id = 1;
        globals_.TAGQUE.add();
        // Three tables are filled side by side: each application adds an invoice and a link, and
        // each receipt adds one row after its links.
        data::Table<data::ARINV>& invoices = openEmptyTable<data::ARINV>(*session_);
        data::Table<data::ARRCPTB>& batchReceipts = openEmptyTable<data::ARRCPTB>(*session_);
        data::Table<data::ARINVREB>& batchLinks = openEmptyTable<data::ARINVREB>(*session_);
        // Both counters run on across receipts and rise together. With three applications each,
        // receipt 2 pays invoices 4 to 6 through links 4 to 6.
        std::uint32_t invoiceId = 0;
        std::int32_t linkId = 0;
        for (int receipt = 1; receipt <= receipts; ++receipt) {
            // Starts over for each receipt. With zero applications the receipt is still written,
            // with nothing added to its total.
            Decimal total;
            for (int application = 0; application < applicationsPerReceipt; ++application) {
                // The figure is in cents. Receipt 1 pays 10000 + 1 + 0 = 100.01 on its first
                // invoice and 102.51 on its second. The remainder returns to 0 at receipt 997,
                // which keeps the amounts in a narrow range for large runs.
                const Decimal amount = Decimal::fromScaled(10000 + receipt % 997 + application * 250, 2);
                // The record is reused, and only even invoices set tax and freight. Uncleared,
                // invoice 3 would keep the 6.00 and 15.00 of invoice 2.
                invoices.clear();
                data::ARINV::Record& invoice = invoices.rec();
                invoice.InvoiceID = ++invoiceId;
                invoice.CustomerID = 1;
                invoice.InvoiceNo = "S-" + std::to_string(invoiceId);
                invoice.Posted = 1;
                invoice.FPPosted = 2;
                invoice.PayStatusFlag = "O";
                invoice.InvoiceDate = makeDate(10, 1, 2024);
                invoice.Amount = amount;
                // The parity is that of the invoice number, not of the receipt. With two
                // applications each receipt has one such invoice, while with one application every
                // second receipt has one. Amount is not raised by the tax and freight, so the
                // receipt total does not depend on them.
                if (invoiceId % 2 == 0) {
                    invoice.Tax1 = Decimal::fromScaled(600, 2);
                    invoice.FREIGHT = Decimal::fromScaled(1500, 2);
                }
                // Equal to the invoice amount and to AmountReceived on the link below, since the
                // invoice is paid in full by one receipt. The three must change together.
                invoice.AmountInBatch = amount;
                insert(invoices);
                batchLinks.clear();
                // Ties one receipt to one invoice. ReceiptNumber has to match the receipt row
                // written after this loop.
                data::ARINVREB::Record& link = batchLinks.rec();
                link.RecordID = ++linkId;
                link.ReceiptNumber = receipt;
                link.InvoiceID = static_cast<std::int32_t>(invoiceId);
                link.CustomerID = 1;
                link.AmountReceived = amount;
                insert(batchLinks);
                total += amount;
            }
            // Clearing also drops the card fee, which would otherwise pass from receipt 10 to
            // receipt 11.
            batchReceipts.clear();
            data::ARRCPTB::Record& row = batchReceipts.rec();
            row.ReceiptNumber = receipt;
            row.BatchID = 1;
            row.CUSTOMERID = 1;
            row.RECEIPTDATE = makeDate(11, 2, 2024);
            // The sum of the links: receipt 1 with two applications comes to 100.01 + 102.51 =
            // 202.52. The card fee below is kept apart and is not added.
            row.Amount = total;
            // Gives each receipt its own check number, from 5001 for receipt 1.
            row.CheckNumber = std::to_string(5000 + receipt);
            row.DepositRef = "DEP-" + std::to_string(receipt / ReceiptsPerDeposit);
            row.GLAccount = "1010";
            if (receipt % CardFeeEvery == 0)
                row.CreditCardFee = Decimal::fromScaled(300, 2);
            insert(batchReceipts);
        }
    }

    // Prepared in the constructor and handed to the PostingRun in post, so it has to live as long
    // as the company.
    PostingModule module_;
};

} // namespace

// Generates and posts the receipts in one company, keeps the resulting rows in memory and, on
// request, writes them into a second company for comparison.
int measureARReceiptPosting(int receipts, int applicationsPerReceipt, bool withBaseline, ARReceiptPostingRun& result)
{
    // Starts from an empty result, so baselineSeconds reads 0 when no baseline is asked for.
    result = ARReceiptPostingRun{};
    result.receipts = receipts;
    // Also the number of invoices generated, since each application has an invoice of its own: 50
    // receipts of 4 make 200.
    result.applications = receipts * applicationsPerReceipt;
    // Must outlive both companies, whose folders lie inside it, and so it is declared before them.
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    ReceiptPostedRows posted;
    {
        ReceiptBenchCompany company(root / "posting", receipts, applicationsPerReceipt);
        // Taken between setup and posting, as the state that the later copies are compared with.
        // The invoices are included here because posting receipts changes them.
        const auto invoicesBefore = company.rowsOf<data::ARINV>();
        const auto balancesBefore = company.rowsOf<data::GLBAL>();
        const auto customersBefore = company.rowsOf<data::ARCUST>();
        const auto batchesBefore = company.rowsOf<data::ARBATCHR>();
        const auto setupBefore = company.rowsOf<data::SYSTEMS>();
        // Turns an exception from the posting into a printed reason and a 1. Failures while
        // setting up or writing the baseline are not caught here and reach the caller.
        try {
            company.post(result.totalSeconds, result.reportSeconds);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "AR receipt posting: the run stopped: %s\n", failure.what());
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        posted.journal = company.rowsOf<data::GLTRANS>();
        posted.receipts = company.rowsOf<data::ARRCPT>();
        // Counts posted receipts and not invoices, because ARINV was filled by the setup and would
        // prove nothing. The journal must hold something and the batch must have no receipts left.
        if (posted.receipts.size() != static_cast<std::size_t>(receipts) || posted.journal.empty() ||
            !company.rowsOf<data::ARRCPTB>().empty()) {
            std::fprintf(stderr, "AR receipt posting: the run did not post every receipt\n");
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        // Only the baseline needs these rows, so a plain run does not read them.
        if (withBaseline) {
            posted.applications = company.rowsOf<data::ARINVREC>();
            posted.invoices = changedRows<data::ARINV>(invoicesBefore, company.rowsOf<data::ARINV>());
            posted.balances = changedRows<data::GLBAL>(balancesBefore, company.rowsOf<data::GLBAL>());
            posted.customers = changedRows<data::ARCUST>(customersBefore, company.rowsOf<data::ARCUST>());
            posted.batches = changedRows<data::ARBATCHR>(batchesBefore, company.rowsOf<data::ARBATCHR>());
            posted.setup = changedRows<data::SYSTEMS>(setupBefore, company.rowsOf<data::SYSTEMS>());
        }
    }
    // Reached only after a complete posting, with the first company already closed by the end of
    // its scope.
    if (withBaseline) {
        // Building this company is not part of the baseline time, because writeRows starts its own
        // clock.
        ReceiptBenchCompany company(root / "baseline", receipts, applicationsPerReceipt);
        result.baselineSeconds = company.writeRows(posted);
        // Looks at the journal count alone. Failed writes to other tables have to show up inside
        // writeRows.
        check(company.rowsOf<data::GLTRANS>().size() == posted.journal.size(), "writing every journal line");
    }
    return 0;
}

} // namespace corlane::cormisc::bench
