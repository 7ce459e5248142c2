#include "cormisc/postingreports/TextBandFit.h"

#include "framework/report/TextFit.h"

#include <algorithm>
#include <cmath>

namespace corlane::cormisc {

void setWrappedText(report::Report& report, std::string_view band, std::string_view control, std::string text)
{
    report::ReportBand& detail = report.band(band);
    report::ReportControl& field = report.control(control);
    const report::Rect place = field.rect();
    // Wrapped as the layout wraps it, which then finds the wrap done.
    report::TextMeasure& measure = report.measure();
    const std::size_t lines =
        std::max<std::size_t>(1, measure.wrapToWidth(text, field.font(), std::max(place.width, 1)).size());
    // The layout steps by the line height rounded to whole thousandths.
    const int lineStep = std::max(1, static_cast<int>(std::lround(measure.lineHeight(field.font()))));
    const int height = static_cast<int>(lines) * lineStep;
    field.resize(place.width, height);
    report::Rect bandRect = detail.rect();
    bandRect.height = place.y + height;
    detail.setRect(bandRect);
    field.setText(std::move(text));
}

} // namespace corlane::cormisc
