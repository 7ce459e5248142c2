// The page painter draws a text from glyphs it shaped once, placed where QPainter::drawText
// places the text: a page painted both ways looks the same, pixel for pixel.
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

} // namespace
