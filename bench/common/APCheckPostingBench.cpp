// The AP check posting of a generated check run through APCheckPosting, with the check register
// the library holds (its PDF and the account reconciliation file of the checking account), the
// EFT file completed into the bank's folder and the reconciliation file put beside it, in a
// company made for the run in a temporary folder; and its baseline: the rows the posting added (journal lines, vendor
// history, the EFT file's lines) and changed (payments, invoices, vendors, bank accounts, balances,
// the checking account, the setup), written through the data layer alone into a company set up
// the same way.

#include "bench/common/APCheckPostingBench.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchTableRows.h"

#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"
#include "cormisc/posting/sources/payables/APCheckPosting.h"
#include "framework/DesktopOpener.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;

constexpr int CheckRunPeriod = 3;
constexpr int CheckRunLastPeriod = 12;
// addSetup creates vendors 1 to 500 whatever the number of checks, and addCheckRun wraps its
// vendor numbers at this count, so both must use the same constant.
constexpr int CheckRunVendors = 500;
// These four accounts are the ones addSetup opens in the ledger; an account named in the setup,
// the invoices or the payments has to be in its list as well.
constexpr const char* CheckRunCash = "1000";
constexpr const char* CheckRunPayables = "2000";
constexpr const char* CheckRunDiscounts = "4600";
constexpr const char* CheckRunMissing = "9999";

// The desktop of a benchmark: the reconciliation file is put in place but shown to nobody.
class UnseenDesktop : public fw::DesktopOpener {
public:
    // Answers true so that the publishing code sees a successful open and carries on.
    bool open(const std::string&) override { return true; }
};

// The end of the run as the program has it: the EFT file prepared before the commit and put in
// the bank's folder after it, with the check register's reconciliation file.
class CheckRunBenchEndings : public BenchRunEndings {
public:
    // Leaves bankFile_ null for another posting type or a run without ACH entries, and answers 0,
    // which lets the run go on; endBankFile then has no EFT file to publish.
    int completeBankFile(PostingRun& run, std::uint8_t runPostingType) override
    {
        if (runPostingType != PostType::APChecks || run.ACHEntryCount == 0)
            return 0;
        // Held in a member because preparing and publishing happen in two separate calls, one on
        // each side of the commit.
        bankFile_ = std::make_unique<BankFileCompletion>(run, BankFileKind::EFT);
        const PostingStepResult prepared = bankFile_->prepare();
        // A file that could not be prepared is dropped here, so endBankFile cannot publish it; the
        // caller still gets the failure code.
        if (prepared.failed())
            bankFile_.reset();
        return prepared.code;
    }
    // Called for a committed run and for one that was not: the files are published only after a
    // commit, while the cleanup below runs either way.
    void endBankFile(PostingRun& run, std::uint8_t, bool committed) override
    {
        // The callback does no work and hands back a default result. The publishing result is
        // dropped as well; post() notices a missing file by looking for EFT.TXT in the bank's
        // folder.
        if (committed && bankFile_)
            [[maybe_unused]] const PostingStepResult published =
                bankFile_->publish([](data::Session&, const std::filesystem::path&) { return PostingStepResult{}; });
        bankFile_.reset();
        // ReconciliationFiles can be null, so it is tested before use. After a run that did not
        // commit, the files are discarded by the reset below without being published.
        if (committed && run.ReconciliationFiles)
            run.ReconciliationFiles->publish(desktop_);
        run.ReconciliationFiles.reset();
        [[maybe_unused]] const PostingStepResult removed = RemoveBankWorkFiles(run);
    }

private:
    // Null except between a successful prepare() and the end of the run.
    std::unique_ptr<BankFileCompletion> bankFile_;
    UnseenDesktop desktop_;
};

// The rows carried from the posting company to the baseline. Journal, history and bank file lines
// are taken whole and inserted; the ChangedRows members hold differences against a snapshot taken
// before the posting, and are rewritten over rows the baseline company already has.
struct CheckRunRows {
    std::vector<data::GLTRANS::Record> journal;
    std::vector<data::APHIST::Record> history;
    std::vector<data::PLDDEP::Record> bankFileLines;
    ChangedRows<data::APINVPMT> payments;
    ChangedRows<data::APINV> invoices;
    ChangedRows<data::APVENDOR> vendors;
    ChangedRows<data::PRDDEP> deposits;
    ChangedRows<data::GLBAL> balances;
    ChangedRows<data::GLMASTER> accounts;
    ChangedRows<data::SYSTEMS> setup;
};

