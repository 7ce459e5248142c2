#include "cordata/FilterNames.h"

#include "runtime/Strings.h"

namespace corlane::data {

namespace {

// "GLT:Amount" -> the field of the table whose prefix is GLT; -1 when `table` is not meant.
int fieldNamed(const TableDef& table, std::string_view name, int element)
{
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos || !equalIgnoringAsciiCase(name.substr(0, colon), table.prefix))
        return -1;
    const int index = table.fieldIndex(name.substr(colon + 1));
    if (index < 0)
        return -1;
    const FieldDef& field = table.fields[static_cast<std::size_t>(index)];
    if (field.gap || element < 0 || element >= field.dim)
        return -1;
    return index;
}

} // namespace

void FilterNames::addTable(const TableDef& table)
{
    tables_.push_back(&table);
}

void FilterNames::bindRecord(const TableDef& table, const void* record)
{
    records_.push_back({&table, record});
}

void FilterNames::bind(std::string_view name, std::function<FieldValue()> read)
{
    values_.push_back({std::string(name), std::move(read)});
}

void FilterNames::bindToday(std::function<Date()> today)
{
    today_ = std::move(today);
}

std::optional<OrderTerm> FilterNames::viewField(std::string_view name, int element) const
{
    for (const TableDef* table : tables_) {
        const int index = fieldNamed(*table, name, element);
        if (index >= 0)
            return OrderTerm{table, index, element};
    }
    return std::nullopt;
}

std::optional<Operand> FilterNames::resolve(std::string_view name, int element) const
{
    for (const BoundValue& value : values_)
        if (element == 0 && equalIgnoringAsciiCase(value.name, name))
            return filter::bound(value.read);
    if (const auto term = viewField(name, element))
        return filter::field(*term->table, term->field, element);
    for (const BoundRecord& bound : records_) {
        const int index = fieldNamed(*bound.table, name, element);
        if (index < 0)
            continue;
        const FieldDef* field = &bound.table->fields[static_cast<std::size_t>(index)];
        const void* record = bound.record;
        return filter::bound([field, record, element] { return readField(*field, record, element); });
    }
    return std::nullopt;
}

std::optional<Operand> FilterNames::today() const
{
    if (!today_)
        return std::nullopt;
    return filter::bound([today = today_] { return FieldValue{std::int64_t{today()}}; });
}

} // namespace corlane::data
