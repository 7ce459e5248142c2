#include "cormisc/frame/editors/FieldEditors.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <string>

namespace corlane::cormisc {

FixedText EDITZIPCODE(const FixedText& zip)
{
    const std::string_view digits = zip.clip();
    FixedText result = zip;
    if (characterCount(digits) != 9 || digits.find('-') != std::string_view::npos) {
        return result;
    }
    // A field too narrow for the hyphen keeps the zip as typed rather than lose its last digit.
    if (zip.width() < 10) {
        return result;
    }
    result = sub(digits, 1, 5) + "-" + sub(digits, 6, 4);
    return result;
}

} // namespace corlane::cormisc
