/*
 * Collects a report's declaration in one layout through chained calls. Each band method goes
 * through addBand() and each control method through addControl(), which puts the control into the
 * last band with the current font and group; modifiers then reach that control through
 * lastControl(). The order of calls therefore decides what a call applies to. Paper, orientation,
 * margins and body are only stored, and layout() works out the body from them at the end, so these
 * may come at any point before it.
 */
#include "framework/report/ReportBuilder.h"

#include <stdexcept>

namespace corlane::report {

// ---- The report -----------------------------------------------------------------------------

ReportBuilder& ReportBuilder::jobName(std::string name) {
    layout_.jobName = std::move(name);
    return *this;
}

ReportBuilder& ReportBuilder::paper(const PaperSize& paper) {
    layout_.format.paper = paper;
    return *this;
}

ReportBuilder& ReportBuilder::portrait() {
    layout_.format.orientation = Orientation::Portrait;
    return *this;
}

ReportBuilder& ReportBuilder::landscape() {
    layout_.format.orientation = Orientation::Landscape;
    return *this;
}

ReportBuilder& ReportBuilder::margins(int left, int top, int right, int bottom) {
    margins_[0] = left;
    margins_[1] = top;
    margins_[2] = right;
    margins_[3] = bottom;
    return *this;
}

ReportBuilder& ReportBuilder::body(const Rect& onPage) {
    body_ = onPage;
    return *this;
}

// Controls copy this font when they are added: a later font() leaves earlier controls as they are,
// and fontSize() or bold() on one control does not reach the next.
ReportBuilder& ReportBuilder::font(const FontStyle& font) {
    font_ = font;
    return *this;
}

// ---- Bands ----------------------------------------------------------------------------------

ReportBuilder& ReportBuilder::addBand(BandKind kind, std::string name, const Rect& rect) {
    if (name.empty()) {
        throw std::invalid_argument("a report band needs a name");
    }
    if (rect.width < 0 || rect.height < 0) {
        throw std::invalid_argument("a report band cannot have a negative size: " + name);
    }
    // The name is moved away here, so the checks that put it in their messages have to come first.
    layout_.addBand(ReportBand(kind, std::move(name), rect));
    // A group does not run on into the next band, even without endGroup(). Clearing hasControl_
    // makes a modifier given right after a band throw, where it would otherwise look for a control
    // in a band that has none.
    group_.clear();
    hasControl_ = false;
    return *this;
}

ReportBuilder& ReportBuilder::pageHeader(const Rect& onPage, std::string name) {
    return addBand(BandKind::PageHeader, std::move(name), onPage);
}

ReportBuilder& ReportBuilder::pageFooter(const Rect& onPage, std::string name) {
    return addBand(BandKind::PageFooter, std::move(name), onPage);
}

ReportBuilder& ReportBuilder::form(const Rect& onPage, std::string name) {
    return addBand(BandKind::Form, std::move(name), onPage);
}

ReportBuilder& ReportBuilder::detail(std::string name, int height, int width) {
    // The arguments come height first, Rect takes the width first: detail("DETAIL", 170) gives
    // Rect{0, 0, 0, 170}, a band 170 high with the width 0 that stands for the body's width. The
    // position stays 0 because the flow of the body places the band.
    return addBand(BandKind::Detail, std::move(name), Rect{0, 0, width, height});
}

ReportBuilder& ReportBuilder::groupHeader(std::string name, int height, int width) {
    return addBand(BandKind::GroupHeader, std::move(name), Rect{0, 0, width, height});
}

ReportBuilder& ReportBuilder::groupFooter(std::string name, int height, int width) {
    return addBand(BandKind::GroupFooter, std::move(name), Rect{0, 0, width, height});
}

ReportBuilder& ReportBuilder::pageBreak(std::string name) {
    return addBand(BandKind::PageBreak, std::move(name), Rect{});
}

ReportBuilder& ReportBuilder::beginGroup(std::string name) {
    // Called only for its exception when there is no band yet. A group begun before the first band
    // would be lost anyway, as addBand() clears it.
    lastBand();
    group_ = std::move(name);
    return *this;
}

ReportBuilder& ReportBuilder::endGroup() {
    group_.clear();
    return *this;
}

// The reference points into the layout's own list of bands, so it is used at once and not kept
// across an addBand().
ReportBand& ReportBuilder::lastBand() {
    if (layout_.bands().empty()) {
        throw std::logic_error("a report control is declared before any band");
    }
    return layout_.bands().back();
}

// ---- Controls -------------------------------------------------------------------------------

ReportBuilder& ReportBuilder::addControl(ControlKind kind, std::string name, const Rect& rect) {
    ReportBand& band = lastBand();
    ReportControl control(kind, std::move(name), rect);
    control.setFont(font_);
    // Outside a group this sets an empty name, which ReportBand::shows() takes as no group.
    control.setGroup(group_);
    layout_.addControl(band, std::move(control));
    hasControl_ = true;
    return *this;
}

ReportBuilder& ReportBuilder::caption(std::string text, const Rect& rect) {
    addControl(ControlKind::String, {}, rect);
    // The words go in as the control's value, not through setCaption(), which holds the text
    // beside a check box.
    lastControl().setText(std::move(text));
    return *this;
}

ReportBuilder& ReportBuilder::string(std::string name, const Rect& rect) {
    return addControl(ControlKind::String, std::move(name), rect);
}

ReportBuilder& ReportBuilder::text(std::string name, const Rect& rect) {
    return addControl(ControlKind::Text, std::move(name), rect);
}

ReportBuilder& ReportBuilder::box(std::string name, const Rect& rect) {
    return addControl(ControlKind::Box, std::move(name), rect);
}

ReportBuilder& ReportBuilder::line(std::string name, const Rect& rect) {
    return addControl(ControlKind::Line, std::move(name), rect);
}

ReportBuilder& ReportBuilder::image(std::string name, const Rect& rect) {
    return addControl(ControlKind::Image, std::move(name), rect);
}

ReportBuilder& ReportBuilder::check(std::string name, std::string caption, const Rect& rect) {
    addControl(ControlKind::Check, std::move(name), rect);
    lastControl().setCaption(std::move(caption));
    return *this;
}

ReportBuilder& ReportBuilder::graph(std::string name, const Rect& rect) {
    return addControl(ControlKind::Graph, std::move(name), rect);
}

ReportBuilder& ReportBuilder::pageNumber(std::string name, const Rect& rect, std::string picture) {
    addControl(ControlKind::PageNumber, std::move(name), rect);
    lastControl().setPicture(std::move(picture));
    return *this;
}

// ---- Modifiers ------------------------------------------------------------------------------

ReportControl& ReportBuilder::lastControl() {
    if (!hasControl_) {
        throw std::logic_error("a report control's setting is given before the control");
    }
    return lastBand().controls().back();
}

ReportBuilder& ReportBuilder::picture(std::string picture) {
    lastControl().setPicture(std::move(picture));
    return *this;
}

ReportBuilder& ReportBuilder::value(std::string text) {
    lastControl().setText(std::move(text));
    return *this;
}

ReportBuilder& ReportBuilder::value(const Decimal& number) {
    lastControl().setValue(number);
    return *this;
}

// The source is called at each print, not here, so whatever it captures by reference must outlive
// the report. value() and bind() replace each other: a value set later drops the binding, and a
// binding set later hides the value.
ReportBuilder& ReportBuilder::bind(std::function<ControlValue()> source) {
    lastControl().bind(std::move(source));
    return *this;
}

ReportBuilder& ReportBuilder::fontName(std::string name) {
    // The font is changed on a copy and given back through setFont(), which also forgets the text
    // laid out in the old font. The other attributes stay, so fontName() and fontSize() combine in
    // either order.
    FontStyle font = lastControl().font();
    font.name = std::move(name);
    lastControl().setFont(font);
    return *this;
}

ReportBuilder& ReportBuilder::fontSize(int points) {
    FontStyle font = lastControl().font();
    font.size = points;
    lastControl().setFont(font);
    return *this;
}

ReportBuilder& ReportBuilder::bold() {
    FontStyle font = lastControl().font();
    font.bold = true;
    lastControl().setFont(font);
    return *this;
}

ReportBuilder& ReportBuilder::italic() {
    FontStyle font = lastControl().font();
    font.italic = true;
    lastControl().setFont(font);
    return *this;
}

ReportBuilder& ReportBuilder::underline() {
    FontStyle font = lastControl().font();
    font.underline = true;
    lastControl().setFont(font);
    return *this;
}

ReportBuilder& ReportBuilder::color(Color color) {
    lastControl().setColor(color);
    return *this;
}

ReportBuilder& ReportBuilder::fill(Color color) {
    lastControl().setFill(color);
    return *this;
}

ReportBuilder& ReportBuilder::align(Alignment alignment) {
    lastControl().setAlignment(alignment);
    return *this;
}

ReportBuilder& ReportBuilder::lineWidth(int width) {
    lastControl().setLineWidth(width);
    return *this;
}

ReportBuilder& ReportBuilder::hidden() {
    // The control stays in the band, so the report's code can still find it by name and show it
    // before a print.
    lastControl().setVisible(false);
    return *this;
}

ReportBuilder& ReportBuilder::imageFit(ImageFit fit) {
    lastControl().setImageFit(fit);
    return *this;
}

ReportBuilder& ReportBuilder::imageData(const QImage& image) {
    lastControl().setImage(image);
    return *this;
}

ReportBuilder& ReportBuilder::chart(Chart chart) {
    lastControl().setChart(std::move(chart));
    return *this;
}

// ---- The result -----------------------------------------------------------------------------

ReportLayout ReportBuilder::layout() {
    ReportLayout layout = layout_;
    const PageFormat& format = layout.format;
    // A body given by body() wins whether margins() came before or after it. Otherwise a page 8500
    // wide and 11000 high with the margins of 500 gives a body at 500, 500 that is 7500 wide and
    // 10000 high.
    layout.body = body_.value_or(Rect{margins_[0], margins_[1], format.width() - margins_[0] - margins_[2],
                                      format.height() - margins_[1] - margins_[3]});
    // Catches margins that use up the page, such as 4250 left and right on a width of 8500, and
    // also an explicit body without a positive size.
    if (layout.body.width <= 0 || layout.body.height <= 0) {
        throw std::invalid_argument("the report's body has no room on the page");
    }
    return layout;
}

Report ReportBuilder::build() { return Report(layout()); }

} // namespace corlane::report
