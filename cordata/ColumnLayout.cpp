/*
 * Turns a table's field declarations into the columns of its SQL table and supplies the SQL words
 * that go with them: types, defaults and quoted names. layoutOf leads the work: for each field
 * that is no gap it asks storageOf and codecOf how the value is kept and converted, then has the
 * member offsets measured and groups the columns by codec. The index lists it builds point into
 * `columns` by position, so reordering that vector afterwards would break them.
 */
#include "cordata/ColumnLayout.h"

namespace corlane::data {

Storage storageOf(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Real: return Storage::Real;
    case FieldType::Decimal:
        // The declared digits decide, not the value. Eighteen nines stay below the 64-bit limit of
        // about 9.22e18; nineteen nines would pass it, so such a field is kept as text.
        return field.digits <= MaxScaledDigits ? Storage::ScaledDecimal : Storage::TextDecimal;
    case FieldType::String: return Storage::Text;
    case FieldType::Blob: return Storage::Bytes;
    default: return Storage::Integer;
    }
}

Codec codecOf(const FieldDef& field)
{
    // Storage settles the codec for everything but whole numbers. Only Storage::Integer leaves
    // this switch, and the field's type then picks the width.
    switch (storageOf(field)) {
    case Storage::Real: return Codec::Real;
    case Storage::ScaledDecimal: return Codec::ScaledDecimal;
    case Storage::TextDecimal: return Codec::TextDecimal;
    case Storage::Text: return Codec::Text;
    case Storage::Bytes: return Codec::Bytes;
    case Storage::Integer: break;
    }
    switch (field.type) {
    case FieldType::Byte: return Codec::Byte;
    case FieldType::Short: return Codec::Short;
    case FieldType::UShort: return Codec::UShort;
    case FieldType::ULong: return Codec::ULong;
    // Long, Date and Time end here and share one conversion.
    default: return Codec::Long;
    }
}

namespace layout_detail {
namespace {

constexpr std::string_view FoldedSuffix = "$upper";

// Per field: whether it is a string component of a case-insensitive key.
std::vector<bool> foldedFields(const TableDef& table)
{
    std::vector<bool> folded(table.fields.size(), false);
    for (const KeyDef& key : table.keys) {
        if (!key.caseInsensitive)
            continue;
        for (const KeyComponent& component : key.components) {
            // A component index outside the field list is passed over; a negative one cast to
            // size_t would index far past the end.
            if (component.field < 0 || component.field >= static_cast<int>(table.fields.size()))
                continue;
            const FieldDef& field = table.fields[static_cast<std::size_t>(component.field)];
            // The answer depends on the field alone, so a string named by several such keys gets
            // the same flag each time. Array fields stay false.
            folded[static_cast<std::size_t>(component.field)] =
                !field.gap && field.dim <= 1 && storageOf(field) == Storage::Text;
        }
    }
    return folded;
}

// Where each column's member lies in a record of the table, measured on one record: every
// record of the table is the same struct.
void measureOffsets(const TableDef& table, std::vector<Column>& columns)
{
    // Without both functions the offsets stay -1 and values are reached through `member`.
    if (table.newRecord == nullptr || table.deleteRecord == nullptr)
        return;
    void* record = table.newRecord();
    const auto* start = static_cast<const char*>(record);
    // Only the distance from the record's start is kept, so it outlasts the record measured. A
    // member at byte 24 of the record gives 24 wherever the record lies.
    for (Column& column : columns)
        if (column.member != nullptr)
            column.offset = static_cast<const char*>(column.member(record, column.element)) - start;
    table.deleteRecord(record);
}

} // namespace
} // namespace layout_detail

