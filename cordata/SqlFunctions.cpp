/*
 * Supplies the same small set of SQL functions to both kinds of store: as C++ callbacks registered
 * on a SQLite connection, and as CREATE FUNCTION statements for a PostgreSQL schema. Each callback
 * has a counterpart in serverSqlFunctions, so a change to a rule has to be made on both sides.
 * NULL in gives NULL out: the callbacks test for it, and STRICT does it on the server. upperCased
 * writes a call to the upper-case function into a statement, which works once the functions exist
 * there.
 */
#include "cordata/SqlFunctions.h"

#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <string_view>

namespace corlane::data {

namespace sql_functions_detail {
namespace {

void upperFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is asked for before its length, because SQLite may convert the value to UTF-8 at
    // that point and the byte count must be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int length = sqlite3_value_bytes(arguments[0]);
    const std::string upper =
        corlane::upper(std::string_view(text == nullptr ? "" : text, static_cast<std::size_t>(length)));
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the local string is
    // destroyed on return.
    sqlite3_result_text(context, upper.data(), static_cast<int>(upper.size()), SQLITE_TRANSIENT);
}

// The date function is a template argument, so each instance has the plain signature SQLite calls
// and needs no user data to know which part to compute.
template <int (*Part)(Date)>
void datePartFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto day = static_cast<Date>(sqlite3_value_int64(arguments[0]));
    sqlite3_result_int64(context, Part(day));
}

void instringFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int textLength = sqlite3_value_bytes(arguments[0]);
    const auto* part = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    const int partLength = sqlite3_value_bytes(arguments[1]);
    const std::string_view haystack(text == nullptr ? "" : text, static_cast<std::size_t>(textLength));
    const std::string_view needle(part == nullptr ? "" : part, static_cast<std::size_t>(partLength));
    const std::size_t at = haystack.find(needle);
    // find() counts bytes from 0 and SQL positions count from 1: "lane" in "corlane" is found at 3
    // and answers 4. An empty part is found at 0 and answers 1. The match is exact, with no
    // folding of case.
    sqlite3_result_int64(context, at == std::string_view::npos ? 0 : static_cast<sqlite3_int64>(at) + 1);
}

} // namespace
} // namespace sql_functions_detail

// Stops at the first failure and answers its code; functions registered before it stay on the
// connection.
int registerSqlFunctions(sqlite3* db)
{
    using namespace sql_functions_detail;
    // Deterministic, so that indexes may be built on them; innocuous, so that the schema may
    // use them whatever the connection's trust settings.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    struct Function {
        const char* name;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    // These take one argument each. SQLite checks the count given at registration, which is why
    // the callbacks index their arguments without looking at the number passed.
    const Function functions[] = {
        {"corlane_upper", upperFunction},
        {"corlane_year", datePartFunction<yearOf>},
        {"corlane_month", datePartFunction<monthOf>},
    };
    for (const Function& function : functions) {
        const int result = sqlite3_create_function_v2(db, function.name, 1, flags, nullptr,
                                                      function.call, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK)
            return result;
    }
    const int instring = sqlite3_create_function_v2(db, "corlane_instring", 2, flags, nullptr, instringFunction,
                                                    nullptr, nullptr, nullptr);
    if (instring != SQLITE_OK)
        return instring;
    return SQLITE_OK;
}

std::vector<std::string> serverSqlFunctions()
{
    // UPPER: ASCII letters and the Latin-1 letters à..þ (÷ aside) in capitals, as the runtime's
    // upper(); the server's own upper() would follow its locale.
    const std::string lower = "abcdefghijklmnopqrstuvwxyz\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6"
                              "\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef\u00f0\u00f1"
                              "\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8\u00f9\u00fa\u00fb\u00fc\u00fd\u00fe";
    // translate() pairs characters by position, so both strings need the same number of characters
    // in the same order; a letter without a partner would be deleted from the text.
    const std::string upper = corlane::upper(lower);
    // Day 0 of the runtime's count is 28 December 1800; a day before day 1 has no year or month.
    const std::string day = "(DATE '1800-12-28' + $1::integer)";
    // The cast to integer in the day expression is needed because PostgreSQL adds an integer to a
    // date, not a bigint. Day 4 is 1 January 1801, so it gives year 1801 and month 1, while day 0
    // gives 0 for both. The $f$ quoting lets the bodies hold single quotes as they are.
    return {
        "CREATE OR REPLACE FUNCTION corlane_upper(text) RETURNS text LANGUAGE sql IMMUTABLE STRICT "
        "AS $f$ SELECT translate($1, '" + lower + "', '" + upper + "') $f$",
        "CREATE OR REPLACE FUNCTION corlane_year(bigint) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT "
        "AS $f$ SELECT CASE WHEN $1 <= 0 THEN 0 ELSE extract(year FROM " + day + ")::bigint END $f$",
        "CREATE OR REPLACE FUNCTION corlane_month(bigint) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT "
        "AS $f$ SELECT CASE WHEN $1 <= 0 THEN 0 ELSE extract(month FROM " + day + ")::bigint END $f$",
        "CREATE OR REPLACE FUNCTION corlane_instring(text, text) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT "
        "AS $f$ SELECT strpos($1, $2)::bigint $f$",
    };
}

// The expression goes in as SQL, not as a value: "name" gives corlane_upper(name), and a parameter
// mark such as ?1 works the same way.
std::string upperCased(const std::string& expression)
{
    return "corlane_upper(" + expression + ")";
}

} // namespace corlane::data
