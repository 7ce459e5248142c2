// How printed bands fill pages: headers and footers, page overflow, narrow bands side by side,
// page breaks and the empty report.
#include "SampleReport.h"

#include "framework/report/PageSink.h"
#include "framework/report/ReportBuilder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace corlane::report;

std::vector<std::string> repeated(const std::string& name, int times) { return std::vector<std::string>(times, name); }

// The order matters as much as the names, because the tests compare whole lists: pageBands(2)
// gives HEADER, DETAIL, DETAIL, FOOTER.
std::vector<std::string> pageBands(int details) {
    std::vector<std::string> names{"HEADER"};
    const auto rows = repeated("DETAIL", details);
    names.insert(names.end(), rows.begin(), rows.end());
    names.push_back("FOOTER");
    return names;
}

// A missing control gives a marker text, so the comparison fails readably instead of reading
// through a null pointer. An item that is not a text run makes std::get throw.
std::string textOf(const PlacedBand& band, const std::string& control) {
    const PlacedItem* item = band.item(control);
    if (item == nullptr) {
        return "<no item>";
    }
    return std::get<TextRun>(item->content).text;
}

// A sink that hands every page back as soon as it has it, as a PDF made page by page hands back
// the pages it painted; it keeps what each page showed.
class HandingBackSink : public PageSink {
public:
    // The copy has to come before the move: the other way round, `shown` would get a page already
    // emptied.
    void addPage(Page&& page) override {
        shown.push_back(page);
        spent.push_back(std::move(page));
    }
    // The exchange leaves `spent` empty, so a page is handed back once only and its room cannot be
    // given out twice.
    std::vector<Page> takeSpentPages() override { return std::exchange(spent, {}); }

    // Copies of the pages, untouched by what becomes of the pages handed back.
    std::vector<Page> shown;
    // Pages waiting to be taken back by takeSpentPages().
    std::vector<Page> spent;
};

TEST(ReportFlowTest, BandsLaidOutInTheRoomOfPagesHandedBackAreThoseOfAReportThatKeepsItsPages) {
    const PageModel kept = sample::printLedger(80);
    // Declared outside the block so that it outlives the report that holds its address, and can be
    // read once the report is gone.
    HandingBackSink sink;
    {
        // The bound controls read this variable by reference at each print, so it must be declared
        // before the report and be the loop's own counter.
        int row = 0;
        Report report = sample::ledgerReport(row);
        // Set before the first print, so that page one goes to the sink as well.
        report.sendPagesTo(&sink);
        for (row = 1; row <= 80; ++row) {
            report.print("DETAIL");
        }
        report.endReport();
    }

    // Fatal, because the loop below indexes both lists with one counter. The band counts are
    // checked the same way before the inner loop.
    ASSERT_EQ(sink.shown.size(), kept.pages.size());
    for (std::size_t i = 0; i < kept.pages.size(); ++i) {
        const Page& page = sink.shown[i];
        EXPECT_EQ(page.number, kept.pages[i].number);
        EXPECT_EQ(page.bandNames(), kept.pages[i].bandNames());
        EXPECT_EQ(page.texts(), kept.pages[i].texts());
        ASSERT_EQ(page.bands.size(), kept.pages[i].bands.size());
        for (std::size_t b = 0; b < page.bands.size(); ++b) {
            EXPECT_EQ(page.bands[b].rect, kept.pages[i].bands[b].rect) << "page " << i + 1 << " band " << b;
            EXPECT_EQ(page.bands[b].items.size(), kept.pages[i].bands[b].items.size()) << "page " << i + 1 << " band " << b;
        }
    }
    // The names of the items read after the report is gone.
    const PlacedBand& last = *sink.shown.back().bandsNamed("DETAIL").back();
    // The last detail of the last page is row 80. Its text and control name must still be readable
    // although the report that laid it out has been destroyed.
    EXPECT_EQ(textOf(last, "NAME"), sample::rowName(80));
}