ColumnLayout layoutOf(const TableDef& table)
{
    ColumnLayout layout;
    layout.firstColumn.assign(table.fields.size(), -1);
    const std::vector<bool> foldedFields = layout_detail::foldedFields(table);
    for (std::size_t f = 0; f < table.fields.size(); ++f) {
        const FieldDef& field = table.fields[f];
        if (field.gap)
            continue;
        layout.firstColumn[f] = static_cast<int>(layout.columns.size());
        // A dim of 0 or 1 gives one column under the plain field name; only a larger dim adds the
        // number.
        const int elements = field.dim < 1 ? 1 : field.dim;
        for (int element = 0; element < elements; ++element) {
            Column column;
            column.name = std::string(field.name);
            if (field.dim > 1)
                column.name += "_" + std::to_string(element + 1);
            column.field = static_cast<int>(f);
            column.element = element;
            column.type = field.type;
            column.storage = storageOf(field);
            column.digits = field.digits;
            column.places = field.places;
            column.width = field.width;
            column.member = field.member;
            column.codec = codecOf(field);
            column.upgradeValue = field.upgradeValue;
            column.formerName = std::string(field.formerName);
            column.folded = foldedFields[f];
            // Taken before the push_back below, so the size is this column's own index.
            if (column.folded)
                layout.folded.push_back(static_cast<int>(layout.columns.size()));
            layout.columns.push_back(std::move(column));
        }
    }
    layout_detail::measureOffsets(table, layout.columns);
    // One pass per codec keeps column order within each group. Columns with codecs Long, Text,
    // Long give byCodec 0, 2, 1, with Long starting at 0 and Text at 2; a codec without columns
    // gets an empty range.
    for (int codec = 0; codec < CodecCount; ++codec) {
        layout.codecStart[static_cast<std::size_t>(codec)] = static_cast<int>(layout.byCodec.size());
        for (std::size_t column = 0; column < layout.columns.size(); ++column)
            if (static_cast<int>(layout.columns[column].codec) == codec)
                layout.byCodec.push_back(static_cast<int>(column));
    }
    // The closing entry gives the last codec an end like the others.
    layout.codecStart[CodecCount] = static_cast<int>(layout.byCodec.size());
    return layout;
}

std::string_view sqlTypeOf(Storage storage)
{
    switch (storage) {
    case Storage::Integer:
    case Storage::ScaledDecimal: return "INTEGER";
    case Storage::Real: return "REAL";
    case Storage::TextDecimal:
    case Storage::Text: return "TEXT";
    case Storage::Bytes: return "BLOB";
    }
    return "BLOB";
}

std::string_view sqlDefaultOf(Storage storage)
{
    switch (storage) {
    case Storage::Integer:
    case Storage::ScaledDecimal: return "0";
    case Storage::Real: return "0.0";
    // Zero rather than empty text, because a wide decimal has to read back as a number.
    case Storage::TextDecimal: return "'0'";
    case Storage::Text: return "''";
    case Storage::Bytes: return "x''";
    }
    return "''";
}

std::string_view typeNameOf(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return "Byte";
    case FieldType::Short: return "Short";
    case FieldType::UShort: return "UShort";
    case FieldType::Long: return "Long";
    case FieldType::ULong: return "ULong";
    case FieldType::Real: return "Real";
    case FieldType::Decimal: return "Decimal";
    case FieldType::String: return "String";
    case FieldType::Date: return "Date";
    case FieldType::Time: return "Time";
    case FieldType::Blob: return "Blob";
    }
    return "Unknown";
}

std::string foldedColumnName(std::string_view column)
{
    return std::string(column) + std::string(layout_detail::FoldedSuffix);
}

bool isFoldedColumnName(std::string_view column)
{
    // The name must be longer than the suffix: "Name$upper" passes, "$upper" alone does not. The
    // comparison is case-sensitive.
    return column.size() > layout_detail::FoldedSuffix.size()
           && column.substr(column.size() - layout_detail::FoldedSuffix.size()) == layout_detail::FoldedSuffix;
}

std::string quoted(std::string_view identifier)
{
    std::string text = "\"";
    for (const char c : identifier) {
        // A quote inside the name is written twice, so a"b becomes "a""b" and cannot end the
        // identifier early.
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
    return text;
}

} // namespace corlane::data
