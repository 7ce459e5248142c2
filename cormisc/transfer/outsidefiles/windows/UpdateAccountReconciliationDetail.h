#pragma once
// "Field Definition": one field of a reconciliation record, edited in the exchange its caller
// (the layout's setup form) lends it.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct FieldDefinitionExchange {
    int length = 0;                 // 0 to 255
    std::string contents;           // "Amount" ...
    std::string text;               // "User Defined" only, at most 30 characters
    std::string code;               // set on OK from the contents
    std::string justify = "Left";   // "Left" / "Right"
    std::string fill = "Spaces";    // "Spaces" / "Zeroes"
    std::string decimal = "No";     // "No" / "Yes"
    bool completed = false;
};

// The form on `exchange`; the file kind is that of the JCLIMITS row in the session's buffer.
void UpdateAccountReconciliationDetail(data::Session& session, fw::WindowEnvironment& environment,
                                       FieldDefinitionExchange& exchange);

} // namespace corlane::cormisc
