// The parts the PDF writer builds a document from: the font subset, the glyph placement of the
// content stream, the character map back to text, and the object file with its table of places.
#include "framework/report/PdfContentStream.h"
#include "framework/report/PdfFontSubset.h"
#include "framework/report/PdfObjectWriter.h"
#include "framework/report/PdfTextEncoding.h"
#include "framework/report/ReportFonts.h"

#include <QBuffer>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <zlib.h>

#include <charconv>
#include <functional>
#include <cmath>
#include <iomanip>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace corlane::report;

// Glyph numbers hold only within one font, so the tests take both the numbers and the outlines
// from the font this resolves for a style.
QRawFont rawFontOf(const FontStyle& style) { return QRawFont::fromFont(reportFont(style)); }

// Answers 0, the number of the missing glyph, when the font gives no glyph at all. fromUcs4 also
// takes characters beyond 16 bits, which become two UTF-16 units.
quint32 glyphOf(const QRawFont& font, char32_t character) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

// Adds up the file as big-endian 32-bit words, wrapping on overflow. A last word that is cut short
// is filled with zeros: a 6-byte file gives one whole word, then bytes 4 and 5 followed by two
// zero bytes.
std::uint32_t wholeFileChecksum(const QByteArray& file) {
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < file.size(); at += 4) {
        std::uint32_t word = 0;
        for (qsizetype i = 0; i < 4; ++i) {
            word = word << 8 | (at + i < file.size() ? static_cast<unsigned char>(file[at + i]) : 0u);
        }
        sum += word;
    }
    return sum;
}

TEST(PdfFontSubsetTest, KeepsTheOutlinesOfTheGlyphsUsedUnderTheirNumbersAndEmptiesTheRest) {
    for (const FontStyle& style : {FontStyle{"Arial", 10}, FontStyle{"Arial", 10, true}, FontStyle{"Arial Narrow", 9, false, true}}) {
        const QRawFont font = rawFontOf(style);
        PdfFontSubset subset(font);
        ASSERT_TRUE(subset.usable()) << style.name;
        const std::u32string used = U"A7é€";
        for (const char32_t character : used) {
            subset.use(static_cast<std::uint16_t>(glyphOf(font, character)), character);
        }
        const QByteArray file = subset.fontFile();
        // The adjustment is this constant less the sum of the file with that field at zero, so
        // adding up the finished file, field included, must give the constant itself.
        EXPECT_EQ(wholeFileChecksum(file), 0xB1B0AFBAu) << "the head table's checksum adjustment";

        // Loaded at the pixel size of the source font, because glyph paths are scaled to it and
        // are compared point for point below.
        const QRawFont loaded(file, font.pixelSize());
        ASSERT_TRUE(loaded.isValid()) << style.name;
        for (const char32_t character : used) {
            // The number comes from the source font and is used in the loaded one, which works
            // only if the subset leaves glyphs under their old numbers.
            const quint32 glyph = glyphOf(font, character);
            const QPainterPath original = font.pathForGlyph(glyph);
            // Two empty paths would compare equal, so a glyph without an outline would prove
            // nothing.
            ASSERT_FALSE(original.isEmpty());
            // An accented letter built from other glyphs shows only if they came along.
            EXPECT_EQ(loaded.pathForGlyph(glyph), original) << style.name << " glyph " << glyph;
        }
        // None of these serves as a part of the letters used, so their outlines have no reason to
        // come along as é's parts do.
        for (const char32_t unused : std::u32string(U"BZ9q")) {
            EXPECT_TRUE(loaded.pathForGlyph(glyphOf(font, unused)).isEmpty()) << style.name << " kept an unused glyph";
        }
        // rfind from position 0 can match only at the start, which makes this a prefix test. The
        // one prefix has to fit all three styles, the narrow one included.
        EXPECT_EQ(subset.name().rfind("LiberationSans", 0), 0u) << subset.name();
    }
}

