// The chart of 优化: the loss against the unit quote of every feasible
// candidate, the cost–loss front as a line, the order's current design
// marked.
#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include "explore/optimise_search.h"

namespace ei::gui {

class OptimiserChart : public QChartView {
    Q_OBJECT

public:
    explicit OptimiserChart(QWidget* parent = nullptr);

    // The rows, and the current design's quote and loss when it has both.
    void setRows(const std::vector<OptimiseRow>& rows, std::optional<QPointF> current);

    QScatterSeries* candidates() const { return candidates_; }
    QLineSeries* front() const { return front_; }
    QScatterSeries* current() const { return current_; }

private:
    void fitAxes();

    QScatterSeries* candidates_;
    QLineSeries* front_;
    QScatterSeries* current_;
};

}  // namespace ei::gui
