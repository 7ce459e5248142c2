#pragma once
// Fonts of the report engine. Layouts name the fonts of the suite's designs; the engine prints
// them with the metric-compatible Liberation families, so texts take the room they were laid
// out for: "Arial Narrow" prints in Liberation Sans Narrow, "Courier" and "Courier New" in
// Liberation Mono, "Arial" and every other name in Liberation Sans.
//
// A report font is sized in the engine's unit, thousandths of an inch, so the same font measures
// and paints alike on every device once the painter is scaled to that unit.

#include "framework/report/ReportTypes.h"

#include <QFont>
#include <QFontMetricsF>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::report {

inline constexpr double MilsPerPoint = 1000.0 / 72.0;

// The installed family that prints a layout's font name.
std::string printFamily(std::string_view layoutName);

// The font, `unitsPerInch` device units to the inch (1000 for the engine's unit).
QFont reportFont(const FontStyle& wanted, double unitsPerInch = 1000.0);

// The fonts of one report in the engine's unit, each made once: a report names a handful of
// fonts and prints thousands of texts in them. A font keeps its number for the set's life.
class ReportFontSet {
public:
    std::size_t numberOf(const FontStyle& wanted);
    const QFont& font(std::size_t number) const { return fonts_[number].font; }
    const QFontMetricsF& metrics(std::size_t number) const { return fonts_[number].metrics; }

private:
    struct Entry {
        FontStyle style;
        QFont font;
        QFontMetricsF metrics;
    };
    std::vector<Entry> fonts_;
    std::size_t last_ = 0; // texts come in runs of one font
};

} // namespace corlane::report
