#pragma once
// GETCASE: each user's capitalisation mode per entry field, kept as one LIMLIST row per user
// and field (LL:LimitFile the user id, LL:LimitID 1, LL:LimitType the field's key, the mode in
// LL:StringValue). A form asks for the mode when it opens and stores it when the user changes it.

#include "runtime/FixedText.h"

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The field's modes: all upper case, each word capitalised, as typed.
inline constexpr std::string_view UpperCaseMode = "UPR";
inline constexpr std::string_view CapitaliseMode = "CAP";
inline constexpr std::string_view AsTypedMode = "DEF";
// The prefix that asks for the stored mode.
inline constexpr std::string_view AskCaseMode = "000";

// `request` is a three-character prefix followed by the field key (characters 4 to 23; a longer
// key is cut to 20). "000": the answer is USERID's stored mode of the field, blank when none is
// stored. Any other prefix is stored as the mode (written only when it differs from the stored
// one) and the answer is the request itself. The answer is as wide as the request. A failed
// write is shown and the call still answers.
FixedText GETCASE(data::Session& session, const FixedText& request);

} // namespace corlane::cormisc
