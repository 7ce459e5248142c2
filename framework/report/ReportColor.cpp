/*
 * Unpacks a colour value with red in the lowest byte: 0x00FF00 becomes green.
 */
#include "framework/report/ReportColor.h"

namespace corlane::report {

QColor toQColor(Color color, const QColor& fallback) {
    if (color < 0) {
        return fallback;
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace corlane::report
