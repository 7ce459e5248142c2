#include "framework/report/TextFit.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace corlane::report {
namespace {

// The number of leading characters of `text` that fit, never splitting a surrogate pair.
qsizetype fittingLength(const QString& text, const QFontMetricsF& metrics, double width) {
    if (metrics.horizontalAdvance(text) <= width) {
        return text.size();
    }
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

std::vector<std::string> wrapToWidth(const std::string& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    std::vector<std::string> lines;
    QString all = QString::fromStdString(text);
    all.replace("\r\n", "\n");
    for (const QString& paragraph : all.split('\n')) {
        wrapParagraph(paragraph, metrics, width, lines);
    }
    return lines;
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).lineSpacing(); }

} // namespace corlane::report
