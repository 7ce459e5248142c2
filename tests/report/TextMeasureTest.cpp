// A report's text measure gives the answers of the plain fitting functions, whether it measures
// a text or finds it measured before, and keeps a bounded number of texts.
#include "framework/report/ReportFonts.h"
#include "framework/report/TextCache.h"
#include "framework/report/TextFit.h"

#include <QFontMetricsF>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace corlane::report;

TEST(TextMeasureTest, FitsAsFitToWidthDoesTheFirstTimeAndEveryTimeAfter) {
    struct Case {
        std::string text;
        FontStyle font;
        double width;
    };
    const FontStyle narrow{"Arial Narrow", 8};
    const FontStyle bold{"Arial", 10, true};
    const std::vector<Case> cases = {
        {"1,234.56", narrow, 670},                                          // fits
        {"A description far too long for a narrow column", narrow, 600},    // cut
        {"A description far too long for a narrow column", narrow, 2000},   // the same text fits a wider column
        {"A description far too long for a narrow column", bold, 600},      // and is cut otherwise in another font
        {"", narrow, 100},
        {"Ünïcode €£ cut between characters", bold, 400},
        {std::string("bad \xff byte"), narrow, 2000},                        // not UTF-8: read back as Qt reads it
        {std::string("bad \xff byte"), narrow, 100},
    };
    TextMeasure measure;
    for (int round = 1; round <= 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text + " in " + std::to_string(c.width) + ", round " + std::to_string(round));
            EXPECT_EQ(measure.fitToWidth(c.text, c.font, c.width), fitToWidth(c.text, reportFont(c.font), c.width));
        }
    }
}

// Texts of ASCII characters are measured from their characters' advances: the cut falls where
// Qt's own measure cuts, at every width, kerned pairs and blanks at either end included.
TEST(TextMeasureTest, AsciiTextsAreCutWhereQtCutsThemAtEveryWidth) {
    const std::vector<FontStyle> fonts = {{"Arial Narrow", 8}, {"Arial", 10, true}, {"Arial", 8, false, true}};
    const std::vector<std::string> texts = {"AV To WAVE Ty. LT Yo", " Deposit  ", "1,234,567.89-",
                                            "P.O. #4711 / Job 12-003"};
    TextMeasure measure;
    for (const FontStyle& font : fonts) {
        for (const std::string& text : texts) {
            const double whole = QFontMetricsF(reportFont(font)).horizontalAdvance(QString::fromStdString(text));
            for (double width = 0; width <= whole + 40; width += 7) {
                SCOPED_TRACE(font.name + " " + std::to_string(font.size) + ": '" + text + "' in " + std::to_string(width));
                EXPECT_EQ(measure.fitToWidth(text, font, width), fitToWidth(text, reportFont(font), width));
            }
            EXPECT_EQ(measure.fitToWidth(text, font, whole), text);
        }
    }
}

TEST(TextMeasureTest, WrapsAsWrapToWidthDoesAlsoTheSameTextTwice) {
    const FontStyle font{"Arial Narrow", 8};
    const std::string text = "A run-log line that explains at some length why a line of the journal could not post.";
    TextMeasure measure;

    const std::vector<std::string> expected = wrapToWidth(text, reportFont(font), 1500);
    EXPECT_EQ(measure.wrapToWidth(text, font, 1500), expected);
    EXPECT_EQ(measure.wrapToWidth(text, font, 1500), expected);
    EXPECT_EQ(measure.wrapToWidth(text, font, 4000), wrapToWidth(text, reportFont(font), 4000));
    EXPECT_EQ(measure.lineHeight(font), lineHeight(reportFont(font)));
}

TEST(TextMeasureTest, TheCacheStartsAfreshWhenFullSoItsSizeIsBounded) {
    TextCache<int> cache(3);
    for (int i = 0; i < 10; ++i) {
        cache.add(0, "text " + std::to_string(i), i);
        EXPECT_LE(cache.size(), 3u);
        ASSERT_NE(cache.find(0, "text " + std::to_string(i)), nullptr);
        EXPECT_EQ(*cache.find(0, "text " + std::to_string(i)), i);
    }
    EXPECT_EQ(cache.find(1, "text 9"), nullptr) << "kept per font";
}

} // namespace
