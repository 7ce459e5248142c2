#include "framework/ChartView.h"

#include "framework/report/ChartRenderer.h"

#include <QPainter>

namespace corlane::fw {

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 200);
}

void ChartView::setChart(report::Chart chart)
{
    chart_ = std::move(chart);
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    report::drawChart(painter, chart_, QRectF(rect()), logicalDpiX());
}

} // namespace corlane::fw