TEST(PdfFontSubsetTest, GlyphsUsedWithoutTheirCharacterReadBackThroughTheFontsCharacterMap) {
    const QRawFont font = rawFontOf({"Arial", 10});
    PdfFontSubset subset(font);
    const auto a = static_cast<std::uint16_t>(glyphOf(font, U'a'));
    const auto euro = static_cast<std::uint16_t>(glyphOf(font, U'€'));
    const auto space = static_cast<std::uint16_t>(glyphOf(font, U' '));
    subset.use(a, U'a');
    // 0 stands for no known character, so the euro sign expected below can come only from the
    // font's own character map.
    subset.use(euro, 0);
    subset.use(space, U' ');
    subset.use(a, U'x'); // the first character given stays

    const std::map<std::uint16_t, std::u32string> characters = subset.characters();
    EXPECT_EQ(characters.at(a), U"a");
    EXPECT_EQ(characters.at(euro), U"€");
    EXPECT_EQ(characters.at(space), U" ");
    EXPECT_FALSE(characters.contains(0)) << "the missing glyph shows no character";
    EXPECT_EQ(subset.advance(space), 278); // 569 of 2048, rounded as text readers are given widths
}

TEST(PdfTextEncodingTest, CharacterMapListsEveryGlyphInSectionsOfAHundred) {
    std::map<std::uint16_t, std::u32string> characters;
    for (std::uint16_t glyph = 1; glyph <= 150; ++glyph) {
        // Glyph 1 gets 'A' + 1, which is 'B', hence the entry <0001> <0042> looked for below.
        characters[glyph] = std::u32string(1, static_cast<char32_t>(U'A' + glyph % 26));
    }
    characters[200] = U"\U0001F600"; // beyond 16 bits: a surrogate pair
    characters[201] = U"";           // shows nothing: left out
    const std::string map = toUnicodeMap(characters);

    std::vector<int> sections;
    const QRegularExpression begin("(\\d+) beginbfchar");
    for (auto found = begin.globalMatch(QString::fromStdString(map)); found.hasNext();) {
        sections.push_back(found.next().captured(1).toInt());
    }
    // The 150 glyphs of the loop and glyph 200 make 151 entries, while glyph 201 with its empty
    // text is not counted. The format allows at most 100 entries in a section, which leaves 51 for
    // the second.
    EXPECT_EQ(sections, (std::vector<int>{100, 51}));
    EXPECT_NE(map.find("<0001> <0042>"), std::string::npos);
    EXPECT_NE(map.find("<00C8> <D83DDE00>"), std::string::npos);
    EXPECT_EQ(map.find("<00C9>"), std::string::npos);
    // The range of valid codes, not an entry for glyph 0: it declares that codes are two bytes
    // long.
    EXPECT_NE(map.find("<0000> <FFFF>"), std::string::npos);
}

// Writing the units in hex lets parentheses through without escapes. An empty text still carries
// the mark, and the four UTF-8 bytes of the last case are one character that becomes the surrogate
// pair D83D DE00.
TEST(PdfTextEncodingTest, TextStringsAreUtf16WithByteOrderMarkInHex) {
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", "<FEFF>"},
        {"A/P (1)", "<FEFF0041002F00500020002800310029>"},
        {"Ü€", "<FEFF00DC20AC>"},
        {"\xF0\x9F\x98\x80", "<FEFFD83DDE00>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pdfTextString(c.text), c.expected) << c.text;
    }
}

struct ShownGlyph {
    std::uint16_t glyph;
    double x;
};

