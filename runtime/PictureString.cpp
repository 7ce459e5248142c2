#include "runtime/PictureString.h"

#include "runtime/PictureChars.h"
#include "runtime/PictureDigits.h"

#include <algorithm>

namespace corlane::picture {

std::optional<StringForm> StringForm::parse(std::string_view body)
{
    StringForm form;
    form.width_ = takeNumber(body);
    if (form.width_ < 1 || !body.empty()) {
        return std::nullopt;
    }
    return form;
}

std::string StringForm::format(std::string_view text) const
{
    return leftAligned(text, width_);
}

std::string StringForm::format(const Decimal& value) const
{
    // A value has at most 31 digits, a sign and a point; widths are counted in characters
    // and every character of the plain text is one byte.
    std::string field;
    field.reserve(static_cast<std::size_t>(std::max(width_, 34)));
    appendPlainText(field, value);
    if (field.size() > static_cast<std::size_t>(width_)) {
        field.resize(static_cast<std::size_t>(width_));
    } else {
        field.append(static_cast<std::size_t>(width_) - field.size(), ' ');
    }
    return field;
}

} // namespace corlane::picture
