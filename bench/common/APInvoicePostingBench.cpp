// The AP invoice posting of generated invoices through APposting's course, with its posting
// reports (written as PDFs only), in a company made for the run in a temporary folder; and its
// baseline: the rows the posting added (journal lines, posted invoices and lines), changed
// (balances, the vendor, the batch, the setup) and removed (the batch invoices and lines),
// written through the data layer alone into a company set up the same way.

#include "bench/common/APInvoicePostingBench.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchTableRows.h"

#include "cordata/RowText.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/APpostingCourse.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;

constexpr int PayablesPostedPeriod = 3;
constexpr int PayablesLastPeriod = 12;
constexpr const char* PayablesAccount = "2000";
constexpr const char* PayablesMissingAccount = "9999";
// addSetup opens these accounts by index and addInvoices picks among them with a remainder of 3,
// so a fourth account needs a change in both places.
const char* const ExpenseAccounts[] = {"5100", "5200", "5300"};

// What the posting left, as the baseline writes it again.
struct PostedRows {
    // Journal, invoices and lines are inserted as they are, while the ChangedRows members are
    // differences against a snapshot. The removed batch rows need no member, because writeRows
    // clears those tables without a list.
    std::vector<data::GLTRANS::Record> journal;
    std::vector<data::APINV::Record> invoices;
    std::vector<data::APDETAIL::Record> lines;
    ChangedRows<data::GLBAL> balances;
    ChangedRows<data::APVENDOR> vendors;
    ChangedRows<data::APBATCH> batches;
    ChangedRows<data::SYSTEMS> setup;
};

class PayablesBenchCompany : corlane::bench::BenchCompanySession {
public:
    // Builds the same company for the same counts and commits it before anything is timed, so the
    // posting and the baseline start from equal tables.
    PayablesBenchCompany(const std::filesystem::path& root, int invoices, int linesPerInvoice)
        : BenchCompanySession(root)
    {
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::APInvoices, PayablesPostedPeriod, PayablesLastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;

        check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        // Without invoices the company gets its setup only: no batch is made and none is tagged.
        if (invoices > 0)
            addInvoices(invoices, linesPerInvoice);
        check(session_->commit() == 0, "committing the setup");
    }

    void post(double& totalSeconds, double& reportSeconds)
    {
        PostingRun run(*session_, module_);
        // Fills both of the caller's times; the check of POSTTYPE comes after the timing and turns
        // a run that did not commit into a failure.
        timePostingRun<APpostingCourse>(run, totalSeconds, reportSeconds);
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

    std::vector<std::string> runLog() { return runLogLines(*session_); }

    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        return storedRows<T>(*session_);
    }

    // The posting's rows through the data layer alone, in one transaction. Answers the seconds
    // it took.
    double writeRows(const PostedRows& posted)
    {
        const BenchClock::time_point start = BenchClock::now();
        // Names the nine tables written below, including the two that are only emptied. A further
        // table in PostedRows has to be added here too.
        check(session_->logout(5, {&data::SYSTEMS::def(), &data::GLTRANS::def(), &data::APINV::def(),
                                   &data::APDETAIL::def(), &data::APINVB::def(), &data::APDETB::def(),
                                   &data::GLBAL::def(), &data::APVENDOR::def(), &data::APBATCH::def()}) == 0,
              "starting the baseline");
        insertRows<data::GLTRANS>(*session_, posted.journal);
        insertRows<data::APINV>(*session_, posted.invoices);
        insertRows<data::APDETAIL>(*session_, posted.lines);
        // The lines go before the invoices they belong to. No rows are passed in: a posting is
        // accepted only if it left APINVB empty, so the baseline takes out the whole batch in the
        // same way.
        removeRows<data::APDETB>(*session_);
        removeRows<data::APINVB>(*session_);
        rewriteRows<data::GLBAL>(*session_, posted.balances);
        rewriteRows<data::APVENDOR>(*session_, posted.vendors);
        rewriteRows<data::APBATCH>(*session_, posted.batches);
        rewriteRows<data::SYSTEMS>(*session_, posted.setup);
        // The commit is inside the measured time, as the cost of making the rows permanent belongs
        // to the baseline.
        check(session_->commit() == 0, "committing the baseline");
        return secondsBetween(start, BenchClock::now());
    }

private:
    template <class T>
    data::Table<T>& openTable()
    {
        return openEmptyTable<T>(*session_);
    }

