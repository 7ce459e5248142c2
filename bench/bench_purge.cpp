// The general-ledger history purge (PurgeGeneralLedger in the purge frame) on a journal of many
// lines: 200 accounts, 24 fiscal periods, the lines' count given (a million unless given), the
// cut-off in the middle so that half the lines go. Measures the purge, then plain SQL that does
// the same on a copy of the company in one transaction (copy the lines into GLTARC, delete them,
// lock the periods), checks that both left the same rows, and prints both times, their ratio and
// the program's peak memory before and after the purge.
//
//   bench_purge [lines]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSql.h"
#include "bench/common/BenchSupport.h"

#include "cordata/Dictionary.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/purge/PurgeGeneralLedger.h"
#include "runtime/Dates.h"


#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace corlane::bench {
namespace {

constexpr int PurgeAccounts = 200;
constexpr int PurgePeriods = 24;
constexpr int PurgeCutoff = 12;

class PurgeBenchCompany : public BenchCompanySession {
public:
    explicit PurgeBenchCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        context_.setToday(makeDate(3, 15, 2029));
        globals_.DATAPATH = folders_.data.string();
        globals_.USERID = "BEN";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                check(session_->manager(*table).open() == 0, "opening a table");
    }

    void fill(int lines)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLMASTER::def(), &data::GLTRANS::def(), &data::GLFISCAL::def()}) == 0,
              "taking the tables");
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        for (int period = 1; period <= PurgePeriods; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().Label = "P" + std::to_string(period);
            periods.rec().Status = "O";
            check(periods.insert() == 0, "a period");
        }
        data::Table<data::GLMASTER>& accounts = session_->access<data::GLMASTER>();
        for (int account = 0; account < PurgeAccounts; ++account) {
            accounts.clear();
            accounts.rec().AccountNumber = std::to_string(100000 + account * 10);
            check(accounts.insert() == 0, "an account");
        }
        data::Table<data::GLTRANS>& journal = session_->access<data::GLTRANS>();
        for (int line = 1; line <= lines; ++line) {
            journal.clear();
            const int period = line % PurgePeriods + 1;
            journal.rec().RecordID = line;
            journal.rec().AccountNumber = std::to_string(100000 + (line * 7 % PurgeAccounts) * 10);
            journal.rec().FiscalPeriod = period;
            journal.rec().Posted = 1;
            journal.rec().ClearedStatus = "N";
            journal.rec().SubsidiaryID = "N";
            journal.rec().CreditDebit = line % 3 == 0 ? "C" : "D";
            journal.rec().Amount = Decimal::fromScaled(line % 100000 + 1, 2);
            journal.rec().Description = "Journal line of the benchmark";
            check(journal.insert() == 0, "a line");
        }
        check(transaction.commit() == 0, "committing the rows");
        // The balances as the journal makes them, so that the purge's proof holds.
        execute(std::string("BEGIN IMMEDIATE;") + BalancesFromJournalSql + "COMMIT;");
    }

    double purge()
    {
        cormisc::PurgeSettings settings;
        settings.fileToPurge = "General Ledger";
        settings.fpTo = PurgeCutoff;
        port_.expect("General Ledger Purge and Recalculation has been completed.", "&OK");
        return seconds([&] {
            cormisc::PurgeGeneralLedger module;
            cormisc::UtilityProgress progress;
            cormisc::PurgeCounters counters;
            check(cormisc::runPurgeModule(*session_, settings, module, progress, counters) ==
                      cormisc::PurgeOutcome::Committed,
                  "the purge");
        });
    }

    // The same in plain SQL: the lines up to the cut-off copied, deleted, their periods locked.
    double plainSql()
    {
        std::string columns;
        for (const data::FieldDef& field : data::GLTRANS::def().fields)
            if (!field.gap && data::GLTARC::def().fieldIndex(field.name) >= 0)
                columns += (columns.empty() ? "" : ", ") + std::string(field.name);
        const std::string cutoff = std::to_string(PurgeCutoff);
        const std::string sql = "BEGIN IMMEDIATE;"
                                "INSERT INTO GLTARC (" + columns + ", ArchiveName) SELECT " + columns +
                                ", 'GT031529.arc' FROM GLTRANS WHERE FiscalPeriod <= " + cutoff + " AND Posted = 1;"
                                "DELETE FROM GLTRANS WHERE FiscalPeriod <= " + cutoff + " AND Posted = 1;"
                                "UPDATE GLFISCAL SET Status = 'L' WHERE FiscalPeriod <= " + cutoff + ";"
                                "COMMIT;";
        return seconds([&] { execute(sql); });
    }

    std::string figures()
    {
        return std::to_string(session_->access<data::GLTRANS>().records()) + " lines kept, " +
               std::to_string(session_->access<data::GLTARC>().records()) + " archived";
    }

private:
    void execute(const std::string& sql) { executeCompanySql(*company_, sql); }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    if (lines < 1) {
        std::fprintf(stderr, "usage: bench_purge [lines]\n");
        return 2;
    }
    TemporaryFolder folder;
    const AgainstSql measured = measureAgainstSql<PurgeBenchCompany>(
        folder.path(), [lines](PurgeBenchCompany& company) { company.fill(lines); },
        [](PurgeBenchCompany& company) { return company.purge(); },
        [](PurgeBenchCompany& company) { return company.plainSql(); },
        [](PurgeBenchCompany& company) { return company.figures(); });
    std::printf("general ledger purge of %d lines, %d accounts, %d periods, through period %d: %s\n", lines,
                PurgeAccounts, PurgePeriods, PurgeCutoff, measured.figures.c_str());
    printAgainstSql(measured, {31, "PurgeGeneralLedger", "plain SQL, the same rows", "ratio purge / plain SQL",
                               "peak memory after the purge"});
    return 0;
}
