// The posting log browser's first tab on a large posting log against the same reads as plain SQL
// on the company's SQLite file: the tab's count, its first page (the newest twenty postings) and
// a Find by description, each through the browser's paged list as a newly opened window asks for
// it. Prints each time, its ratio (browser / SQL) and the peak resident memory the browser's reads
// added; run it at two sizes to see that the memory stays flat.
//
//   bench_postlog [rows]   (1,000,000)

#include "bench/common/BenchCompanySession.h"

#include "cordata/Transaction.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/PostLogPages.h"
#include "cormisc/utilities/logtools/PostLogSearch.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace corlane::bench {
namespace {

constexpr Date Today = 82000;
constexpr std::size_t PageRows = 20;

class PostLogBench : BenchCompanySession {
public:
    PostLogBench(const std::filesystem::path& root, int rows) : BenchCompanySession(root)
    {
        context_.setToday(Today);
        globals_.USERID = "DEM";
        data::Transaction transaction(*session_);
        check(transaction.begin(30, {&data::POSTLOG::def()}) == 0, "taking the transaction");
        fill(rows);
        check(transaction.commit() == 0, "committing the company");
    }

    // The tab as a newly opened browser lists it.
    std::size_t count()
    {
        cormisc::PostLogPages pages(*session_, cormisc::PostLogTab::Postings);
        return static_cast<std::size_t>(pages.count());
    }

    std::size_t firstPage()
    {
        cormisc::PostLogPages pages(*session_, cormisc::PostLogTab::Postings);
        std::size_t shown = 0;
        for (std::int64_t at = 0; at < std::min<std::int64_t>(pages.count(), PageRows); ++at)
            shown += pages.row(at).recordId != 0 ? 1 : 0;
        return shown;
    }

    // Find from the first row of a list that shows its count and first page, as the window's Find
    // asks it.
    double find(std::size_t& found)
    {
        cormisc::PostLogPages pages(*session_, cormisc::PostLogTab::Postings);
        (void)pages.count(); // as the window counted when it opened
        (void)pages.row(0);
        return seconds([&] {
            found = static_cast<std::size_t>(
                pages.find({cormisc::PostLogSearchKind::Description, "Rare Posting", 0}, std::int64_t{0}).value_or(0));
        });
    }

    std::size_t sql(const char* query)
    {
        sqlite3* db = nullptr;
        check(sqlite3_open_v2((folders_.data / "Corlane.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK,
              "opening the file");
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
        std::size_t rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                (void)sqlite3_column_value(statement, c);
            ++rows;
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

private:
    void fill(int rows)
    {
        auto& log = session_->access<data::POSTLOG>();
        check(log.open() == 0, "opening POSTLOG");
        for (int id = 1; id <= rows; ++id) {
            log.clear();
            auto& r = log.rec();
            r.RecordID = id;
            // Every tenth row a closing line; the rest the runs' log lines.
            const bool closing = id % 10 == 0;
            r.Type = "P";
            // One closing line, half-way down the list, is the one Find looks for.
            const bool rare = id == rows / 20 * 10;
            r.Error = closing ? (rare ? "0002  Rare Posting Completed" : "0002  AP Invoice Posting Completed")
                              : "0001  Start Ended Journal Posting";
            r.UserID = "DEM";
            r.JournalID = id;
            r.Date = Today - (rows - id) / 1000;
            r.Time = 100 * (id % 86400);
            r.ConfirmationNo = std::to_string(100000000 + id);
            r.PostType = 9;
            check(log.tryInsert() == 0, "inserting a row");
        }
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("bench_postlog_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    {
        PostLogBench bench(root, rows);
        (void)bench.count(); // warms the file's pages for both
        std::size_t warm = 0;
        (void)bench.find(warm);
        const char* countSql = "SELECT COUNT(*) FROM POSTLOG WHERE Type = 'P' AND UPPER(Error) LIKE '%COMPLETED%'";
        const char* pageSql = "SELECT * FROM POSTLOG WHERE Type = 'P' AND UPPER(Error) LIKE '%COMPLETED%' "
                              "ORDER BY Date DESC, Time DESC LIMIT 20";
        const char* findSql = "SELECT RecordID FROM POSTLOG WHERE Type = 'P' AND UPPER(Error) LIKE '%COMPLETED%' "
                              "AND UPPER(Error) LIKE '%RARE POSTING%' LIMIT 1";
        resetPeakMemory();
        const long before = peakMemoryKiB();
        double count = 1e9, page = 1e9, found = 1e9, countBySql = 1e9, pageBySql = 1e9, foundBySql = 1e9;
        std::size_t listed = 0;
        for (int run = 0; run < 3; ++run) {
            count = std::min(count, seconds([&] { listed = bench.count(); }));
            page = std::min(page, seconds([&] { listed = bench.firstPage(); }));
            found = std::min(found, bench.find(listed));
            countBySql = std::min(countBySql, seconds([&] { (void)bench.sql(countSql); }));
            pageBySql = std::min(pageBySql, seconds([&] { (void)bench.sql(pageSql); }));
            foundBySql = std::min(foundBySql, seconds([&] { (void)bench.sql(findSql); }));
        }
        const long added = peakMemoryKiB() - before;
        std::printf("POSTLOG rows %d\n", rows);
        std::printf("count: %.3f s, SQL %.3f s, ratio %.2f\n", count, countBySql, count / countBySql);
        std::printf("first page: %.3f s, SQL %.3f s, ratio %.2f\n", page, pageBySql, page / pageBySql);
        std::printf("find by description: %.3f s, SQL %.3f s, ratio %.2f\n", found, foundBySql, found / foundBySql);
        std::printf("peak memory added by the browser's reads: %ld KiB (last result %zu)\n", added, listed);
    }
    std::filesystem::remove_all(root);
    return 0;
}
