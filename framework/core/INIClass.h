#pragma once
// The framework's settings object over one INI file: values by section and key, and the place
// and size of each window under its procedure's name. The program makes one and hands it to the
// windows; the library's start-up may adopt another in its place.

#include "runtime/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::fw {

// Where a window stood when it closed: the outer position and the inner size, in pixels.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class INIClass {
public:
    explicit INIClass(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& path() const { return file_.path(); }

    std::string fetch(std::string_view section, std::string_view key,
                      std::string_view defaultValue = {}) const;
    long fetchInt(std::string_view section, std::string_view key, long defaultValue = 0) const;
    IniWriteResult update(std::string_view section, std::string_view key, std::string_view value);
    IniWriteResult update(std::string_view section, std::string_view key, long value);

    // The placement kept under the procedure's name; false when none is kept or a part of it
    // is missing or not a usable size (the window then opens where it was designed to).
    bool fetchPlacement(std::string_view procedure, WindowPlacement& placement) const;
    IniWriteResult updatePlacement(std::string_view procedure, const WindowPlacement& placement);

private:
    IniFile file_;
};

} // namespace corlane::fw