// Replays a content stream's glyph runs the way a reader does: the text matrix's x, then each
// glyph's width times the size, each number in the array moving the next glyph left.
std::vector<ShownGlyph> replay(const std::string& content, double size, double advance) {
    std::vector<ShownGlyph> shown;
    // Captures the x of the text matrix and the inside of the array. The y is matched but not
    // kept, since only places along the line are compared.
    const QRegularExpression run(R"(1 0 0 -1 (-?[0-9.]+) -?[0-9.]+ Tm \[(.*?)\] TJ)");
    for (auto found = run.globalMatch(QString::fromStdString(content)); found.hasNext();) {
        const auto match = found.next();
        double x = match.captured(1).toDouble();
        const QString array = match.captured(2);
        // A part is either a hex string or a number. Digits inside the angle brackets are taken
        // with their string, so they are never read as a move.
        const QRegularExpression item(R"(<([0-9A-F]*)>|(-?[0-9.]+))");
        for (auto parts = item.globalMatch(array); parts.hasNext();) {
            const auto part = parts.next();
            if (!part.captured(2).isEmpty()) {
                // Moves are in thousandths of the size and count leftwards: at size 100, a 30 sets
                // the next glyph 3 units back, which is how the kerned pair gets from 1100 to
                // 1097.
                x -= part.captured(2).toDouble() * size / 1000.0;
                continue;
            }
            const QString codes = part.captured(1);
            // Four hex digits make one glyph number, and every glyph is taken to have the same
            // advance.
            for (qsizetype at = 0; at + 4 <= codes.size(); at += 4) {
                shown.push_back({static_cast<std::uint16_t>(codes.mid(at, 4).toUInt(nullptr, 16)), x});
                x += advance * size / 1000.0;
            }
        }
    }
    return shown;
}

// Each case is written glyph by glyph and replayed. At size 100 a glyph is 50 wide, so places 50
// apart need no move. In the drifting case the seventh glyph is 0.06 off its widths, beyond the
// 0.05 allowed below, so one correction is needed and one must do. At size 120 the third glyph
// stands at 540 instead of 620, and the fourth follows it at its width of 60.
TEST(PdfContentStreamTest, GlyphsLandWhereTheLayoutPutThemWithMovesOnlyWhereTheirWidthsDoNot) {
    struct Case {
        const char* name;
        double size;
        std::vector<double> places; // of glyphs 1, 2, 3 ..., each 500 thousandths of the size wide
        int moves;                  // numbers expected in the array
    } cases[] = {
        {"at their widths", 100, {1000, 1050, 1100, 1150}, 0},
        {"kerned pair", 100, {1000, 1050, 1097, 1147}, 1},
        {"drifting by a hundredth each", 100, {1000, 1050.01, 1100.02, 1150.03, 1200.04, 1250.05, 1300.06}, 1},
        {"a glyph set back", 120, {500, 560, 540, 600}, 1},
        {"fractional places", 111.11, {20.5, 76.055, 131.61, 187.165}, 0},
    };
    for (const Case& c : cases) {
        PdfContentStream out(792);
        out.beginGlyphs("F0", c.size, c.places.front(), 700);
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            out.glyphAt(static_cast<std::uint16_t>(i + 1), c.places[i], 500);
        }
        out.endGlyphs();
        const std::string content = out.take();
        const std::vector<ShownGlyph> shown = replay(content, c.size, 500);
        ASSERT_EQ(shown.size(), c.places.size()) << c.name << "\n" << content;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].glyph, i + 1) << c.name;
            EXPECT_NEAR(shown[i].x, c.places[i], 0.05) << c.name << " glyph " << i + 1 << "\n" << content;
        }
        const std::string array = content.substr(content.find('['));
        // Counts only numbers standing between two hex strings, beginning at the array so that the
        // text matrix is left out.
        const auto moves = QString::fromStdString(array).count(QRegularExpression(">-?[0-9.]+<"));
        EXPECT_EQ(moves, c.moves) << c.name << "\n" << content;
    }
}

