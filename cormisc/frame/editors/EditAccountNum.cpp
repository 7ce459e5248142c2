#include "cormisc/frame/editors/FieldEditors.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <string>

namespace corlane::cormisc {

FixedText EDITACCOUNTNUM(const FixedText& account, data::Globals& globals)
{
    FixedText result = account;
    // A blank account is left as it is, and so is ACCOUNTFIELD: the caller has no number yet.
    if (account.clip().empty()) {
        return result;
    }
    // A text such as "10-00" is taken as typed; the caller finds it in ACCOUNTFIELD.
    if (!isNumeric(account.clip())) {
        globals.ACCOUNTFIELD = account.clip();
        return result;
    }
    const int length = characterCount(account.clip());
    int total = 0;
    for (const std::uint8_t segment : globals.ACCNUMLEN) {
        total += segment;
    }
    if (length == total) {
        return result;
    }
    // A short number gains zeros on the right (at most twelve), a long one is cut.
    std::string number(account.clip());
    if (length < total) {
        number += "000000000000";
    }
    result = firstCharacters(number, total);
    globals.ACCOUNTFIELD = result;
    return result;
}

} // namespace corlane::cormisc
