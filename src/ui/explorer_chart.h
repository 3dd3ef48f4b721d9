// The chart beside the sweep table: temperature rise and quote against the
// core weight of the cores that fit, the automatic choice highlighted.
#pragma once

#include <vector>

#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

#include "explore/core_sweep.h"

namespace ei::gui {

class ExplorerChart : public QChartView {
    Q_OBJECT

public:
    explicit ExplorerChart(QWidget* parent = nullptr);

    void setRows(const std::vector<SweepRow>& rows);

    // Series: rise and quote of every fitting core, and of the marked ones.
    QScatterSeries* riseSeries() const { return rise_; }
    QScatterSeries* quoteSeries() const { return quote_; }
    QScatterSeries* chosenRiseSeries() const { return chosenRise_; }
    QScatterSeries* chosenQuoteSeries() const { return chosenQuote_; }
    // The row of a point of one of the series; -1 when none.
    int rowOfPoint(const QScatterSeries* series, const QPointF& point) const;

signals:
    void rowClicked(int row);

private:
    void watch(QScatterSeries* series);

    QScatterSeries* rise_;
    QScatterSeries* quote_;
    QScatterSeries* chosenRise_;
    QScatterSeries* chosenQuote_;
    std::vector<int> rows_, chosenRows_;  // the row of each point, the same for rise and quote
    std::vector<QString> names_, chosenNames_;
};

}  // namespace ei::gui
