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
    // A fixed-width font, for texts whose columns must line up (the lines of a bank file).
    if (name == "COURIER" || name == "COURIER NEW") {
        return "Liberation Mono";
    }
    return "Liberation Sans";
}

QFont reportFont(const FontStyle& wanted, double unitsPerInch) {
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

std::size_t ReportFontSet::numberOf(const FontStyle& wanted) {
    if (last_ < fonts_.size() && fonts_[last_].style == wanted) {
        return last_;
    }
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].style == wanted) {
            return last_ = i;
        }
    }
    const QFont font = reportFont(wanted);
    fonts_.push_back({wanted, font, QFontMetricsF(font)});
    return last_ = fonts_.size() - 1;
}

} // namespace corlane::report
