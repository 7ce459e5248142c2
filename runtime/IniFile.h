#pragma once
// A settings file in the INI format ("[Section]" lines, "Key=Value" lines, ";" or "#" comments).
// Section and key names are used exactly as given, blanks included ("Darnmoor Corlane",
// "DISPLAY STRINGS 2.0"), and are matched without regard to case.
//
// Every call reads the file as it is on disk now, so a change made by another object or another
// process is seen at once. A write reads the current file, changes only the lines it must
// (every other line, comment and the order stay as they were), writes the result to a temporary
// file in the same folder and renames it into place: a crash leaves the old file or the new one,
// never a mix. Writers to one file take turns through an advisory lock on it, so two writers
// changing different keys at the same moment both keep their change.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace corlane {

// The outcome of a write: no error, or the error with the file it concerns.
struct [[nodiscard]] IniWriteResult {
    std::error_code error;
    std::filesystem::path path;

    explicit operator bool() const { return !error; } // true when the write succeeded
    // "Cannot write /folder/file.ini: No such file or directory"; empty after success.
    std::string message() const;
};

class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // The value as written, without the blanks around it; `defaultValue` when the file, the
    // section or the key is missing (also when the file cannot be read).
    std::string get(std::string_view section, std::string_view key,
                    std::string_view defaultValue = {}) const;
    // The whole number the value begins with ("12", "-3", "42 seconds"); `defaultValue` when the
    // key is missing or its value does not begin with a number that fits a long.
    long getInt(std::string_view section, std::string_view key, long defaultValue = 0) const;

    // Writes the key's value: replaces the value of the existing key in place, else adds the key
    // at the end of the section, else adds the section at the end of the file. A missing file is
    // created; a missing folder is an error. Names and values holding a line break (or a name
    // that could not be read back as that name) are refused with invalid_argument, so a value
    // can never add lines of its own to the file.
    IniWriteResult set(std::string_view section, std::string_view key, std::string_view value);
    IniWriteResult set(std::string_view section, std::string_view key, long value);
    IniWriteResult set(std::string_view section, std::string_view key, int value) {
        return set(section, key, static_cast<long>(value));
    }
    IniWriteResult set(std::string_view section, std::string_view key, const char* value) {
        return set(section, key, std::string_view(value));
    }
    // Removes the key (every line of it in the section); a missing key is no error.
    IniWriteResult removeKey(std::string_view section, std::string_view key);
    // Removes the section with its keys and the comments inside it; a missing one is no error.
    IniWriteResult removeSection(std::string_view section);

    // The key names of the section as written, in file order, each once.
    std::vector<std::string> keys(std::string_view section) const;
    // The section names as written, in file order, each once.
    std::vector<std::string> sections() const;

private:
    std::filesystem::path path_;
};

} // namespace corlane
