#include "framework/report/AsciiGlyphs.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <map>
#include <mutex>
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
    // The glyphs shaped to lay the line out are the ones handed back, not shaped a second time.
    layout.setCacheEnabled(true);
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

// The advance of the character at `at`: before the next one, or at the end of the text.
double advanceAt(const AsciiGlyphs::Learnt& learnt, std::string_view text, std::size_t at) {
    const auto index = [](char character) { return static_cast<std::size_t>(character - AsciiGlyphs::First); };
    const std::size_t character = index(text[at]);
    return at + 1 < text.size() ? learnt.advanceBefore[character][index(text[at + 1])] : learnt.advance[character];
}

double widthOf(const AsciiGlyphs::Learnt& learnt, std::string_view text) {
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        x += advanceAt(learnt, text, i);
    }
    return x;
}

// The glyphs of the text and their places from its left end on the baseline; answers the advance.
double placeGlyphs(const AsciiGlyphs::Learnt& learnt, std::string_view text, QList<quint32>& glyphs,
                   QList<QPointF>& positions) {
    glyphs.reserve(glyphs.size() + static_cast<qsizetype>(text.size()));
    positions.reserve(positions.size() + static_cast<qsizetype>(text.size()));
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        glyphs.push_back(learnt.glyph[static_cast<std::size_t>(text[i] - AsciiGlyphs::First)]);
        positions.push_back(QPointF(x, learnt.baseline));
        x += advanceAt(learnt, text, i);
    }
    return x;
}

// `length` characters in a fixed mixed order, the same every time.
std::string mixedCharacters(int length) {
    std::string mixed;
    std::uint32_t state = 4242;
    for (int i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        mixed += static_cast<char>(AsciiGlyphs::First + static_cast<int>((state >> 16) % AsciiGlyphs::Count));
    }
    return mixed;
}

QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Whether the text came out of the font's layout (`expected`) exactly as the learnt glyphs
// place it, in one run of `rawFont`.
bool placedAsLearnt(const LearntLine& expected, const AsciiGlyphs::Learnt& learnt, const std::string& text,
                    const QRawFont& rawFont) {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const double advance = placeGlyphs(learnt, text, glyphs, positions);
    return singleRun(expected, static_cast<qsizetype>(text.size())) && expected.advance == advance &&
           expected.runs.front().glyphIndexes() == glyphs && expected.runs.front().positions() == positions &&
           expected.runs.front().rawFont() == rawFont;
}

// Each character alone gives its glyph and its advance at the end of a text; one long text that
// holds every ordered pair gives the first one's advance before the second; every pair must be
// met. A long text of all the characters in a fixed mixed order must then come out of the font's
// layout and metrics exactly as placed here. `rawFont`: the raw font the layouts used.
AsciiGlyphs::Learnt learn(const QFont& font, QRawFont& rawFont) {
    constexpr std::size_t Count = AsciiGlyphs::Count;
    AsciiGlyphs::Learnt learnt;
    for (std::size_t i = 0; i < Count; ++i) {
        const LearntLine alone =
            layOutLine(font, QString(QChar(static_cast<char16_t>(AsciiGlyphs::First + static_cast<int>(i)))));
        if (!singleRun(alone, 1)) {
            return {};
        }
        const QGlyphRun& run = alone.runs.front();
        if (i == 0) {
            rawFont = run.rawFont();
            learnt.baseline = run.positions().front().y();
        } else if (run.rawFont() != rawFont || run.positions().front().y() != learnt.baseline) {
            return {};
        }
        learnt.glyph[i] = run.glyphIndexes().front();
        learnt.advance[i] = alone.advance;
    }

    const std::string pairs = everyPair();
    const LearntLine line = layOutLine(font, latin1(pairs));
    if (!singleRun(line, static_cast<qsizetype>(pairs.size())) || line.runs.front().rawFont() != rawFont) {
        return {};
    }
    const QList<QPointF> positions = line.runs.front().positions();
    const QList<quint32> glyphs = line.runs.front().glyphIndexes();
    learnt.advanceBefore.assign(Count, {});
    std::vector<std::array<bool, Count>> seen(Count);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto first = static_cast<std::size_t>(pairs[i] - AsciiGlyphs::First);
        if (glyphs[static_cast<qsizetype>(i)] != learnt.glyph[first] ||
            positions[static_cast<qsizetype>(i)].y() != learnt.baseline) {
            return {};
        }
        if (i + 1 == pairs.size()) {
            break;
        }
        const auto second = static_cast<std::size_t>(pairs[i + 1] - AsciiGlyphs::First);
        const double advance = positions[static_cast<qsizetype>(i) + 1].x() - positions[static_cast<qsizetype>(i)].x();
        if (seen[first][second] && learnt.advanceBefore[first][second] != advance) {
            return {};
        }
        seen[first][second] = true;
        learnt.advanceBefore[first][second] = advance;
    }
    for (const std::array<bool, Count>& row : seen) {
        for (const bool met : row) {
            if (!met) {
                return {};
            }
        }
    }
    std::string mixed = " ";
    mixed.append(mixedCharacters(1999)).append("  ");
    learnt.usable = placedAsLearnt(layOutLine(font, latin1(mixed)), learnt, mixed, rawFont) &&
                    QFontMetricsF(font).horizontalAdvance(latin1(mixed)) == widthOf(learnt, mixed);
    return learnt;
}

