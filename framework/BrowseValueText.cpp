#include "framework/BrowseValueText.h"

#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <variant>

namespace corlane::fw {

namespace {

std::string trimmed(std::string text, bool leadingToo)
{
    text = clip(text);
    if (leadingToo)
        text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

std::string formatFieldValue(const data::FieldValue& value, std::string_view picture)
{
    if (isBlank(picture))
        return trimmed(data::toText(value), false);
    const Picture parsed = Picture::parse(picture);
    if (parsed.family() == Picture::Family::Invalid)
        return trimmed(data::toText(value), false);
    const bool text = parsed.family() == Picture::Family::String;
    // Text goes to every picture as text (a pattern takes its digits, a date picture reads a day
    // number); numbers go as exact decimals.
    if (const auto* plain = std::get_if<std::string>(&value))
        return trimmed(parsed.format(*plain), !text);
    try {
        return trimmed(parsed.format(data::toDecimal(value)), !text);
    } catch (const DecimalOverflow&) {
        // A real too large for any decimal: shown as the picture shows an overflow.
        return std::string(static_cast<std::size_t>(std::max(parsed.width(), 1)), '#');
    }
}

std::string defaultPicture(const data::FieldDef& field)
{
    switch (field.type) {
    case data::FieldType::String:
        return "@s" + std::to_string(field.width);
    case data::FieldType::Decimal: {
        const int whole = std::max(field.digits - field.places, 1);
        const int width = 1 + whole + (whole - 1) / 3 + (field.places > 0 ? 1 + field.places : 0);
        return "@n-" + std::to_string(width) + (field.places > 0 ? "." + std::to_string(field.places) : "");
    }
    case data::FieldType::Byte:
        return "@n3";
    case data::FieldType::Short:
    case data::FieldType::UShort:
        return "@n-7";
    case data::FieldType::Long:
    case data::FieldType::ULong:
        return "@n-14";
    case data::FieldType::Real:
        return "@n-20.4";
    case data::FieldType::Date:
        return "@d1";
    case data::FieldType::Time:
        return "@t3";
    case data::FieldType::Blob:
        return {};
    }
    return {};
}

bool storeFieldText(const data::FieldDef& field, void* record, int element, std::string_view text,
                    std::string_view picture)
{
    try {
        const Picture parsed = Picture::parse(picture);
        const bool plainText = isBlank(picture) || parsed.family() == Picture::Family::String
                               || parsed.family() == Picture::Family::Invalid;
        data::FieldValue value;
        if (plainText)
            value = std::string(text);
        else if (field.type == data::FieldType::String)
            value = parsed.deformatText(text); // a text field shown through a number or pattern keeps its digits
        else
            value = parsed.deformat(text);
        // A decimal field keeps its digits: a value with more whole digits is refused, not cut.
        if (field.type == data::FieldType::Decimal
            && !data::toDecimal(value).roundedTo(field.places).fits(field.digits, field.places))
            return false;
        data::writeField(field, record, element, value);
        return true;
    } catch (const DecimalOverflow&) {
        return false;
    }
}

} // namespace corlane::fw
