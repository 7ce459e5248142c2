#pragma once
// The user-defined kinds of report-limit conditions ("JCHeaderUD", "APVendorUD" ...): the
// USERDEF row that names each kind's fields, the icon and titles of its list and form, and the
// captions and descriptions the windows and footers show.

#include <array>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct UserDefinedKind {
    std::string_view kind;      // "JCHeaderUD", as LL:LimitType holds it
    std::string_view captions;  // USD:File of its captions: the kind without "UD"
    std::string_view icon;      // "~jc.ico"
    std::string_view listTitle; // "Limit based on User Defined fields from the Job file"
    std::string_view formTitle; // "Select a Job file User Defined field and assign a filter value"
};

// The kind of that name (trailing blanks ignored); null for any other text.
const UserDefinedKind* findUserDefinedKind(std::string_view kind);

inline constexpr int UserDefinedFieldCount = 15;
using UserDefinedCaptions = std::array<std::string, UserDefinedFieldCount>;

// The captions of fields 1 to 15 in the USERDEF row whose USD:File is `file`, without trailing
// blanks; blank when the table has no such row. Moves the session's USERDEF buffer.
UserDefinedCaptions readUserDefinedCaptions(data::Session& session, std::string_view file);

// A condition as its list shows it: "Region = North*", the caption of field `number` (blank for
// a number outside 1 to 15), " = " and the filter value, cut to 50 characters.
std::string userDefinedConditionText(const UserDefinedCaptions& captions, std::uint32_t number, std::string_view value);

} // namespace corlane::cormisc
