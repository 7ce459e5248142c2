#include "cormisc/transfer/import/ImportRow.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <array>

namespace corlane::cormisc {

namespace {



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

void ImportRow::setText(ImportField field, std::string_view value)
{
    texts_[index(field)] = clip(firstCharacters(value, importFieldDef(field).width));
}

void ImportRow::setWhole(ImportField field, std::int64_t value)
{
    const int bits = importFieldDef(field).width;
    const std::int64_t highest = (std::int64_t{1} << bits) - 1;
    wholes_[index(field)] = value >= 0 && value <= highest ? value : 0;
}

void ImportRow::setAmount(ImportField field, const Decimal& value)
{
    const ImportFieldDef& def = importFieldDef(field);
    const Decimal rounded = value.roundedTo(def.places);
    amounts_[index(field)] = rounded.fits(def.width, def.places) ? rounded : Decimal();
}

bool ImportRow::isBlank(ImportField field) const
{
    switch (importFieldDef(field).kind) {
    case ImportValueKind::Text:
        return texts_[index(field)].empty();
    case ImportValueKind::Amount:
        return amounts_[index(field)].isZero();
    case ImportValueKind::Whole:
    case ImportValueKind::Date:
        break;
    }
    return wholes_[index(field)] == 0;
}

} // namespace corlane::cormisc
