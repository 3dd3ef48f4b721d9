#include "ui/optimiser/optimiser_chart.h"

#include <algorithm>

#include <QtCharts/QValueAxis>

namespace ei::gui {

namespace {

constexpr double kMargin = 0.05;  // of each axis's span, beyond the outermost point

}  // namespace

// Given to the view when it is made: a chart set later leaves the view's
// first one to nobody.
OptimiserChart::OptimiserChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    candidates_ = new QScatterSeries;
    candidates_->setName(QStringLiteral("可行方案"));
    candidates_->setMarkerSize(6);
    candidates_->setColor(QColor(0x4d, 0x7e, 0xc2));
    candidates_->setBorderColor(Qt::transparent);
    front_ = new QLineSeries;
    front_->setName(QStringLiteral("单价–损耗前沿"));
    front_->setColor(QColor(0xd0, 0x3a, 0x2c));
    front_->setPointsVisible(true);
    current_ = new QScatterSeries;
    current_->setName(QStringLiteral("当前设计"));
    current_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    current_->setMarkerSize(11);
    current_->setColor(QColor(0x2e, 0x9e, 0x44));
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{candidates_, front_, current_})
        chart->addSeries(s);
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("单价(元)"));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("损耗 Pm+Pc(W)"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    setRenderHint(QPainter::Antialiasing);
}

void OptimiserChart::setRows(const std::vector<OptimiseRow>& rows, std::optional<QPointF> current) {
    QList<QPointF> all, front;
    for (const OptimiseRow& r : rows) {
        all.append({r.cost, r.loss});
        if (r.front) front.append({r.cost, r.loss});  // cheapest first: the line runs along the cost
    }
    candidates_->replace(all);
    front_->replace(front);
    current_->replace(current ? QList<QPointF>{*current} : QList<QPointF>{});
    fitAxes();
}

void OptimiserChart::fitAxes() {
    QList<QPointF> points = candidates_->points();
    points.append(current_->points());
    if (points.isEmpty()) return;
    double x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPointF& p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    const double dx = std::max(x1 - x0, 0.01) * kMargin, dy = std::max(y1 - y0, 0.01) * kMargin;
    auto* x = static_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).first());
    auto* y = static_cast<QValueAxis*>(chart()->axes(Qt::Vertical).first());
    x->setRange(x0 - dx, x1 + dx);
    y->setRange(y0 - dy, y1 + dy);
    x->applyNiceNumbers();
    y->applyNiceNumbers();
}

}  // namespace ei::gui
