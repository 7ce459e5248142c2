/*
 * Turns a chart description and an area into rectangles, points, colours and ready-cut texts,
 * without painting anything. layOutChart cuts the area down from the outside in: margin, title,
 * legend at the right, and what is left goes to a pie or to axes with bars and lines. The steps
 * pass the remaining rectangle along and append to one ChartGeometry, so their order decides who
 * gets the room. Texts are measured here in the fonts from chartTextFont and chartTitleFont, so
 * they fit their rectangles when drawn in those same fonts.
 */
#include "framework/report/ChartGeometry.h"

#include "framework/report/ReportColor.h"
#include "framework/report/ReportFonts.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QFontMetricsF>
#include <QLatin1Char>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace corlane::report {
namespace {

// Colours told apart on screen and on paper, for series and slices that bring none.
constexpr std::array<Color, 10> standardColors = {
    rgb(0, 0, 255),   rgb(255, 0, 0),   rgb(0, 128, 0),   rgb(255, 128, 0), rgb(128, 0, 128),
    rgb(0, 128, 128), rgb(192, 192, 0), rgb(128, 64, 0),  rgb(255, 0, 255), rgb(128, 128, 128),
};

// The set repeats once it is used up: index 12 takes entry 12 % 10 = 2, so the thirteenth series
// without a colour looks like the third.
QColor standardColor(int index) {
    return toQColor(standardColors[static_cast<std::size_t>(index) % standardColors.size()]);
}

// A series marked Pie cannot be drawn on axes, so that mark is ignored and the chart's own kind
// decides.
ChartKind seriesKind(const Chart& chart, const ChartSeries& series) {
    if (series.kind && *series.kind != ChartKind::Pie) {
        return *series.kind;
    }
    return chart.kind == ChartKind::Line ? ChartKind::Line : ChartKind::Bar;
}

// Slices and legend entries both take their colour from here, by the point's position in its
// series. A pie point that gets no slice still uses up its colour, which keeps the legend and the
// slices in step.
QColor pointColor(const Chart& chart, int seriesIndex, int pointIndex) {
    const ChartSeries& series = chart.series[static_cast<std::size_t>(seriesIndex)];
    const ChartPoint& point = series.points[static_cast<std::size_t>(pointIndex)];
    if (point.color != NoColor) {
        return toQColor(point.color);
    }
    return chart.kind == ChartKind::Pie ? standardColor(pointIndex) : seriesColor(series, seriesIndex);
}

// ---- The value scale ------------------------------------------------------------------------

struct Scale {
    // As niceScale fills them, minimum <= 0 <= maximum, the two differ, and both are whole
    // multiples of step. layOutAxes relies on this when it divides by the range and counts the
    // steps.
    double minimum = 0;
    double maximum = 1;
    double step = 1;
};

// A scale from round numbers (steps of 1, 2 or 5 times a power of ten) that holds 0, the lowest
// and the highest value, in about five steps, none finer than `finest` (the smallest step the
// value picture shows, so that no two steps read the same).
Scale niceScale(double low, double high, double finest) {
    // Bars grow from zero, so zero has to be on the scale even when the values lie far from it.
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high - low <= 0) {
        // With no values, or with zeros alone, the range would be 0 and its logarithm below
        // useless; the scale then runs from 0 to 1.
        high = 1;
    }
    // Example: values from -120 to 730 give rough = 850 / 5 = 170 and magnitude = 100. Factor 1
    // gives 100, too small; factor 2 gives 200, which is taken. The scale then runs from -200 to
    // 800 in five steps.
    const double rough = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= rough) {
            break;
        }
    }
    // Example: values up to 2 with a whole-number picture would get steps of 0.5, whose labels
    // repeat; finest = 1 raises the step, leaving 0, 1 and 2.
    step = std::max(step, finest);
    // Both ends are rounded outward to a multiple of the step, so the extreme values stay inside
    // and a grid line falls on zero.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// The smallest step between two values that the chart's value texts tell apart: a power of ten
// from 1/10000 to 1.
double finestStep(const Chart& chart) {
    // Tries growing steps until one no longer reads like zero. With a picture of two decimals,
    // 0.0001 and 0.001 still read as zero and 0.01 is the answer; with whole numbers the loop runs
    // out and the answer is 1.
    const QString zero = chartValueText(chart, 0);
    for (double step = 0.0001; step < 1; step *= 10) {
        if (chartValueText(chart, step) != zero) {
            return step;
        }
    }
    return 1;
}

