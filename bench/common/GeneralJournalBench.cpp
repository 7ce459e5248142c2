// The general journal posting of a generated journal through GLposting, the real source routine
// with its posting report PrintGLPosting written as a PDF only, in a company made for the run in
// a temporary folder; and its baseline: the same GLTRANS rows and GLBAL changes written through
// the data layer alone into a company set up the same way.
//
// The end of the run is the program's own up to the commit (the posting-log copy included); the
// final report page and the merge of the report PDFs are left out, so that the figures are those
// of the posting and its report.

#include "bench/common/GeneralJournalBench.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchTableRows.h"
#include "bench/common/ServerDataLayerBench.h"

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/PostingLog.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/generaljournal/GeneralJournalPostingCourse.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;

constexpr int EntriesPerBatch = 1000;
// The batch tables number entries with 16 bits.
constexpr int MaxEntries = 32000;
constexpr int PostedPeriod = 3;
constexpr int LastPeriod = 12;
constexpr const char* DebitAccount = "1000";
constexpr const char* CreditAccount = "4000";
constexpr const char* MissingAccount = "9999";

// What the posting wrote and changed, as the all-rows baseline writes it again.
struct PostedLedgerRows {
    std::vector<data::GLTRANS::Record> journal;
    std::vector<data::GLTGRPP::Record> entries;
    ChangedRows<data::GLBATCH> batches;
    ChangedRows<data::SYSTEMS> setup;
    ChangedRows<data::GLBAL> balances;
};

// The company of the run: its setup row, the two accounts with their balance rows, twelve open
// periods, the report's GLLIMITS row, the posting user, and the batches of the journal.
class BenchCompany : corlane::bench::BenchCompanySession {
public:
    BenchCompany(const std::filesystem::path& root, int lines, const std::string& database = {})
        : BenchCompanySession(root, database)
    {
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::GeneralLedger, PostedPeriod, LastPeriod);

        check(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        addJournal(lines);
        check(session_->commit() == 0, "committing the setup");
    }

    // Posts the tagged batches as the engine would; answers the time of the whole run and of
    // its report.
    void post(double& totalSeconds, double& reportSeconds)
    {
        port_.expect("General Ledger posting process is completed.", "Finish");
        PostingRun run(*session_, module_);
        run.PostingPeriod = PostedPeriod;
        timePostingRun<GeneralJournalPostingCourse>(run, totalSeconds, reportSeconds);
        check(port_.remaining() == 0, "finishing the run");
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

    // The journal lines by their Posted mark: 2 written by the run and not reported, 1 reported.
    void countJournal(int& written, int& reported)
    {
        data::Table<data::GLTRANS>& journal = session_->access<data::GLTRANS>();
        check(journal.tryOpen() == 0 && journal.setStored() == 0, "reading GLTRANS");
        written = 0;
        reported = 0;
        while (journal.tryNext() == 0) {
            ++written;
            if (journal.rec().Posted == 1)
                ++reported;
        }
    }

    // The run log's lines, to show why a run did not go through cleanly.
    std::vector<std::string> runLog() { return runLogLines(*session_); }

    // Every row of table T, in the order of its storage.
    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        return storedRows<T>(*session_);
    }

    // The posting's ledger work through the data layer alone, in one transaction: `journal`
    // inserted into GLTRANS, and each balance row of this company that differs from its row in
    // `balances` (by record id) changed to it, once. Answers the seconds it took.
    double writeLedger(const std::vector<data::GLTRANS::Record>& journal,
                       const std::vector<data::GLBAL::Record>& balances)
    {
        std::map<std::int32_t, const data::GLBAL::Record*> balanceById;
        for (const data::GLBAL::Record& balance : balances)
            balanceById[balance.RecordID] = &balance;
        const BenchClock::time_point start = BenchClock::now();
        check(session_->logout(5, {&data::GLTRANS::def(), &data::GLBAL::def()}) == 0, "starting the ledger");
        data::Table<data::GLTRANS>& lines = session_->access<data::GLTRANS>();
        check(lines.tryOpen() == 0, "opening GLTRANS");
        for (const data::GLTRANS::Record& line : journal) {
            lines.rec() = line;
            check(lines.tryInsert() == 0, "inserting into GLTRANS");
        }
        data::Table<data::GLBAL>& rows = session_->access<data::GLBAL>();
        check(rows.tryOpen() == 0 && rows.setFirst(data::GLBAL::KeyAccountFP) == 0, "reading GLBAL");
        while (rows.tryNext() == 0) {
            const auto posted = balanceById.find(rows.rec().RecordID);
            if (posted == balanceById.end())
                continue;
            const data::GLBAL::Record& after = *posted->second;
            if (rows.rec().Balance == after.Balance && rows.rec().RunningBalance == after.RunningBalance)
                continue;
            rows.rec() = after;
            check(rows.tryUpdate() == 0, "updating GLBAL");
        }
        check(session_->commit() == 0, "committing the ledger");
        return secondsBetween(start, BenchClock::now());
    }