// Holds glyphRun, which takes a whole run at once, to the bytes that beginGlyphs, glyphAt and
// endGlyphs write for the same glyphs, and checks that writtenGlyphRun can put a run's written
// form into another stream unchanged.
TEST(PdfContentStreamTest, AWholeRunIsWrittenAsGlyphByGlyph) {
    struct Case {
        const char* name;
        double size;
        double y;
        std::vector<double> places;
        std::vector<double> advances;
    } cases[] = {
        {"at their widths", 100, 700, {1000, 1050, 1100, 1150}, {500, 500, 500, 500}},
        {"kerned and drifting", 111.11, 12.5, {20.5, 76.055, 131.0, 187.165, 240.01}, {500, 498, 505, 500, 333}},
        {"a glyph set back", 120, -3, {500, 560, 540, 600}, {500, 500, 500, 500}},
        {"one glyph", 139, 1008.141, {3550.078}, {722}},
        {"moves too large for whole thousandths", 1e-12, 5, {0, 1e6, -1e6, 3e9}, {500, 0, 1, 2}},
        {"a long run after short ones", 83, 400, {}, {}},
    };
    // Index 5 is the long run, left empty in the table and filled here, so the order of the cases
    // matters.
    cases[5].places.resize(700);
    cases[5].advances.resize(700);
    for (std::size_t i = 0; i < 700; ++i) {
        // A glyph 556 wide at size 83 covers 46.148, while places lie 46.1 apart. The difference
        // of 0.048 builds up from glyph to glyph, and each seventh glyph stands another 0.3 off,
        // so the run mixes glyphs at their widths with moves.
        cases[5].places[i] = 375 + static_cast<double>(i) * 46.1 + (i % 7 == 0 ? 0.3 : 0);
        cases[5].advances[i] = 556;
    }
    PdfContentStream runs(792);      // one stream for every case, as a page writes many runs
    PdfContentStream oneByOne(792);
    PdfContentStream again(792);     // each run written from the glyphs the first stream answered
    for (const Case& c : cases) {
        std::vector<std::uint16_t> glyphs;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            // Spreads the numbers over the whole 16-bit range. In the long run they pass its end
            // and wrap: i = 68 gives 66439, which is kept as 903.
            glyphs.push_back(static_cast<std::uint16_t>(3 + i * 977));
        }
        // Copied into a string of its own before any of the streams is written to again.
        const std::string written(
            runs.glyphRun("F1", c.size, c.y, glyphs.data(), c.places.data(), c.advances.data(), glyphs.size()));
        oneByOne.beginGlyphs("F1", c.size, c.places.front(), c.y);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            oneByOne.glyphAt(glyphs[i], c.places[i], c.advances[i]);
        }
        oneByOne.endGlyphs();
        // content() holds everything written so far, not only this run, so one difference would
        // show again in every later case; the assertion stops at the first.
        ASSERT_EQ(runs.content(), oneByOne.content()) << c.name;
        again.writtenGlyphRun("F1", c.size, c.places.front(), c.y, written);
        ASSERT_EQ(again.content(), runs.content()) << c.name;
        // A shape between runs ends the text object; the next run opens another.
        for (PdfContentStream* stream : {&runs, &oneByOne, &again}) {
            stream->rectangle(1, 2, 3, 4);
        }
    }
}

TEST(PdfContentStreamTest, AStreamStartedAgainForAPageWritesWhatANewStreamWrites) {
    // Each page leaves the stream in a state of its own: colours, line width, an open text
    // object in a font; the next page must start from the format's starting state again.
    const std::uint16_t glyphs[] = {36, 37};
    const double places[] = {100, 160};
    // At size 9 an advance of 600 covers 5.4 while the glyphs stand 60 apart, so each run also
    // holds a large move.
    const double advances[] = {600, 600};
    const std::function<void(PdfContentStream&)> pages[] = {
        [&](PdfContentStream& out) {
            out.fillColor(rgb(255, 0, 0));
            out.strokeColor(rgb(0, 0, 255));
            out.lineWidth(3);
            out.glyphRun("F2", 9, 700, glyphs, places, advances, 2);
        },
        [&](PdfContentStream& out) {
            out.fillColor(rgb(255, 0, 0)); // red again: written, the page starts black
            out.glyphRun("F2", 9, 500, glyphs, places, advances, 2); // the font set again
            out.beginGlyphs("F2", 9, 300, 300);                      // left open
            out.glyphAt(36, 300, 600);
        },
        [&](PdfContentStream& out) {
            out.strokeColor(rgb(0, 0, 255));
            out.lineWidth(3);
            out.moveTo(1, 1);
            out.lineTo(5, 5);
            out.stroke();
            out.glyphRun("F2", 9, 700, glyphs, places, advances, 2);
        },
        [&](PdfContentStream& out) { out.lineWidth(1); }, // the starting width: not written
    };
    // The height goes into the first line of the stream, so a restart that kept the old one would
    // show on the second and third pages.
    const double heights[] = {792, 612, 1008, 792};
    PdfContentStream kept(heights[0]);
    for (std::size_t page = 0; page < std::size(pages); ++page) {
        // The first page uses the stream as constructed; only later pages go through restart.
        if (page > 0) {
            kept.restart(heights[page]);
        }
        pages[page](kept);
        PdfContentStream fresh(heights[page]);
        pages[page](fresh);
        // finish() on the kept stream must give what take() gives on a new one, also for the
        // second page, whose glyph run was never ended.
        EXPECT_EQ(kept.finish(), fresh.take()) << "page " << page + 1;
    }
}

