#include "framework/report/ReportFonts.h"

#include "runtime/Strings.h"

#include <algorithm>
#include <cmath>

namespace corlane::report {

std::string printFamily(std::string_view layoutName) {
    const std::string name = upper(clip(layoutName));
    if (name == "ARIAL NARROW") {
        return "Liberation Sans Narrow";
    }
    return "Liberation Sans";
}

QFont reportFont(const FontSpec& wanted, double unitsPerInch) {
    QFont font(QString::fromStdString(printFamily(wanted.name)));
    // Pixel sizes are whole numbers; in thousandths of an inch that is finer than a printer dot.
    const double points = wanted.size > 0 ? wanted.size : 8;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * unitsPerInch / 72.0))));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    // Layout measures must hold on every device: no snapping of glyphs to a device's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace corlane::report
