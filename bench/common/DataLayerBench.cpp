// The data layer against SQLite's own API: insert, walk by key and update the same rows through
// both in the same company, binding and reading the same values into a plain struct with
// prepared statements in one transaction on the raw side.

#include "bench/common/DataLayerBench.h"
#include "bench/common/BenchSupport.h"
#include "bench/common/DataLayerSide.h"

#include "cordata/Company.h"
#include "cordata/tables/BENCHLAYER.h"
#include "cordata/tables/BENCHRAW.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace corlane::data::bench {
namespace {

using corlane::bench::check;

// The raw side's row as it reads it back.
struct RawRow {
    // The updating walk finds its row again by this value, bound as parameter 9.
    std::int64_t rowid = 0;
    std::int32_t id = 0;
    std::string account;
    std::int16_t period = 0;
    std::int64_t amountCents = 0;
    std::int64_t quantity = 0;
    std::int32_t postDate = 0;
    double rate = 0;
    std::string memo;
};

// Owns one connection and three statements, each prepared once and reused for every row. The
// company must already be open with BENCHRAW in it: the open flags create no file, and the
// statements name the table. NOMUTEX leaves the connection without a lock of its own, so one
// thread at a time may use it.
class Raw {
public:
    explicit Raw(const std::filesystem::path& file)
    {
        check(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK, "raw open");
        exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        prepare(insert_, "INSERT INTO BENCHRAW (RecordID, Account, Period, Amount, Quantity, PostDate, Rate, Memo) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        // The rowid settles ties between rows of the same account and date. An updating walk
        // writes Account and PostDate back unchanged, so a row keeps its place in this order while
        // it is being read.
        prepare(walk_, "SELECT rowid, RecordID, Account, Period, Amount, Quantity, PostDate, Rate, Memo "
                       "FROM BENCHRAW ORDER BY Account, PostDate, rowid");
        prepare(update_, "UPDATE BENCHRAW SET RecordID = ?1, Account = ?2, Period = ?3, Amount = ?4, "
                         "Quantity = ?5, PostDate = ?6, Rate = ?7, Memo = ?8 WHERE rowid = ?9");
    }
    ~Raw()
    {
        // Statements go first, as sqlite3_close answers SQLITE_BUSY while one is still open.
        sqlite3_finalize(insert_);
        sqlite3_finalize(walk_);
        sqlite3_finalize(update_);
        sqlite3_close(db_);
    }

    void insert(int rows)
    {
        // One transaction spans all rows, so a commit is paid for once. IMMEDIATE takes the write
        // lock here, not at the first insert.
        exec("BEGIN IMMEDIATE");
        for (int i = 0; i < rows; ++i) {
            const Values v = valuesOf(i);
            bindRow(insert_, v.id, v.account, v.period, v.amountCents, v.quantity, v.postDate, v.rate, v.memo);
            check(sqlite3_step(insert_) == SQLITE_DONE, "raw insert");
            // A stepped statement must be reset before it takes new bindings. The reset keeps the
            // old ones, and the next bindRow overwrites all eight.
            sqlite3_reset(insert_);
        }
        exec("COMMIT");
    }

    // Returns the sum of the amounts in cents as they stood before this walk changed them: with
    // updating, an amount of 100 adds 100 and is stored as 101.
    std::int64_t walk(bool updating)
    {
        exec("BEGIN IMMEDIATE");
        RawRow row;
        std::int64_t sum = 0;
        while (sqlite3_step(walk_) == SQLITE_ROW) {
            read(row);
            sum += row.amountCents;
            if (updating) {
                row.amountCents += 1;
                bindRow(update_, row.id, row.account.c_str(), row.period, row.amountCents, row.quantity,
                        row.postDate, row.rate, row.memo.c_str());
                sqlite3_bind_int64(update_, 9, row.rowid);
                check(sqlite3_step(update_) == SQLITE_DONE, "raw update");
                sqlite3_reset(update_);
            }
        }
        // Rewinds the statement so that the next walk starts at the first row; measureSides walks
        // twice.
        sqlite3_reset(walk_);
        exec("COMMIT");
        return sum;
    }

private:
    void exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql); }
    void prepare(sqlite3_stmt*& statement, const char* sql)
    {
        check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK, sql);
    }
    // Parameters 1 to 8 stand for the same columns in the insert and the update. SQLITE_STATIC
    // makes SQLite use the text in place, so account and memo must stay unchanged until the
    // statement has been stepped.
    static void bindRow(sqlite3_stmt* s, std::int32_t id, const char* account, std::int16_t period,
                        std::int64_t amount, std::int64_t quantity, std::int32_t date, double rate,
                        const char* memo)
    {
        sqlite3_bind_int64(s, 1, id);
        sqlite3_bind_text(s, 2, account, -1, SQLITE_STATIC);
        sqlite3_bind_int64(s, 3, period);
        sqlite3_bind_int64(s, 4, amount);
        sqlite3_bind_int64(s, 5, quantity);
        sqlite3_bind_int64(s, 6, date);
        sqlite3_bind_double(s, 7, rate);
        sqlite3_bind_text(s, 8, memo, -1, SQLITE_STATIC);
    }
    // Column numbers follow the select list of walk_. SQLite's text pointers last only until the
    // next step or reset, so the text is copied into the row.
    void read(RawRow& row)
    {
        row.rowid = sqlite3_column_int64(walk_, 0);
        row.id = sqlite3_column_int(walk_, 1);
        row.account.assign(reinterpret_cast<const char*>(sqlite3_column_text(walk_, 2)),
                           static_cast<std::size_t>(sqlite3_column_bytes(walk_, 2)));
        row.period = static_cast<std::int16_t>(sqlite3_column_int(walk_, 3));
        row.amountCents = sqlite3_column_int64(walk_, 4);
        row.quantity = sqlite3_column_int64(walk_, 5);
        row.postDate = sqlite3_column_int(walk_, 6);
        row.rate = sqlite3_column_double(walk_, 7);
        row.memo.assign(reinterpret_cast<const char*>(sqlite3_column_text(walk_, 8)),
                        static_cast<std::size_t>(sqlite3_column_bytes(walk_, 8)));
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* walk_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
};

} // namespace

DataLayerTimes measureDataLayer(int rows)
{
    // Declared first so that it is destroyed last, after the company and both sides.
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    const CompanyFolders folders{root / "data", root / "control", root / "user"};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.control);
    std::unique_ptr<Company> company;
    std::string errorText;
    check(Company::open(folders, {&BENCHLAYER::def(), &BENCHRAW::def()}, company, errorText) == 0,
          errorText.c_str());
    DataLayerTimes times;
    {
        Layer layer(*company);
        // A second connection to the company's file, possible only once Company::open has
        // succeeded. The block ends both sides before the company goes.
        Raw raw(folders.data / Company::CompanyFile);
        times = measureSides(layer, raw, rows);
    }
    return times;
}

} // namespace corlane::data::bench
