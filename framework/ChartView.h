#pragma once
// A window's view of a chart description: the same drawing the reports print (ChartRenderer),
// over the whole widget, redrawn when the description changes. A left click tells which point
// it fell on, if any.

#include "framework/report/Chart.h"
#include "framework/report/ChartHitTest.h"

#include <QWidget>

#include <optional>

namespace corlane::fw {

class ChartView : public QWidget {
    Q_OBJECT // so that a window finds it by its equate (qobject_cast)

public:
    explicit ChartView(QWidget* parent = nullptr);

    void setChart(report::Chart chart);
    const report::Chart& chart() const { return chart_; }

    // The point drawn under `at` (widget coordinates), or none.
    std::optional<report::ChartHit> pointAt(QPointF at) const;
    // Where the point of `series` and `index` is drawn (a bar's centre, a line point, a slice's
    // middle), or none when the chart does not draw it.
    std::optional<QPointF> positionOf(int series, int index) const;

signals:
    // A left click: the point under it, or none when it fell beside every point.
    void clicked(std::optional<corlane::report::ChartHit> hit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    report::Chart chart_;
};

} // namespace corlane::fw
