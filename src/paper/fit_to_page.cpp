#include "paper/fit_to_page.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <algorithm>
#include <cmath>

namespace ei::gui {

namespace {

// Paints nothing; keeps how far down anything was drawn.
class MeasuringEngine : public QPaintEngine {
public:
    MeasuringEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawPath(const QPainterPath& path) override { reach(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        for (int i = 0; i < count; ++i) reach(QRectF(points[i], QSizeF(0, 0)));
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { reach(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { reach(r); }
    void drawTextItem(const QPointF& at, const QTextItem& text) override {
        reach(QRectF(at.x(), at.y() - text.ascent(), text.width(), text.ascent() + text.descent()));
    }

    qreal bottom() const { return bottom_; }

private:
    void reach(const QRectF& r) { bottom_ = std::max(bottom_, transform_.mapRect(r).bottom()); }

    QTransform transform_;
    qreal bottom_ = -INFINITY;
};

// The metrics of the device the page goes to, so that text is laid out alike.
class MeasuringDevice : public QPaintDevice {
public:
    explicit MeasuringDevice(const QPaintDevice& like) {
        for (const PaintDeviceMetric m : {PdmWidth, PdmHeight, PdmWidthMM, PdmHeightMM, PdmNumColors, PdmDepth, PdmDpiX,
                                          PdmDpiY, PdmPhysicalDpiX, PdmPhysicalDpiY})
            metrics_[m] = value(like, m);
    }
    QPaintEngine* paintEngine() const override { return &engine_; }
    qreal bottom() const { return engine_.bottom(); }

protected:
    int metric(PaintDeviceMetric m) const override {
        if (m == PdmDevicePixelRatio) return 1;
        if (m == PdmDevicePixelRatioScaled) return int(devicePixelRatioFScale());
        return m < kMetrics ? metrics_[m] : 0;
    }

private:
    static constexpr int kMetrics = 32;
    static int value(const QPaintDevice& d, PaintDeviceMetric m) {
        switch (m) {
            case PdmWidth:
                return d.width();
            case PdmHeight:
                return d.height();
            case PdmWidthMM:
                return d.widthMM();
            case PdmHeightMM:
                return d.heightMM();
            case PdmNumColors:
                return d.colorCount();
            case PdmDepth:
                return d.depth();
            case PdmDpiX:
                return d.logicalDpiX();
            case PdmDpiY:
                return d.logicalDpiY();
            case PdmPhysicalDpiX:
                return d.physicalDpiX();
            case PdmPhysicalDpiY:
                return d.physicalDpiY();
            default:
                return 0;
        }
    }
    int metrics_[kMetrics] = {};
    mutable MeasuringEngine engine_;
};

}  // namespace

PdfPage fittedPage(PdfPage page) {
    return {page.orientation, [paint = std::move(page.paint)](QPainter& painter, const QRectF& area) {
                qreal bottom = area.bottom();
                if (const QPaintDevice* device = painter.device()) {
                    MeasuringDevice probe(*device);
                    QPainter measuring(&probe);
                    measuring.setFont(painter.font());
                    paint(measuring, area);
                    measuring.end();
                    bottom = probe.bottom();
                }
                if (!(bottom > area.bottom()) || area.height() <= 0) {
                    paint(painter, area);
                    return;
                }
                const qreal scale = area.height() / (bottom - area.top());
                painter.save();
                painter.translate(area.topLeft());
                painter.scale(scale, scale);
                painter.translate(-area.topLeft());
                paint(painter, area);
                painter.restore();
            }};
}

}  // namespace ei::gui
