// A compressed backup of a company with many ledger lines, beside `zip -r` of the same data
// folder in the same run, the peak memory of the backup alone, and the restore of the generation.
//
//   bench_backup [--lines N]     N ledger lines (1,000,000 by default)
//
// Run it at two sizes to see that the backup's peak memory does not grow with the company.

#include "bench/common/BenchSupport.h"
#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/BackupRun.h"
#include "cormisc/backup/RestoreRun.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/MessagePort.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

// POSIX leaves this declaration to the program; runZip hands it on so that zip runs with the same
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace corlane;

// Answers every message with 1 at once, so no question holds up the run.
class OkPort : public MessagePort {
public:
    int ask(const Message&) override { return 1; }
};

class QuietErrors : public data::ErrorHandler {
public:
    void tableError(const data::TableDef&, int, std::string_view, std::string_view text) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
};

// Runs zip as a child process and waits for it. Answers zip's exit status, or -1 when it could not
// be started or did not exit by itself.
int runZip(const fs::path& archive, const fs::path& folder)
{
    // Named strings, because argv keeps only pointers into them and they must last until the
    // spawn.
    const std::string target = archive.string();
    const std::string source = folder.string();
    char* argv[] = {const_cast<char*>("zip"), const_cast<char*>("-r"), const_cast<char*>("-q"),
                    const_cast<char*>(target.c_str()), const_cast<char*>(source.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "zip", nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    // The wait is what makes the caller's timing cover the whole zip run.
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes one SYSTEMS row and the ledger lines in a single transaction. Answers 0 once committed,
// else 1 or the code of the insert or commit that failed; the loop stops at the first failure.
int fillLedger(data::Session& session, long lines)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
    if (systems.open() != 0 || ledger.open() != 0)
        return 1;
    if (session.logout(5, {&data::SYSTEMS::def(), &data::GLTRANS::def()}) != 0)
        return 1;
    systems.clear();
    systems.rec().CompanyName = "Benchmark Builders";
    int code = systems.insert();
    for (long i = 1; code == 0 && i <= lines; ++i) {
        ledger.clear();
        data::GLTRANS::Record& line = ledger.rec();
        line.RecordID = static_cast<std::int32_t>(i);
        line.AccountNumber = std::to_string(1000 + i % 400);
        line.JournalID = "G/J";
        line.JournalNo = Decimal(i / 10);
        line.LineNo = Decimal(i % 10);
        line.TransDate = 82563 + static_cast<int>(i % 300);
        line.Description = "Ledger line " + std::to_string(i) + " of the benchmark journal";
        line.Amount = Decimal::fromScaled(static_cast<long long>((i * 7919) % 1000000), 2);
        code = ledger.insert();
    }
    return code == 0 ? session.commit() : code;
}

} // namespace

int main(int argc, char** argv)
{
    long lines = 1000000;
    // Stops one short of the end, so that --lines always has a value after it; a last --lines
    // alone is passed over.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--lines")
            lines = std::atol(argv[i + 1]);
    // mkdtemp writes the folder's real name over the X's in this string, so root can be taken from
    // it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "bench-backup-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    const fs::path root = pattern;
    const data::CompanyFolders folders{root / "data", root / "control", root / "user", ""};
    fs::create_directories(folders.data);
    fs::create_directories(folders.control);
    std::unique_ptr<data::Company> company;
    std::string errorText;
    if (data::Company::open(folders, company, errorText) != 0) {
        std::fprintf(stderr, "%s\n", errorText.c_str());
        return 1;
    }
    OkPort port;
    FixedRuntimeContext context(port);
    context.setToday(82563);
    context.setClock(4500001);
    data::Globals globals;
    globals.DATAPATH = folders.data.string();
    globals.INIPATH = root.string();
    globals.USERID = "BEN";
    globals.GNAME = "Corlane";
    QuietErrors errors;
    data::Session session(*company, globals, context, errors);
    if (fillLedger(session, lines) != 0) {
        std::fprintf(stderr, "the ledger could not be filled: %s\n", session.errorText().c_str());
        return 1;
    }
    // Beside the data folder, not in it, so zip does not pack the backup too.
    const fs::path destination = root / "Backups";
    fs::create_directories(destination);

    // Filling the ledger has raised the peak already; resetting here and reading straight after
    // the backup leaves out both that and the restore.
    bench::resetPeakMemory();
    cormisc::backup::BackupRequest request;
    request.destination = destination;
    request.compressed = true;
    cormisc::backup::BackupOutcome outcome{};
    const double backup = bench::seconds([&] { outcome = cormisc::backup::BackupRun(session, request).runToEnd(); });
    const double backupPeak = bench::peakMemoryKiB() / 1024.0;
    const double zip = bench::seconds([&] { runZip(root / "zip-r.zip", folders.data); });
    cormisc::backup::RestoreRequest restoreRequest;
    restoreRequest.source = destination;
    restoreRequest.generation = "001";
    cormisc::backup::RestoreOutcome restored{};
    const double restore = bench::seconds([&] { restored = cormisc::backup::RestoreRun(session, restoreRequest).runToEnd(); });

    std::printf("ledger lines            %ld\n", lines);
    std::printf("data folder             %.1f MB\n",
                static_cast<double>(fs::file_size(folders.data / data::Company::CompanyFile)) / 1e6);
    std::printf("compressed backup       %.2f s (%s)\n", backup,
                outcome == cormisc::backup::BackupOutcome::Complete ? "complete" : "FAILED");
    std::printf("zip -r of the folder    %.2f s\n", zip);
    std::printf("backup / zip -r         %.2f\n", zip > 0 ? backup / zip : 0.0);
    std::printf("backup peak memory      %.1f MB\n", backupPeak);
    std::printf("restore                 %.2f s (%s)\n", restore,
                restored == cormisc::backup::RestoreOutcome::Restored ? "restored" : "FAILED");
    std::error_code ignored;
    // The error code overload reports a failed removal instead of throwing; company and session
    // are still open here, which POSIX allows for files being removed.
    fs::remove_all(root, ignored);
    return 0;
}
