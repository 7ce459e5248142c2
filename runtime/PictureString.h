#pragma once
// Text pictures: @Swidth. The text is cut to the width and padded with blanks on the right.

#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::picture {

class StringForm {
public:
    // `body` is the picture after its "s" letter.
    static std::optional<StringForm> parse(std::string_view body);

    int width() const { return width_; }
    std::string format(std::string_view text) const;
    // A number shows as its plain text with the places it carries ("-1234.5").
    std::string format(const Decimal& value) const;

private:
    int width_ = 0;
};

} // namespace corlane::picture
