#pragma once
// A window's view of a chart description: the same drawing the reports print (ChartRenderer),
// over the whole widget, redrawn when the description changes.

#include "framework/report/Chart.h"

#include <QWidget>

namespace corlane::fw {

class ChartView : public QWidget {
    Q_OBJECT // so that a window finds it by its equate (qobject_cast)

public:
    explicit ChartView(QWidget* parent = nullptr);

    void setChart(report::Chart chart);
    const report::Chart& chart() const { return chart_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    report::Chart chart_;
};

} // namespace corlane::fw
