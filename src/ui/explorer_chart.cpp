/*
 * Plots temperature rise and quote of the fitting sweep rows over core weight, each on its own
 * vertical axis. setRows splits the rows into plain and automatic ones, fills four series and
 * stretches the axes to the data. Alongside, it records row numbers and tooltip texts in vectors
 * ordered like the series, one pair for the plain and one for the automatic points. The mouse
 * handlers search a series for the reported position and use its index in those vectors, ending in
 * a tooltip or in rowClicked.
 */
#include "ui/explorer_chart.h"

#include <algorithm>

#include <QCursor>
#include <QToolTip>
#include <QtCharts/QValueAxis>

namespace ei::gui {

namespace {

// The returned series has no parent; it belongs to the chart once addSeries has been called on it.
QScatterSeries* scatter(const QString& name, const QColor& colour, double size, QScatterSeries::MarkerShape shape) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setBorderColor(colour.darker());
    series->setMarkerSize(size);
    series->setMarkerShape(shape);
    return series;
}

}  // namespace

ExplorerChart::ExplorerChart(QWidget* parent)
    : QChartView(parent),
      rise_(scatter(QStringLiteral("温升(℃)"), QColor(200, 60, 40), 8, QScatterSeries::MarkerShapeCircle)),
      quote_(scatter(QStringLiteral("报价(元)"), QColor(40, 90, 200), 8, QScatterSeries::MarkerShapeRectangle)),
      chosenRise_(scatter(QStringLiteral("自动选择 温升"), QColor(255, 200, 0), 15, QScatterSeries::MarkerShapeCircle)),
      chosenQuote_(
          scatter(QStringLiteral("自动选择 报价"), QColor(255, 200, 0), 15, QScatterSeries::MarkerShapeRectangle)) {
    auto* chart = new QChart;
    auto* weight = new QValueAxis;
    weight->setTitleText(QStringLiteral("铁心重量(kg)"));
    auto* riseAxis = new QValueAxis;
    riseAxis->setTitleText(QStringLiteral("温升(℃)"));
    auto* quoteAxis = new QValueAxis;
    quoteAxis->setTitleText(QStringLiteral("报价(元)"));
    chart->addAxis(weight, Qt::AlignBottom);
    chart->addAxis(riseAxis, Qt::AlignLeft);
    chart->addAxis(quoteAxis, Qt::AlignRight);
    // Axes are in the chart already, and each series is added before it is attached, since
    // attachAxis works only within one chart. All four share the weight axis, and the rise series
    // use the left axis and the quote series the right one.
    for (QScatterSeries* s : {rise_, quote_, chosenRise_, chosenQuote_}) {
        chart->addSeries(s);
        s->attachAxis(weight);
        s->attachAxis(s == rise_ || s == chosenRise_ ? riseAxis : quoteAxis);
        watch(s);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
}

void ExplorerChart::watch(QScatterSeries* series) {
    connect(series, &QScatterSeries::clicked, this, [this, series](const QPointF& point) {
        // A position that is no longer in the series gives -1, and then no signal goes out.
        const int row = rowOfPoint(series, point);
        if (row >= 0) emit rowClicked(row);
    });
    connect(series, &QScatterSeries::hovered, this, [this, series](const QPointF& point, bool entered) {
        const bool chosen = series == chosenRise_ || series == chosenQuote_;
        const auto& points = series->points();
        const auto at = std::find(points.begin(), points.end(), point);
        // Covers both the pointer leaving a point and a position that is not found; the index
        // below is computed only after this test.
        if (!entered || at == points.end()) {
            QToolTip::hideText();
            return;
        }
        const auto i = static_cast<std::size_t>(at - points.begin());
        QToolTip::showText(QCursor::pos(), (chosen ? chosenNames_ : names_)[i]);
    });
}

// Rise and quote of a kind have the same order, so one vector of rows serves both. If several
// points coincide, the first of them decides the row.
int ExplorerChart::rowOfPoint(const QScatterSeries* series, const QPointF& point) const {
    const bool chosen = series == chosenRise_ || series == chosenQuote_;
    const auto points = series->points();
    const auto at = std::find(points.begin(), points.end(), point);
    if (at == points.end()) return -1;
    return (chosen ? chosenRows_ : rows_)[static_cast<std::size_t>(at - points.begin())];
}

void ExplorerChart::setRows(const std::vector<SweepRow>& rows) {
    QList<QPointF> rise, quote, chosenRise, chosenQuote;
    // These four vectors are rebuilt together with the series. An entry left over from the
    // previous sweep would shift the indexes that rowOfPoint and the tooltips rely on.
    rows_.clear();
    chosenRows_.clear();
    names_.clear();
    chosenNames_.clear();
    double maxWeight = 0, maxRise = 0, maxQuote = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SweepRow& row = rows[r];
        // A row needs all three numbers, since it adds a point to a rise and to a quote series at
        // once. Skipped rows still count in r, so the stored numbers remain positions in the given
        // rows: if row 0 is skipped, the first point may stand for row 1.
        if (row.verdict != Verdict::Fits || !row.coreWeight.value || !row.temperatureRise.value || !row.quote.value)
            continue;
        const double weight = *row.coreWeight.value;
        // Decides for the whole row: both points, the row number and the name go to the same side,
        // which keeps the four containers of that side equally long.
        const bool chosen = row.automaticRow || row.automaticChoice;
        const QString name =
            (row.automaticRow ? QStringLiteral("自动 ") : QString()) +
            QStringLiteral("EI-%1×%2  %3 kg  温升 %4 ℃  报价 %5 元")
                .arg(QString::fromStdString(row.size.text), QString::fromStdString(row.stack.text),
                     QString::fromStdString(row.coreWeight.text), QString::fromStdString(row.temperatureRise.text),
                     QString::fromStdString(row.quote.text));
        (chosen ? chosenRise : rise).append({weight, *row.temperatureRise.value});
        (chosen ? chosenQuote : quote).append({weight, *row.quote.value});
        (chosen ? chosenRows_ : rows_).push_back(static_cast<int>(r));
        (chosen ? chosenNames_ : names_).push_back(name);
        // Taken over plain and automatic points alike, as both are drawn against the same axes.
        maxWeight = std::max(maxWeight, weight);
        maxRise = std::max(maxRise, *row.temperatureRise.value);
        maxQuote = std::max(maxQuote, *row.quote.value);
    }
    rise_->replace(rise);
    quote_->replace(quote);
    chosenRise_->replace(chosenRise);
    chosenQuote_->replace(chosenQuote);
    const auto axes = chart()->axes();
    for (QAbstractAxis* axis : axes) {
        // The cast relies on the constructor adding nothing but QValueAxis objects; the side then
        // tells which maximum applies.
        auto* value = static_cast<QValueAxis*>(axis);
        const double top = axis->alignment() == Qt::AlignBottom ? maxWeight
                           : axis->alignment() == Qt::AlignLeft ? maxRise
                                                                : maxQuote;
        // A largest rise of 50 gives an axis up to 54, which leaves room above the highest marker.
        // With no points the maximum stays 0 and the axis runs from 0 to 1.
        value->setRange(0, top > 0 ? top * 1.08 : 1);
    }
}

}  // namespace ei::gui
