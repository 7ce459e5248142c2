// Move Top of the last of 10,000 saved texts in a NOTES table of N rows (1,000,000 unless
// given), against the same renumbering made by plain SQL on the same company; and the growth of
// the program's peak memory during the move, which should not grow with N.
//
//   bench_savedtext [rows]

#include "bench/common/BenchCompanySession.h"

#include "cordata/Company.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/organiser/SavedTextOrder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace corlane::bench {
namespace {

constexpr int SavedTexts = 10000;

class SavedTextBench : BenchCompanySession {
public:
    SavedTextBench(const std::filesystem::path& root, int rows) : BenchCompanySession(root)
    {
        // The rows are written by SQL: through the data layer a million rows would take the
        // benchmark's whole time. The saved texts come first in the order, the notes after them.
        run("INSERT INTO NOTES (RecordID, SortID, Heading, Description) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(SavedTexts) + ") SELECT i, i, 'PODetail', 'Text ' || i FROM n");
        run("INSERT INTO NOTES (RecordID, SortID, Heading, EntityID, Filename, Note) "
            "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(SavedTexts + 1) + " UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(rows) + ") SELECT i, i, 'Call', i % 5000, 'ARCust', 'A note of the customer' FROM n");
    }

    void moveTopThroughTheList()
    {
        const cormisc::SavedTextMoveResult result =
            cormisc::MoveSavedText(*session_, "PODetail", SavedTexts, cormisc::SavedTextMove::Top);
        check(result.code == 0 && result.moved, "moving the last text to the top: " + result.message);
    }

    // The same renumbering as three statements in one transaction, and back again.
    void moveTopBySql() { run("BEGIN; UPDATE NOTES SET SortID = 1000000000 WHERE SortID = " + std::to_string(SavedTexts) +
                              "; UPDATE NOTES SET SortID = SortID + 1 WHERE SortID >= 1 AND SortID < " +
                              std::to_string(SavedTexts) + "; UPDATE NOTES SET SortID = 1 WHERE SortID = 1000000000; COMMIT"); }

    // Puts the first text back last, so that each run moves as many rows.
    void moveBottomBySql() { run("BEGIN; UPDATE NOTES SET SortID = 1000000000 WHERE SortID = 1"
                                 "; UPDATE NOTES SET SortID = SortID - 1 WHERE SortID > 1 AND SortID <= " +
                                 std::to_string(SavedTexts) + "; UPDATE NOTES SET SortID = " + std::to_string(SavedTexts) +
                                 " WHERE SortID = 1000000000; COMMIT"); }

private:
    void run(const std::string& sql)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / data::Company::CompanyFile).string();
        check(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "opening the store");
        sqlite3_busy_timeout(db, 5000);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string why = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        check(rc == SQLITE_OK, "running SQL: " + why);
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    TemporaryFolder folder;
    SavedTextBench bench(folder.path(), rows);
    constexpr int Runs = 3;
    double list = 1e9;
    double sql = 1e9;
    long growth = 0;
    for (int run = 0; run < Runs; ++run) {
        resetPeakMemory();
        const long before = peakMemoryKiB();
        list = std::min(list, seconds([&] { bench.moveTopThroughTheList(); }));
        growth = std::max(growth, peakMemoryKiB() - before);
        bench.moveBottomBySql();
        sql = std::min(sql, seconds([&] { bench.moveTopBySql(); }));
        bench.moveBottomBySql();
    }
    std::printf("%d rows, %d saved texts   SQL s   list s   list/SQL   peak growth KiB\n", rows, SavedTexts);
    std::printf("Move Top of the last         %7.3f  %7.3f  %8.2f   %ld\n", sql, list, list / sql, growth);
    return 0;
}
