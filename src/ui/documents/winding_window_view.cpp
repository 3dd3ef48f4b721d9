#include "ui/documents/winding_window_view.h"

#include <QPainter>

#include "paper/winding_window_picture.h"

namespace ei::gui {

WindingWindowView::WindingWindowView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 200);
    setAutoFillBackground(true);
}

void WindingWindowView::setFigures(const WindingWindowFigures& figures, const QString& caption) {
    figures_ = figures;
    caption_ = caption;
    update();
}

void WindingWindowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(245, 245, 245));
    const double line = painter.fontMetrics().height() + 4;
    painter.drawText(QPointF(8, line - 4), caption_);
    const QRectF area(8, line + 4, width() - 16, height() - line - 12);
    if (!figures_.valid && !emptyText_.isEmpty()) painter.drawText(area, Qt::AlignCenter, emptyText_);
    else paintWindingWindow(painter, area, figures_);
}

void WindingWindowView::setEmptyText(const QString& text) {
    emptyText_ = text;
    update();
}

}  // namespace ei::gui
