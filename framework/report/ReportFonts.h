#pragma once
// Fonts of the report engine. Layouts name the fonts of the suite's designs; the engine prints
// them with the metric-compatible Liberation families, so texts take the room they were laid
// out for: "Arial Narrow" prints in Liberation Sans Narrow, "Arial" and every other name in
// Liberation Sans.
//
// A report font is sized in the engine's unit, thousandths of an inch, so the same font measures
// and paints alike on every device once the painter is scaled to that unit.

#include "framework/report/ReportTypes.h"

#include <QFont>

#include <string>
#include <string_view>

namespace corlane::report {

inline constexpr double MilsPerPoint = 1000.0 / 72.0;

// The installed family that prints a layout's font name.
std::string printFamily(std::string_view layoutName);

// The font, `unitsPerInch` device units to the inch (1000 for the engine's unit).
QFont reportFont(const FontSpec& wanted, double unitsPerInch = 1000.0);

} // namespace corlane::report
