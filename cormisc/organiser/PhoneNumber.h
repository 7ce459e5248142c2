#pragma once
// A typed phone number in the standard form the field editor EDITPHONENUM gives it, for the
// contact and phone forms.

#include <string>
#include <string_view>

namespace corlane::cormisc {

std::string normalisedPhone(std::string_view typed);

} // namespace corlane::cormisc
