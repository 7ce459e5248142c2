#pragma once
// A number as the run log writes it into its messages: no trailing zeros after the point and no
// point without places ("99.99", "100.1", "100").

#include "runtime/Decimal.h"

#include <string>

namespace corlane::cormisc {

inline std::string plainNumberText(const Decimal& value)
{
    std::string text = value.toString();
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

} // namespace corlane::cormisc
