// A text of printable ASCII characters placed from the glyphs learnt once per font comes out as
// the font's own layout places it and measures as QFontMetricsF measures it, kerning included,
// in whichever thread, and for however many reports, the glyphs serve.
#include "framework/report/AsciiGlyphs.h"
#include "framework/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace corlane::report;

// The fonts and sizes the posting reports print in, and a few others.
const std::vector<FontStyle> asciiFonts = {
    {"Arial Narrow", 8},  {"Arial Narrow", 8, true},  {"Arial Narrow", 5},  {"Arial Narrow", 6},
    {"Arial Narrow", 9},  {"Arial Narrow", 10, true}, {"Arial Narrow", 12}, {"Arial Narrow", 14, true},
    {"Arial Narrow", 20, true}, {"Arial", 10},        {"Arial", 9, false, true}, {"Courier New", 10},
    {"Courier", 8},       {"Arial Narrow", 8, false, false, true}};

const std::vector<std::string> asciiTexts = {"Account", " Deposit", "Debit ", "AV To WAVE", "Ty. LT Yo, \"F.\"",
                                             "1,234,567.89-", "(12.50)", "11/04/2024", "~`!@#$%^&*_+={}[]|\\:;'<>?",
                                             " ", "  two  blanks  "};

// Every text of the list placed and measured by the glyphs as the font's layout and metrics, in
// the thread that calls, place and measure it.
void expectPlacedAsTheLayoutDoes(const FontStyle& style, const AsciiGlyphs& glyphs) {
    const QFont font = reportFont(style);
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

TEST(AsciiGlyphsTest, TextsArePlacedAndMeasuredAsTheFontsLayoutDoes) {
    for (const FontStyle& style : asciiFonts)
        expectPlacedAsTheLayoutDoes(style, AsciiGlyphs(reportFont(style)));
}

// The glyphs are learnt once per program: a second report's glyphs, and those of a thread
// started later (a report's PDF is written on a thread of its own), place every text as the
// layout of their own thread does, with their own thread's raw font.
TEST(AsciiGlyphsTest, GlyphsLearntOnceServeLaterReportsAndOtherThreadsAlike) {
    for (const FontStyle& style : asciiFonts) {
        const AsciiGlyphs first(reportFont(style));
        expectPlacedAsTheLayoutDoes(style, first);
        expectPlacedAsTheLayoutDoes(style, AsciiGlyphs(reportFont(style)));
        std::thread([&style] { expectPlacedAsTheLayoutDoes(style, AsciiGlyphs(reportFont(style))); }).join();
        std::thread([&style] {
            const QFont font = reportFont(style);
            const AsciiGlyphs measuring(font, GlyphUse::Measuring);
            ASSERT_TRUE(measuring.usable());
            for (const std::string& text : asciiTexts)
                EXPECT_EQ(measuring.width(text), QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text))) << text;
        }).join();
    }
}

// A thread that keeps its fonts (a painter thread, from one document to the next) draws each
// font's glyphs with the raw font it bound for that very font: fonts of one family that differ in
// size, weight, slant or underline only, met in turn and then again, each place every text as
// the thread's own layout of that font does.
TEST(AsciiGlyphsTest, AThreadKeepingItsFontsDrawsEachFontWithTheRawFontItBoundForIt) {
    std::thread([] {
        const AsciiGlyphs::KeptThreadFonts kept;
        for (int round = 0; round < 2; ++round) {
            for (const FontStyle& style : asciiFonts) {
                SCOPED_TRACE("round " + std::to_string(round));
                expectPlacedAsTheLayoutDoes(style, AsciiGlyphs(reportFont(style)));
            }
        }
    }).join();
}

// Fonts no other test uses, so that the threads meet them unlearnt and learn them at once.
TEST(AsciiGlyphsTest, ThreadsMeetingAnUnlearntFontAtOnceEachPlaceItsTextsAsTheirLayoutDoes) {
    const std::vector<FontStyle> fresh = {{"Arial", 13}, {"Arial Narrow", 11, false, true}, {"Courier New", 7, true}};
    std::vector<std::thread> threads;
    std::atomic<int> ready = 0;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&fresh, &ready] {
            ++ready;
            while (ready < 3) {
                std::this_thread::yield();
            }
            for (const FontStyle& style : fresh)
                expectPlacedAsTheLayoutDoes(style, AsciiGlyphs(reportFont(style)));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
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