// Everything an item shows, as text: its control, its kind and each of its fields.
std::string describe(const PlacedItem& item) {
    // Two pages are compared through these strings, so a field left out here would be a difference
    // the tests cannot see. Fields are parted by blanks and the numbers of a rectangle by commas.
    std::string out = item.control.str() + ":";
    const auto rect = [](const Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
               std::to_string(r.height);
    };
    if (const auto* run = std::get_if<TextRun>(&item.content)) {
        // The style letters are added only when set, so a bold 8 point Arial reads "Arial 8b". The
        // alignment is written as its number.
        out += "text[" + run->text + "] " + rect(run->rect) + " " + run->font.name + " " + std::to_string(run->font.size) +
               (run->font.bold ? "b" : "") + (run->font.italic ? "i" : "") + (run->font.underline ? "u" : "") + " " +
               std::to_string(run->color) + " " + std::to_string(run->background) + " " +
               std::to_string(static_cast<int>(run->alignment));
    } else if (const auto* box = std::get_if<BoxShape>(&item.content)) {
        out += "box " + rect(box->rect) + " " + std::to_string(box->lineColor) + " " + std::to_string(box->fillColor) +
               " " + std::to_string(box->lineWidth);
    } else if (const auto* line = std::get_if<LineShape>(&item.content)) {
        out += "line " + std::to_string(line->from.x) + "," + std::to_string(line->from.y) + " " +
               std::to_string(line->to.x) + "," + std::to_string(line->to.y) + " " + std::to_string(line->color) + " " +
               std::to_string(line->width);
    } else {
        // Content of any other kind is told apart only by its control's name.
        out += "other";
    }
    return out;
}

// One string for each band, with its name and top left corner, followed by one for each of its
// items in order. A mismatch therefore names the band or item where two pages part.
std::vector<std::string> describe(const Page& page) {
    std::vector<std::string> out;
    for (const PlacedBand& band : page.bands) {
        out.push_back("band " + band.name + " " + std::to_string(band.rect.x) + "," + std::to_string(band.rect.y));
        for (const PlacedItem& item : band.items) {
            out.push_back(describe(item));
        }
    }
    return out;
}

// Bands of different kinds of items, fonts, colours and numbers of items, each printed into the
// room of any other: a long text run and a box, a wrapped text of several lines, a check box, and
// a line alone.
Report mixedBandsReport(int& row) {
    // The bindings keep a reference to the caller's `row`, which must outlive the returned report.
    // With a body only 2000 high, pages fill after a few bands and are handed back often.
    ReportBuilder builder;
    builder.body({500, 500, 7500, 2000}).font({"Arial", 8});
    // Style calls apply to the control added last: the first fill() colours LONG, the second one
    // FRAME. Room reused from this band carries bold, colours and a long text, which would show up
    // in a later band if anything were left over.
    builder.detail("WIDE", 200)
        .string("LONG", {0, 0, 6000, 180})
        .bind([&row] { return ControlValue{"A description long enough to need room of its own, row " + std::to_string(row)}; })
        .bold()
        .color(rgb(200, 0, 0))
        .fill(rgb(230, 230, 230))
        .right()
        .box("FRAME", {0, 0, 7500, 200})
        .lineWidth(20)
        .fill(rgb(0, 0, 200));
    // Its style differs from that of WIDE in each respect (italic, size 10, centred, underlined),
    // so a font or alignment carried over from one band to the other changes the description.
    builder.detail("NOTE", 600)
        .text("WRAPPED", {0, 0, 1500, 600})
        .bind([&row] { return ControlValue{"words that wrap onto the lines below them " + std::to_string(row)}; })
        .italic()
        .fontSize(10)
        .center()
        .string("SHORT", {1600, 0, 800, 180})
        .bind([&row] { return ControlValue{std::to_string(row)}; })
        .underline();
    // The value switches between "X" on even rows and empty on odd ones, so a mark left from an
    // earlier row would be noticed.
    builder.detail("TICK", 200).check("DONE", "Paid in full", {0, 0, 3000, 200}).bind([&row] {
        return ControlValue{row % 2 == 0 ? "X" : ""};
    });
    // A single item without text, the smallest band here: anything kept from a band with more
    // items would appear as extra entries.
    builder.detail("RULE", 100).line("UNDER", {0, 50, 7500, 0}).color(rgb(0, 150, 0));
    return builder.build();
}

void printMixedBands(Report& report, int& row) {
    // The order is uneven so that bands of one kind follow different kinds, and twice their own
    // kind. Row 1 takes index 1 (NOTE), and row 10 wraps to index 0 (WIDE).
    const char* const order[] = {"WIDE", "NOTE", "TICK", "RULE", "NOTE", "WIDE", "RULE", "TICK", "WIDE", "WIDE"};
    // The 60 rows go through the list six times. One round is 4 x 200 + 2 x 600 + 2 x 200 + 2 x
    // 100 = 2600 high, so 15600 in all need at least eight pages of 2000.
    for (row = 1; row <= 60; ++row) {
        report.print(order[static_cast<std::size_t>(row) % std::size(order)]);
    }
    report.endReport();
}