// Everything that changes how a font lays a text out.
QString fontKey(const QFont& font) {
    return font.toString() + u'|' + QString::number(static_cast<int>(font.hintingPreference())) + u'|' +
           (font.kerning() ? u'k' : u'-');
}

// The font's learnt glyphs, learnt here and now when no thread has learnt them before; then
// `rawFont` is the raw font they were learnt with, else it is left as it is.
std::shared_ptr<const AsciiGlyphs::Learnt> learntGlyphs(const QFont& font, QRawFont& rawFont) {
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const AsciiGlyphs::Learnt>> learntByFont;
    const QString key = fontKey(font);
    const std::lock_guard lock(mutex);
    std::shared_ptr<const AsciiGlyphs::Learnt>& learnt = learntByFont[key];
    if (!learnt) {
        learnt = std::make_shared<const AsciiGlyphs::Learnt>(learn(font, rawFont));
    }
    return learnt;
}

} // namespace

struct AsciiGlyphs::KeptThreadFonts::Fonts {
    std::map<QString, QRawFont> byKey; // fontKey()
};

namespace {

// The fonts kept on the calling thread; nullptr when no scope is open there.
thread_local AsciiGlyphs::KeptThreadFonts::Fonts* keptThreadFonts = nullptr;

} // namespace

AsciiGlyphs::KeptThreadFonts::KeptThreadFonts() : fonts_(std::make_unique<Fonts>()), outer_(keptThreadFonts) {
    if (outer_ == nullptr) {
        keptThreadFonts = fonts_.get();
    }
}

AsciiGlyphs::KeptThreadFonts::~KeptThreadFonts() {
    if (outer_ == nullptr) {
        keptThreadFonts = nullptr;
    }
}

AsciiGlyphs::AsciiGlyphs(const QFont& font, GlyphUse use) {
    learnt_ = learntGlyphs(font, rawFont_);
    usable_ = learnt_->usable && (use == GlyphUse::Measuring || rawFont_.isValid() || bindToThread(font));
}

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

// Glyphs learnt in another thread, or for another report, are drawn with this thread's raw font
// of the face: the one a line of every character, then of characters in a mixed order, is laid
// out with here, when that line comes out as the learnt glyphs place it.
bool AsciiGlyphs::bindToThread(const QFont& font) {
    const QString key = keptThreadFonts != nullptr ? fontKey(font) : QString();
    if (keptThreadFonts != nullptr) {
        const auto kept = keptThreadFonts->byKey.find(key);
        if (kept != keptThreadFonts->byKey.end()) {
            rawFont_ = kept->second;
            return true;
        }
    }
    std::string line;
    for (char character = First; character <= Last; ++character) {
        line += character;
    }
    line += mixedCharacters(100);
    const LearntLine laidOut = layOutLine(font, latin1(line));
    if (!singleRun(laidOut, static_cast<qsizetype>(line.size()))) {
        return false;
    }
    const QRawFont rawFont = laidOut.runs.front().rawFont();
    if (!placedAsLearnt(laidOut, *learnt_, line, rawFont)) {
        return false;
    }
    rawFont_ = rawFont;
    if (keptThreadFonts != nullptr) {
        keptThreadFonts->byKey.emplace(key, rawFont);
    }
    return true;
}

double AsciiGlyphs::advanceAt(std::string_view text, std::size_t at) const {
    return corlane::report::advanceAt(*learnt_, text, at);
}

double AsciiGlyphs::width(std::string_view text) const { return widthOf(*learnt_, text); }

// A leading part ends with its last character's advance at the end of a text.
void AsciiGlyphs::prefixWidths(std::string_view text, std::vector<double>& widths) const {
    const Learnt& learnt = *learnt_;
    widths.assign(text.size() + 1, 0.0);
    double x = 0;
    for (std::size_t n = 1; n <= text.size(); ++n) {
        widths[n] = x + learnt.advance[indexOf(text[n - 1])];
        if (n < text.size()) {
            x += learnt.advanceBefore[indexOf(text[n - 1])][indexOf(text[n])];
        }
    }
}

void AsciiGlyphs::places(std::string_view text, std::vector<double>& places) const {
    const Learnt& learnt = *learnt_;
    places.resize(text.size() + 1);
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        places[i] = x;
        x += corlane::report::advanceAt(learnt, text, i);
    }
    places[text.size()] = x;
}

QGlyphRun AsciiGlyphs::glyphRun(std::string_view text, double& advance) const {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    advance = placeGlyphs(*learnt_, text, glyphs, positions);
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

void AsciiGlyphs::appendGlyphs(std::string_view text, const QPointF& origin, QList<quint32>& glyphs,
                               QList<QPointF>& positions) const {
    const Learnt& learnt = *learnt_;
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        glyphs.push_back(learnt.glyph[indexOf(text[i])]);
        positions.push_back(origin + QPointF(x, learnt.baseline));
        x += advanceAt(text, i);
    }
}

} // namespace corlane::report
