// The data layer on a PostgreSQL server against libpq's own API: insert, walk by key and update
// the same rows through both in the same company, with prepared statements in one transaction
// on the raw side, the values sent and read as text as the data layer sends and reads them.

#include "bench/common/ServerDataLayerBench.h"
#include "bench/common/BenchSupport.h"
#include "bench/common/DataLayerSide.h"

#include "cordata/Company.h"
#include "cordata/tables/BENCHLAYER.h"
#include "cordata/tables/BENCHRAW.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace corlane::data::bench {
namespace {

using corlane::bench::check;

// The libpq side of the comparison, handed to measureSides() together with Layer. It holds one
// connection, on which its statements are prepared once and then run by name.
class RawServer {
public:
    // Needs the BENCHRAW table to exist already, because the server resolves table and column
    // names when a statement is prepared.
    explicit RawServer(const std::string& database) : connection_(PQconnectdb(database.c_str()))
    {
        check(PQstatus(connection_) == CONNECTION_OK, "raw connect");
        // Must come before the prepares, whose statements name the table without a schema.
        exec("SET search_path = company");
        prepare("insert", "INSERT INTO \"BENCHRAW\" (\"RecordID\", \"Account\", \"Period\", \"Amount\", \"Quantity\", "
                          "\"PostDate\", \"Rate\", \"Memo\") VALUES ($1, $2, $3, $4, $5, $6, $7, $8)");
        // The order of the columns is relied on in walk(), which reads by position: 0 is rowid, 4
        // is Amount. Sorting by rowid last fixes the order of rows with equal Account and
        // PostDate.
        prepare("walk", "SELECT rowid, \"RecordID\", \"Account\", \"Period\", \"Amount\", \"Quantity\", \"PostDate\", "
                        "\"Rate\", \"Memo\" FROM \"BENCHRAW\" ORDER BY \"Account\", \"PostDate\", rowid");
        prepare("update", "UPDATE \"BENCHRAW\" SET \"RecordID\" = $1, \"Account\" = $2, \"Period\" = $3, "
                          "\"Amount\" = $4, \"Quantity\" = $5, \"PostDate\" = $6, \"Rate\" = $7, \"Memo\" = $8 "
                          "WHERE rowid = $9");
    }
    ~RawServer() { PQfinish(connection_); }

    // All rows go into one transaction, so the cost of a commit is paid once and not per row.
    void insert(int rows)
    {
        exec("BEGIN");
        for (int i = 0; i < rows; ++i) {
            const Values v = valuesOf(i);
            Texts texts;
            texts.set(v.id, v.account, v.period, v.amountCents, v.quantity, v.postDate, v.rate, v.memo);
            run("insert", texts, 8);
        }
        exec("COMMIT");
    }

    // Returns the sum of the amounts as read, before any increase. Amounts 100 and 250 give 350;
    // when updating, 101 and 251 are stored, so a later walk gives 352.
    std::int64_t walk(bool updating)
    {
        exec("BEGIN");
        // libpq gathers the whole result in memory before returning. That leaves the connection
        // free for the updates inside the loop, and the rows being read do not shift as they are
        // updated.
        PGresult* result = PQexecPrepared(connection_, "walk", 0, nullptr, nullptr, nullptr, 0);
        check(PQresultStatus(result) == PGRES_TUPLES_OK, "raw walk");
        std::int64_t sum = 0;
        Texts texts;
        for (int row = 0; row < PQntuples(result); ++row) {
            const std::int64_t rowid = whole(result, row, 0);
            const std::int64_t amount = whole(result, row, 4);
            sum += amount;
            if (updating) {
                texts.set(static_cast<std::int32_t>(whole(result, row, 1)), PQgetvalue(result, row, 2),
                          static_cast<std::int16_t>(whole(result, row, 3)), amount + 1, whole(result, row, 5),
                          static_cast<std::int32_t>(whole(result, row, 6)), std::strtod(PQgetvalue(result, row, 7), nullptr),
                          PQgetvalue(result, row, 8));
                // set() fills the first eight values; the ninth is the rowid for the WHERE clause
                // of the update.
                texts.values[8] = std::to_string(rowid);
                run("update", texts, 9);
            }
        }
        PQclear(result);
        exec("COMMIT");
        return sum;
    }

private:
    // The values of a row as text, the decimals at their places.
    struct Texts {
        std::string values[9];
        const char* pointers[9] = {};
        void set(std::int32_t id, const char* account, std::int16_t period, std::int64_t amount, std::int64_t quantity,
                 std::int32_t date, double rate, const char* memo)
        {
            values[0] = std::to_string(id);
            values[1] = account;
            values[2] = std::to_string(period);
            values[3] = std::to_string(amount);
            values[4] = std::to_string(quantity);
            values[5] = std::to_string(date);
            char text[32];
            // to_chars writes the shortest text that reads back as the same double and adds no
            // terminating zero, so the end pointer it returns marks the length. Such text fits
            // well within 32 characters.
            values[6].assign(text, std::to_chars(text, text + sizeof text, rate).ptr);
            values[7] = memo;
        }
        // Called after the last value has been set, since assigning to a string may move its
        // characters and leave an earlier pointer stale. The pointers are valid as long as this
        // object is unchanged.
        const char* const* bound(int count)
        {
            for (int i = 0; i < count; ++i)
                pointers[i] = values[i].c_str();
            return pointers;
        }
    };