    // Every row the posting wrote or removed, through the data layer alone in one transaction,
    // in a company holding the same journal: the journal lines and posted entries inserted, the
    // batch lines and entries removed, the changed batches, setup row and balances written over.
    // Answers the seconds it took.
    double writeAllRows(const PostedLedgerRows& posted)
    {
        const BenchClock::time_point start = BenchClock::now();
        check(session_->logout(5, {&data::GLTRANS::def(), &data::GLTGRPP::def(), &data::GLTRANSB::def(),
                                   &data::GLTRANSGROUP::def(), &data::GLBATCH::def(), &data::SYSTEMS::def(),
                                   &data::GLBAL::def()}) == 0,
              "starting the ledger");
        insertRows<data::GLTRANS>(*session_, posted.journal);
        insertRows<data::GLTGRPP>(*session_, posted.entries);
        removeRows<data::GLTRANSB>(*session_);
        removeRows<data::GLTRANSGROUP>(*session_);
        rewriteRows<data::GLBATCH>(*session_, posted.batches);
        rewriteRows<data::SYSTEMS>(*session_, posted.setup);
        rewriteRows<data::GLBAL>(*session_, posted.balances);
        check(session_->commit() == 0, "committing the ledger");
        return secondsBetween(start, BenchClock::now());
    }

private:
    static std::string periodLabel(int period)
    {
        return benchPeriodLabel(period);
    }

    template <class T>
    data::Table<T>& openTable()
    {
        return openEmptyTable<T>(*session_);
    }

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
        systems.rec().MissingAccounts = MissingAccount;
        systems.rec().LastJournalNo = 10;
        systems.rec().DataIntegrityTests = AllDataIntegrityGroups;
        insert(systems);

        data::Table<data::USERFILE>& users = openTable<data::USERFILE>();
        users.rec().UserID = "ABC";
        users.rec().FirstName = "Ann";
        users.rec().LastName = "Baker";
        users.rec().FullName = "Baker, Ann";
        insert(users);

        std::int32_t balanceId = 0;
        for (const auto& [account, description] :
             {std::pair{DebitAccount, "Cash"}, std::pair{CreditAccount, "Sales"},
              std::pair{MissingAccount, "Missing Accounts"}})
            addLedgerAccount(*session_, account, description, LastPeriod, balanceId);

        addOpenPeriods(*session_, LastPeriod);

        data::Table<data::GLLIMITS>& limits = openTable<data::GLLIMITS>();
        limits.rec().Report = "GL Posting";
        insert(limits, true);
    }

    // lines / 2 pairs of a debit and a credit line of the same amount, one pair to an entry (two
    // or more where the batch tables' 16-bit entry ids would not number them all), in batches of
    // EntriesPerBatch entries, every batch tagged.
    void addJournal(int lines)
    {
        const int pairs = lines / 2;
        const int pairsPerEntry = std::max(1, (pairs + MaxEntries - 1) / MaxEntries);
        const int entries = (pairs + pairsPerEntry - 1) / pairsPerEntry;
        const std::string label = periodLabel(PostedPeriod);
        const Date date = makeDate(11, 4, 2024);
        data::Table<data::GLBATCH>& batches = session_->access<data::GLBATCH>();
        data::Table<data::GLTRANSGROUP>& groups = session_->access<data::GLTRANSGROUP>();
        data::Table<data::GLTRANSB>& batchLines = session_->access<data::GLTRANSB>();
        check(batches.tryOpen() == 0 && groups.tryOpen() == 0 && batchLines.tryOpen() == 0,
                "opening the batch tables");
        for (int entry = 0; entry < entries; ++entry) {
            const auto batchId = static_cast<std::int16_t>(entry / EntriesPerBatch + 1);
            if (entry % EntriesPerBatch == 0) {
                batches.clear();
                batches.rec().BatchID = batchId;
                insert(batches);
                globals_.TAGQUE.buffer.id = batchId;
                globals_.TAGQUE.add();
            }
            groups.clear();
            data::GLTRANSGROUP::Record& group = groups.rec();
            group.BatchID = std::to_string(batchId);
            group.FiscalPeriod = PostedPeriod;
            group.FPLabel = label;
            group.Date = date;
            group.JournalID = "G/J";
            group.AutoJournalNo = 1;
            group.ReadyFlag = 1;
            group.Description = "Entry " + std::to_string(entry + 1);
            insert(groups, true);
            const std::int16_t groupId = group.GroupID;
            for (int pair = entry * pairsPerEntry; pair < std::min(pairs, (entry + 1) * pairsPerEntry); ++pair)
                addPair(batchLines, groupId, pair, label, date);
        }
    }

    // A debit and a credit line of one amount: from 1.00 to 99,999.99.
    void addPair(data::Table<data::GLTRANSB>& batchLines, std::int16_t groupId, int pair, const std::string& label,
                 Date date)
    {
        const Decimal amount = Decimal::fromScaled(100 + (static_cast<std::int64_t>(pair) * 7919) % 9999900, 2);
        for (const char* side : {"D", "C"}) {
            batchLines.clear();
            data::GLTRANSB::Record& line = batchLines.rec();
            line.GroupID = groupId;
            line.AccountNumber = side[0] == 'D' ? DebitAccount : CreditAccount;
            line.CreditDebit = side;
            line.Amount = amount;
            line.FiscalPeriod = Decimal(PostedPeriod);
            line.FiscalPeriodLabel = label;
            line.JournalID = "G/J";
            line.TransDate = date;
            line.SubsidiaryID = "N";
            line.Description = side[0] == 'D' ? "Deposit" : "Sales";
            insert(batchLines, true);
        }
    }

    PostingModule module_;
};