// The constructor builds the same company for the same counts, with the same IDs and amounts,
// which is what lets rows taken from one instance be written into another. An instance is used
// either for post() or for writeRows(), since each changes the tables the other starts from.
class CheckRunBenchCompany : corlane::bench::BenchCompanySession {
public:
    CheckRunBenchCompany(const std::filesystem::path& root, int checks, int invoicesPerCheck)
        : BenchCompanySession(root), bankFolder_(root / "bank")
    {
        // Made before addSetup stores this path as the bank's EFT folder; creating it also creates
        // the company's root when that is not there yet.
        std::filesystem::create_directories(bankFolder_);
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::APChecks, CheckRunPeriod,
                              CheckRunLastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;
        globals_.ACCOUNTFIELD = CheckRunCash;
        // Both dates equal the PAIDDATE that addCheckRun gives its payments, so the run and the
        // checks it posts agree on the day. Change them together.
        globals_.GLOBALDATE = makeDate(11, 4, 2024);
        globals_.OFFSETDATE = makeDate(11, 4, 2024);

        // One transaction over all tables covers the whole setup, and it is committed before any
        // timing starts.
        check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        addCheckRun(checks, invoicesPerCheck);
        check(session_->commit() == 0, "committing the setup");
    }

    // Times the posting call alone: reading the setup, building the run and checking its results
    // stay outside the measured seconds.
    double post()
    {
        // Places the table at its start and reads the first row, the single one addSetup inserts,
        // so the setup record is loaded before the PostingRun is built.
        check(session_->access<data::SYSTEMS>().setStored() == 0 && session_->access<data::SYSTEMS>().tryNext() == 0,
              "reading the setup");
        PostingRun run(*session_, module_);
        // Declared before the control that is built on it, so it is also destroyed after it.
        CheckRunBenchEndings endings;
        BenchRunControl control(endings);
        const BenchClock::time_point start = BenchClock::now();
        APCheckPosting(run, control);
        const double seconds = secondsBetween(start, BenchClock::now());
        // The outcome is read from the POSTTYPE global, because the posting call's own result is
        // not used.
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
        // The file depends on the run having EFT payments. addCheckRun makes one at every fifth
        // check, so a run needs at least five checks to get past this line.
        check(std::filesystem::exists(bankFolder_ / "EFT.TXT"), "writing the EFT file");
        check(std::filesystem::exists(reconciliationFile()), "writing the reconciliation file");
        return seconds;
    }

    std::vector<std::string> runLog() { return runLogLines(*session_); }

    // Read before and after post(), so that changedRows can compare the two states of a table.
    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        return storedRows<T>(*session_);
    }

    // The seconds cover opening the transaction, every write and the commit. The company must have
    // been set up with the same counts as the posted one and not posted itself, or the rows will
    // not fit.
    double writeRows(const CheckRunRows& posted)
    {
        const BenchClock::time_point start = BenchClock::now();
        // The list names the ten tables written below. A table added to CheckRunRows needs an
        // entry here, a write below, and its rows collected in measureAPCheckPosting.
        check(session_->logout(5, {&data::SYSTEMS::def(), &data::GLTRANS::def(), &data::APHIST::def(),
                                   &data::APINVPMT::def(), &data::APINV::def(), &data::APVENDOR::def(),
                                   &data::PRDDEP::def(), &data::GLBAL::def(), &data::GLMASTER::def(),
                                   &data::PLDDEP::def()}) == 0,
              "starting the baseline");
        insertRows<data::GLTRANS>(*session_, posted.journal);
        insertRows<data::APHIST>(*session_, posted.history);
        insertRows<data::PLDDEP>(*session_, posted.bankFileLines);
        rewriteRows<data::APINVPMT>(*session_, posted.payments);
        rewriteRows<data::APINV>(*session_, posted.invoices);
        rewriteRows<data::APVENDOR>(*session_, posted.vendors);
        rewriteRows<data::PRDDEP>(*session_, posted.deposits);
        rewriteRows<data::GLBAL>(*session_, posted.balances);
        rewriteRows<data::GLMASTER>(*session_, posted.accounts);
        rewriteRows<data::SYSTEMS>(*session_, posted.setup);
        check(session_->commit() == 0, "committing the baseline");
        return secondsBetween(start, BenchClock::now());
    }