TEST(ReportFlowTest, BandsLaidOutInTheRoomOfOtherBandsShowOnlyWhatTheirOwnControlsLaidOut) {
    // Each report has a row variable of its own, since its bindings stay tied to the one it was
    // built with.
    int keptRow = 0;
    Report keeping = mixedBandsReport(keptRow);
    printMixedBands(keeping, keptRow);
    // This report has no sink, so its pages stay in it until taken. They are the reference for the
    // pages laid out in reused room.
    const PageModel kept = keeping.takePages();

    HandingBackSink sink;
    int row = 0;
    Report report = mixedBandsReport(row);
    report.sendPagesTo(&sink);
    printMixedBands(report, row);

    // Makes sure that enough pages went through the sink for bands to be laid out in used room;
    // with a single page the comparison would prove nothing.
    ASSERT_GT(kept.pages.size(), 3U);
    ASSERT_EQ(sink.shown.size(), kept.pages.size());
    for (std::size_t i = 0; i < kept.pages.size(); ++i) {
        EXPECT_EQ(describe(sink.shown[i]), describe(kept.pages[i])) << "page " << i + 1;
    }
}

TEST(ReportFlowTest, ThreePageReportHasHeaderRowsAndFooterOnEachPage) {
    const PageModel model = sample::printLedger(80);

    ASSERT_EQ(model.pageCount(), 3);
    // The body is 32 x 250 = 8000 high, so rows 33 and 65 no longer fit and open pages two and
    // three.
    EXPECT_EQ(model.pages[0].bandNames(), pageBands(32));
    EXPECT_EQ(model.pages[1].bandNames(), pageBands(32));
    EXPECT_EQ(model.pages[2].bandNames(), pageBands(16));
}

TEST(ReportFlowTest, RowsFollowEachOtherAcrossPagesInPrintOrder) {
    const PageModel model = sample::printLedger(80);

    // Counts on across the pages, while the expected top starts again at 1500, the top of the
    // body, on each page.
    int row = 0;
    for (const Page& page : model.pages) {
        int expectedTop = 1500;
        for (const PlacedBand* detail : page.bandsNamed("DETAIL")) {
            ++row;
            EXPECT_EQ(textOf(*detail, "NAME"), sample::rowName(row));
            // The 32nd row of a page has its top at 1500 + 31 x 250 = 9250 and ends at 9500,
            // exactly the bottom of the body.
            EXPECT_EQ(detail->rect, (Rect{500, expectedTop, 7500, 250})) << "row " << row;
            expectedTop += 250;
        }
    }
    // The loop checks only the rows it finds; this total is what notices rows missing at the end.
    EXPECT_EQ(row, 80);
    const PlacedBand& row33 = *model.pages[1].bandsNamed("DETAIL").front();
    EXPECT_EQ(textOf(row33, "AMOUNT"), "41,266.50"); // 33 x 1,250.50, without the picture's padding
}

TEST(ReportFlowTest, FooterShowsTheNumberOfItsPage) {
    const PageModel model = sample::printLedger(80);

    for (const Page& page : model.pages) {
        const PlacedBand& footer = *page.bandsNamed("FOOTER").front();
        // The picture in the sample report has a blank after the colon and pads the number to four
        // places. A one-digit page number therefore follows four blanks.
        EXPECT_EQ(textOf(footer, "PAGENO"), "Page:    " + std::to_string(page.number));
        // The footer's place is fixed: page three, with only 16 rows, has it at 9700 just like the
        // full pages.
        EXPECT_EQ(footer.rect, (Rect{500, 9700, 7500, 300}));
    }
}

// A report whose body is 1 inch high and 6 inches wide, with bands of several sizes and a
// page-break band; the header shows a title the test may change.
Report smallReport() {
    // The sizes are chosen so that the tests can add them up against a body from 1000 to 2000 down
    // and 6000 across. The header ends at 900 and the footer starts at 2200, so neither takes room
    // from the body.
    ReportBuilder builder;
    builder.body({1000, 1000, 6000, 1000});
    builder.pageHeader({1000, 500, 6000, 400}).string("TITLE", {0, 0, 6000, 300}).value("First part");
    builder.pageFooter({1000, 2200, 6000, 300}).pageNumber("PAGENO", {0, 0, 1000, 300});
    builder.detail("ROW", 300).caption("row", {0, 0, 1000, 300});
    builder.detail("TALL", 700).caption("tall", {0, 0, 1000, 300});
    // Higher than the whole body, so it fits on no page, not even an empty one.
    builder.detail("HUGE", 1500).caption("huge", {0, 0, 1000, 300});
    // The third argument is the band's width. Bands without one take the full 6000 of the body,
    // which puts each of them in a row of its own.
    builder.detail("LABEL", 400, 2000).caption("label", {0, 0, 1000, 300});
    builder.detail("WIDELABEL", 500, 2500).caption("wide label", {0, 0, 1000, 300});
    // Takes no room and leaves no band on the page: it never appears among the names of the
    // printed bands.
    builder.pageBreak("PAGEBREAK");
    return builder.build();
}