// ---- Texts ----------------------------------------------------------------------------------

// The text in lines no wider than `width`, broken between words, at most `most` lines; a word
// wider than the width, and what the last line cannot hold, end in an ellipsis.
std::vector<QString> wrappedLines(const QFontMetricsF& metrics, const QString& text, double width, int most) {
    std::vector<QString> lines;
    QString line;
    // Runs of spaces count as one break, and a text that is empty or all spaces gives no lines.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QString longer = line.isEmpty() ? words[w] : line + QLatin1Char(' ') + words[w];
        // The first word of a line is taken even when it is too wide; otherwise an empty line
        // would be pushed before it. The ellipsis cuts it when the line is stored.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        // On the last permitted line the remaining words are joined on however long it gets, so
        // that the cut at the end shows an ellipsis instead of silently dropping words.
        if (static_cast<int>(lines.size()) + 1 == most) {
            line = longer;
            continue;
        }
        lines.push_back(metrics.elidedText(line, Qt::ElideRight, width));
        line = words[w];
    }
    if (!line.isEmpty()) {
        lines.push_back(metrics.elidedText(line, Qt::ElideRight, width));
    }
    return lines;
}

// The series may differ in length; the longest one sets the number of slots.
int categoryCount(const Chart& chart) {
    std::size_t count = 0;
    for (const auto& series : chart.series) {
        count = std::max(count, series.points.size());
    }
    return static_cast<int>(count);
}

// The first series long enough to have this point names the category, so names given by later
// series at the same position are not shown.
QString categoryName(const Chart& chart, int index) {
    for (const auto& series : chart.series) {
        if (static_cast<std::size_t>(index) < series.points.size()) {
            return QString::fromStdString(series.points[static_cast<std::size_t>(index)].name);
        }
    }
    return {};
}

// Negative values count as zero, as they do in layOutPie and in the legend's shares, so the shares
// are parts of what the pie shows.
double positiveTotal(const ChartSeries& series) {
    double total = 0;
    for (const auto& point : series.points) {
        total += std::max(point.value, 0.0);
    }
    return total;
}

// A total of zero gives 0.0% instead of a division by zero. Shares are rounded one by one: three
// equal points read 33.3% each and add up to 99.9%.
QString percentText(double part, double total) {
    return QString::number(total > 0 ? part / total * 100 : 0.0, 'f', 1) + "%";
}

// Appends to `colors` in step with the texts it returns, so that entry i of one belongs to entry i
// of the other. The point legends describe the first series, the one a pie draws.
std::vector<QString> legendTexts(const Chart& chart, std::vector<QColor>& colors) {
    std::vector<QString> texts;
    if (chart.legend == ChartLegend::Series) {
        for (std::size_t i = 0; i < chart.series.size(); ++i) {
            texts.push_back(QString::fromStdString(chart.series[i].name));
            colors.push_back(seriesColor(chart.series[i], static_cast<int>(i)));
        }
    } else if (chart.legend != ChartLegend::None && !chart.series.empty()) {
        const ChartSeries& series = chart.series.front();
        const double total = positiveTotal(series);
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const ChartPoint& point = series.points[i];
            QString text = QString::fromStdString(point.name) + "  ";
            if (chart.legend == ChartLegend::PointsValuePercent) {
                text += chartValueText(chart, point.value) + "  ";
            }
            texts.push_back(text + percentText(std::max(point.value, 0.0), total));
            colors.push_back(pointColor(chart, 0, static_cast<int>(i)));
        }
    }
    return texts;
}

// ---- Parts of the layout --------------------------------------------------------------------

