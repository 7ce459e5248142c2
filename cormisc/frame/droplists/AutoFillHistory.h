#pragma once
// The auto-fill history (EASYAUTOENTRY, "EasyAutoEntry.tps" in the data folder): what users typed
// into entry fields, one row per window section, entry control, filter text and value, shared by
// every station of the company. The auto-fill kit of the entry fields reads and writes it through
// these calls; the auto-fill values tab of BrowseDropList corrects and deletes its rows.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The widths of the history's fields.
inline constexpr int AutoFillSectionWidth = 100;
inline constexpr int AutoFillControlWidth = 100;
inline constexpr int AutoFillValueWidth = 300;
inline constexpr int AutoFillFilterWidth = 100;

// Where a remembered value belongs: the window's section (its procedure's name), the entry's
// control name ("?DPL:StringVal") and the filter text (blank for this library's windows).
struct AutoFillPlace {
    std::string section;
    std::string control;
    std::string filter;
};

// The values remembered for `place`, in value order. Empty when the history cannot be read: the
// fields then simply offer nothing.
std::vector<std::string> rememberedValues(data::Session& session, const AutoFillPlace& place);

// Remembers `value` (trailing blanks removed; a blank value is not remembered) for `place` when
// the history does not hold it yet. Answers 0 or the error code of the history table, which is
// not shown: a value that cannot be remembered must not stop the user's typing.
int rememberValue(data::Session& session, const AutoFillPlace& place, std::string_view value);

// Reads the history row of `place` and `value` into the EASYAUTOENTRY buffer (its current row):
// 0, 35 (RecordNotFound) when there is none, or another error code.
int findRememberedValue(data::Session& session, const AutoFillPlace& place, std::string_view value);

} // namespace corlane::cormisc
