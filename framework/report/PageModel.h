#pragma once
// The pages a report produced: for each page the bands placed on it, in the order they were
// placed, each with the items its controls laid out (texts, boxes, lines, images, graphs) at
// their place on the page. The previewer paints this model, the PDF writer writes it and the
// printer prints it; no page files are written.

#include "framework/report/Chart.h"
#include "framework/report/ControlName.h"
#include "framework/report/ReportTypes.h"

#include <QImage>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corlane::report {

// One line of text, drawn from the top of its rectangle, placed in it by its alignment.
struct TextRun {
    std::string text;
    Rect rect;
    FontStyle font;
    Color color = NoColor;      // NoColor: black
    Color background = NoColor; // NoColor: clear
    Alignment alignment = Alignment::Left;
};

struct BoxShape {
    Rect rect;
    Color lineColor = NoColor;  // NoColor: black
    Color fillColor = NoColor;  // NoColor: not filled
    int lineWidth = 10;
};

struct LineShape {
    Point from;
    Point to;
    Color color = NoColor;      // NoColor: black
    int width = 10;
};

struct ImageShape {
    Rect rect;
    QImage image;
};

// The chart is held apart from the item and shared by the copies of its page: a chart
// description is many times the size of a line of text, and every item of a page is as large as
// the largest kind of content.
struct GraphShape {
    Rect rect;
    std::shared_ptr<const Chart> chart;
};

using PlacedContent = std::variant<TextRun, BoxShape, LineShape, ImageShape, GraphShape>;

struct PlacedItem {
    ControlName control; // of the control that laid it out ("" for a caption)
    PlacedContent content;
};

struct PlacedBand {
    std::string name;
    BandKind kind = BandKind::Detail;
    Rect rect; // on the page
    std::vector<PlacedItem> items;
    // The names its items borrow (ControlName::borrowed()), kept as long as the band.
    std::shared_ptr<const void> names;

    // The texts of the band's text runs, in layout order.
    std::vector<std::string> texts() const;
    // The first item laid out by the control, or nullptr.
    const PlacedItem* item(std::string_view control) const;
};

struct Page {
    int number = 0; // from 1
    PageFormat format;
    std::vector<PlacedBand> bands;

    std::vector<std::string> bandNames() const;
    // The placements of the band on this page, in order (a band printed twice is there twice).
    std::vector<const PlacedBand*> bandsNamed(std::string_view name) const;
    // Every text of the page, band by band.
    std::vector<std::string> texts() const;
};

struct PageModel {
    std::vector<Page> pages;

    bool empty() const { return pages.empty(); }
    int pageCount() const { return static_cast<int>(pages.size()); }
};

} // namespace corlane::report
