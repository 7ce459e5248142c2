#pragma once
// The three filter flags of the limit list editor (its check boxes) and how a kind takes them
// from the settings file Corlane.ini when the editor sets itself up for the kind.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace corlane::cormisc {

struct LimitListKind;

struct LimitFilterFlags {
    // ?INCLUDEACTIVE, ?INCLUDEINACTIVE, ?INCLUDECLOSED; a flag is set when it is not 0.
    std::array<std::uint8_t, 3> flags{1, 0, 0};

    bool active() const { return flags[0] != 0; }
    bool inactive() const { return flags[1] != 0; }
    bool closed() const { return flags[2] != 0; }
};

// The file that holds the filter choices: INIPATH, clipped, followed by "\Corlane.ini".
std::filesystem::path corlaneIniPath(std::string_view iniPath);

// Sets the kind's flags from the value of its key in the section "Darnmoor Corlane" of
// `corlaneIni`: each character's digit gives one flag, a blank value sets them all. Items always
// set the first flag, and the second when the value is blank or "1"; purchase orders set the
// first and keep the others. A kind without filters leaves the flags alone.
void readFilterFlags(const LimitListKind& kind, const std::filesystem::path& corlaneIni, LimitFilterFlags& flags);

} // namespace corlane::cormisc
