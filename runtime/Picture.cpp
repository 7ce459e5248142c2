#include "runtime/Picture.h"

#include "runtime/PictureChars.h"
#include "runtime/PictureDigits.h"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace corlane {

namespace picture {
namespace {

std::string_view trimmedBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number kept in a text field: plain digits with an optional sign and point.
std::optional<Decimal> plainNumber(std::string_view text)
{
    const std::string_view plain = trimmedBlanks(text);
    if (plain.empty()) {
        return std::nullopt;
    }
    return Decimal::parse(plain);
}

// Wraps a family's parse result, an unreadable picture becoming the invalid form.
template <typename FormType, typename Variant>
Variant formOrInvalid(std::optional<FormType> form)
{
    if (!form) {
        return std::monostate{};
    }
    return std::move(*form);
}

} // namespace
} // namespace picture

Picture Picture::parse(std::string_view text)
{
    text = picture::trimmedBlanks(text);
    if (!text.empty() && text.front() == '@') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return Picture(std::monostate{});
    }
    const char letter = text.front();
    const std::string_view body = text.substr(1);
    if (picture::sameLetter(letter, 'n')) {
        return Picture(picture::formOrInvalid<picture::NumberForm, Form>(picture::NumberForm::parse(body)));
    }
    if (picture::sameLetter(letter, 'd')) {
        return Picture(picture::formOrInvalid<picture::DateForm, Form>(picture::DateForm::parse(body)));
    }
    if (picture::sameLetter(letter, 't')) {
        return Picture(picture::formOrInvalid<picture::TimeForm, Form>(picture::TimeForm::parse(body)));
    }
    if (picture::sameLetter(letter, 's')) {
        return Picture(picture::formOrInvalid<picture::StringForm, Form>(picture::StringForm::parse(body)));
    }
    // A pattern keeps its first letter ("pPage: <<<#p") or starts with a digit position.
    return Picture(picture::formOrInvalid<picture::PatternForm, Form>(picture::PatternForm::parse(text)));
}

Picture::Family Picture::family() const
{
    struct FamilyOf {
        Family operator()(std::monostate) const { return Family::Invalid; }
        Family operator()(const picture::NumberForm&) const { return Family::Number; }
        Family operator()(const picture::DateForm&) const { return Family::Date; }
        Family operator()(const picture::TimeForm&) const { return Family::Time; }
        Family operator()(const picture::PatternForm&) const { return Family::Pattern; }
        Family operator()(const picture::StringForm&) const { return Family::String; }
    };
    return std::visit(FamilyOf{}, form_);
}

int Picture::width() const
{
    return std::visit(
        [](const auto& form) {
            if constexpr (std::is_same_v<std::decay_t<decltype(form)>, std::monostate>) {
                return 0;
            } else {
                return form.width();
            }
        },
        form_);
}

std::string Picture::format(const Decimal& value) const
{
    return std::visit(
        [&value](const auto& form) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(form)>, std::monostate>) {
                return {};
            } else {
                return form.format(value);
            }
        },
        form_);
}

std::string Picture::format(std::string_view text) const
{
    if (const auto* form = std::get_if<picture::StringForm>(&form_)) {
        return form->format(text);
    }
    if (const auto* form = std::get_if<picture::PatternForm>(&form_)) {
        return form->format(text);
    }
    try {
        // Numbers read the text as deformat does; a day number or clock value kept in a text
        // field is a plain number.
        const auto* number = std::get_if<picture::NumberForm>(&form_);
        const std::optional<Decimal> value = number ? number->read(text) : picture::plainNumber(text);
        return format(value.value_or(Decimal{}));
    } catch (const DecimalOverflow&) {
        // More digits than any value holds: shown like any value too wide for its field.
        return picture::filledField(width(), '#');
    }
}

std::optional<Decimal> Picture::readValue(std::string_view text) const
{
    if (const auto* form = std::get_if<picture::NumberForm>(&form_)) {
        return form->read(text);
    }
    if (const auto* form = std::get_if<picture::DateForm>(&form_)) {
        const auto day = form->read(text);
        return day ? std::optional<Decimal>(*day) : std::nullopt;
    }
    if (const auto* form = std::get_if<picture::TimeForm>(&form_)) {
        const auto clock = form->read(text);
        return clock ? std::optional<Decimal>(*clock) : std::nullopt;
    }
    if (const auto* form = std::get_if<picture::PatternForm>(&form_)) {
        return picture::decimalFromPlainText(form->digitsOf(text));
    }
    if (std::holds_alternative<picture::StringForm>(form_)) {
        return picture::plainNumber(text);
    }
    return std::nullopt;
}

Decimal Picture::deformat(std::string_view text) const
{
    return readValue(text).value_or(Decimal{});
}

std::string Picture::deformatText(std::string_view text) const
{
    switch (family()) {
    case Family::Invalid:
        return {};
    case Family::String:
        return std::string(text);
    case Family::Pattern:
        return std::get<picture::PatternForm>(form_).digitsOf(text);
    case Family::Number:
    case Family::Date:
    case Family::Time:
        return deformat(text).toString();
    }
    return {};
}

std::string format(const Decimal& value, std::string_view picture)
{
    return Picture::parse(picture).format(value);
}

std::string format(std::string_view text, std::string_view picture)
{
    return Picture::parse(picture).format(text);
}

Decimal deformat(std::string_view text, std::string_view picture)
{
    return Picture::parse(picture).deformat(text);
}

} // namespace corlane