// Puts the legend at the right of `inner` and answers what is left for the plot.
QRectF layOutLegend(ChartGeometry& geometry, const Chart& chart, const QRectF& inner, double gap) {
    std::vector<QColor> colors;
    const std::vector<QString> texts = legendTexts(chart, colors);
    if (texts.empty()) {
        return inner;
    }
    // geometry.unitsPerInch must be set before this, since it scales the font that is measured.
    const QFontMetricsF metrics(chartTextFont(geometry.unitsPerInch));
    const double lineHeight = metrics.height();
    const double swatchSize = metrics.ascent() * 0.8;
    double textWidth = 0;
    for (const auto& text : texts) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(text));
    }
    // The legend takes at most 40% of the width, so long names are cut instead of squeezing out
    // the plot. Below that limit the text rectangle is gap / 2 wider than the longest text, which
    // keeps rounding from cutting it.
    const double width = std::min(inner.width() * 0.4, swatchSize + gap + textWidth);
    const double left = inner.right() - width;
    double y = inner.top();
    // Entries that would pass the bottom edge are left out.
    for (std::size_t i = 0; i < texts.size() && y + lineHeight <= inner.bottom(); ++i) {
        ChartLegendEntry entry;
        entry.color = colors[i];
        entry.swatch = QRectF(left, y + (lineHeight - swatchSize) / 2, swatchSize, swatchSize);
        entry.textRect = QRectF(left + swatchSize + gap / 2, y, width - swatchSize - gap / 2, lineHeight);
        entry.text = metrics.elidedText(texts[i], Qt::ElideRight, entry.textRect.width());
        geometry.legend.push_back(entry);
        y += lineHeight;
    }
    return QRectF(inner.left(), inner.top(), std::max(0.0, left - gap - inner.left()), inner.height());
}

void layOutPie(ChartGeometry& geometry, const Chart& chart, const QRectF& inner) {
    const double side = std::min(inner.width(), inner.height());
    geometry.plotArea = QRectF(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side);
    if (chart.series.empty()) {
        return;
    }
    const ChartSeries& series = chart.series.front();
    const double total = positiveTotal(series);
    // Without a positive value there is nothing to share out, and the division below would be by
    // zero.
    if (total <= 0) {
        return;
    }
    // Angles are in sixteenths of a degree, as QPainter::drawPie takes them: 90 * 16 is twelve
    // o'clock, and a negative span runs clockwise.
    constexpr int fullCircle = 360 * 16;
    int start = 90 * 16;
    int drawn = 0;
    double sum = 0;
    for (std::size_t i = 0; i < series.points.size(); ++i) {
        const double value = series.points[i].value;
        if (value <= 0) {
            continue;
        }
        sum += value;
        // Spans come from running sums, so the slices close the circle exactly.
        const int end = static_cast<int>(std::lround(sum / total * fullCircle));
        // Example: seven equal values are 822.86 units each. Rounded singly they would make 7 *
        // 823 = 5761, one too many; the running ends 823, 1646, 2469, 3291 and so on give the
        // fourth slice 822, and the last end is 5760.
        geometry.slices.push_back({static_cast<int>(i), start, -(end - drawn), pointColor(chart, 0, static_cast<int>(i))});
        start -= end - drawn;
        drawn = end;
    }
}