TEST(PdfContentStreamTest, PageSpaceIsThousandthsOfAnInchFromTheTopAndNumbersAreShort) {
    PdfContentStream out(792);
    out.fillColor(NoColor); // black: the starting colour, not written
    out.strokeColor(rgb(255, 0, 0));
    out.lineWidth(0);
    // -0.0001 rounds to zero and must lose its sign, and 1.23456 becomes 1.235.
    out.rectangle(-0.0001, 1.23456, 100, 0.5);
    out.stroke();
    out.fillColor(rgb(0, 128, 255));
    const std::string content = out.take();
    // A point is 1/72 inch, so a thousandth of an inch is 0.072 points. The negative factor turns
    // y downwards and 792, the page height, puts its zero at the top. In the fill colour, 128 /
    // 255 is written as 0.502.
    EXPECT_EQ(content, "0.072 0 0 -0.072 0 792 cm\n"
                       "1 0 0 RG\n"
                       "0 w\n"
                       "0 1.235 100 0.5 re\n"
                       "S\n"
                       "0 0.502 1 rg\n");
}

// A value as the format writes it, through the general conversion: rounded to the thousandth,
// written with three decimals, trailing zeros and a trailing point left out, no "-0".
std::string shortNumber(double value) {
    // std::round takes halves away from zero, so 0.0005 becomes 0.001 and -0.0005 becomes -0.001.
    double rounded = std::round(value * 1000.0) / 1000.0;
    // Negative zero also equals 0, so this assignment drops its sign.
    if (rounded == 0)
        rounded = 0;
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 3);
    std::string result(text, written.ptr);
    // The three decimals guarantee a point, where this loop stops at the latest: "8500.000"
    // shrinks to "8500." and keeps the zeros of its whole part.
    while (result.back() == '0')
        result.pop_back();
    if (result.back() == '.')
        result.pop_back();
    return result;
}

// The number a line's width sets, as written.
std::string writtenWidth(double value) {
    PdfContentStream out(792);
    out.lineWidth(value == 1 ? 2 : value); // 1, the starting width, is not written
    const std::string content = out.take();
    // The number is all that stands between the opening matrix line and the width operator.
    const std::size_t start = content.find("cm\n") + 3;
    return content.substr(start, content.find(" w\n") - start);
}

