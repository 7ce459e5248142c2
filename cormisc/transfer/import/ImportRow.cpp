#include "cormisc/transfer/import/ImportRow.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <array>

namespace corlane::cormisc {

namespace {

const std::string noImportText;
const Decimal noImportAmount;

const std::array<ImportFieldDef, ImportFieldCount> definitions = {{
#include "cormisc/transfer/import/ImportRowDefs.inc"
}};

} // namespace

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
    return found != values_.end() && found->field == field ? &*found : nullptr;
}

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
    slot(field).text = clip(firstCharacters(value, importFieldDef(field).width));
}

void ImportRow::setWhole(ImportField field, std::int64_t value)
{
    const int bits = importFieldDef(field).width;
    const std::int64_t highest = (std::int64_t{1} << bits) - 1;
    slot(field).whole = value >= 0 && value <= highest ? value : 0;
}

void ImportRow::setAmount(ImportField field, const Decimal& value)
{
    const ImportFieldDef& def = importFieldDef(field);
    const Decimal rounded = value.roundedTo(def.places);
    slot(field).amount = rounded.fits(def.width, def.places) ? rounded : Decimal();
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
