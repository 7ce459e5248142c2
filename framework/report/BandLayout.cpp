#include "framework/report/BandLayout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace corlane::report {
namespace {

constexpr double ScreenDotsPerInch = 96.0; // for images that carry no resolution

// The items of a band being laid out, written over those of the band whose room it takes: an
// item that held a text run takes the next text run in place, its text into the room the last
// one had, so that a band laid out line after line makes and frees no texts of its own. What is
// left of the old items goes when the band is done.
class PlacedItems {
public:
    explicit PlacedItems(std::vector<PlacedItem>& items) : items_(items) {}
    PlacedItems(const PlacedItems&) = delete;
    PlacedItems& operator=(const PlacedItems&) = delete;

    // The control's text run: `text` copied, or taken over when handed over.
    template <class Text>
    void text(const ReportControl& control, Text&& text, const Rect& rect) {
        if (TextRun* run = nextRun(control)) {
            run->text = std::forward<Text>(text);
            run->rect = rect;
            run->font = control.font();
            run->color = control.color();
            run->background = control.fill();
            run->alignment = control.alignment();
            return;
        }
        add(control, TextRun{std::string(std::forward<Text>(text)), rect, control.font(), control.color(),
                             control.fill(), control.alignment()});
    }
    void add(const ReportControl& control, PlacedContent content) {
        if (used_ < items_.size()) {
            PlacedItem& item = items_[used_++];
            item.control = control.sharedName().borrowed();
            item.content = std::move(content);
            return;
        }
        // The item is made in its place, not cleared to zeros and then filled.
        items_.emplace_back(control.sharedName().borrowed(), std::move(content));
        ++used_;
    }
    void finish() { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(used_), items_.end()); }

private:
    // The next old item when it holds a text run, taken for the control; nullptr otherwise.
    TextRun* nextRun(const ReportControl& control) {
        if (used_ >= items_.size()) {
            return nullptr;
        }
        TextRun* run = std::get_if<TextRun>(&items_[used_].content);
        if (run != nullptr) {
            items_[used_++].control = control.sharedName().borrowed();
        }
        return run;
    }

    std::vector<PlacedItem>& items_;
    std::size_t used_ = 0;
};

void layOutString(const ReportControl& control, const Rect& rect, int pageNumber, PlacedItems& items,
                  TextMeasure& measure) {
    if (const std::string* kept = control.laidOutText(rect.width)) {
        items.text(control, *kept, rect);
        return;
    }
    std::string text = measure.fitToWidth(control.displayText(pageNumber), control.font(), rect.width);
    if (control.keepsLaidOutText()) {
        items.text(control, control.keepLaidOutText(rect.width, std::move(text)), rect);
    } else {
        items.text(control, std::move(text), rect);
    }
}

void layOutText(const ReportControl& control, const Rect& rect, PlacedItems& items, TextMeasure& measure) {
    const int step = std::max(1, static_cast<int>(std::lround(measure.lineHeight(control.font()))));
    const std::vector<std::string>& lines =
        measure.wrapToWidth(control.displayText(), control.font(), std::max(rect.width, 1));
    // The first line always prints; the others while the control's height holds them.
    int top = rect.y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && top + step > rect.bottom()) {
            break;
        }
        items.text(control, lines[i], Rect{rect.x, top, rect.width, step});
        top += step;
    }
}

void layOutCheck(const ReportControl& control, const Rect& rect, PlacedItems& items, TextMeasure& measure) {
    const QFont& font = measure.font(control.font());
    const int side = std::min(rect.height, static_cast<int>(std::lround(QFontMetricsF(font).ascent())));
    const Rect square{rect.x, rect.y, side, side};
    items.add(control, BoxShape{square, control.color(), NoColor, control.lineWidth()});
    if (control.checked()) {
        const Point left{square.x + side / 5, square.y + side / 2};
        const Point bottom{square.x + side * 2 / 5, square.bottom() - side / 5};
        const Point right{square.right() - side / 5, square.y + side / 5};
        items.add(control, LineShape{left, bottom, control.color(), control.lineWidth() * 2});
        items.add(control, LineShape{bottom, right, control.color(), control.lineWidth() * 2});
    }
    const int gap = side / 2;
    const Rect captionRect{square.right() + gap, rect.y, std::max(0, rect.width - side - gap), rect.height};
    if (!control.caption().empty()) {
        items.text(control, measure.fitToWidth(control.caption(), control.font(), captionRect.width), captionRect);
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

void layOutControl(const ReportControl& control, const Rect& rect, int pageNumber, PlacedItems& items,
                   TextMeasure& measure) {
    switch (control.kind()) {
    case ControlKind::String:
    case ControlKind::PageNumber:
        layOutString(control, rect, pageNumber, items, measure);
        return;
    case ControlKind::Text:
        layOutText(control, rect, items, measure);
        return;
    case ControlKind::Box:
        items.add(control, BoxShape{rect, control.color(), control.fill(), control.lineWidth()});
        return;
    case ControlKind::Line:
        items.add(control, LineShape{{rect.x, rect.y}, {rect.right(), rect.bottom()}, control.color(), control.lineWidth()});
        return;
    case ControlKind::Image:
        if (!control.image().isNull()) {
            items.add(control, ImageShape{imageRect(control, rect), control.image()});
        }
        return;
    case ControlKind::Check:
        layOutCheck(control, rect, items, measure);
        return;
    case ControlKind::Graph:
        items.add(control, GraphShape{rect, std::make_shared<const Chart>(control.chart())});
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
    // One item a control, but for texts of several lines and check boxes.
    placed.items.reserve(band.controls().size());
    placed.names = band.controlNames();
    PlacedItems items(placed.items);
    for (const auto& control : band.controls()) {
        if (band.shows(control)) {
            layOutControl(control, control.rect().movedBy(origin.x, origin.y), pageNumber, items, measure);
        }
    }
    items.finish();
}

} // namespace corlane::report