void layOutAxes(ChartGeometry& geometry, const Chart& chart, const QRectF& inner, double gap) {
    const QFontMetricsF metrics(chartTextFont(geometry.unitsPerInch));
    const double lineHeight = metrics.height();

    double low = 0;
    double high = 0;
    for (const auto& series : chart.series) {
        for (const auto& point : series.points) {
            low = std::min(low, point.value);
            high = std::max(high, point.value);
        }
    }
    const Scale scale = niceScale(low, high, finestStep(chart));
    geometry.scaleMinimum = scale.minimum;
    geometry.scaleMaximum = scale.maximum;

    std::vector<std::pair<double, QString>> ticks;
    double labelWidth = 0;
    // Rounded, not truncated: the division can land just under a whole number, and the top grid
    // line would be lost.
    const int stepCount = static_cast<int>(std::lround((scale.maximum - scale.minimum) / scale.step));
    for (int i = 0; i <= stepCount; ++i) {
        const double value = scale.minimum + i * scale.step;
        // With the labels switched off the tick stays, with an empty text: its grid line is still
        // drawn, but labelWidth remains 0 and no room is taken at the left.
        const QString text = chart.valueAxisLabels ? chartValueText(chart, value) : QString();
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(text));
        ticks.emplace_back(value, text);
    }

    QRectF plot = inner;
    if (!chart.valueAxisTitle.empty()) {
        geometry.valueAxisTitle = {QString::fromStdString(chart.valueAxisTitle),
                                   QRectF(inner.left(), inner.top(), inner.width(), lineHeight)};
        plot.setTop(plot.top() + lineHeight + gap / 2);
    }
    if (chart.valueLabels) {
        plot.setTop(plot.top() + lineHeight); // room for the labels over the highest points
    } else if (labelWidth > 0) {
        // Axis labels are centred on their grid lines, so half of the top one stands above the
        // plot.
        plot.setTop(plot.top() + lineHeight / 2); // room for the top step's label
    }
    if (!chart.categoryAxisTitle.empty()) {
        geometry.categoryAxisTitle = {QString::fromStdString(chart.categoryAxisTitle),
                                      QRectF(inner.left(), inner.bottom() - lineHeight, inner.width(), lineHeight),
                                      Qt::AlignHCenter | Qt::AlignVCenter};
        plot.setBottom(plot.bottom() - lineHeight);
    }
    // The left edge must be final before the slots are computed: the slot width decides how the
    // names wrap, and the number of wrapped lines decides the bottom edge.
    plot.setLeft(plot.left() + (labelWidth > 0 ? labelWidth + gap / 2 : 0));
    // Category names wrap onto as many as three lines under their slots.
    constexpr int CategoryLines = 3;
    const int categories = categoryCount(chart);
    const double slot = categories > 0 ? plot.width() / categories : plot.width();
    std::vector<std::vector<QString>> names;
    std::size_t lines = 1;
    for (int i = 0; i < categories; ++i) {
        names.push_back(wrappedLines(metrics, categoryName(chart, i), slot, CategoryLines));
        lines = std::max(lines, names.back().size());
    }
    plot.setBottom(plot.bottom() - static_cast<double>(lines) * lineHeight - gap / 2);
    // Too small for a plot: the axis titles already placed remain, and plotArea is left as it was.
    if (plot.width() <= 0 || plot.height() <= 0) {
        return;
    }
    geometry.plotArea = plot;

    // Y grows downward, so higher values get smaller results. On a scale from -200 to 800, zero
    // lies 200 / 1000 = 20% of the plot's height above its bottom.
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - scale.minimum) / (scale.maximum - scale.minimum) * plot.height();
    };
    geometry.zeroY = yOf(0);
    for (const auto& [value, text] : ticks) {
        const double y = yOf(value);
        geometry.gridLines.emplace_back(plot.left(), y);
        if (!text.isEmpty()) {
            geometry.valueAxisLabels.push_back({text, QRectF(inner.left(), y - lineHeight / 2, labelWidth, lineHeight),
                                                Qt::AlignRight | Qt::AlignVCenter});
        }
    }

    if (categories == 0) {
        return;
    }
    for (int i = 0; i < categories; ++i) {
        const std::vector<QString>& name = names[static_cast<std::size_t>(i)];
        // A category without a name still gets one empty label.
        for (std::size_t line = 0; line < std::max<std::size_t>(name.size(), 1); ++line) {
            const QRectF rect(plot.left() + i * slot, plot.bottom() + gap / 2 + static_cast<double>(line) * lineHeight,
                              slot, lineHeight);
            geometry.categoryLabels.push_back(
                {name.empty() ? QString() : name[line], rect, Qt::AlignHCenter | Qt::AlignTop});
        }
    }

    int barSeriesCount = 0;
    for (const auto& series : chart.series) {
        barSeriesCount += seriesKind(chart, series) == ChartKind::Bar ? 1 : 0;
    }
    // The bar series share 70% of a slot, with 15% left free at either side. Two bar series in a
    // slot 100 wide get bars of 35, from 15 to 50 and from 50 to 85.
    const double barWidth = slot * 0.7 / std::max(barSeriesCount, 1);
    // Counts bar series alone, so a line series between two bar series leaves no hole in the
    // group.
    int barOrdinal = 0;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const ChartSeries& series = chart.series[s];
        const bool bars = seriesKind(chart, series) == ChartKind::Bar;
        ChartLine line{static_cast<int>(s), seriesColor(series, static_cast<int>(s)), {}};
        for (std::size_t p = 0; p < series.points.size(); ++p) {
            const double value = series.points[p].value;
            QPointF labelAnchor;
            if (bars) {
                const double left = plot.left() + static_cast<double>(p) * slot + slot * 0.15 + barOrdinal * barWidth;
                // Clamping against zero puts the upper edge first for both signs, so a negative
                // bar hangs from the zero line and its rectangle keeps a height that is not
                // negative.
                const QRectF rect(QPointF(left, yOf(std::max(value, 0.0))), QPointF(left + barWidth, yOf(std::min(value, 0.0))));
                geometry.bars.push_back({static_cast<int>(s), static_cast<int>(p), rect,
                                         pointColor(chart, static_cast<int>(s), static_cast<int>(p))});
                labelAnchor = QPointF(rect.center().x(), value < 0 ? rect.bottom() : rect.top());
            } else {
                // Line points stand in the middle of the slot, above the centre of the bar group
                // and the category's name.
                line.points.emplace_back(plot.left() + (static_cast<double>(p) + 0.5) * slot, yOf(value));
                labelAnchor = line.points.back();
            }
            if (chart.valueLabels) {
                // Labels go on the side away from zero: above a positive value, below a negative
                // one.
                const double top = value < 0 ? labelAnchor.y() : labelAnchor.y() - lineHeight;
                geometry.valueLabels.push_back({chartValueText(chart, value),
                                                QRectF(labelAnchor.x() - slot / 2, top, slot, lineHeight),
                                                Qt::AlignHCenter | Qt::AlignVCenter});
            }
        }
        if (bars) {
            ++barOrdinal;
        } else {
            geometry.lines.push_back(std::move(line));
        }
    }
}

} // namespace

