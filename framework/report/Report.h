#pragma once
// A report being printed: its layout, whose controls the report's code changes by name, and the
// pages printed so far. print(band) lays the band out with the controls' current values into
// the page model:
//   - bands fill the body from the top; a band narrower than the body prints beside the one
//     before it while it fits across, then the next row starts under the tallest of the row;
//   - a band that does not fit under the last one ends the page: the page footer is laid out,
//     and the band starts the next page under its form and page header;
//   - a page-break band ends the page (its own controls, if any, do not print); the next page
//     begins with the next band printed, so a report never ends on an empty page and the
//     header shows what was set after the break;
//   - a band taller than the whole body prints at the body's top, cut by nothing.
// endReport() ends the last page. A report that printed no band has no pages: the caller's
// "nothing to print" case. A report keeps its pages for the caller (a preview, a printer), or
// sends each page to a sink as it ends (a PDF written page by page).

#include "framework/report/PageModel.h"
#include "framework/report/PageSink.h"
#include "framework/report/ReportLayout.h"
#include "framework/report/TextFit.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace corlane::report {

class Report {
public:
    explicit Report(ReportLayout layout);

    ReportLayout& layout() { return layout_; }
    const ReportLayout& layout() const { return layout_; }

    // The control or band of that name; std::out_of_range naming it when there is none.
    ReportControl& control(std::string_view name);
    ReportBand& band(std::string_view name);
    // Shows or hides a control, or every control of a group of that name.
    void setVisible(std::string_view controlOrGroup, bool visible);

    // Prints the band: std::out_of_range for an unknown name, std::invalid_argument for the
    // page header, page footer or form, which print on every page by themselves. A hidden band
    // prints nothing.
    void print(std::string_view bandName);
    // Ends the last page (its footer is laid out); printing after this starts a new page.
    void endReport();

    // From now on each page goes to `sink` as it ends and the report keeps only the page being
    // filled; nullptr keeps the pages again. The sink must outlive the pages it is sent.
    void sendPagesTo(PageSink* sink) { sink_ = sink; }

    // True once a band has been printed (the report was opened).
    bool opened() const { return pageCount() > 0; }
    // The pages begun so far, kept or sent.
    int pageCount() const { return pagesBegun_; }
    // The pages kept, and the page being filled.
    const PageModel& pages() const { return model_; }
    // Hands the kept pages over and starts afresh, from page 1.
    PageModel takePages();
    // How the report measures its texts, for code that sizes a control to its text.
    TextMeasure& measure() { return measure_; }

private:
    int bandWidth(const ReportBand& band) const;
    void openPage();
    void closePage();
    void placeEveryPageBand(BandKind kind);
    void place(const ReportBand& band, Point origin, int width);
    void printInBody(const ReportBand& band);
    void keepRoomOf(std::vector<Page> spent);

    // The bands of pages the sink is done with, whose room the next bands are laid out in, and
    // a page whose list of bands the next page takes; at most `MostSpareBands` are kept.
    static constexpr std::size_t MostSpareBands = 256;

    ReportLayout layout_;
    PageModel model_;
    PageSink* sink_ = nullptr;
    int pagesBegun_ = 0;
    TextMeasure measure_;
    std::vector<PlacedBand> spareBands_;
    Page sparePage_;
    bool pageOpen_ = false;
    // The flow of the body: the row being filled, and how far across it is.
    int rowTop_ = 0;
    int rowHeight_ = 0;
    int rowRight_ = 0;
};

} // namespace corlane::report
