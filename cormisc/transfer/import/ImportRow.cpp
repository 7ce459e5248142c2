/*
 * Holds a row's values in a vector sorted by field, and turns the row into bytes and back. Getters
 * and setters find a field by binary search; a getter falls back to a shared blank for a field
 * that was not set, while a setter inserts an entry. Limits for the setters come from the
 * definitions table. Numbers are copied in the machine's own byte order, so the bytes suit a work
 * file, not exchange between different machines.
 */
#include "cormisc/transfer/import/ImportRow.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace corlane::cormisc {

namespace {

// The getters return references, so a field that is not held needs a blank object that outlives
// the call.
const std::string noImportText;
const Decimal noImportAmount;

template <class Number>
void appendNumber(std::string& bytes, Number value)
{
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof value);
}

void appendText(std::string& bytes, std::string_view text)
{
    // The length goes first, so a text may contain any byte: "AB" takes 4 + 2 bytes.
    appendNumber(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.append(text);
}

// Reads the numbers and texts that appendNumber and appendText wrote, in the same order.
class RowBytes {
public:
    explicit RowBytes(std::string_view bytes) : bytes_(bytes) {}

    template <class Number>
    bool number(Number& value)
    {
        if (bytes_.size() < sizeof value)
            return false;
        // Copied rather than read through a cast pointer, since a number can start at any address
        // after a text.
        std::memcpy(&value, bytes_.data(), sizeof value);
        bytes_.remove_prefix(sizeof value);
        return true;
    }

    bool text(std::string& value)
    {
        std::uint32_t size = 0;
        // When the text is cut short, its length has already been consumed, so reading cannot go
        // on after a false.
        if (!number(size) || bytes_.size() < size)
            return false;
        value.assign(bytes_.data(), size);
        bytes_.remove_prefix(size);
        return true;
    }

    bool atEnd() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

// Indexed by the value of ImportField, so the definitions must stand in the same order as the
// enum's fields.
const std::array<ImportFieldDef, ImportFieldCount> definitions = {{
#include "cormisc/transfer/import/ImportRowDefs.inc"
}};

} // namespace

// There is no range check: ImportField::Count, which importFieldNamed returns for an unknown name,
// must not be passed in.
const ImportFieldDef& importFieldDef(ImportField field)
{
    return definitions[static_cast<std::size_t>(field)];
}

ImportField importFieldNamed(std::string_view name)
{
    for (int at = 0; at < ImportFieldCount; ++at)
        if (name == definitions[static_cast<std::size_t>(at)].name)
            return static_cast<ImportField>(at);
    return ImportField::Count;
}

const ImportRow::Value* ImportRow::find(ImportField field) const
{
    const auto found = std::lower_bound(values_.begin(), values_.end(), field,
                                        [](const Value& value, ImportField wanted) { return value.field < wanted; });
    // lower_bound gives the first entry not below the field, which may belong to a later field,
    // hence the comparison.
    return found != values_.end() && found->field == field ? &*found : nullptr;
}

// Inserting at the place the search found keeps the vector sorted: with fields 2 and 7 held, field
// 5 goes between them. The reference is good only until the next insertion.
ImportRow::Value& ImportRow::slot(ImportField field)
{
    const auto found = std::lower_bound(values_.begin(), values_.end(), field,
                                        [](const Value& value, ImportField wanted) { return value.field < wanted; });
    if (found != values_.end() && found->field == field)
        return *found;
    Value added;
    added.field = field;
    return *values_.insert(found, std::move(added));
}

const std::string& ImportRow::text(ImportField field) const
{
    const Value* value = find(field);
    return value != nullptr ? value->text : noImportText;
}

std::int64_t ImportRow::whole(ImportField field) const
{
    const Value* value = find(field);
    return value != nullptr ? value->whole : 0;
}

const Decimal& ImportRow::amount(ImportField field) const
{
    const Value* value = find(field);
    return value != nullptr ? value->amount : noImportAmount;
}

void ImportRow::setText(ImportField field, std::string_view value)
{
    // Cutting comes before clipping, so blanks exposed by the cut go as well: "AB CD" at width 3
    // becomes "AB ", then "AB".
    slot(field).text = clip(firstCharacters(value, importFieldDef(field).width));
}

void ImportRow::setWhole(ImportField field, std::int64_t value)
{
    const int bits = importFieldDef(field).width;
    // 31 bits allow 0 to 2147483647 and 1 bit allows 0 or 1; negative values are stored as 0 too.
    const std::int64_t highest = (std::int64_t{1} << bits) - 1;
    slot(field).whole = value >= 0 && value <= highest ? value : 0;
}

void ImportRow::setAmount(ImportField field, const Decimal& value)
{
    const ImportFieldDef& def = importFieldDef(field);
    // Rounding comes first because it can add a digit: 99.995 at 4 digits and 2 places becomes
    // 100.00, which no longer fits and is stored as 0.
    const Decimal rounded = value.roundedTo(def.places);
    slot(field).amount = rounded.fits(def.width, def.places) ? rounded : Decimal();
}

void ImportRow::appendTo(std::string& bytes) const
{
    appendNumber(bytes, static_cast<std::int32_t>(line));
    appendNumber(bytes, static_cast<std::uint32_t>(values_.size()));
    // Every entry writes its text, whole number and amount whatever its kind, so readFrom can read
    // them without consulting the definitions.
    for (const Value& value : values_) {
        appendNumber(bytes, static_cast<std::int32_t>(value.field));
        appendText(bytes, value.text);
        appendNumber(bytes, value.whole);
        appendText(bytes, value.amount.toString());
    }
}

// After a false, `row` may be partly overwritten and must not be used.
bool ImportRow::readFrom(std::string_view bytes, ImportRow& row)
{
    RowBytes in(bytes);
    std::int32_t line = 0;
    std::uint32_t count = 0;
    if (!in.number(line) || !in.number(count))
        return false;
    row.line = line;
    row.values_.clear();
    row.values_.reserve(count);
    std::string amount;
    for (std::uint32_t at = 0; at < count; ++at) {
        Value value;
        std::int32_t field = 0;
        // The field number is checked before it becomes an ImportField, because it later indexes
        // the definitions table.
        if (!in.number(field) || field < 0 || field >= ImportFieldCount || !in.text(value.text) ||
            !in.number(value.whole) || !in.text(amount))
            return false;
        const std::optional<Decimal> parsed = Decimal::parse(amount);
        if (!parsed)
            return false;
        value.field = static_cast<ImportField>(field);
        value.amount = *parsed;
        // Entries are appended as they come; the field order that find relies on is the one
        // appendTo wrote.
        row.values_.push_back(std::move(value));
    }
    // Bytes left over after the last entry also make the row invalid.
    return in.atEnd();
}

bool ImportRow::isBlank(ImportField field) const
{
    switch (importFieldDef(field).kind) {
    case ImportValueKind::Text:
        return text(field).empty();
    case ImportValueKind::Amount:
        return amount(field).isZero();
    case ImportValueKind::Whole:
    case ImportValueKind::Date:
        break;
    }
    return whole(field) == 0;
}

} // namespace corlane::cormisc
