// A text of printable ASCII characters placed from the glyphs learnt once per font comes out as
// the font's own layout places it and measures as QFontMetricsF measures it, kerning included.
#include "framework/report/AsciiGlyphs.h"
#include "framework/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace corlane::report;

const std::vector<FontStyle> asciiFonts = {
    {"Arial Narrow", 8}, {"Arial Narrow", 8, true}, {"Arial", 10}, {"Arial", 9, false, true}, {"Courier New", 10}};

const std::vector<std::string> asciiTexts = {"Account", " Deposit", "Debit ", "AV To WAVE", "Ty. LT Yo, \"F.\"",
                                             "1,234,567.89-", "(12.50)", "11/04/2024", "~`!@#$%^&*_+={}[]|\\:;'<>?",
                                             " ", "  two  blanks  "};

TEST(AsciiGlyphsTest, TextsArePlacedAndMeasuredAsTheFontsLayoutDoes) {
    for (const FontStyle& style : asciiFonts) {
        const QFont font = reportFont(style);
        const AsciiGlyphs glyphs(font);
        ASSERT_TRUE(glyphs.usable()) << style.name << " " << style.size;
        for (const std::string& text : asciiTexts) {
            SCOPED_TRACE(style.name + " " + std::to_string(style.size) + ": '" + text + "'");
            const QString line = QString::fromStdString(text);
            QTextLayout layout(line, font);
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine first = layout.createLine();
            first.setLineWidth(0x01000000);
            first.setPosition(QPointF(0, 0));
            layout.endLayout();
            const QList<QGlyphRun> expected = layout.glyphRuns();
            ASSERT_EQ(expected.size(), 1);

            double advance = 0;
            const QGlyphRun placed = glyphs.glyphRun(text, advance);
            EXPECT_EQ(placed.glyphIndexes(), expected.front().glyphIndexes());
            EXPECT_EQ(placed.positions(), expected.front().positions());
            EXPECT_TRUE(placed.rawFont() == expected.front().rawFont());
            EXPECT_EQ(advance, first.horizontalAdvance());
            EXPECT_EQ(glyphs.width(text), QFontMetricsF(font).horizontalAdvance(line));

            std::vector<double> widths;
            glyphs.prefixWidths(text, widths);
            ASSERT_EQ(widths.size(), text.size() + 1);
            for (qsizetype length = 0; length <= line.size(); ++length)
                EXPECT_EQ(widths[static_cast<std::size_t>(length)], QFontMetricsF(font).horizontalAdvance(line.left(length)))
                    << "the first " << length << " characters";
        }
    }
}

TEST(AsciiGlyphsTest, OnlyTextsOfPrintableAsciiCharactersAreCovered) {
    EXPECT_TRUE(AsciiGlyphs::covers("Deposit 1,234.56 ~"));
    EXPECT_FALSE(AsciiGlyphs::covers(""));
    EXPECT_FALSE(AsciiGlyphs::covers("Tab\there"));
    EXPECT_FALSE(AsciiGlyphs::covers("two\nlines"));
    EXPECT_FALSE(AsciiGlyphs::covers("Ünïcode"));
    EXPECT_FALSE(AsciiGlyphs::covers(std::string("bad \xff byte")));
    EXPECT_FALSE(AsciiGlyphs::covers("delete \x7f"));
}

} // namespace
