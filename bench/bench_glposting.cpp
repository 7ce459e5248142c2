// Posts a general journal of N lines (50,000 unless given; an even number) through GLposting, the
// real source routine with its posting report PrintGLPosting written as a PDF only, in a company
// made for the run in a temporary folder. The lines come as balanced entries of one debit and one
// credit line, 1,000 entries to a batch, all in one open fiscal period. Prints the run's total
// time, the time of the report, the report's lines per second and its share of the total.
//
//   bench_glposting [lines]
//
// The end of the run is the program's own up to the commit (the posting-log copy included); the
// final report page and the merge of the report PDFs are left out, so that the figures are those
// of the posting and its report.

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
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/EndOfRunSteps.h"
#include "cormisc/posting/PostingLog.h"
#include "cormisc/posting/PostingRun.h"
#include "cormisc/posting/SourceRoutineTable.h"
#include "cormisc/sources/generaljournal/GeneralJournalPostingCourse.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {
namespace {

constexpr int EntriesPerBatch = 1000;
constexpr int PostedPeriod = 3;
constexpr int LastPeriod = 12;
constexpr const char* DebitAccount = "1000";
constexpr const char* CreditAccount = "4000";
constexpr const char* MissingAccount = "9999";

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

void require(bool ok, const std::string& what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_glposting: %s failed\n", what.c_str());
        std::exit(1);
    }
}

// The end of the run as the program has it up to the commit: the run log copied into POSTLOG.
// No window opens (a run log with errors is reported after the run), the reports write only
// their PDF files, and the final page and the merge of the PDFs are left out.
class BenchRunEndings : public RunEndings {
public:
    void previewPostingErrors(PostingRun&) override {}
    PostingReportOutput* reportOutput() override { return nullptr; }
    void browsePostingErrors(PostingRun&) override {}
    void seekOverridePermission(PostingRun& run, OverrideCredentials&) override
    {
        run.module.OverrideState = OverrideWindow::Cancelled;
    }
    int addPostError(PostingRun& run) override { return AddPostError(run).code; }
    int completeBankFile(PostingRun&, std::uint8_t) override { return 0; }
    void endBankFile(PostingRun&, std::uint8_t, bool) override {}
    void printUndoReport(PostingRun&) override {}
    void mergePostingPdfs(PostingRun&) override {}
};

class BenchRunControl : public RunControl {
public:
    RunEndings& endings() override { return endings_; }
    bool stopRequested() const override { return false; }
    void declineStopRequest() override {}

private:
    BenchRunEndings endings_;
};

// The general journal posting with the time of its posting report taken.
class TimedGeneralJournalPosting : public GeneralJournalPostingCourse {
public:
    using GeneralJournalPostingCourse::GeneralJournalPostingCourse;

    double reportSeconds = 0;

protected:
    void printReports() override
    {
        const Clock::time_point start = Clock::now();
        GeneralJournalPostingCourse::printReports();
        reportSeconds = secondsBetween(start, Clock::now());
    }
};

// The company of the run: its setup row, the two accounts with their balance rows, twelve open
// periods, the report's GLLIMITS row, the posting user, and the batches of the journal.
class BenchCompany {
public:
    BenchCompany(const std::filesystem::path& root, int lines)
        : context_(port_), errors_(port_)
    {
        const data::CompanyFolders folders{root / "data", root / "control", root / "user"};
        std::filesystem::create_directories(folders.data);
        std::filesystem::create_directories(folders.control);
        std::filesystem::create_directories(root / "pdf");
        std::string errorText;
        require(data::Company::open(folders, data::allTables(), company_, errorText) == 0,
                "opening the company: " + errorText);
        session_ = std::make_unique<data::Session>(*company_, globals_, context_, errors_);

        globals_.USERID = "ABC";
        globals_.ACCNUMLEN = {4, 0, 0};
        globals_.SELECTEDFISCALPERIOD = PostedPeriod;
        globals_.SELECTEDFPLABEL = periodLabel(PostedPeriod);
        globals_.POSTTYPE = PostType::GeneralLedger;
        globals_.DATAPATH = folders.data.string();
        globals_.INIPATH = folders.data.string();
        globals_.PDFPATH = (root / "pdf").string();
        globals_.COMPANYNAME = "Benchmark Contracting";
        context_.setToday(makeDate(11, 5, 2024));
        context_.setClock(makeTime(14, 7, 33));
        module_.HighestFiscalPeriod = LastPeriod;
        module_.LowestFiscalPeriod = 1;
        module_.EFFECTIVEDATE = makeDate(11, 4, 2024);

        require(session_->logout(5, data::allTables()) == 0, "starting the setup");
        addSetup();
        addJournal(lines);
        require(session_->commit() == 0, "committing the setup");
    }

