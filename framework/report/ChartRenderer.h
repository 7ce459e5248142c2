#pragma once
// Draws a chart description with QPainter, so graphs print in reports and show in windows alike.

#include "framework/report/Chart.h"

#include <QRectF>

class QPainter;

namespace corlane::report {

// Draws the chart into `area` (painter units, `unitsPerInch` of them to the inch). The painter's
// state is left as it was found.
void drawChart(QPainter& painter, const Chart& chart, const QRectF& area, double unitsPerInch);

} // namespace corlane::report
