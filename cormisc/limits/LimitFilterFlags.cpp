/*
 * Turns one settings value into the editor's flags: the kind names the key, and the character at
 * each position decides the flag with the same index. Purchase orders, kinds without a key and
 * items do not follow that scheme, so they return early.
 */
#include "cormisc/limits/LimitFilterFlags.h"

#include "cormisc/limits/LimitListKinds.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::string_view SettingsSection = "Darnmoor Corlane";
constexpr std::size_t SettingWidth = 32;

// A position past the end of the value and a character that is not a digit both count as 0, so a
// short value clears the later flags.
std::uint8_t digitAt(const std::string& value, std::size_t position)
{
    if (position >= value.size())
        return 0;
    const char c = value[position];
    return c >= '0' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0;
}

} // namespace

std::filesystem::path corlaneIniPath(std::string_view iniPath)
{
    return std::filesystem::path(clip(iniPath)) / "Corlane.ini";
}

void readFilterFlags(const LimitListKind& kind, const std::filesystem::path& corlaneIni, LimitFilterFlags& flags)
{
    if (kind.kind == "PONumber") {
        flags.flags[0] = 1;
        return;
    }
    if (kind.filterKey.empty())
        return;
    std::string value = IniFile(corlaneIni).get(SettingsSection, kind.filterKey, "");
    if (value.size() > SettingWidth)
        value.resize(SettingWidth);
    const bool blank = clip(value).empty();
    if (kind.kind == "ItemID") {
        flags.flags[0] = 1;
        if (blank || clip(value) == "1")
            flags.flags[1] = 1;
        return;
    }
    // With three filters the value "10" gives the flags 1, 0 and 0. The count must not exceed the
    // three elements of the array, since the index is not checked.
    const int count = filterCount(kind);
    for (int flag = 0; flag < count; ++flag)
        flags.flags[static_cast<std::size_t>(flag)] =
            blank ? 1 : digitAt(value, static_cast<std::size_t>(flag));
}

} // namespace corlane::cormisc