    template <class T>
    void insert(data::Table<T>& table)
    {
        check(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
    }

    void addSetup()
    {
        data::Table<data::SYSTEMS>& systems = openTable<data::SYSTEMS>();
        systems.rec().CompanyName = "Benchmark Contracting";
        systems.rec().DATAREVISIONLEVEL = Decimal::fromScaled(200, 2);
        // This account is also opened in the ledger below, as are the payable account and the
        // expense accounts, so every account the setup or the invoices name exists.
        systems.rec().MissingAccounts = PayablesMissingAccount;
        systems.rec().AccountsPayable = PayablesAccount;
        systems.rec().SubcontractsPayable = PayablesAccount;
        systems.rec().RetentionPayable = PayablesAccount;
        systems.rec().LastJournalNo = 10;
        insert(systems);

        data::Table<data::USERFILE>& users = openTable<data::USERFILE>();
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        insert(users);

        data::Table<data::APVENDOR>& vendors = openTable<data::APVENDOR>();
        // The single vendor, to which addInvoices assigns every invoice; the posting can therefore
        // change at most this one APVENDOR row.
        vendors.rec().VendorID = 1;
        vendors.rec().VendorName = "Benchmark Supply";
        insert(vendors);

        // Carried through the loop so that the balance rows of all five accounts are numbered from
        // one counter.
        std::int32_t balanceId = 0;
        for (const char* account : {PayablesAccount, ExpenseAccounts[0], ExpenseAccounts[1], ExpenseAccounts[2],
                                    PayablesMissingAccount})
            addLedgerAccount(*session_, account, account, PayablesLastPeriod, balanceId);
        addOpenPeriods(*session_, PayablesLastPeriod);
    }

    // Trade invoices of vendor 1 in batch 1, each with its lines on the three expense accounts and
    // its payable account named, as invoice entry names it: an invoice without one would add a
    // run-log warning of its own to every invoice posted.
    void addInvoices(int invoices, int linesPerInvoice)
    {
        data::Table<data::APBATCH>& batches = openTable<data::APBATCH>();
        batches.rec().BatchID = 1;
        insert(batches);
        // Tags the batch for the posting. The tag, the BatchID above and the text "1" in each
        // invoice's BatchNo have to name the same batch.
        globals_.TAGQUE.buffer.id = 1;
        globals_.TAGQUE.add();
        data::Table<data::APINVB>& batchInvoices = session_->access<data::APINVB>();
        data::Table<data::APDETB>& batchLines = session_->access<data::APDETB>();
        check(batchInvoices.tryOpen() == 0 && batchLines.tryOpen() == 0, "opening the batch tables");
        std::uint32_t detailId = 0;
        for (int invoice = 1; invoice <= invoices; ++invoice) {
            // Starts afresh for each invoice. The lines are written first because the invoice's
            // approved amount is their sum.
            Decimal total;
            batchLines.clear();
            for (int line = 0; line < linesPerInvoice; ++line) {
                batchLines.clear();
                data::APDETB::Record& row = batchLines.rec();
                row.DetailID = ++detailId;
                row.InvoiceID = static_cast<std::uint32_t>(invoice);
                row.DetailType = "G/L Account";
                row.ControlAccount = ExpenseAccounts[line % 3];
                // Worked out in hundredths: the lines of invoice 1 are 10.01, 10.26 and 10.51,
                // which makes a total of 30.78 for three lines. The remainder keeps the invoice's
                // share below 9.97 however many invoices there are.
                const Decimal amount = Decimal::fromScaled(1000 + invoice % 997 + line * 25, 2);
                row.Amount = amount;
                row.TotalAmount = amount;
                row.PayAmount = amount;
                total += amount;
                insert(batchLines);
            }
            // Clears the previous invoice from the shared record, so only the fields set below
            // carry values of the generator.
            batchInvoices.clear();
            data::APINVB::Record& row = batchInvoices.rec();
            // Equals the InvoiceID given to the lines above, which is the link between an invoice
            // and its lines.
            row.RecordID = static_cast<std::uint32_t>(invoice);
            row.BatchNo = "1";
            row.VendorID = 1;
            row.InvoiceNo = "B-" + std::to_string(invoice);
            row.Type = "T";
            row.INVOICEDATE = makeDate(11, 1, 2024);
            row.DueDate = makeDate(12, 1, 2024);
            row.ApprovedAmount = total;
            row.APAccount = PayablesAccount;
            row.Description = "Benchmark invoice";
            row.ReadyFlag = 1;
            insert(batchInvoices);
        }
    }

    PostingModule module_;
};

} // namespace

