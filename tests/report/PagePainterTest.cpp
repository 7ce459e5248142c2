// The page painter draws a text from glyphs it shaped once, placed where QPainter::drawText
// places the text: a page painted both ways looks the same, pixel for pixel. Texts drawn together
// as one run look as each drawn alone, shapes and backgrounds painted between them included.
#include "framework/report/PagePainter.h"
#include "framework/report/ReportFonts.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace corlane::report;

constexpr int PageWidth = 850; // a letter page at 100 dots to the inch
constexpr int PageHeight = 1100;

Qt::Alignment horizontal(Alignment alignment) {
    return alignment == Alignment::Right ? Qt::AlignRight : alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Texts of every kind the painter draws: the alignments, blanks at either end, tabs and line
// breaks (drawn as blanks), accents, kerning pairs, a text that starts right to left, an
// underlined font, the same text again, and amounts, dates and times, which are placed from the
// glyphs of their figures.
Page sampleTexts() {
    const std::vector<std::string> texts = {"Account", "Debit ", " Deposit", "G/J 1042-3", "1,234,567.89", "", "AV To WAVE",
                                            "Ünïcode €£", "Tab\there", "two\nlines", "   ", "שלום world", "Account",
                                            "-9,876.05", "(12.50)", "11/04/2024", "14:07:33", "$1+2%", "7", "1,234,567.89"};
    Page page;
    page.number = 1;
    PlacedBand band{"DETAIL", BandKind::Detail, {250, 250, 8000, 10000}, {}};
    int top = 300;
    int count = 0;
    for (const std::string& text : texts) {
        for (const Alignment alignment : {Alignment::Left, Alignment::Center, Alignment::Right}) {
            FontStyle font{count % 2 == 0 ? "Arial" : "Arial Narrow", 8 + count % 3 * 2, count % 4 == 1, count % 5 == 2,
                          count % 7 == 3};
            band.items.push_back({"TEXT", TextRun{text, Rect{300 + static_cast<int>(alignment) * 2600, top, 2500, 200},
                                                  font, NoColor, NoColor, alignment}});
            ++count;
        }
        top += 250;
    }
    page.bands.push_back(band);
    return page;
}

QImage blankPage() {
    QImage image(PageWidth, PageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The page as QPainter::drawText draws each text.
QImage drawnAsText(const Page& page) {
    QImage image = blankPage();
    QPainter painter(&image);
    painter.scale(0.1, 0.1);
    for (const PlacedItem& item : page.bands.front().items) {
        const TextRun& run = std::get<TextRun>(item.content);
        painter.setFont(reportFont(run.font));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(run.rect.x, run.rect.y, run.rect.width, run.rect.height),
                         static_cast<int>(horizontal(run.alignment) | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                         QString::fromStdString(run.text));
    }
    return image;
}

QImage paintedBy(PagePainter& pagePainter, const Page& page) {
    QImage image = blankPage();
    QPainter painter(&image);
    painter.scale(0.1, 0.1);
    pagePainter.paint(painter, page);
    return image;
}

TEST(PagePainterTest, TextsLookAsDrawTextDrawsThemAlsoWhenPaintedFromKeptGlyphs) {
    const Page page = sampleTexts();
    const QImage expected = drawnAsText(page);
    PagePainter pagePainter;

    const QImage first = paintedBy(pagePainter, page);
    const QImage again = paintedBy(pagePainter, page); // every text now from its kept glyphs

    EXPECT_TRUE(first == expected);
    EXPECT_TRUE(again == expected);
}

// Lines of texts in two fonts and three colours, one with a filled box over its earlier texts,
// one with a text whose background covers an earlier text, one crossed by a line, an accented
// text and an underlined one between plain ones: wherever the order of painting matters.
Page mixedItems() {
    const FontStyle plain{"Arial", 10, false, false, false};
    const FontStyle bold{"Arial", 10, true, false, false};
    const FontStyle underlined{"Arial", 10, false, false, true};
    const Color red = rgb(200, 0, 0);
    const Color blue = rgb(0, 0, 220);
    Page page;
    page.number = 1;
    PlacedBand band{"DETAIL", BandKind::Detail, {250, 250, 8000, 10000}, {}};
    const auto text = [&band](std::string value, Rect rect, FontStyle font, Color color, Color background,
                              Alignment alignment) {
        band.items.push_back({"TEXT", TextRun{std::move(value), rect, font, color, background, alignment}});
    };
    int top = 300;
    for (int row = 0; row < 6; ++row) {
        text("1000-" + std::to_string(row), {300, top, 1200, 200}, plain, NoColor, NoColor, Alignment::Left);
        text("Deposit of the day", {1600, top, 2200, 200}, row % 2 == 0 ? plain : bold, NoColor, NoColor, Alignment::Left);
        text("1,234.5" + std::to_string(row), {3900, top, 1400, 200}, plain, row % 3 == 0 ? red : NoColor, NoColor,
             Alignment::Right);
        text("D", {5400, top, 300, 200}, plain, blue, NoColor, Alignment::Center);
        text(row == 2 ? "Réglé" : "Paid", {5800, top, 900, 200}, row == 4 ? underlined : plain, NoColor, NoColor,
             Alignment::Left);
        // Each over the texts of its line, those drawn last ("Paid") included.
        if (row == 1)
            band.items.push_back({"BOX", BoxShape{{250, top - 20, 7000, 240}, NoColor, White, 10}});
        if (row == 3)
            text("COVERED", {200, top, 7000, 200}, plain, red, rgb(255, 240, 0), Alignment::Left);
        if (row == 5)
            band.items.push_back({"LINE", LineShape{{300, top + 100}, {7000, top + 100}, White, 40}});
        text("Total", {6800, top, 1000, 200}, plain, NoColor, NoColor, Alignment::Right);
        top += 220;
    }
    page.bands.push_back(band);
    return page;
}

TEST(PagePainterTest, TextsDrawnTogetherLookAsEachDrawnAloneInThePageOrder) {
    const Page page = mixedItems();
    QImage alone = blankPage();
    {
        QPainter painter(&alone);
        painter.scale(0.1, 0.1);
        PagePainter pagePainter;
        for (const PlacedItem& item : page.bands.front().items) {
            Page single;
            single.bands.push_back(PlacedBand{"DETAIL", BandKind::Detail, page.bands.front().rect, {item}});
            pagePainter.paint(painter, single);
        }
    }
    PagePainter pagePainter;

    const QImage together = paintedBy(pagePainter, page);

    EXPECT_TRUE(together == alone);
    EXPECT_FALSE(together == blankPage());
}

} // namespace