// The rectangles come in print order and in page coordinates, so the first band of a page starts
// at 1000, 1000 and not at 0, 0.
std::vector<Rect> rectsOf(const Page& page, const std::string& band) {
    std::vector<Rect> rects;
    for (const PlacedBand* placed : page.bandsNamed(band)) {
        rects.push_back(placed->rect);
    }
    return rects;
}

TEST(ReportFlowTest, BandThatDoesNotFitStartsANewPageAfterTheFooter) {
    Report report = smallReport();
    for (int i = 0; i < 3; ++i) {
        report.print("ROW"); // 900 of the body's 1000
    }
    // A fourth row would reach 1200 of 1000. Page one is then closed with its footer, and the
    // header of page two is laid out before the row itself.
    report.print("ROW");
    report.endReport();

    // A reference into the report, which therefore has to stay alive while the pages are checked.
    const PageModel& model = report.pages();
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.pages[0].bandNames(), (std::vector<std::string>{"HEADER", "ROW", "ROW", "ROW", "FOOTER"}));
    EXPECT_EQ(model.pages[1].bandNames(), (std::vector<std::string>{"HEADER", "ROW", "FOOTER"}));
    EXPECT_EQ(rectsOf(model.pages[1], "ROW"), (std::vector<Rect>{{1000, 1000, 6000, 300}}));
}

// TALL ends at 1000 + 300 + 700 = 2000, the very bottom of the body. A fit test that refused
// equality would move it to a second page.
TEST(ReportFlowTest, BandThatFitsExactlyStaysOnThePage) {
    Report report = smallReport();
    report.print("ROW");
    report.print("TALL"); // 300 + 700 fill the body exactly
    report.endReport();

    ASSERT_EQ(report.pages().pageCount(), 1);
    EXPECT_EQ(rectsOf(report.pages().pages[0], "TALL"), (std::vector<Rect>{{1000, 1300, 6000, 700}}));
}

// HUGE is neither cut nor split: it starts at the top of page two and ends at 2500, beyond the
// body's bottom at 2000. Nothing fits below it, so the next ROW opens page three.
TEST(ReportFlowTest, BandTallerThanTheBodyPrintsAtTheTopOfItsOwnPage) {
    Report report = smallReport();
    report.print("ROW");
    report.print("HUGE");
    report.print("ROW");
    report.endReport();

    const PageModel& model = report.pages();
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(rectsOf(model.pages[1], "HUGE"), (std::vector<Rect>{{1000, 1000, 6000, 1500}}));
    EXPECT_EQ(rectsOf(model.pages[2], "ROW"), (std::vector<Rect>{{1000, 1000, 6000, 300}}));
}

TEST(ReportFlowTest, NarrowBandsPrintSideBySideWhileTheyFitAcross) {
    Report report = smallReport();
    for (int i = 0; i < 4; ++i) {
        report.print("LABEL"); // 2000 wide: three to a row of 6000
    }
    report.endReport();

    // The third label ends at 7000, the right edge of the body, and still counts as fitting. The
    // fourth goes back to the left edge, 400 further down.
    EXPECT_EQ(rectsOf(report.pages().pages[0], "LABEL"),
              (std::vector<Rect>{{1000, 1000, 2000, 400}, {3000, 1000, 2000, 400}, {5000, 1000, 2000, 400},
                                 {1000, 1400, 2000, 400}}));
}

TEST(ReportFlowTest, NextRowStartsUnderTheTallestBandOfTheRow) {
    Report report = smallReport();
    report.print("LABEL");     // 2000 x 400
    report.print("WIDELABEL"); // 2500 x 500, beside it
    // 2000 + 2500 + 2500 = 7000 is more than the 6000 across. The new row starts at 1000 + 500,
    // the height of the taller neighbour, not at 1000 + 400, where it would overlap it.
    report.print("WIDELABEL"); // no room across: next row, under the taller one
    report.print("ROW");       // full width: a row of its own
    report.endReport();

    const Page& page = report.pages().pages[0];
    EXPECT_EQ(rectsOf(page, "LABEL"), (std::vector<Rect>{{1000, 1000, 2000, 400}}));
    EXPECT_EQ(rectsOf(page, "WIDELABEL"), (std::vector<Rect>{{3000, 1000, 2500, 500}, {1000, 1500, 2500, 500}}));
    ASSERT_EQ(report.pages().pageCount(), 2); // the row (300) no longer fits under 1500 + 500
    EXPECT_EQ(rectsOf(report.pages().pages[1], "ROW"), (std::vector<Rect>{{1000, 1000, 6000, 300}}));
}

