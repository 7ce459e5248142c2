#pragma once
// Pictures: the runtime's display formats for windows, lists, reports and built texts, and
// their reverse (DEFORMAT). A picture is parsed once and formats any number of values.
//
//   numbers   "n-19.2", "n$-19.2", "n_7", "N04", "n~DZ ~-25`2", "N5~%~", "n-14.2b"
//   dates     "d1", "d01", "D1B", "d01b", "D2", "d4"
//   times     "T3", "T3B", "t7"
//   patterns  "P###-##-####P", "pPage: <<<#p", "##:##"
//   texts     "s40", "@S10"
// A leading "@" is optional; the family letter and "B" may be written in either case.
// Each family's exact forms and the choices made for them are described in its header:
// PictureNumber.h, PictureDate.h, PictureTime.h, PicturePattern.h, PictureString.h.
//
// Numbers are right-justified in the picture's width, as the runtime returns them; callers
// that show a value left-aligned remove the leading blanks. A value that does not fit fills
// the field with '#'. A picture that cannot be read formats every value as empty text.

#include "runtime/Decimal.h"
#include "runtime/PictureDate.h"
#include "runtime/PictureNumber.h"
#include "runtime/PicturePattern.h"
#include "runtime/PictureString.h"
#include "runtime/PictureTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace corlane {

class Picture {
public:
    // Scoped names cannot be mistaken for the Date and Time types, which -Wshadow does not see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
    enum class Family { Number, Date, Time, Pattern, String, Invalid };
#pragma GCC diagnostic pop

    // Surrounding blanks are ignored (pictures are often kept in fixed-width fields).
    static Picture parse(std::string_view picture);

    Family family() const;
    // Characters the formatted value occupies; 0 for an invalid picture.
    int width() const;

    // Numbers; dates, times and patterns take the whole part; texts show the plain number.
    std::string format(const Decimal& value) const;
    // Texts and patterns take the text; numbers read it as deformat does; dates and times
    // read a plain day number or clock value. A text that is no number counts as 0.
    std::string format(std::string_view text) const;

    // DEFORMAT: the value of a formatted text. Numbers lose blanks, currency and literal
    // texts and thousands separators; dates become day numbers, times clock values, patterns
    // their digits, texts are read as a number. A text that cannot be read gives 0.
    // Throws DecimalOverflow when the text holds more digits than a Decimal can.
    Decimal deformat(std::string_view text) const;
    // The same as text: the plain number ("-1234.50"), day number or clock value; the digits
    // of a pattern as written (leading zeros kept: "012-34-5678" -> "012345678"); a text
    // picture returns the text unchanged.
    std::string deformatText(std::string_view text) const;

private:
    using Form = std::variant<std::monostate, picture::NumberForm, picture::DateForm, picture::TimeForm,
                              picture::PatternForm, picture::StringForm>;

    explicit Picture(Form form) : form_(std::move(form)) {}
    std::optional<Decimal> readValue(std::string_view text) const;

    Form form_;
};

std::string format(const Decimal& value, std::string_view picture);
std::string format(std::string_view text, std::string_view picture);
Decimal deformat(std::string_view text, std::string_view picture);

} // namespace corlane