TEST(PdfContentStreamTest, NumbersAreTheirValueToTheThousandthWithoutTrailingZeros) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {0, "0"},           {-0.0, "0"},          {-0.0004, "0"},        {0.0005, "0.001"},    {-0.0005, "-0.001"},
        {2, "2"},           {12.5, "12.5"},       {-12.5, "-12.5"},      {0.25, "0.25"},       {1.23456, "1.235"},
        {999.9996, "1000"}, {-999.9994, "-999.999"}, {8500, "8500"},      {10.05, "10.05"},     {0.1, "0.1"},
        {123456789.25, "123456789.25"}, {-7.0001, "-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writtenWidth(c.value), c.written) << c.value;

    // Places, sizes and moves of every scale a page holds, against the general conversion.
    std::mt19937 random(20261217);
    for (int i = 0; i < 20000; ++i) {
        // The cast to int comes before the subtraction, as the unsigned result of random() would
        // wrap below zero. Scales run from 0.001 to 1000000.
        const double scale = std::pow(10.0, static_cast<int>(random() % 10) - 3);
        const double value = (static_cast<double>(random()) / random.max() - 0.5) * 2 * scale;
        // writtenWidth puts 2 in place of exactly 1, so the expected text does the same. Seventeen
        // digits are enough to name the failing double exactly.
        ASSERT_EQ(writtenWidth(value), value == 1 ? "2" : shortNumber(value)) << std::setprecision(17) << value;
    }
}

TEST(PdfContentStreamTest, NumbersWrittenAgainInOneStreamReadTheSame) {
    // A few thousand values met again and again in one stream, as a document's places and moves
    // are, enough that values share the stream's memory of written numbers and push each other out.
    std::mt19937 random(1217);
    // Starts with both zeros, a pair differing only in sign, and values too large for thousandths
    // to matter, then fills up with random ones.
    std::vector<double> pool = {0, -0.0, 1422.328, -1422.328, 90.95, 0.5, 1e16, -3e20, 123456789.25};
    while (pool.size() < 3000) {
        const double scale = std::pow(10.0, static_cast<int>(random() % 8) - 2);
        pool.push_back((static_cast<double>(random()) / random.max() - 0.5) * 2 * scale);
    }
    PdfContentStream out(792);
    std::string expected = "0.072 0 0 -0.072 0 792 cm\n";
    // Makes 60000 draws from 3000 values, so a value comes up about twenty times on average, with
    // many others in between.
    for (int i = 0; i < 30000; ++i) {
        const double x = pool[random() % pool.size()];
        const double y = pool[random() % pool.size()];
        out.moveTo(x, y);
        expected += shortNumber(x) + ' ' + shortNumber(y) + " m\n";
    }
    EXPECT_EQ(out.take(), expected);
}

// The objects' places from the file's cross-reference table.
std::vector<long long> tableOffsets(const std::string& file) {
    std::vector<long long> offsets;
    // The line end before the keyword keeps this from matching the end of "startxref".
    const std::size_t table = file.rfind("\nxref\n");
    std::istringstream in(file.substr(table + 6));
    int first = 0;
    int count = 0;
    in >> first >> count;
    for (int i = 0; i < count; ++i) {
        long long offset = 0;
        int generation = 0;
        std::string kind;
        in >> offset >> generation >> kind;
        // Free entries become -1 but keep their place in the list, so an object's number is also
        // its index.
        offsets.push_back(kind == "n" ? offset : -1);
    }
    return offsets;
}

