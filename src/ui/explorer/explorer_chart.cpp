/*
 * Plots the fitting sweep rows twice over core weight, temperature rise on the left axis and quote
 * on the right. setRows sorts the rows into plain and automatic points, fills the series, rings
 * the selected row again and rescales the axes. Each series is backed by a vector of points in the
 * same order, so a position in the series leads back to a row number and a tooltip text. Mouse
 * signals take that path through pointsOf, and a click leaves the widget as rowClicked.
 */
#include "ui/explorer/explorer_chart.h"

#include <algorithm>

#include <QCursor>
#include <QToolTip>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>

namespace ei::gui {

namespace {

const QColor kRise(200, 60, 40);
const QColor kQuote(40, 90, 200);

// The series is made without a parent; the chart takes ownership when the constructor passes it to
// addSeries.
QScatterSeries* scatter(const QString& name, const QColor& colour, double size, QScatterSeries::MarkerShape shape) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setBorderColor(colour.darker());
    series->setMarkerSize(size);
    series->setMarkerShape(shape);
    return series;
}

// A large marker with a heavy border over the points of its kind.
QScatterSeries* marker(const QString& name, const QColor& fill, const QColor& border, double size,
                       QScatterSeries::MarkerShape shape) {
    QScatterSeries* series = scatter(name, fill, size, shape);
    QPen pen(border, 2.5);
    // Set after scatter has run, because the pen replaces the darker border that setBorderColor
    // gave the series.
    series->setPen(pen);
    return series;
}

// The tooltip text of a row, built from the cells' texts rather than their numbers, so it reads
// with the digits those texts carry.
QString nameOf(const SweepRow& row) {
    return (row.automaticRow ? QStringLiteral("自动 ") : QString()) +
           QStringLiteral("EI-%1×%2  %3 kg  温升 %4 ℃  报价 %5 元")
               .arg(QString::fromStdString(row.size.text), QString::fromStdString(row.stack.text),
                    QString::fromStdString(row.coreWeight.text), QString::fromStdString(row.temperatureRise.text),
                    QString::fromStdString(row.quote.text));
}

// Given to the view when it is made: a chart set later leaves the view's
// first one to nobody.
QChart* newChart() {
    auto* chart = new QChart;
    // No pointer to an axis is kept: axisAt and fitAxes find each one again by its side. The three
    // sides must therefore stay different from each other.
    const std::pair<const char*, Qt::Alignment> axes[] = {
        {"铁心重量(kg)", Qt::AlignBottom}, {"温升(℃)", Qt::AlignLeft}, {"报价(元)", Qt::AlignRight}};
    for (const auto& [title, side] : axes) {
        auto* axis = new QValueAxis;
        axis->setTitleText(QString::fromUtf8(title));
        chart->addAxis(axis, side);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// The first axis on the given side. The constructor asks only for the bottom, left and right,
// which newChart has filled, so it does not meet the null result.
QAbstractAxis* axisAt(const QChart& chart, Qt::Alignment side) {
    for (QAbstractAxis* axis : chart.axes()) {
        if (axis->alignment() == side) return axis;
    }
    return nullptr;
}

}  // namespace

ExplorerChart::ExplorerChart(QWidget* parent)
    : QChartView(newChart(), parent),
      rise_(scatter(QStringLiteral("温升(℃)"), kRise, 8, QScatterSeries::MarkerShapeCircle)),
      quote_(scatter(QStringLiteral("报价(元)"), kQuote, 8, QScatterSeries::MarkerShapeRectangle)),
      chosenRise_(marker(QStringLiteral("自动选择 温升"), QColor(255, 150, 0), Qt::black, 15,
                         QScatterSeries::MarkerShapeCircle)),
      chosenQuote_(marker(QStringLiteral("自动选择 报价"), QColor(0, 190, 190), Qt::black, 15,
                          QScatterSeries::MarkerShapeRectangle)),
      selectedRise_(
          marker(QStringLiteral("选中"), Qt::transparent, QColor(20, 20, 20), 22, QScatterSeries::MarkerShapeCircle)),
      selectedQuote_(
          marker(QStringLiteral("选中"), Qt::transparent, QColor(20, 20, 20), 22, QScatterSeries::MarkerShapeCircle)) {
    // The local variable hides the member function of the same name, hence the explicit this.
    QChart& chart = *this->chart();
    for (QScatterSeries* s : {rise_, quote_, chosenRise_, chosenQuote_, selectedRise_, selectedQuote_}) {
        // The series has to be in the chart before attachAxis, which connects only a series and an
        // axis of the same chart.
        chart.addSeries(s);
        s->attachAxis(axisAt(chart, Qt::AlignBottom));
        s->attachAxis(
            axisAt(chart, s == rise_ || s == chosenRise_ || s == selectedRise_ ? Qt::AlignLeft : Qt::AlignRight));
        // The selection rings are watched as well, so a click on a ring still finds its row,
        // through selected_.
        watch(s);
    }
    // Legend markers exist only once their series has been added, so this follows the loop.
    for (QLegendMarker* m : chart.legend()->markers(selectedQuote_)) m->setVisible(false);  // one 选中 in the key
    setRenderHint(QPainter::Antialiasing);
}

// The points behind a series. Rise and quote of a kind share one vector, since each Point carries
// both positions; a series that is neither chosen nor selected falls through to points_.
const std::vector<ExplorerChart::Point>& ExplorerChart::pointsOf(const QScatterSeries* series) const {
    if (series == chosenRise_ || series == chosenQuote_) return chosen_;
    if (series == selectedRise_ || series == selectedQuote_) return selected_;
    return points_;
}

void ExplorerChart::watch(QScatterSeries* series) {
    connect(series, &QScatterSeries::clicked, this, [this, series](const QPointF& point) {
        const int row = rowOfPoint(series, point);
        if (row >= 0) emit rowClicked(row);
    });
    connect(series, &QScatterSeries::hovered, this, [this, series](const QPointF& point, bool entered) {
        const auto& points = series->points();
        // Only the position arrives with the signal, so the index is found by searching for it.
        // Where several points coincide, the first one gives the tooltip.
        const auto at = std::find(points.begin(), points.end(), point);
        if (!entered || at == points.end()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(QCursor::pos(), pointsOf(series)[static_cast<std::size_t>(at - points.begin())].name);
    });
}

// Finds the position in the series and reads the row at the same index of its vector. The result
// is an index into the rows last given to setRows, not a place in the sorted table.
int ExplorerChart::rowOfPoint(const QScatterSeries* series, const QPointF& point) const {
    const auto points = series->points();
    const auto at = std::find(points.begin(), points.end(), point);
    if (at == points.end()) return -1;
    return pointsOf(series)[static_cast<std::size_t>(at - points.begin())].row;
}

void ExplorerChart::setRows(const std::vector<SweepRow>& rows, const std::function<bool(int)>& shown) {
    points_.clear();
    chosen_.clear();
    // With row 0 the automatic row, row 1 a plain fit, row 2 not fitting and row 3 the automatic
    // choice, chosen_ gets rows 0 and 3 and points_ gets row 1. Index 1 of chosenRise_ then leads
    // to row 3.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SweepRow& row = rows[r];
        const int index = static_cast<int>(r);
        // All three numbers are required, because each Point goes into both a rise and a quote
        // series; leaving out one half would shift the indexes they share.
        if (row.verdict != Verdict::Fits || !row.coreWeight.value || !row.temperatureRise.value || !row.quote.value)
            continue;
        if (shown && !shown(index)) continue;
        const double weight = *row.coreWeight.value;
        (row.automaticRow || row.automaticChoice ? chosen_ : points_)
            .push_back({index, {weight, *row.temperatureRise.value}, {weight, *row.quote.value}, nameOf(row)});
    }
    const auto fill = [](QScatterSeries* rise, QScatterSeries* quote, const std::vector<Point>& points) {
        QList<QPointF> risePoints, quotePoints;
        for (const Point& p : points) {
            risePoints.append(p.rise);
            quotePoints.append(p.quote);
        }
        rise->replace(risePoints);
        quote->replace(quotePoints);
    };
    fill(rise_, quote_, points_);
    fill(chosenRise_, chosenQuote_, chosen_);
    // A row that the filters hide is no longer marked.
    const int selected = selected_.empty() ? -1 : selected_.front().row;
    // The row number was copied out first because setSelectedRow clears selected_. It searches
    // points_ and chosen_, so both must already hold the new rows.
    setSelectedRow(selected);
    fitAxes();
}

// Row numbers start at 0, so -1 matches no point and empties both rings. A row that is not plotted
// has the same effect.
void ExplorerChart::setSelectedRow(int row) {
    selected_.clear();
    for (const std::vector<Point>* points : {&points_, &chosen_}) {
        for (const Point& p : *points) {
            if (p.row == row) selected_.push_back(p);
        }
    }
    selectedRise_->replace(selected_.empty() ? QList<QPointF>{} : QList<QPointF>{selected_.front().rise});
    selectedQuote_->replace(selected_.empty() ? QList<QPointF>{} : QList<QPointF>{selected_.front().quote});
}

// Each axis from 0 to a little above its largest point, on round ticks.
void ExplorerChart::fitAxes() {
    double maxWeight = 0, maxRise = 0, maxQuote = 0;
    // The selected points need no look of their own, being copies from these two vectors.
    for (const std::vector<Point>* points : {&points_, &chosen_}) {
        for (const Point& p : *points) {
            maxWeight = std::max(maxWeight, p.rise.x());
            maxRise = std::max(maxRise, p.rise.y());
            maxQuote = std::max(maxQuote, p.quote.y());
        }
    }
    for (QAbstractAxis* axis : chart()->axes()) {
        // The cast holds because newChart adds only QValueAxis objects.
        auto* value = static_cast<QValueAxis*>(axis);
        const double top = axis->alignment() == Qt::AlignBottom ? maxWeight
                           : axis->alignment() == Qt::AlignLeft ? maxRise
                                                                : maxQuote;
        // A largest weight of 4 gives a range up to 4.2. Without points the top is 0, and 0 to 1
        // keeps the range from collapsing. applyNiceNumbers rounds the range it finds, so it has
        // to come after setRange.
        value->setRange(0, top > 0 ? top * 1.05 : 1);
        value->applyNiceNumbers();
        value->setLabelFormat(QStringLiteral("%g"));
    }
}

}  // namespace ei::gui
