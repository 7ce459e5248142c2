/*
 * Finds the figure pairs of a table from its field list and applies the two ends of a rebuild to
 * them through an untyped record pointer. The reset comes first and clears the computed figures,
 * the caller then sums them anew, and the fill closes by copying those sums into user figures
 * still at 0. Both ends use the same pairs, so a field left unpaired is touched by neither.
 */
#include "cormisc/utilities/recalculation/PriorPairs.h"

#include "cordata/Dictionary.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// The user copy of a figure is named for it with "USER" after it; older tables name the figure
// itself otherwise ("Q1Gross" and "Q1STATEGROSSUSER"), so the name's ending is what counts.
bool isUserCopy(std::string_view name)
{
    const std::string upperName = upper(std::string(name));
    return upperName.size() > 4 && upperName.ends_with("USER");
}

std::vector<PriorPair> findPairs(const data::TableDef& table)
{
    std::vector<PriorPair> pairs;
    for (std::size_t at = 0; at + 1 < table.fields.size(); ++at) {
        const data::FieldDef& computed = table.fields[at];
        const data::FieldDef& user = table.fields[at + 1];
        if (computed.gap || user.gap || computed.type != user.type)
            continue;
        const bool decimal = computed.type == data::FieldType::Decimal;
        const bool real = computed.type == data::FieldType::Real;
        if ((!decimal && !real) || !isUserCopy(user.name) || isUserCopy(computed.name))
            continue;
        pairs.push_back({static_cast<int>(at), static_cast<int>(at + 1), real});
        ++at;
    }
    return pairs;
}

// The cast is unchecked: Value must be the field's own type, which the callers choose by the
// pair's `real` flag.
template <class Value>
Value& figure(const data::TableDef& table, void* record, int field)
{
    return *static_cast<Value*>(table.fields[static_cast<std::size_t>(field)].member(record, 0));
}

// With 500 computed and 500 user both become 0; with 500 and 650 the 650 stays and the answer is
// true. The comparison has to come before the computed figure is cleared.
template <class Value>
bool resetPair(const data::TableDef& table, void* record, const PriorPair& pair)
{
    Value& computed = figure<Value>(table, record, pair.computed);
    Value& user = figure<Value>(table, record, pair.user);
    const bool overridden = !(user == computed);
    computed = Value(0);
    if (!overridden)
        user = Value(0);
    return overridden;
}

template <class Value>
void fillPair(const data::TableDef& table, void* record, const PriorPair& pair)
{
    Value& user = figure<Value>(table, record, pair.user);
    if (user == Value(0))
        user = figure<Value>(table, record, pair.computed);
}

} // namespace

std::vector<PriorPair> priorPairs(const data::TableDef& table)
{
    return findPairs(table);
}

bool resetPriorPairs(const data::TableDef& table, void* record)
{
    bool overridden = false;
    // The reset stands left of the ||, so it still runs for the pairs after the first override.
    for (const PriorPair& pair : priorPairs(table))
        overridden = (pair.real ? resetPair<double>(table, record, pair) : resetPair<Decimal>(table, record, pair)) ||
                     overridden;
    return overridden;
}

void fillEmptyUserFigures(const data::TableDef& table, void* record)
{
    for (const PriorPair& pair : priorPairs(table)) {
        if (pair.real)
            fillPair<double>(table, record, pair);
        else
            fillPair<Decimal>(table, record, pair);
    }
}

} // namespace corlane::cormisc