    ~BenchCompany()
    {
        session_.reset();
        company_.reset();
    }

    // Posts the tagged batches as the engine would; answers the time of the whole run and of
    // its report.
    void post(double& totalSeconds, double& reportSeconds)
    {
        port_.expect("General Ledger posting process is completed.", "Finish");
        PostingRun run(*session_, module_);
        run.PostingPeriod = PostedPeriod;
        BenchRunControl control;
        TimedGeneralJournalPosting posting(run, control);
        const Clock::time_point start = Clock::now();
        posting.run();
        totalSeconds = secondsBetween(start, Clock::now());
        reportSeconds = posting.reportSeconds;
        require(port_.remaining() == 0, "finishing the run");
        require(globals_.POSTTYPE == PostType::Committed, "committing the run");
    }

    // The journal lines by their Posted mark: 2 written by the run and not reported, 1 reported.
    void countJournal(int& written, int& reported)
    {
        data::Table<data::GLTRANS>& journal = session_->access<data::GLTRANS>();
        require(journal.tryOpen() == 0 && journal.setStored() == 0, "reading GLTRANS");
        written = 0;
        reported = 0;
        while (journal.tryNext() == 0) {
            ++written;
            if (journal.rec().Posted == 1)
                ++reported;
        }
    }

    // The run log's lines, to show why a run did not go through cleanly.
    std::vector<std::string> runLog()
    {
        data::Table<data::CONVERTLOG>& log = session_->access<data::CONVERTLOG>();
        std::vector<std::string> lines;
        if (log.tryOpen() != 0 || log.setStored() != 0)
            return lines;
        while (log.tryNext() == 0)
            lines.push_back(log.rec().Error.str());
        return lines;
    }

private:
    static std::string periodLabel(int period)
    {
        char label[8];
        std::snprintf(label, sizeof label, "P%02d", period);
        return label;
    }

    template <class T>
    data::Table<T>& openTable()
    {
        data::Table<T>& table = session_->access<T>();
        require(table.tryOpen() == 0, "opening " + std::string(T::def().name));
        table.clear();
        return table;
    }

    template <class T>
    void insert(data::Table<T>& table, bool autoIncrement = false)
    {
        if (autoIncrement)
            require(table.tryPrimeAutoInc() == 0, "numbering a row of " + std::string(T::def().name));
        require(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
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
              std::pair{MissingAccount, "Missing Accounts"}}) {
            data::Table<data::GLMASTER>& accounts = openTable<data::GLMASTER>();
            accounts.rec().AccountNumber = account;
            accounts.rec().Description = description;
            insert(accounts);
            data::Table<data::GLBAL>& balances = session_->access<data::GLBAL>();
            require(balances.tryOpen() == 0, "opening GLBAL");
            for (int period = 1; period <= LastPeriod; ++period) {
                balances.clear();
                balances.rec().RecordID = ++balanceId;
                balances.rec().AccountNumber = account;
                balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
                insert(balances);
            }
        }

        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        require(periods.tryOpen() == 0, "opening GLFISCAL");
        for (int period = 1; period <= LastPeriod; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().Label = periodLabel(period);
            periods.rec().Status = "O";
            insert(periods);
        }