int measureAPInvoicePosting(int invoices, int linesPerInvoice, bool withBaseline, APInvoicePostingRun& result)
{
    // Resets all fields, so times from an earlier call cannot be taken for those of a run that
    // failed.
    result = APInvoicePostingRun{};
    result.invoices = invoices;
    result.linesPerInvoice = linesPerInvoice;
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    PostedRows posted;
    {
        PayablesBenchCompany company(root / "posting", invoices, linesPerInvoice);
        // Snapshots of the tables whose rows the posting changes in place; they must be read
        // before post(). Posted invoices and their lines need none, since the setup inserts no
        // rows there.
        const auto balancesBefore = company.rowsOf<data::GLBAL>();
        const auto vendorsBefore = company.rowsOf<data::APVENDOR>();
        const auto batchesBefore = company.rowsOf<data::APBATCH>();
        const auto setupBefore = company.rowsOf<data::SYSTEMS>();
        try {
            company.post(result.totalSeconds, result.reportSeconds);
        } catch (const std::exception& failure) {
            // The log is printed from inside the block, as it can be read only while the posting
            // company exists.
            std::fprintf(stderr, "AP invoice posting: the run stopped: %s\n", failure.what());
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        posted.journal = company.rowsOf<data::GLTRANS>();
        posted.invoices = company.rowsOf<data::APINV>();
        // Three signs of a complete run: as many posted invoices as were generated, a journal that
        // is not empty, and no invoice left in the batch. A call with zero invoices is expected to
        // end here with 1, having nothing to put in the journal.
        if (posted.invoices.size() != static_cast<std::size_t>(invoices) || posted.journal.empty() ||
            !company.rowsOf<data::APINVB>().empty()) {
            std::fprintf(stderr, "AP invoice posting: the run did not post every invoice\n");
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        if (withBaseline) {
            // Collected only when a baseline will use them, and after the timing has ended.
            posted.lines = company.rowsOf<data::APDETAIL>();
            posted.balances = changedRows<data::GLBAL>(balancesBefore, company.rowsOf<data::GLBAL>());
            posted.vendors = changedRows<data::APVENDOR>(vendorsBefore, company.rowsOf<data::APVENDOR>());
            posted.batches = changedRows<data::APBATCH>(batchesBefore, company.rowsOf<data::APBATCH>());
            posted.setup = changedRows<data::SYSTEMS>(setupBefore, company.rowsOf<data::SYSTEMS>());
        }
    }
    if (withBaseline) {
        // Opened after the posting company has been closed, under its own root and with the same
        // counts, so the batch to remove and the rows to rewrite are there.
        PayablesBenchCompany company(root / "baseline", invoices, linesPerInvoice);
        result.baselineSeconds = company.writeRows(posted);
        // Confirms, outside the measured time, that the baseline wrote as many journal lines as
        // the posting did; the other tables are not counted.
        check(company.rowsOf<data::GLTRANS>().size() == posted.journal.size(), "writing every journal line");
    }
    return 0;
}

} // namespace corlane::cormisc::bench
