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
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int length = sqlite3_value_bytes(arguments[0]);
    const std::string upper =
        corlane::upper(std::string_view(text == nullptr ? "" : text, static_cast<std::size_t>(length)));
    sqlite3_result_text(context, upper.data(), static_cast<int>(upper.size()), SQLITE_TRANSIENT);
}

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

} // namespace
} // namespace sql_functions_detail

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
    return SQLITE_OK;
}

std::string upperCased(const std::string& expression)
{
    return "corlane_upper(" + expression + ")";
}

} // namespace corlane::data
