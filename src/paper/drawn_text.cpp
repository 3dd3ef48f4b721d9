#include "paper/drawn_text.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

namespace ei::gui {

namespace {

// Keeps the texts and draws nothing; it claims every feature, so that the
// painter hands it text items as they are and emulates nothing.
class TextRecorder final : public QPaintEngine {
public:
    explicit TextRecorder(QList<DrawnText>& texts) : QPaintEngine(AllFeatures), texts_(texts) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts_.append({item.text(), item.font()}); }
    Type type() const override { return User; }

private:
    QList<DrawnText>& texts_;
};

class TextRecordingDevice final : public QPaintDevice {
public:
    TextRecordingDevice(const QPaintDevice& like, QList<DrawnText>& texts) : like_(like), engine_(texts) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return like_.width();
            case PdmHeight:
                return like_.height();
            case PdmWidthMM:
                return like_.widthMM();
            case PdmHeightMM:
                return like_.heightMM();
            case PdmNumColors:
                return like_.colorCount();
            case PdmDepth:
                return like_.depth();
            case PdmDpiX:
                return like_.logicalDpiX();
            case PdmDpiY:
                return like_.logicalDpiY();
            case PdmPhysicalDpiX:
                return like_.physicalDpiX();
            case PdmPhysicalDpiY:
                return like_.physicalDpiY();
            case PdmDevicePixelRatio:
                return qRound(like_.devicePixelRatio());
            case PdmDevicePixelRatioScaled:
                return qRound(like_.devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice& like_;
    mutable TextRecorder engine_;
};

quint16 bigEndian16(const QByteArray& table, qsizetype at) {
    return static_cast<quint16>((static_cast<uchar>(table[at]) << 8) | static_cast<uchar>(table[at + 1]));
}

// One glyph of a text and the characters it stands for; a ligature is one
// cluster of several characters.
struct Cluster {
    QByteArray face;
    quint32 glyph = 0;
    QPointF position;
    QString characters;
};

class Shaper {
public:
    explicit Shaper(DrawnGlyphs& faces) : faces_(faces) {}

    void add(const DrawnText& drawn) {
        QTextLayout layout(drawn.text, drawn.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            FaceGlyphs* face = faceOf(run.rawFont());
            if (!face) continue;
            for (const quint32 glyph : run.glyphIndexes())
                if (!face->firstDrawn.contains(glyph)) face->firstDrawn.append(glyph);
        }
        for (const Cluster& cluster : clustersOf(layout, drawn.text)) {
            FaceGlyphs& face = faces_[cluster.face];
            if (!face.characters.contains(cluster.glyph)) face.characters.insert(cluster.glyph, cluster.characters);
        }
    }

private:
    FaceGlyphs* faceOf(const QRawFont& font) {
        const QString key = font.familyName() + QLatin1Char('/') + font.styleName() + QLatin1Char('/') +
                            QString::number(font.weight()) + QLatin1Char('/') + QString::number(font.style());
        auto name = names_.find(key);
        if (name == names_.end()) name = names_.insert(key, postScriptName(font));
        if (name->isEmpty()) return nullptr;
        FaceGlyphs& face = faces_[*name];
        if (!face.font.isValid()) face.font = font;
        return &face;
    }

    // Each character's first glyph; characters whose first glyph is the same
    // glyph at the same place form one cluster.
    std::vector<Cluster> clustersOf(const QTextLayout& layout, const QString& text) {
        std::vector<Cluster> clusters;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isLowSurrogate()) continue;
            const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), length)) {
                if (run.glyphIndexes().isEmpty() || !faceOf(run.rawFont())) continue;
                const QByteArray face = postScriptName(run.rawFont());
                const quint32 glyph = run.glyphIndexes().first();
                const QPointF position = run.positions().first();
                if (!clusters.empty() && clusters.back().face == face && clusters.back().glyph == glyph &&
                    clusters.back().position == position) {
                    clusters.back().characters += text.mid(i, length);
                } else {
                    clusters.push_back({face, glyph, position, text.mid(i, length)});
                }
                break;
            }
        }
        return clusters;
    }

    DrawnGlyphs& faces_;
    QHash<QString, QByteArray> names_;
};

}  // namespace

QList<DrawnText> recordDrawnText(const QPaintDevice& like, const std::function<void(QPainter&)>& paint) {
    QList<DrawnText> texts;
    TextRecordingDevice device(like, texts);
    QPainter painter(&device);
    paint(painter);
    painter.end();
    return texts;
}

DrawnGlyphs shapeDrawnText(const QList<DrawnText>& drawn) {
    DrawnGlyphs faces;
    Shaper shaper(faces);
    for (const DrawnText& text : drawn) shaper.add(text);
    return faces;
}

QByteArray postScriptName(const QRawFont& font) {
    // format, count, string offset; then records of platform, encoding,
    // language, name id, length, offset.
    const QByteArray table = font.fontTable("name");
    if (table.size() < 6) return {};
    const int count = bigEndian16(table, 2);
    const int strings = bigEndian16(table, 4);
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= table.size(); ++i) {
        const qsizetype record = 6 + 12 * i;
        const int platform = bigEndian16(table, record);
        if (bigEndian16(table, record + 6) != 6) continue;
        const int length = bigEndian16(table, record + 8);
        const qsizetype at = strings + bigEndian16(table, record + 10);
        if (at + length > table.size()) continue;
        QByteArray name;
        if (platform == 1) {  // Macintosh Roman, ASCII for PostScript names
            name = table.mid(at, length);
        } else {  // UTF-16 big-endian
            for (qsizetype c = at; c + 1 < at + length; c += 2) name += static_cast<char>(bigEndian16(table, c));
        }
        if (!name.isEmpty()) return name;
    }
    return {};
}

}  // namespace ei::gui
