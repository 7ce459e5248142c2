// The cost-code repair of the support toolbox (button 44, "XX" added after six-character cost
// codes) over a journal of many job lines (1,000,000 unless given), every one carrying the added
// characters: the thirty tables walked in one transaction through the repair runner, against
// plain SQL that strips the same codes and rebuilds the combined and full codes in one UPDATE.
// Prints both times, their ratio and the program's peak memory after filling and after the run.
//
//   bench_coststrip [lines]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/SqlStatement.h"
#include "cordata/StoreConnection.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/CostCodeStripRepair.h"
#include "cormisc/support/RepairRun.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace corlane::bench {
namespace {

// Builds a journal whose cost codes all carry two surplus characters and removes them in two timed
// ways, through the repair runner and through one set-based UPDATE. Each way also has to rebuild
// the two columns that are composed from the cost code. figures condenses the journal into four
// sums, which main prints beside the line count, so a run that left codes unstripped shows in the
// output. The journal must be filled before any of the other methods is of use.
class CostCodeStripCompany : public BenchCompanySession {
public:
    explicit CostCodeStripCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        globals_.USERID = "DEM";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                check(session_->manager(*table).open() == 0, std::string("opening ") + std::string(table->name));
    }

    void fill(int lines)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLTRANS::def()}) == 0, "taking the journal");
        data::Table<data::GLTRANS>& journal = session_->access<data::GLTRANS>();
        for (int line = 1; line <= lines; ++line) {
            journal.clear();
            data::GLTRANS::Record& row = journal.rec();
            row.RecordID = line;
            row.AccountNumber = "5100";
            row.JournalID = "A/P";
            row.Posted = 1;
            row.SubsidiaryID = "J";
            row.JobID = "J-" + std::to_string(100 + line % 250);
            const std::string cost = std::to_string(100000 + line % 900) + "XX";
            row.CostCode = cost;
            row.CostType = "L";
            row.GroupCode = "G01";
            row.CodeTypeGroup = cost + "LG01";
            // A placeholder that is no valid combination of job and codes, so a row whose full
            // code was not rebuilt can be told from one that was.
            row.SubsidiaryCode = "stale";
            row.CreditDebit = "D";
            row.Amount = Decimal(line % 97 + 1);
            check(journal.insert() == 0, "a line");
        }
        check(transaction.commit() == 0, "committing the journal");
    }

    double strip()
    {
        return seconds([&] {
            // The expected message and its answer are registered before the repair starts, since
            // the repair raises the message while it runs.
            port_.expect("The program repaired Cost Code fields in", "OK");
            const cormisc::RepairDescriptor repair = cormisc::costCodeStripRepair({"XX", 1, 6});
            check(cormisc::runRepair(*session_, repair, nullptr) == cormisc::RepairOutcome::Completed, "the repair");
        });
    }

    double plainSql()
    {
        data::StoreConnection& store = company_->store(data::Store::Company);
        return seconds([&] {
            const std::lock_guard<std::mutex> lock(store.mutex());
            std::string errorText;
            // The order matters: the UPDATE runs between BEGIN and COMMIT, and the mutex is held
            // across all three.
            for (const char* statement :
                 {"BEGIN IMMEDIATE",
                  "UPDATE GLTRANS SET CostCode = substr(CostCode, 1, 6) || substr(CostCode, 9), "
                  "CodeTypeGroup = substr(CostCode, 1, 6) || substr(CostCode, 9) || CostType || GroupCode, "
                  "SubsidiaryCode = substr(JobID || '          ', 1, 10) || "
                  "substr(substr(CostCode, 1, 6) || substr(CostCode, 9) || '          ', 1, 10) || "
                  "substr(CostType || ' ', 1, 1) || substr(GroupCode || '   ', 1, 3) "
                  "WHERE SubsidiaryID = 'J' AND CostCode <> '0000000000' AND length(CostCode) >= 8 "
                  "AND substr(CostCode, 7, 2) = 'XX'",
                  "COMMIT"})
                check(store.execute(statement, errorText) == 0, std::string(statement) + ": " + errorText);
        });
    }

    // The LIKE terms are 1 or 0 per row, so their sums count the rows still containing XX.
    // Stripped rows add 6 for the cost code and 24 for the full code: 1,000,000 lines give
    // "6000000 0 24000000 0".
    std::string figures()
    {
        data::StoreConnection& store = company_->store(data::Store::Company);
        const std::lock_guard<std::mutex> lock(store.mutex());
        data::SqlStatement sums;
        check(sums.prepare(store, "SELECT SUM(length(CostCode)), SUM(CostCode LIKE '%XX%'), "
                                  "SUM(length(rtrim(SubsidiaryCode))), SUM(CodeTypeGroup LIKE '%XX%') FROM GLTRANS") == 0,
              "preparing the sums");
        check(sums.step() == SQLITE_ROW, "the sums");
        return std::to_string(sums.columnInt64(0)) + " " + std::to_string(sums.columnInt64(1)) + " " +
               std::to_string(sums.columnInt64(2)) + " " + std::to_string(sums.columnInt64(3));
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    // Also catches an argument that is not a number, which atoi turns into 0.
    if (lines < 1) {
        std::fprintf(stderr, "usage: bench_coststrip [lines]\n");
        return 2;
    }
    TemporaryFolder folder;
    // Only the fill needs the line count; the other callables work on whatever the journal holds.
    const AgainstSql measured = measureAgainstSql<CostCodeStripCompany>(
        folder.path(), [lines](CostCodeStripCompany& company) { company.fill(lines); },
        [](CostCodeStripCompany& company) { return company.strip(); },
        [](CostCodeStripCompany& company) { return company.plainSql(); },
        [](CostCodeStripCompany& company) { return company.figures(); });
    std::printf("cost-code repair over %d journal lines (%s)\n", lines, measured.figures.c_str());
    printAgainstSql(measured, {30, "costCodeStripRepair", "plain SQL updates", "ratio repair / plain SQL",
                               "peak memory after the repair"});
    return 0;
}