QFont chartTextFont(double unitsPerInch) { return reportFont(FontStyle{"Arial", 8}, unitsPerInch); }

QFont chartTitleFont(const Chart& chart, double unitsPerInch) {
    return reportFont(FontStyle{"Arial", chart.titleFontSize > 0 ? chart.titleFontSize : 9, true}, unitsPerInch);
}

QColor seriesColor(const ChartSeries& series, int index) {
    return series.color != NoColor ? toQColor(series.color) : standardColor(index);
}

// Axis labels, value labels, legend and finestStep all get their texts here, so the scale's steps
// are judged by the same text that is shown.
QString chartValueText(const Chart& chart, double value) {
    if (!chart.valuePicture.empty()) {
        try {
            // Four decimals are kept, which matches the smallest step finestStep tries.
            const std::string text = format(Decimal::fromDouble(value, 4), chart.valuePicture);
            const std::string clipped = clip(text);
            return QString::fromStdString(clipped).trimmed();
        } catch (const DecimalOverflow&) {
            // A value too large for the picture's number type is written plainly below.
        }
    }
    // Twelve significant digits hide the tail of binary fractions: 3 * 0.2 reads 0.6.
    return QString::number(value, 'g', 12);
}

ChartGeometry layOutChart(const Chart& chart, const QRectF& area, double unitsPerInch) {
    ChartGeometry geometry;
    geometry.unitsPerInch = unitsPerInch;
    geometry.area = area;
    geometry.background = toQColor(chart.background, Qt::white);

    // Margins scale with the resolution: at 1000 units per inch the gap is 60 units.
    const double gap = 0.06 * unitsPerInch;
    QRectF inner = area.adjusted(gap, gap, -gap, -gap);
    if (!chart.title.empty()) {
        // A title too wide for one line takes a second.
        constexpr int TitleLines = 2;
        const QFontMetricsF metrics(chartTitleFont(chart, unitsPerInch));
        const std::vector<QString> lines =
            wrappedLines(metrics, QString::fromStdString(chart.title), inner.width(), TitleLines);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const ChartText text{lines[line], QRectF(inner.left(), inner.top(), inner.width(), metrics.height()),
                                 Qt::AlignHCenter | Qt::AlignVCenter};
            if (line == 0) {
                geometry.title = text;
            } else {
                geometry.titleMore.push_back(text);
            }
            // Moving the top edge after a line puts the next title line, and later the legend and
            // the plot, beneath it.
            inner.setTop(inner.top() + metrics.height());
        }
        inner.setTop(inner.top() + gap / 2);
    }
    // No room is left under the title, so the result holds the background and the title lines
    // alone.
    if (inner.width() <= 0 || inner.height() <= 0) {
        return geometry;
    }
    inner = layOutLegend(geometry, chart, inner, gap);
    if (chart.kind == ChartKind::Pie) {
        layOutPie(geometry, chart, inner);
    } else {
        layOutAxes(geometry, chart, inner, gap);
    }
    return geometry;
}

} // namespace corlane::report
