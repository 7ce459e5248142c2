/*
 * Places bands on pages in rows, left to right and top to bottom, opening and closing pages as the
 * room runs out. print() checks the band and passes it to printInBody(), which moves the row
 * position; openPage() and closePage() add the forms, headers and footers. Closed pages stay in
 * the model, or go to the sink when there is one, whose spent pages come back to be filled again.
 */
#include "framework/report/Report.h"

#include "framework/report/BandLayout.h"

#include <stdexcept>
#include <string>

namespace corlane::report {
namespace {

bool printsOnEveryPage(BandKind kind) {
    return kind == BandKind::PageHeader || kind == BandKind::PageFooter || kind == BandKind::Form;
}

} // namespace

Report::Report(ReportLayout layout) : layout_(std::move(layout)) {}

ReportControl& Report::control(std::string_view name) {
    if (ReportControl* found = layout_.findControl(name)) {
        return *found;
    }
    throw std::out_of_range("the report has no control " + std::string(name));
}

ReportBand& Report::band(std::string_view name) {
    if (ReportBand* found = layout_.findBand(name)) {
        return *found;
    }
    throw std::out_of_range("the report has no band " + std::string(name));
}

// A control's name wins over a group's. A group may span several bands, so the search goes on
// after the first match.
void Report::setVisible(std::string_view controlOrGroup, bool visible) {
    if (ReportControl* found = layout_.findControl(controlOrGroup)) {
        found->setVisible(visible);
        return;
    }
    bool grouped = false;
    for (auto& each : layout_.bands()) {
        if (each.hasGroup(controlOrGroup)) {
            each.setGroupVisible(controlOrGroup, visible);
            grouped = true;
        }
    }
    if (!grouped) {
        throw std::out_of_range("the report has no control or group " + std::string(controlOrGroup));
    }
}

void Report::print(std::string_view bandName) {
    const ReportBand& printed = band(bandName);
    if (printsOnEveryPage(printed.kind())) {
        throw std::invalid_argument("a page header, page footer or form prints by itself: " + printed.name());
    }
    // A hidden band takes no room, and a hidden page break breaks nothing.
    if (!printed.visible()) {
        return;
    }
    if (printed.kind() == BandKind::PageBreak) {
        // A break before anything was printed would only make an empty page.
        if (pageOpen_) {
            closePage();
        }
        return;
    }
    printInBody(printed);
}

void Report::endReport() {
    if (pageOpen_) {
        closePage();
    }
}

// Page numbers start again at 1 afterwards. With a sink the model returned holds no pages, as
// closePage() has already handed them over.
PageModel Report::takePages() {
    endReport();
    PageModel taken = std::move(model_);
    model_ = PageModel{};
    pagesBegun_ = 0;
    return taken;
}

int Report::bandWidth(const ReportBand& band) const {
    return band.rect().width > 0 ? band.rect().width : layout_.body.width;
}

void Report::printInBody(const ReportBand& band) {
    if (!pageOpen_) {
        openPage();
    }
    const Rect& body = layout_.body;
    const int width = bandWidth(band);
    const int height = band.rect().height;

    // In a body 100 wide starting at 0, bands 40 wide land at 0 and 40; the third would end at
    // 120, so it starts a new row below the tallest band of the last. A band wider than the body
    // still goes in an empty row.
    const bool rowStarted = rowRight_ > body.x;
    if (rowStarted && rowRight_ + width > body.right()) {
        rowTop_ += rowHeight_;
        rowHeight_ = 0;
        rowRight_ = body.x;
    }
    // A band taller than the body is placed on an empty page as it is; without this test it would
    // leave a blank page behind.
    const bool pageHasBands = rowTop_ > body.y || rowRight_ > body.x;
    if (pageHasBands && rowTop_ + height > body.bottom()) {
        closePage();
        openPage();
    }
    place(band, Point{rowRight_, rowTop_}, width);
    rowRight_ += width;
    rowHeight_ = std::max(rowHeight_, height);
}

void Report::openPage() {
    // The spare page is taken for the memory its band list holds; its old bands are cleared before
    // use.
    Page page = std::move(sparePage_);
    sparePage_ = Page{};
    page.bands.clear();
    page.number = ++pagesBegun_;
    page.format = layout_.format;
    model_.pages.push_back(std::move(page));
    pageOpen_ = true;
    rowTop_ = layout_.body.y;
    rowHeight_ = 0;
    rowRight_ = layout_.body.x;
    placeEveryPageBand(BandKind::Form);
    placeEveryPageBand(BandKind::PageHeader);
}

void Report::closePage() {
    // The footer goes first, while the page is still the model's last and not yet moved to the
    // sink.
    placeEveryPageBand(BandKind::PageFooter);
    pageOpen_ = false;
    if (sink_ != nullptr) {
        sink_->addPage(std::move(model_.pages.back()));
        model_.pages.pop_back();
        keepRoomOf(sink_->takeSpentPages());
    }
}

// Keeps up to MostSpareBands bands and the last page's emptied list; the remaining bands are
// released.
void Report::keepRoomOf(std::vector<Page> spent) {
    for (Page& page : spent) {
        for (PlacedBand& band : page.bands) {
            if (spareBands_.size() >= MostSpareBands) {
                break;
            }
            spareBands_.push_back(std::move(band));
        }
        page.bands.clear();
        sparePage_ = std::move(page);
    }
}

// Uses the band's own position and leaves the row position alone, so these bands take no room from
// the body.
void Report::placeEveryPageBand(BandKind kind) {
    const ReportBand* found = layout_.findBand(kind);
    if (found != nullptr && found->visible()) {
        place(*found, Point{found->rect().x, found->rect().y}, found->rect().width);
    }
}

void Report::place(const ReportBand& band, Point origin, int width) {
    Page& page = model_.pages.back();
    if (spareBands_.empty()) {
        page.bands.push_back(layOutBand(band, origin, width, page.number, measure_));
        return;
    }
    // Laying out into a used band lets its memory serve again.
    PlacedBand placed = std::move(spareBands_.back());
    spareBands_.pop_back();
    layOutBand(band, origin, width, page.number, measure_, placed);
    page.bands.push_back(std::move(placed));
}

} // namespace corlane::report
