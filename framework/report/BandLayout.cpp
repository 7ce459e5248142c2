#include "framework/report/BandLayout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <memory>

namespace corlane::report {
namespace {

constexpr double ScreenDotsPerInch = 96.0; // for images that carry no resolution

TextRun textRun(const ReportControl& control, std::string text, const Rect& rect) {
    return TextRun{std::move(text), rect, control.font(), control.color(), control.fill(), control.alignment()};
}

// The control's text run added at the end of the band's items: the run is made and moved into
// its place, so the item is not cleared to zeros first, as an item made empty and then filled
// would be (a whole item of every kind of content).
void addTextRun(const ReportControl& control, std::string text, const Rect& rect, PlacedBand& placed) {
    placed.items.emplace_back(control.sharedName().borrowed(), TextRun{std::move(text), rect, control.font(), control.color(),
                                                            control.fill(), control.alignment()});
}

void layOutString(const ReportControl& control, const Rect& rect, int pageNumber, PlacedBand& placed,
                  TextMeasure& measure) {
    if (const std::string* kept = control.laidOutText(rect.width)) {
        addTextRun(control, *kept, rect, placed);
        return;
    }
    std::string text = measure.fitToWidth(control.displayText(pageNumber), control.font(), rect.width);
    if (control.keepsLaidOutText()) {
        addTextRun(control, control.keepLaidOutText(rect.width, std::move(text)), rect, placed);
    } else {
        addTextRun(control, std::move(text), rect, placed);
    }
}

void layOutText(const ReportControl& control, const Rect& rect, PlacedBand& placed, TextMeasure& measure) {
    const int step = std::max(1, static_cast<int>(std::lround(measure.lineHeight(control.font()))));
    const std::vector<std::string>& lines =
        measure.wrapToWidth(control.displayText(), control.font(), std::max(rect.width, 1));
    // The first line always prints; the others while the control's height holds them.
    int top = rect.y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && top + step > rect.bottom()) {
            break;
        }
        placed.items.push_back({control.sharedName().borrowed(), textRun(control, lines[i], Rect{rect.x, top, rect.width, step})});
        top += step;
    }
}

void layOutCheck(const ReportControl& control, const Rect& rect, PlacedBand& placed, TextMeasure& measure) {
    const QFont& font = measure.font(control.font());
    const int side = std::min(rect.height, static_cast<int>(std::lround(QFontMetricsF(font).ascent())));
    const Rect square{rect.x, rect.y, side, side};
    placed.items.push_back({control.sharedName().borrowed(), BoxShape{square, control.color(), NoColor, control.lineWidth()}});
    if (control.checked()) {
        const Point left{square.x + side / 5, square.y + side / 2};
        const Point bottom{square.x + side * 2 / 5, square.bottom() - side / 5};
        const Point right{square.right() - side / 5, square.y + side / 5};
        placed.items.push_back({control.sharedName().borrowed(), LineShape{left, bottom, control.color(), control.lineWidth() * 2}});
        placed.items.push_back({control.sharedName().borrowed(), LineShape{bottom, right, control.color(), control.lineWidth() * 2}});
    }
    const int gap = side / 2;
    const Rect captionRect{square.right() + gap, rect.y, std::max(0, rect.width - side - gap), rect.height};
    if (!control.caption().empty()) {
        placed.items.push_back({control.sharedName().borrowed(), textRun(control,
                                                        measure.fitToWidth(control.caption(), control.font(), captionRect.width),
                                                        captionRect)});
    }
}

// Where an image lies for its fit.
Rect imageRect(const ReportControl& control, const Rect& rect) {
    const QImage& image = control.image();
    switch (control.imageFit()) {
    case ImageFit::Stretch:
        return rect;
    case ImageFit::KeepAspect: {
        const double scale = std::min(static_cast<double>(rect.width) / image.width(),
                                      static_cast<double>(rect.height) / image.height());
        const int width = static_cast<int>(std::lround(image.width() * scale));
        const int height = static_cast<int>(std::lround(image.height() * scale));
        return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
    }
    case ImageFit::Natural:
        break;
    }
    const auto dotsPerInch = [](int dotsPerMeter) {
        return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : ScreenDotsPerInch;
    };
    return {rect.x, rect.y, static_cast<int>(std::lround(image.width() / dotsPerInch(image.dotsPerMeterX()) * 1000)),
            static_cast<int>(std::lround(image.height() / dotsPerInch(image.dotsPerMeterY()) * 1000))};
}

void layOutControl(const ReportControl& control, const Rect& rect, int pageNumber, PlacedBand& placed,
                   TextMeasure& measure) {
    switch (control.kind()) {
    case ControlKind::String:
    case ControlKind::PageNumber:
        layOutString(control, rect, pageNumber, placed, measure);
        return;
    case ControlKind::Text:
        layOutText(control, rect, placed, measure);
        return;
    case ControlKind::Box:
        placed.items.push_back({control.sharedName().borrowed(), BoxShape{rect, control.color(), control.fill(), control.lineWidth()}});
        return;
    case ControlKind::Line:
        placed.items.push_back({control.sharedName().borrowed(), LineShape{{rect.x, rect.y}, {rect.right(), rect.bottom()},
                                                          control.color(), control.lineWidth()}});
        return;
    case ControlKind::Image:
        if (!control.image().isNull()) {
            placed.items.push_back({control.sharedName().borrowed(), ImageShape{imageRect(control, rect), control.image()}});
        }
        return;
    case ControlKind::Check:
        layOutCheck(control, rect, placed, measure);
        return;
    case ControlKind::Graph:
        placed.items.push_back({control.sharedName().borrowed(), GraphShape{rect, std::make_shared<const Chart>(control.chart())}});
        return;
    }
}

} // namespace

PlacedBand layOutBand(const ReportBand& band, Point origin, int width, int pageNumber, TextMeasure& measure) {
    PlacedBand placed;
    layOutBand(band, origin, width, pageNumber, measure, placed);
    return placed;
}

void layOutBand(const ReportBand& band, Point origin, int width, int pageNumber, TextMeasure& measure,
                PlacedBand& placed) {
    placed.name = band.name();
    placed.kind = band.kind();
    placed.rect = Rect{origin.x, origin.y, width, band.rect().height};
    placed.items.clear();
    // One item a control, but for texts of several lines and check boxes.
    placed.items.reserve(band.controls().size());
    placed.names = band.controlNames();
    for (const auto& control : band.controls()) {
        if (band.shows(control)) {
            layOutControl(control, control.rect().movedBy(origin.x, origin.y), pageNumber, placed, measure);
        }
    }
}

} // namespace corlane::report