private:
    // The layout row and the check in post() both take the path from here, so the file is looked
    // for exactly where the layout sends it.
    std::filesystem::path reconciliationFile() const { return bankFolder_ / "recon" / "Checks1000.txt"; }

    template <class T>
    void insert(data::Table<T>& table)
    {
        check(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
    }

    void addSetup()
    {
        data::Table<data::SYSTEMS>& systems = openEmptyTable<data::SYSTEMS>(*session_);
        systems.rec().CompanyName = "Benchmark Contracting";
        systems.rec().FedTaxID = "12-3456789";
        // A scaled value with two decimals: 200 stands for 2.00.
        systems.rec().DATAREVISIONLEVEL = Decimal::fromScaled(200, 2);
        systems.rec().MissingAccounts = CheckRunMissing;
        systems.rec().AccountsPayable = CheckRunPayables;
        systems.rec().SubcontractsPayable = CheckRunPayables;
        systems.rec().RetentionPayable = CheckRunPayables;
        systems.rec().DiscountsEarned = CheckRunDiscounts;
        systems.rec().LastJournalNo = 10;
        insert(systems);

        data::Table<data::USERFILE>& users = openEmptyTable<data::USERFILE>(*session_);
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        insert(users);

        // Declared outside the loop so that one counter serves the balance rows of all four
        // accounts.
        std::int32_t balanceId = 0;
        for (const char* account : {CheckRunCash, CheckRunPayables, CheckRunDiscounts, CheckRunMissing})
            addLedgerAccount(*session_, account, account, CheckRunLastPeriod, balanceId);
        addOpenPeriods(*session_, CheckRunLastPeriod);
        // addLedgerAccount has already inserted the cash account, so it is fetched by its key and
        // updated. The record is cleared first, since the fetch takes the account number from that
        // same record.
        data::Table<data::GLMASTER>& accounts = session_->access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = CheckRunCash;
        check(accounts.tryFetch(data::GLMASTER::KeyAccount) == 0, "reading the checking account");
        accounts.rec().CheckingAccount = 1;
        // Follows the numbering of addCheckRun, whose first check is 100000 + 1 = 100001.
        accounts.rec().NextCheckNo = Decimal(100001);
        accounts.rec().NextEFTNo = Decimal(1);
        check(accounts.tryUpdate() == 0, "writing the checking account");

        data::Table<data::GLBANK>& banks = openEmptyTable<data::GLBANK>(*session_);
        data::GLBANK::Record& bank = banks.rec();
        bank.Account = CheckRunCash;
        bank.Type = "G";
        bank.BankName = "Benchmark Bank";
        bank.CompanyIDPrefix = "1";
        bank.BankAccountNumber = "40012345";
        bank.DestinationRouting = "091000019";
        bank.Origin = "1123456789";
        bank.OffsetEntry = 1;
        // The folder in which post() later expects EFT.TXT.
        bank.EFTFolder = bankFolder_.string();
        bank.OriginatingDFI = "09100001";
        insert(banks);

        addReconciliationLayout();

        data::Table<data::APVENDOR>& vendors = openEmptyTable<data::APVENDOR>(*session_);
        data::Table<data::PRDDEP>& deposits = openEmptyTable<data::PRDDEP>(*session_);
        // Every vendor gets a deposit row, although only EFT checks use one. Even and odd vendors
        // differ in routing number and account type: vendor 2 has account 55500002 of type C,
        // vendor 3 has 55500003 of type S.
        for (int vendor = 1; vendor <= CheckRunVendors; ++vendor) {
            vendors.clear();
            vendors.rec().VendorID = static_cast<std::uint32_t>(vendor);
            vendors.rec().VendorName = "Benchmark Vendor " + std::to_string(vendor);
            vendors.rec().FederalID = "36-" + std::to_string(1000000 + vendor);
            insert(vendors);
            deposits.clear();
            deposits.rec().RecordID = vendor;
            deposits.rec().VendorID = vendor;
            deposits.rec().RoutingNumber = vendor % 2 == 0 ? "071000013" : "111000025";
            deposits.rec().AccountNumber = std::to_string(55500000 + vendor);
            deposits.rec().AccountType = vendor % 2 == 0 ? "C" : "S";
            insert(deposits);
        }
    }

    // The checking account's layout: at every check run a fixed-length file of check number, date,
    // amount and payee, with a file total record, in the bank's folder.
    void addReconciliationLayout()
    {
        // The reconciliation file goes into a subfolder of the bank's folder, which the
        // constructor did not create.
        std::filesystem::create_directories(reconciliationFile().parent_path());
        data::Table<data::JCLIMITS>& limits = openEmptyTable<data::JCLIMITS>(*session_);
        data::JCLIMITS::Record& row = limits.rec();
        row.LimitID = 1;
        row.Report = ReconciliationLayoutReport;
        row.ReportTitle = ReconciliationLayoutReport;
        // The columns do not hold what their names suggest: NameTo carries the checking account,
        // NameFrom the full path of the file to write, and ACCOUNTFROM below a date pattern.
        row.NameTo = CheckRunCash;
        row.NameFrom = reconciliationFile().string();
        row.LAYOUT = ">CKN010LSN>CKD008LZN>AMT012RZN>PA1030LSN#R3>CNT005RZN>F_T012RZN";
        row.ORIENTATION = "F";
        row.ACCOUNTFROM = "mmddyyyy";
        row.PRINTAMOUNTS = 1;
        row.TYPEM = 1;
        insert(limits);
    }

    // Each check pays `invoicesPerCheck` posted invoices of one vendor; every fifth check is an
    // EFT payment, numbered with the "EFT" prefix.
    void addCheckRun(int checks, int invoicesPerCheck)
    {
        data::Table<data::APINV>& invoices = openEmptyTable<data::APINV>(*session_);
        data::Table<data::APINVPMT>& payments = openEmptyTable<data::APINVPMT>(*session_);
        // Counts on across the checks, so each invoice has its own ID. With two invoices per
        // check, check 3 pays invoices 5 and 6; the payment reuses the number as its RecordID.
        std::uint32_t invoiceId = 0;
        for (int number = 1; number <= checks; ++number) {
            const bool eft = number % 5 == 0;
            // Check 4 becomes "100004" and check 5 becomes "EFT5". All payments of one check carry
            // the same text, which is what joins them into one check.
            const std::string checkNo = eft ? "EFT" + std::to_string(number) : std::to_string(100000 + number);
            // Stays within 1 to 500, the vendors addSetup made: check 1 goes to vendor 2, check
            // 499 to vendor 500 and check 500 to vendor 1.
            const auto vendor = static_cast<std::uint32_t>(1 + number % CheckRunVendors);
            for (int paid = 0; paid < invoicesPerCheck; ++paid) {
                // Amounts run from 100.00 to 199.72 and vary from row to row. The first invoice of
                // check 1 gives 10000 + 7, or 100.07, and its second 100.08.
                const Decimal amount = Decimal::fromScaled(10000 + (number * 7 + paid) % 9973, 2);
                // The record buffer is reused for each row, so it is cleared to keep values of the
                // previous invoice out of this one.
                invoices.clear();
                data::APINV::Record& invoice = invoices.rec();
                invoice.InvoiceID = ++invoiceId;
                invoice.VendorID = vendor;
                invoice.InvoiceNo = "B-" + std::to_string(invoiceId);
                invoice.Posted = 1;
                invoice.PayStatusFlag = "O";
                invoice.APAccount = CheckRunPayables;
                // Approved amount, pending payments and the payment's AMOUNTPAID are one value, so
                // each invoice is paid in full by a single payment.
                invoice.ApprovedAmount = amount;
                invoice.PENDINGPAYMENTS = amount;
                insert(invoices);
                payments.clear();
                data::APINVPMT::Record& payment = payments.rec();
                payment.RecordID = invoiceId;
                payment.InvoiceID = invoiceId;
                payment.PAIDDATE = makeDate(11, 4, 2024);
                payment.POSTED = 2;
                payment.AMOUNTPAID = amount;
                // Chosen by the same flag as the "EFT" prefix, so the payment kind and the check
                // number cannot disagree.
                payment.HandCheck = eft ? 3 : 0;
                payment.CheckNo = checkNo;
                payment.CheckingAccount = CheckRunCash;
                insert(payments);
            }
        }
    }

    std::filesystem::path bankFolder_;
    PostingModule module_;
};

} // namespace

