#include "cormisc/frame/editors/FieldEditors.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <string>

namespace corlane::cormisc {

FixedText EDITCOSTCODE(const FixedText& code, std::uint8_t costCodeLength)
{
    const std::string_view text = code.clip();
    const int length = characterCount(text);
    FixedText result = code;
    if (length < costCodeLength) {
        result = std::string(text) + std::string(static_cast<std::size_t>(costCodeLength - length), '0');
    } else if (length > costCodeLength) {
        result = firstCharacters(text, costCodeLength);
    }
    return result;
}

} // namespace corlane::cormisc
