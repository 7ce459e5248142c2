#pragma once
// Where each part of a chart lies in a rectangle: the title, the plot area with its value scale,
// the bars, line points and pie slices, the axis labels and the legend. The renderer paints
// what this computes; a window can use it to find the point under the pointer.

#include "framework/report/Chart.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace corlane::report {

struct ChartText {
    QString text;
    QRectF rect;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

struct ChartBar {
    int series = 0;
    int point = 0;
    QRectF rect;
    QColor color;
};

struct ChartLine {
    int series = 0;
    QColor color;
    std::vector<QPointF> points; // one per point of the series, in order
};

struct ChartSlice {
    int point = 0;
    int startAngle = 0; // sixteenths of a degree, counter-clockwise from three o'clock (Qt's)
    int spanAngle = 0;  // negative: slices run clockwise from twelve o'clock
    QColor color;
};

struct ChartLegendEntry {
    QString text;
    QColor color;
    QRectF swatch;
    QRectF textRect;
};

struct ChartGeometry {
    double unitsPerInch = 1000;
    QRectF area;
    QColor background;
    ChartText title;              // the title's first line
    std::vector<ChartText> titleMore; // its further lines, where one line cannot hold it
    QRectF plotArea;        // the axes' box; for a pie, the pie's square
    double scaleMinimum = 0; // value at the bottom of the plot area
    double scaleMaximum = 1; // value at its top
    double zeroY = 0;       // where the value 0 lies
    std::vector<ChartText> valueAxisLabels;
    std::vector<QPointF> gridLines; // (left x, y) of each value axis step
    std::vector<ChartText> categoryLabels; // each category's name, a line a text where it wraps
    ChartText valueAxisTitle;
    ChartText categoryAxisTitle;
    std::vector<ChartBar> bars;
    std::vector<ChartLine> lines;
    std::vector<ChartSlice> slices;
    std::vector<ChartText> valueLabels;
    std::vector<ChartLegendEntry> legend;
};

// Lays the chart out in `area`, in device units of which `unitsPerInch` make an inch (1000 in a
// report band, the screen's dots per inch in a window).
ChartGeometry layOutChart(const Chart& chart, const QRectF& area, double unitsPerInch);

// The colour of a series: its own, else the standard set's colour for its position.
QColor seriesColor(const ChartSeries& series, int index);

// The fonts of the chart's texts and of its title.
QFont chartTextFont(double unitsPerInch);
QFont chartTitleFont(const Chart& chart, double unitsPerInch);

// The value as the chart writes it: by the chart's value picture, else plainly.
QString chartValueText(const Chart& chart, double value);

} // namespace corlane::report
