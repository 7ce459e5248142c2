#include "framework/report/TextFit.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace corlane::report {
namespace {

// The number of leading characters of a text too wide for `width` that fit, never splitting a
// surrogate pair.
qsizetype cutLength(const QString& text, const QFontMetricsF& metrics, double width) {
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    if (low > 0 && low < text.size() && text.at(low).isLowSurrogate()) {
        --low;
    }
    return low;
}

// The number of leading characters of `text` that fit.
qsizetype fittingLength(const QString& text, const QFontMetricsF& metrics, double width) {
    if (metrics.horizontalAdvance(text) <= width) {
        return text.size();
    }
    return cutLength(text, metrics, width);
}

void wrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, double width, std::vector<std::string>& lines) {
    QString line;
    for (QString word : paragraph.split(' ')) {
        const QString candidate = line.isEmpty() ? word : line + ' ' + word;
        if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty()) {
            lines.push_back(line.toStdString());
            line.clear();
        }
        // A word longer than a whole line is broken where the line is full.
        while (word.size() > 1 && metrics.horizontalAdvance(word) > width) {
            const qsizetype length = std::max<qsizetype>(1, fittingLength(word, metrics, width));
            lines.push_back(word.left(length).toStdString());
            word.remove(0, length);
        }
        line = word;
    }
    lines.push_back(line.toStdString());
}

} // namespace

std::string fitToWidth(const std::string& text, const QFont& font, double width) {
    const QString whole = QString::fromStdString(text);
    const QFontMetricsF metrics(font);
    return whole.left(fittingLength(whole, metrics, width)).toStdString();
}

namespace {

std::vector<std::string> wrapped(const std::string& text, const QFontMetricsF& metrics, double width) {
    std::vector<std::string> lines;
    QString all = QString::fromStdString(text);
    all.replace("\r\n", "\n");
    for (const QString& paragraph : all.split('\n')) {
        wrapParagraph(paragraph, metrics, width, lines);
    }
    return lines;
}

} // namespace

std::vector<std::string> wrapToWidth(const std::string& text, const QFont& font, double width) {
    return wrapped(text, QFontMetricsF(font), width);
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).lineSpacing(); }

const AsciiGlyphs* TextMeasure::asciiGlyphs(std::size_t font, const std::string& text) {
    if (!AsciiGlyphs::covers(text)) {
        return nullptr;
    }
    if (asciiGlyphs_.size() <= font) {
        asciiGlyphs_.resize(font + 1);
        measuredByMetrics_.resize(font + 1, 0);
    }
    if (!asciiGlyphs_[font]) {
        // Learning a font's glyphs costs as much as measuring a hundred texts by its metrics,
        // which give the same widths: a font of a few texts (a page heading's) is measured by
        // its metrics alone, a font of many texts learnt at its LearntAfter-th.
        if (++measuredByMetrics_[font] < LearntAfter) {
            return nullptr;
        }
        asciiGlyphs_[font] = std::make_unique<AsciiGlyphs>(fonts_.font(font), GlyphUse::Measuring);
    }
    return asciiGlyphs_[font]->usable() ? asciiGlyphs_[font].get() : nullptr;
}

// The characters that fit: the cut that cutLength makes, searched the same way over the same
// advances.
std::size_t TextMeasure::fittingAscii(const AsciiGlyphs& glyphs, const std::string& text, double width) {
    // The whole text's width is the last leading part's, added up alike.
    if (glyphs.width(text) <= width) {
        return text.size();
    }
    glyphs.prefixWidths(text, prefixWidths_);
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (prefixWidths_[middle] <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

std::string TextMeasure::fitToWidth(std::string text, const FontStyle& font, double width) {
    const std::size_t number = fonts_.numberOf(font);
    if (const AsciiGlyphs* glyphs = asciiGlyphs(number, text)) {
        text.resize(fittingAscii(*glyphs, text, width));
        return text;
    }
    const Width* measured = widths_.find(number, text);
    if (measured == nullptr) {
        const QString whole = QString::fromStdString(text);
        measured = &widths_.add(number, text, {fonts_.metrics(number).horizontalAdvance(whole), whole.toStdString() == text});
    }
    if (measured->width <= width && measured->sameText) {
        return text;
    }
    const QString whole = QString::fromStdString(text);
    if (measured->width <= width) {
        return whole.toStdString();
    }
    return whole.left(cutLength(whole, fonts_.metrics(number), width)).toStdString();
}

const std::vector<std::string>& TextMeasure::wrapToWidth(const std::string& text, const FontStyle& font, double width) {
    const std::size_t number = fonts_.numberOf(font);
    if (lastWrap_.font != number || lastWrap_.width != width || lastWrap_.text != text) {
        lastWrap_ = {number, width, text, wrapped(text, fonts_.metrics(number), width)};
    }
    return lastWrap_.lines;
}

double TextMeasure::lineHeight(const FontStyle& font) { return fonts_.metrics(fonts_.numberOf(font)).lineSpacing(); }

} // namespace corlane::report
