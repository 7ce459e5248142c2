#pragma once
// The checks of the start-up wizard's account and job forms on a typed number.

#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The typed account number brought to the company's account structure (a numeric number padded
// with zeros or cut to the account length); none, after telling the user ("Incorrect Account
// Number Format"), when it is still longer than the account length.
std::optional<std::string> CheckedAccountNumber(data::Session& session, const std::string& typed);

// True when the clipped job number is exactly JOBIDLEN characters; otherwise tells the user
// ("You must enter a 5 digit job number.") and answers false.
bool CheckJobNumber(data::Session& session, const std::string& typed);

// An employee's full name from the name fields: "Smith, John q." (the initial's first letter as
// typed); only the last name without a first name; `current` unchanged without a last name.
std::string startupEmployeeFullName(const std::string& last, const std::string& first, const std::string& initial,
                             const std::string& current);

} // namespace corlane::cormisc
