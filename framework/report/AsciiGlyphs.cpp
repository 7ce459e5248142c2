#include "framework/report/AsciiGlyphs.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <string>

namespace corlane::report {
namespace {

// The layout of one unbroken line from the top left corner, left to right, as the page painter
// lays out a text it shapes.
struct LearntLine {
    QList<QGlyphRun> runs;
    double advance = 0;
    bool oneLine = false;
};

LearntLine layOutLine(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(0x01000000);
    first.setPosition(QPointF(0, 0));
    LearntLine line;
    line.oneLine = !layout.createLine().isValid();
    layout.endLayout();
    line.runs = layout.glyphRuns();
    line.advance = first.horizontalAdvance();
    return line;
}

// One run of exactly `glyphs` glyphs.
bool singleRun(const LearntLine& line, qsizetype glyphs) {
    return line.oneLine && line.runs.size() == 1 && line.runs.front().glyphIndexes().size() == glyphs &&
           line.runs.front().positions().size() == glyphs;
}

// Every ordered pair of the characters once, each pair sharing its characters with its neighbours
// (a de Bruijn sequence of order 2, its first character repeated at its end): Count * Count + 1
// characters.
void addLyndonWords(std::size_t t, std::size_t p, std::array<std::size_t, 3>& word, std::string& sequence) {
    constexpr std::size_t order = 2;
    if (t > order) {
        if (order % p == 0) {
            for (std::size_t i = 1; i <= p; ++i) {
                sequence += static_cast<char>(AsciiGlyphs::First + static_cast<int>(word[i]));
            }
        }
        return;
    }
    word[t] = word[t - p];
    addLyndonWords(t + 1, p, word, sequence);
    for (std::size_t next = word[t - p] + 1; next < AsciiGlyphs::Count; ++next) {
        word[t] = next;
        addLyndonWords(t + 1, t, word, sequence);
    }
}

std::string everyPair() {
    std::string sequence;
    sequence.reserve(AsciiGlyphs::Count * AsciiGlyphs::Count + 1);
    std::array<std::size_t, 3> word{};
    addLyndonWords(1, 1, word, sequence);
    sequence += sequence.front();
    return sequence;
}

} // namespace

AsciiGlyphs::AsciiGlyphs(const QFont& font) { usable_ = learn(font); }

bool AsciiGlyphs::covers(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char character : text) {
        if (character < First || character > Last) {
            return false;
        }
    }
    return true;
}

// Each character alone gives its glyph and its advance at the end of a text; one long text that
// holds every ordered pair gives the first one's advance before the second; every pair must be
// met. A long text of all the characters in a
// fixed mixed order must then come out of the font's layout and metrics exactly as placed here.
bool AsciiGlyphs::learn(const QFont& font) {
    for (std::size_t i = 0; i < Count; ++i) {
        const LearntLine alone = layOutLine(font, QString(QChar(static_cast<char16_t>(First + static_cast<int>(i)))));
        if (!singleRun(alone, 1)) {
            return false;
        }
        const QGlyphRun& run = alone.runs.front();
        if (i == 0) {
            rawFont_ = run.rawFont();
            baseline_ = run.positions().front().y();
        } else if (run.rawFont() != rawFont_ || run.positions().front().y() != baseline_) {
            return false;
        }
        glyph_[i] = run.glyphIndexes().front();
        advance_[i] = alone.advance;
    }

    const std::string pairs = everyPair();
    const LearntLine line = layOutLine(font, QString::fromLatin1(pairs.data(), static_cast<qsizetype>(pairs.size())));
    if (!singleRun(line, static_cast<qsizetype>(pairs.size())) || line.runs.front().rawFont() != rawFont_) {
        return false;
    }
    const QList<QPointF> positions = line.runs.front().positions();
    const QList<quint32> glyphs = line.runs.front().glyphIndexes();
    advanceBefore_.assign(Count, {});
    std::vector<std::array<bool, Count>> seen(Count);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::size_t first = indexOf(pairs[i]);
        if (glyphs[static_cast<qsizetype>(i)] != glyph_[first] || positions[static_cast<qsizetype>(i)].y() != baseline_) {
            return false;
        }
        if (i + 1 == pairs.size()) {
            break;
        }
        const std::size_t second = indexOf(pairs[i + 1]);
        const double advance = positions[static_cast<qsizetype>(i) + 1].x() - positions[static_cast<qsizetype>(i)].x();
        if (seen[first][second] && advanceBefore_[first][second] != advance) {
            return false;
        }
        seen[first][second] = true;
        advanceBefore_[first][second] = advance;
    }
    for (const std::array<bool, Count>& row : seen) {
        for (const bool met : row) {
            if (!met) {
                return false;
            }
        }
    }

    std::string mixed;
    std::uint32_t state = 4242;
    for (int i = 0; i < 1999; ++i) {
        state = state * 1103515245u + 12345u;
        mixed += static_cast<char>(First + static_cast<int>((state >> 16) % Count));
    }
    mixed = " " + mixed + "  ";
    const QString mixedText = QString::fromLatin1(mixed.data(), static_cast<qsizetype>(mixed.size()));
    const LearntLine expected = layOutLine(font, mixedText);
    double advance = 0;
    const QGlyphRun placed = glyphRun(mixed, advance);
    return singleRun(expected, static_cast<qsizetype>(mixed.size())) && expected.advance == advance &&
           expected.runs.front().glyphIndexes() == placed.glyphIndexes() &&
           expected.runs.front().positions() == placed.positions() && expected.runs.front().rawFont() == rawFont_ &&
           QFontMetricsF(font).horizontalAdvance(mixedText) == width(mixed);
}

// The advance of the character at `at`: before the next one, or at the end of the text.
double AsciiGlyphs::advanceAt(std::string_view text, std::size_t at) const {
    const std::size_t character = indexOf(text[at]);
    return at + 1 < text.size() ? advanceBefore_[character][indexOf(text[at + 1])] : advance_[character];
}

double AsciiGlyphs::width(std::string_view text) const {
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        x += advanceAt(text, i);
    }
    return x;
}

// A leading part ends with its last character's advance at the end of a text.
void AsciiGlyphs::prefixWidths(std::string_view text, std::vector<double>& widths) const {
    widths.assign(text.size() + 1, 0.0);
    double x = 0;
    for (std::size_t n = 1; n <= text.size(); ++n) {
        widths[n] = x + advance_[indexOf(text[n - 1])];
        if (n < text.size()) {
            x += advanceBefore_[indexOf(text[n - 1])][indexOf(text[n])];
        }
    }
}

QGlyphRun AsciiGlyphs::glyphRun(std::string_view text, double& advance) const {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(text.size()));
    positions.reserve(static_cast<qsizetype>(text.size()));
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        glyphs.push_back(glyph_[indexOf(text[i])]);
        positions.push_back(QPointF(x, baseline_));
        x += advanceAt(text, i);
    }
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    advance = x;
    return run;
}

void AsciiGlyphs::appendGlyphs(std::string_view text, const QPointF& origin, QList<quint32>& glyphs,
                               QList<QPointF>& positions) const {
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        glyphs.push_back(glyph_[indexOf(text[i])]);
        positions.push_back(origin + QPointF(x, baseline_));
        x += advanceAt(text, i);
    }
}

} // namespace corlane::report
