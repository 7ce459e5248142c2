/*
 * Converts a stored format font into the report's font style and puts it on a control, replacing a
 * blank name or unusable size with a default.
 */
#include "cormisc/envelopes/FormatReportFont.h"

#include "framework/core/DialogPort.h"
#include "runtime/Strings.h"

#include <cmath>

namespace corlane::cormisc {

namespace {

constexpr std::int32_t FontBoldWeight = 600;

} // namespace

report::FontStyle formatReportFont(const FormatFont& font)
{
    report::FontStyle style;
    // A blank name leaves the name that FontStyle starts with.
    if (!clip(font.name).empty())
        style.name = clip(font.name);
    const long points = std::lround(font.size.toDouble());
    // Sizes are rounded to whole points, so 9.5 prints as 10; one that rounds to zero or below
    // falls back to 10.
    style.size = points > 0 ? static_cast<int>(points) : 10;
    // The mask strips the flags first; otherwise an italic or underline bit could push a light
    // weight over the bold limit.
    style.bold = (font.style & fw::FontWeightMask) >= FontBoldWeight;
    style.italic = (font.style & fw::FontItalic) != 0;
    style.underline = (font.style & fw::FontUnderline) != 0;
    return style;
}

void applyFormatFont(report::ReportControl& control, const FormatFont& font)
{
    control.setFont(formatReportFont(font));
    control.setColor(font.color);
}

} // namespace corlane::cormisc