        data::Table<data::GLLIMITS>& limits = openTable<data::GLLIMITS>();
        limits.rec().Report = "GL Posting";
        insert(limits, true);
    }

    // lines / 2 entries of a debit and a credit line of the same amount, in batches of
    // EntriesPerBatch entries, every batch tagged.
    void addJournal(int lines)
    {
        const int entries = lines / 2;
        const std::string label = periodLabel(PostedPeriod);
        const Date date = makeDate(11, 4, 2024);
        data::Table<data::GLBATCH>& batches = session_->access<data::GLBATCH>();
        data::Table<data::GLTRANSGROUP>& groups = session_->access<data::GLTRANSGROUP>();
        data::Table<data::GLTRANSB>& batchLines = session_->access<data::GLTRANSB>();
        require(batches.tryOpen() == 0 && groups.tryOpen() == 0 && batchLines.tryOpen() == 0,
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
            // Amounts from 1.00 to 99,999.99, the same on both sides of an entry.
            const Decimal amount = Decimal::fromScaled(100 + (static_cast<std::int64_t>(entry) * 7919) % 9999900, 2);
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
    }

    ScriptedMessagePort port_;
    FixedRuntimeContext context_;
    data::Globals globals_;
    data::MessageErrorHandler errors_;
    PostingModule module_;
    std::unique_ptr<data::Company> company_;
    std::unique_ptr<data::Session> session_;
};

std::filesystem::path temporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "corlane-bench-XXXXXX").string();
    require(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    return pattern;
}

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

int runBenchmark(const std::filesystem::path& root, int lines)
{
    BenchCompany company(root, lines);
    double totalSeconds = 0;
    double reportSeconds = 0;
    try {
        company.post(totalSeconds, reportSeconds);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_glposting: the run stopped: %s\n", failure.what());
        for (const std::string& line : company.runLog())
            std::fprintf(stderr, "  log: %s\n", line.c_str());
        return 1;
    }
    int written = 0;
    int reported = 0;
    company.countJournal(written, reported);
    int pdfFiles = 0;
    const std::uintmax_t bytes = pdfBytes(root / "pdf", pdfFiles);
    benchmark::DoNotOptimize(bytes);

    std::printf("general journal posting of %d lines (%d entries, %d batches)\n", lines, lines / 2,
                (lines / 2 + EntriesPerBatch - 1) / EntriesPerBatch);
    std::printf("journal lines written        %d, reported %d\n", written, reported);
    std::printf("report PDF                   %d file(s), %.1f KiB\n", pdfFiles, static_cast<double>(bytes) / 1024.0);
    std::printf("total posting time           %.3f s\n", totalSeconds);
    std::printf("report (PrintGLPosting)      %.3f s\n", reportSeconds);
    std::printf("posting without the report   %.3f s\n", totalSeconds - reportSeconds);
    std::printf("report lines per second      %.0f\n", reportSeconds > 0 ? reported / reportSeconds : 0.0);
    std::printf("report share of the total    %.1f %%\n", totalSeconds > 0 ? 100.0 * reportSeconds / totalSeconds : 0.0);
    if (written != lines || reported != lines) {
        std::fprintf(stderr, "bench_glposting: the run did not post and report every line\n");
        for (const std::string& line : company.runLog())
            std::fprintf(stderr, "  log: %s\n", line.c_str());
        return 1;
    }
    return 0;
}

} // namespace
} // namespace corlane::cormisc::bench

int main(int argc, char** argv)
{
    // The report lays its pages out with Qt's fonts; no window opens.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 50000;
    if (lines < 2 || lines % 2 != 0 || lines / 2 > 32767) {
        std::fprintf(stderr, "usage: bench_glposting [lines]  (an even number from 2 to 65534)\n");
        return 2;
    }
    const std::filesystem::path root = corlane::cormisc::bench::temporaryFolder();
    const int result = corlane::cormisc::bench::runBenchmark(root, lines);
    std::filesystem::remove_all(root);
    return result;
}