TEST(PdfObjectWriterTest, TheTableGivesEachObjectsPlaceAndStreamsInflateToTheirData) {
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
    PdfObjectWriter writer(buffer);
    // Numbers are given out before anything is written, which lets the catalog name an object that
    // follows it in the file. The writing order below differs from the number order on purpose: a
    // table filled in writing order would give wrong places.
    const int later = writer.reserve();
    const int stream = writer.reserve();
    const int catalog = writer.reserve();
    const std::string data(5000, 'x');
    writer.writeStream(stream, "/Type /Test", data);
    writer.writeObject(catalog, "<< /Type /Catalog /Later " + std::to_string(later) + " 0 R >>");
    writer.writeObject(later, "(written after the object naming it)");
    ASSERT_TRUE(writer.finish(catalog, later)) << writer.errorText();

    const std::string file = buffer.data().toStdString();
    ASSERT_EQ(file.rfind("%PDF-1.4\n", 0), 0u);
    const std::vector<long long> offsets = tableOffsets(file);
    // Three reserved objects and object 0.
    ASSERT_EQ(offsets.size(), 4u);
    EXPECT_EQ(offsets[0], -1) << "object 0 heads the free list";
    for (int number : {later, stream, catalog}) {
        const std::string opening = std::to_string(number) + " 0 obj\n";
        EXPECT_EQ(file.compare(static_cast<std::size_t>(offsets[static_cast<std::size_t>(number)]), opening.size(), opening), 0)
            << "object " << number;
    }
    const std::size_t startxref = file.rfind("startxref\n");
    EXPECT_EQ(std::stoll(file.substr(startxref + 10)), static_cast<long long>(file.rfind("xref\n0 ")));
    EXPECT_NE(file.find("/Size 4 /Root " + std::to_string(catalog) + " 0 R /Info " + std::to_string(later) + " 0 R"),
              std::string::npos);

    // The stream is the first object written, so the first length in the file is its own.
    const std::size_t length = file.find("/Length ");
    const std::size_t size = std::stoul(file.substr(length + 8));
    const std::size_t begin = file.find("stream\n", length) + 7;
    EXPECT_EQ(file.compare(begin + size, 10, "\nendstream"), 0) << "the length is the stream's";
    // Ten spare bytes let a stream that inflates to slightly too much show up in the comparison
    // instead of being cut to the expected size.
    std::string inflated(data.size() + 10, '\0');
    uLongf inflatedSize = static_cast<uLongf>(inflated.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedSize,
                         reinterpret_cast<const Bytef*>(file.data() + begin), static_cast<uLong>(size)),
              Z_OK);
    inflated.resize(inflatedSize);
    EXPECT_EQ(inflated, data);
}

// The data as a fresh zlib compressor makes it at the fastest level.
std::string freshlyCompressed(const std::string& data) {
    std::string out(compressBound(static_cast<uLong>(data.size())), '\0');
    // Holds the room in the buffer going in and the compressed length coming out.
    uLongf size = static_cast<uLongf>(out.size());
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                        static_cast<uLong>(data.size()), Z_BEST_SPEED),
              Z_OK);
    out.resize(size);
    return out;
}

TEST(StreamDeflaterTest, EachStreamComesOutAsAFreshCompressorMakesIt) {
    std::mt19937 random(4711);
    std::string varied;
    // Makes 200000 characters, far more than zlib's 32K window, so the first stream leaves the
    // deflater's window and tables well filled.
    for (int i = 0; i < 200000; ++i) {
        varied += static_cast<char>('0' + random() % 40);
    }
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"a long varied stream", varied},
        {"a short one repeating the last one's start", varied.substr(0, 3000)},
        {"an empty one", ""},
        {"a page's content", "BT\n/F0 111 Tf\n1 0 0 -1 375 1422.328 Tm [<0027004400570048>] TJ\nET\n"},
        {"a longer one than any before", varied + varied.substr(7) + std::string(50000, 'x')},
        {"a short one after it", "0 0 1 rg\n"},
    };
    // One deflater serves all cases, so their order is part of the test: a stream repeating the
    // start of the last one would come out shorter if earlier data were still matched against.
    StreamDeflater deflater;
    for (const auto& c : cases) {
        const std::optional<std::string_view> compressed = deflater.compress(c.data);
        ASSERT_TRUE(compressed.has_value()) << c.name;
        // The result is a view, so it is copied and compared before the next compress call.
        EXPECT_EQ(std::string(*compressed), freshlyCompressed(c.data)) << c.name;
    }
}

TEST(PdfObjectWriterTest, AFailedWriteIsToldAtTheEnd) {
    QBuffer buffer;
    // A device opened for reading only refuses every write. Nothing is checked after writeObject,
    // since the failure has to last until finish() answers false and then be there to read from
    // failed() and errorText().
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    PdfObjectWriter writer(buffer);
    const int catalog = writer.reserve();
    writer.writeObject(catalog, "<< /Type /Catalog >>");
    EXPECT_FALSE(writer.finish(catalog, catalog));
    EXPECT_TRUE(writer.failed());
    EXPECT_FALSE(writer.errorText().empty());
}

} // namespace
