#pragma once
// A picture of a window as it is drawn now, saved as a PNG file; tests keep pictures of the
// windows they drive so that a reviewer can look at them.

#include <filesystem>
#include <string>
#include <string_view>

class QWidget;

namespace corlane::fw {

// Saves `window` as `<folder>/<name>.png`, creating the folder; false with `errorText` when the
// window cannot be drawn or the file cannot be written.
bool saveScreenshot(QWidget& window, const std::filesystem::path& folder, std::string_view name,
                    std::string& errorText);

} // namespace corlane::fw