// The size of the run's report PDFs in the folder, and how many there are.
std::uintmax_t pdfBytes(const std::filesystem::path& folder, int& files)
{
    std::uintmax_t bytes = 0;
    files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".pdf") {
            ++files;
            bytes += entry.file_size();
        }
    return bytes;
}

bool sameBalances(const std::vector<data::GLBAL::Record>& a, const std::vector<data::GLBAL::Record>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].RecordID != b[i].RecordID || a[i].Balance != b[i].Balance || a[i].RunningBalance != b[i].RunningBalance)
            return false;
    return true;
}

long peakMemoryKiB()
{
    rusage usage{};
    check(getrusage(RUSAGE_SELF, &usage) == 0, "getrusage");
    return usage.ru_maxrss;
}

} // namespace

int measureGeneralJournal(int lines, bool withBaseline, GeneralJournalRun& result, const std::string& database)
{
    if (!database.empty()) {
        withBaseline = false;
        data::bench::dropServerSchemas(database);
    }
    result = GeneralJournalRun{};
    result.lines = lines;
    const int pairsPerEntry = std::max(1, (lines / 2 + MaxEntries - 1) / MaxEntries);
    const int entries = (lines / 2 + pairsPerEntry - 1) / pairsPerEntry;
    result.batches = (entries + EntriesPerBatch - 1) / EntriesPerBatch;
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    std::vector<data::GLTRANS::Record> journal;
    std::vector<data::GLBAL::Record> balances;
    PostedLedgerRows posted;
    {
        BenchCompany company(root / "posting", lines, database);
        const auto batchesBefore = company.rowsOf<data::GLBATCH>();
        const auto setupBefore = company.rowsOf<data::SYSTEMS>();
        const auto balancesBefore = company.rowsOf<data::GLBAL>();
        try {
            company.post(result.totalSeconds, result.reportSeconds);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "general journal: the run stopped: %s\n", failure.what());
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        result.peakMemoryKiB = peakMemoryKiB();
        company.countJournal(result.written, result.reported);
        result.pdfBytes = pdfBytes(root / "posting" / "pdf", result.pdfFiles);
        if (result.written != lines || result.reported != lines) {
            std::fprintf(stderr, "general journal: the run did not post and report every line\n");
            for (const std::string& line : company.runLog())
                std::fprintf(stderr, "  log: %s\n", line.c_str());
            return 1;
        }
        if (withBaseline) {
            journal = company.rowsOf<data::GLTRANS>();
            balances = company.rowsOf<data::GLBAL>();
            posted.entries = company.rowsOf<data::GLTGRPP>();
            posted.batches = changedRows<data::GLBATCH>(batchesBefore, company.rowsOf<data::GLBATCH>());
            posted.setup = changedRows<data::SYSTEMS>(setupBefore, company.rowsOf<data::SYSTEMS>());
            posted.balances = changedRows<data::GLBAL>(balancesBefore, balances);
        }
    }
    if (!database.empty())
        data::bench::dropServerSchemas(database);
    if (withBaseline) {
        BenchCompany company(root / "baseline", 0);
        result.baselineSeconds = company.writeLedger(journal, balances);
        check(company.rowsOf<data::GLTRANS>().size() == journal.size(), "writing every journal line");
        check(sameBalances(company.rowsOf<data::GLBAL>(), balances), "writing the posting's balances");
    }
    if (withBaseline) {
        BenchCompany company(root / "all-rows", lines);
        posted.journal = std::move(journal);
        result.allRowsBaselineSeconds = company.writeAllRows(posted);
        check(company.rowsOf<data::GLTRANSB>().empty() && company.rowsOf<data::GLTRANSGROUP>().empty(),
              "removing every batch line and entry");
        check(sameBalances(company.rowsOf<data::GLBAL>(), balances), "writing the posting's balances");
    }
    return 0;
}

} // namespace corlane::cormisc::bench
