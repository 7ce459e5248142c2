#include "cormisc/limits/UserDefTest.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <array>
#include <string>

namespace corlane::cormisc {

namespace {

struct TestedKind {
    std::string_view kind;
    std::string_view table;
};

// The kinds the test evaluates, with the table whose current record each tests.
constexpr std::array<TestedKind, 6> TestedKinds{{
    {"JCHeaderUD", "JCHEADER"},
    {"ARCustUD", "ARCUST"},
    {"APVendorUD", "APVENDOR"},
    {"PREmpUD", "PREMP"},
    {"CMMasterUD", "CMMASTER"},
    {"INMasterUD", "INMASTER"},
}};

constexpr int TestedFields = 15;

std::string patternWithoutLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The user-defined field numbered `number` of the record in the table's buffer; blank for a
// number outside 1 to 15 or a field the table does not declare.
std::string userDefinedValue(data::Session& session, const data::TableDef& table, std::uint32_t number)
{
    if (number < 1 || number > TestedFields)
        return {};
    const int field = table.fieldIndex("UD" + std::to_string(number));
    if (field < 0)
        return {};
    data::TableManager& manager = session.manager(table);
    return data::toText(data::readField(table.fields[static_cast<std::size_t>(field)], manager.record()));
}

} // namespace

const data::TableDef* userDefinedKindTable(std::string_view kind)
{
    for (const TestedKind& known : TestedKinds)
        if (comparePadded(known.kind, kind) == 0)
            return data::findTable(known.table);
    return nullptr;
}

bool userDefinedValueMatches(std::string_view value, std::string_view pattern)
{
    const std::string upperValue = clip(upper(value));
    const std::string upperPattern = clip(upper(pattern));
    const std::size_t asterisk = upperPattern.find('*');
    if (asterisk == std::string::npos)
        return upperValue == upperPattern;
    const std::string prefix = patternWithoutLeadingBlanks(std::string_view(upperPattern).substr(0, asterisk));
    const std::string suffix = upperPattern.substr(asterisk + 1);
    if (!prefix.empty() && !patternWithoutLeadingBlanks(upperValue).starts_with(prefix))
        return false;
    // The value is clipped already; one shorter than the suffix cannot end with it.
    if (!suffix.empty() && !upperValue.ends_with(suffix))
        return false;
    return true;
}

std::uint8_t USERDEFTEST(data::Session& session, std::string_view kind, std::int64_t limitId,
                         std::string_view limitsTable)
{
    const data::TableDef* table = userDefinedKindTable(kind);
    if (table == nullptr)
        return 1;
    data::Table<data::LIMLIST>& limits = session.access<data::LIMLIST>();
    if (limits.tryOpen() != 0)
        return 1;
    data::LIMLIST::Record& row = limits.rec();
    limits.clear();
    row.LimitFile = limitsTable;
    row.LimitID = static_cast<std::uint32_t>(limitId);
    // The limit's rows, in key order: those of one limits table and one id.
    if (limits.setPrefix(data::LIMLIST::KEYLIMIT, 2) != 0)
        return 1;
    while (limits.tryNext() == 0) {
        if (comparePadded(row.LimitType, kind) != 0)
            continue;
        if (!userDefinedValueMatches(userDefinedValue(session, *table, row.NUMERICVALUE), row.StringValue))
            return 0;
    }
    return 1;
}

} // namespace corlane::cormisc
