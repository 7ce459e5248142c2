/*
 * Draws the widget into an in-memory picture and writes that as a PNG, stopping at the first step
 * that fails; errorText is set only on failure.
 */
#include "framework/WindowScreenshot.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <system_error>

namespace corlane::fw {

bool saveScreenshot(QWidget& window, const std::filesystem::path& folder, std::string_view name,
                    std::string& errorText)
{
    std::error_code error;
    // An existing folder makes this call return false without an error, so the error code decides,
    // not the result.
    std::filesystem::create_directories(folder, error);
    if (error) {
        errorText = "Cannot create " + folder.string() + ": " + error.message();
        return false;
    }
    const QPixmap picture = window.grab();
    if (picture.isNull()) {
        errorText = "The window \"" + window.windowTitle().toStdString() + "\" cannot be drawn";
        return false;
    }
    const std::filesystem::path file = folder / (std::string(name) + ".png");
    if (!picture.save(QString::fromStdString(file.string()), "PNG")) {
        errorText = "Cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace corlane::fw
