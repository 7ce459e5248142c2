#pragma once
// The contact form's send button without its window: the recipient's name and the text by
// which the composer prefills its recipient, and the choice between the composer and the
// outside mail program by the user's server type.

#include <functional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The contact's name: the first name, a blank and the last name when either is not blank
// (50 characters); blank otherwise.
std::string contactName(std::string_view first, std::string_view last);

// "Email to " and the name, " <", the address and ">"; or "Email to " and the bare address when
// the name is blank.
std::string contactEmailFilter(std::string_view name, std::string_view address);

// The send button's work: an address without "@" is refused with "Please enter a valid email
// address." (REPORTFILTER unchanged) and answers false; otherwise REPORTFILTER is set and the
// user's server type chooses: "None" calls `handOff` with the address and the name, anything
// else `compose`.
bool emailContact(data::Session& session, std::string_view first, std::string_view last, std::string_view address,
                  const std::function<void()>& compose,
                  const std::function<void(const std::string& address, const std::string& name)>& handOff);

} // namespace corlane::cormisc