int measureAPCheckPosting(int checks, int invoicesPerCheck, bool withBaseline, APCheckPostingRun& result)
{
    // Clears what an earlier call left, so baselineSeconds stays 0 when no baseline is asked for
    // or the run fails.
    result = APCheckPostingRun{};
    result.checks = checks;
    result.invoices = checks * invoicesPerCheck;
    // Declared ahead of both companies, whose roots lie inside it, so it outlives them.
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    // Lives outside the block below because the posting company is gone by the time the baseline
    // company writes these rows.
    CheckRunRows posted;
    {
        CheckRunBenchCompany company(root / "posting", checks, invoicesPerCheck);
        // The snapshots have to be taken before post(), which changes these tables. They are read
        // with or without a baseline, and outside the measured time.
        const auto paymentsBefore = company.rowsOf<data::APINVPMT>();
        const auto invoicesBefore = company.rowsOf<data::APINV>();
        const auto vendorsBefore = company.rowsOf<data::APVENDOR>();
        const auto depositsBefore = company.rowsOf<data::PRDDEP>();
        const auto balancesBefore = company.rowsOf<data::GLBAL>();
        const auto accountsBefore = company.rowsOf<data::GLMASTER>();
        const auto setupBefore = company.rowsOf<data::SYSTEMS>();
        try {
            result.totalSeconds = company.post();
        } catch (const std::exception& failure) {
            // Handled while the company is still open, because the run log is read through its
            // session.
            std::fprintf(stderr, "AP check posting: the run stopped: %s\n", failure.what());
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        posted.journal = company.rowsOf<data::GLTRANS>();
        // A lower bound only: each check needs at least its own cash line, so 500 checks must
        // leave 500 journal rows or more.
        if (posted.journal.size() < static_cast<std::size_t>(checks)) {
            std::fprintf(stderr, "AP check posting: the run did not write a cash line per check\n");
            return 1;
        }
        if (withBaseline) {
            posted.history = company.rowsOf<data::APHIST>();
            posted.payments = changedRows<data::APINVPMT>(paymentsBefore, company.rowsOf<data::APINVPMT>());
            posted.invoices = changedRows<data::APINV>(invoicesBefore, company.rowsOf<data::APINV>());
            posted.vendors = changedRows<data::APVENDOR>(vendorsBefore, company.rowsOf<data::APVENDOR>());
            posted.deposits = changedRows<data::PRDDEP>(depositsBefore, company.rowsOf<data::PRDDEP>());
            posted.balances = changedRows<data::GLBAL>(balancesBefore, company.rowsOf<data::GLBAL>());
            posted.accounts = changedRows<data::GLMASTER>(accountsBefore, company.rowsOf<data::GLMASTER>());
            posted.setup = changedRows<data::SYSTEMS>(setupBefore, company.rowsOf<data::SYSTEMS>());
            posted.bankFileLines = company.rowsOf<data::PLDDEP>();
        }
    }
    if (withBaseline) {
        // A fresh company in a folder of its own, built with the same counts, so every changed row
        // finds the row with its ID as it stood before the posting.
        CheckRunBenchCompany company(root / "baseline", checks, invoicesPerCheck);
        result.baselineSeconds = company.writeRows(posted);
        check(company.rowsOf<data::GLTRANS>().size() == posted.journal.size(), "writing every journal line");
    }
    return 0;
}

} // namespace corlane::cormisc::bench
