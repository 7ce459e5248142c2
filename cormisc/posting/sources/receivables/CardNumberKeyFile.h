#pragma once
// The installation's card-number key, under which the batch card authorisations are
// enciphered: a file of its own beside the installation's settings (INIPATH), "CardNumber.key",
// readable and writable by its owner only (0600, whatever the umask), never a line of
// CNSetup.ini, which every user reads. The file holds the key's text and a line break.
//
// An installation that kept the key in CNSetup.ini ("CardNumberKey" in "Darnmoor Corlane") has it
// moved when the company is next opened: the key file is written whole and flushed first, and
// only then is the line taken out of CNSetup.ini, so a program killed in between leaves the key
// in both places, and the next open finishes the move; nothing is lost.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace corlane::cormisc {

inline constexpr std::string_view CardNumberKeyFileName = "CardNumber.key";
inline constexpr std::string_view CardNumberSection = "Darnmoor Corlane";
// The key of CNSetup.ini where earlier installations kept the value.
inline constexpr std::string_view CardNumberKeySetting = "CardNumberKey";

// The key file in the installation's settings folder (INIPATH).
std::filesystem::path cardNumberKeyFile(const std::filesystem::path& iniFolder);

// The key; blank when the installation has none (no file, or one that cannot be read).
std::string readCardNumberKey(const std::filesystem::path& iniFolder);

// Writes the key file whole (a new file beside it, flushed and renamed into place) with mode
// 0600. A value that holds a line break is refused (invalid_argument).
std::error_code writeCardNumberKey(const std::filesystem::path& iniFolder, std::string_view value);

// Moves a key that CNSetup.ini of `iniFolder` still holds into the key file beside it, and out
// of CNSetup.ini. A key file that holds another key already keeps it, and CNSetup.ini keeps its
// line: rows enciphered under either stay readable. Answers blank when there was nothing to move
// or the move was made, else a warning for the user that names what was left.
std::string moveCardNumberKeyToKeyFile(const std::filesystem::path& iniFolder);

} // namespace corlane::cormisc
