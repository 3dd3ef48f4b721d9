// The chart beside the sweep table: temperature rise and quote against the
// core weight of the cores that fit and that the table's filters show, the
// automatic choice highlighted (rise and quote each in a colour of its own),
// the row selected in the table ringed, the axes on round ticks.
#pragma once

#include <functional>
#include <vector>

#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

#include "explore/core_sweep.h"

namespace ei::gui {

class ExplorerChart : public QChartView {
    Q_OBJECT

public:
    explicit ExplorerChart(QWidget* parent = nullptr);

    // The rows of the sweep; `shown` tells which of them the table shows
    // (all when empty).
    void setRows(const std::vector<SweepRow>& rows, const std::function<bool(int row)>& shown = {});
    // Rings the points of a row; -1 for none.
    void setSelectedRow(int row);

    // Series: rise and quote of every fitting core, of the automatic
    // choice, and of the selected row.
    QScatterSeries* riseSeries() const { return rise_; }
    QScatterSeries* quoteSeries() const { return quote_; }
    QScatterSeries* chosenRiseSeries() const { return chosenRise_; }
    QScatterSeries* chosenQuoteSeries() const { return chosenQuote_; }
    QScatterSeries* selectedRiseSeries() const { return selectedRise_; }
    QScatterSeries* selectedQuoteSeries() const { return selectedQuote_; }
    // The row of a point of one of the series; -1 when none.
    int rowOfPoint(const QScatterSeries* series, const QPointF& point) const;

signals:
    void rowClicked(int row);

private:
    struct Point {
        int row;
        QPointF rise, quote;
        QString name;
    };
    void watch(QScatterSeries* series);
    const std::vector<Point>& pointsOf(const QScatterSeries* series) const;
    void fitAxes();

    QScatterSeries* rise_;
    QScatterSeries* quote_;
    QScatterSeries* chosenRise_;
    QScatterSeries* chosenQuote_;
    QScatterSeries* selectedRise_;
    QScatterSeries* selectedQuote_;
    std::vector<Point> points_, chosen_, selected_;  // in the order of their series' points
};

}  // namespace ei::gui