TEST(ReportFlowTest, PageBreakStartsTheNextBandOnANewPageWithTheHeaderAsItIsThen) {
    Report report = smallReport();
    report.print("ROW");
    report.print("PAGEBREAK");
    // The break only closes the page; the next header is laid out when the next band prints. That
    // is why a text set between the two shows on page two, while page one keeps the text it was
    // laid out with.
    report.control("TITLE").setText("Second part");
    report.print("ROW");
    report.endReport();

    const PageModel& model = report.pages();
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.pages[0].bandNames(), (std::vector<std::string>{"HEADER", "ROW", "FOOTER"}));
    EXPECT_EQ(textOf(*model.pages[0].bandsNamed("HEADER").front(), "TITLE"), "First part");
    EXPECT_EQ(textOf(*model.pages[1].bandsNamed("HEADER").front(), "TITLE"), "Second part");
}

TEST(ReportFlowTest, PageBreakAtEitherEndMakesNoEmptyPage) {
    Report report = smallReport();
    // No page is open yet, so this break has nothing to end.
    report.print("PAGEBREAK");
    report.print("ROW");
    // Nothing follows this break, so endReport() must not open a page only for a header and a
    // footer.
    report.print("PAGEBREAK");
    report.endReport();

    EXPECT_EQ(report.pages().pageCount(), 1);
}

TEST(ReportFlowTest, ReportThatPrintedNothingHasNoPages) {
    Report report = smallReport();
    EXPECT_FALSE(report.opened());
    // Ending is allowed without any print, and leaves no page with a header and footer alone.
    report.endReport();
    EXPECT_TRUE(report.pages().empty());
}

TEST(ReportFlowTest, HiddenBandPrintsNothing) {
    Report report = smallReport();
    // A hidden band must not open a page either, or the report would have one with only its header
    // and footer.
    report.band("ROW").setVisible(false);
    report.print("ROW");
    report.endReport();
    EXPECT_TRUE(report.pages().empty());
}

TEST(ReportFlowTest, PrintingRefusesUnknownBandsAndBandsThatPrintOnEveryPage) {
    Report report = smallReport();
    // Two different errors: a name the report does not have is out of range, while a header or
    // footer exists but is not for the caller to print, as each page brings its own.
    EXPECT_THROW(report.print("NOSUCHBAND"), std::out_of_range);
    EXPECT_THROW(report.print("HEADER"), std::invalid_argument);
    EXPECT_THROW(report.print("FOOTER"), std::invalid_argument);
}

TEST(ReportFlowTest, FormPrintsFirstOnEveryPageBehindTheOtherBands) {
    ReportBuilder builder;
    builder.body({1000, 1000, 6000, 1000});
    builder.form({0, 0, 8500, 11000}).box("BORDER", {250, 250, 8000, 10500});
    builder.pageHeader({1000, 500, 6000, 400}).caption("heading", {0, 0, 6000, 300});
    // 600 high, so two rows need 1200 of the body's 1000 and the form is seen on two pages.
    builder.detail("ROW", 600).caption("row", {0, 0, 1000, 300});
    Report report = builder.build();
    report.print("ROW");
    report.print("ROW");
    report.endReport();

    ASSERT_EQ(report.pages().pageCount(), 2);
    for (const Page& page : report.pages().pages) {
        // The place in the list stands for the order of painting, so the form has to come first to
        // lie behind the rest.
        EXPECT_EQ(page.bandNames(), (std::vector<std::string>{"FORM", "HEADER", "ROW"}));
        EXPECT_EQ(page.bands.front().rect, (Rect{0, 0, 8500, 11000}));
    }
}

TEST(ReportFlowTest, LandscapePageIsWiderThanHigh) {
    ReportBuilder builder;
    // No body is given here, so the layout works out its own from the turned page: 11000 - 2 x 500
    // across and 8500 - 2 x 500 down.
    builder.landscape();
    builder.detail("ROW", 300).caption("row", {0, 0, 1000, 300});
    Report report = builder.build();
    report.print("ROW");
    report.endReport();

    const Page& page = report.pages().pages.at(0);
    EXPECT_EQ(page.format.width(), 11000);
    EXPECT_EQ(page.format.height(), 8500);
    EXPECT_EQ(report.layout().body, (Rect{500, 500, 10000, 7500})); // inside the half-inch margins
}

} // namespace
