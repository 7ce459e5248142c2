#pragma once
// The suite's colour values as Qt colours.

#include "framework/report/ReportTypes.h"

#include <QColor>

namespace corlane::report {

// The colour, or `fallback` for NoColor (and for any other negative value).
QColor toQColor(Color color, const QColor& fallback = Qt::black);

} // namespace corlane::report