    // A NULL column reads as 0, because PQgetvalue gives an empty string for it.
    static std::int64_t whole(const PGresult* result, int row, int column)
    {
        return std::strtoll(PQgetvalue(result, row, column), nullptr, 10);
    }
    // For statements that return no rows; a SELECT answers with a different status and would fail
    // the check, which is why walk() calls libpq directly.
    void exec(const char* sql)
    {
        PGresult* result = PQexec(connection_, sql);
        check(PQresultStatus(result) == PGRES_COMMAND_OK, sql);
        PQclear(result);
    }
    void prepare(const char* name, const char* sql)
    {
        // No parameter types are given, so the server infers them from the columns the parameters
        // are used with.
        PGresult* result = PQprepare(connection_, name, sql, 0, nullptr);
        check(PQresultStatus(result) == PGRES_COMMAND_OK, sql);
        PQclear(result);
    }
    void run(const char* name, Texts& texts, int count)
    {
        // Null lengths and formats mean that the parameters are zero-terminated text, and the
        // final 0 asks for text results.
        PGresult* result = PQexecPrepared(connection_, name, count, texts.bound(count), nullptr, nullptr, 0);
        check(PQresultStatus(result) == PGRES_COMMAND_OK, name);
        PQclear(result);
    }

    PGconn* connection_;
};

} // namespace

void dropServerSchemas(const std::string& database)
{
    PGconn* connection = PQconnectdb(database.c_str());
    // IF EXISTS lets this run on a database without the schemas, and the raised message level
    // silences the notices that would then appear. CASCADE takes the tables along.
    PQclear(PQexec(connection, "SET client_min_messages = warning; "
                                   "DROP SCHEMA IF EXISTS company, journal, installation CASCADE"));
    PQfinish(connection);
}

DataLayerTimes measureServerDataLayer(int rows, const std::string& database)
{
    const corlane::bench::TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    const CompanyFolders folders{root / "data", root / "control", root / "user", database};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.control);
    // Clears what an interrupted earlier run may have left, so that the company starts from empty
    // tables.
    dropServerSchemas(database);
    std::unique_ptr<Company> company;
    std::string errorText;
    // BENCHRAW is made here along with the data layer's own table, before RawServer prepares
    // statements on it.
    check(Company::open(folders, {&BENCHLAYER::def(), &BENCHRAW::def()}, company, errorText) == 0, errorText);
    DataLayerTimes times;
    {
        // The inner block ends both sides before the company is closed. The schemas are dropped
        // last, as a session still holding locks on their tables would make the drop wait.
        Layer layer(*company);
        RawServer raw(database);
        times = measureSides(layer, raw, rows);
    }
    company.reset();
    dropServerSchemas(database);
    return times;
}

} // namespace corlane::data::bench
