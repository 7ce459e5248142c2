/*
 * Runs the typed text through a FixedText of size 20 and EDITPHONENUM, then clips the edited
 * result.
 */
#include "cormisc/organiser/PhoneNumber.h"

#include "cormisc/frame/editors/FieldEditors.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string normalisedPhone(std::string_view typed)
{
    FixedText phone(20);
    phone = typed;
    return clip(EDITPHONENUM(phone).str());
}

} // namespace corlane::cormisc
