// The winding card's sections drawn to scale: into an image, where the bands
// and the outline are counted and measured in pixels, and into a PDF, whose
// text must carry the labels and the sizes.
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include "paper/section_drawing.h"
#include "paper/winding_diagram.h"
#include "support/pdf_tools.h"

using namespace ei;
using namespace ei::gui;

namespace {

const QColor kBackground(255, 255, 200);  // a colour the drawing never uses

CardWinding winding(std::size_t index, double turns, double insulated, int perLayer, int layers, double last,
                    double tapeAfter = 0.1) {
    CardWinding w;
    w.winding = index;
    w.strands = 1;
    w.turns = turns;
    w.insulatedDiameter = insulated;
    w.turnsPerLayer = perLayer;
    w.layers = layers;
    w.lastLayerTurns = last;
    w.tapeAfter = tapeAfter;
    w.build = layers * insulated + (layers - 1) * 0.025 + tapeAfter;
    return w;
}

CardSection section(CardSectionKind kind, double width, double depth, std::vector<CardWinding> windings,
                    double limit = 0.9) {
    CardSection s{kind, CardSectionSize::Whole, width, depth, std::move(windings)};
    for (const CardWinding& w : s.windings) {
        s.complete = s.complete && w.laid();
        s.build += w.build;
    }
    s.ratio = s.build / s.depth;
    s.overLimit = s.complete && s.ratio > limit;
    return s;
}

// Two sections of different sizes: P1 with a partly filled last layer, S1
// and S2 full; the secondary's build over the limit but inside its depth.
WindingCard twoSections() {
    WindingCard card;
    card.sections.push_back(section(CardSectionKind::Primary, 7.4, 5.5, {winding(0, 100, 0.5, 12, 9, 4)}));
    card.sections.push_back(
        section(CardSectionKind::Secondary, 12, 5, {winding(1, 40, 0.8, 10, 4, 10), winding(2, 30, 0.6, 15, 2, 15)}));
    return card;
}

QImage drawn(const WindingCard& card, QSize size, SectionDrawing* layout = nullptr) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    const QRectF area(10, 10, size.width() - 20, size.height() - 20);
    paintSectionBuilds(painter, area, card);
    if (layout) *layout = layoutSectionBuilds(card, area, QFontMetricsF(painter.font(), painter.device()));
    return image;
}

// The runs of `colour` met going down the column `x` from `top` to `bottom`.
int runsDown(const QImage& image, int x, int top, int bottom, QColor colour) {
    int runs = 0;
    bool in = false;
    for (int y = top; y <= bottom; ++y) {
        const bool now = image.pixelColor(x, y) == colour;
        runs += now && !in;
        in = now;
    }
    return runs;
}

// The length of the drawn (not background) run through `at`, across or down.
int drawnRun(const QImage& image, QPoint at, bool across) {
    const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
    QPoint low = at, high = at;
    while (image.valid(low - step) && image.pixelColor(low - step) != kBackground) low -= step;
    while (image.valid(high + step) && image.pixelColor(high + step) != kBackground) high += step;
    return across ? high.x() - low.x() + 1 : high.y() - low.y() + 1;
}

}  // namespace

class SectionDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void eachLayerIsABand_data();
    void eachLayerIsABand();
    void oneScaleForAllSections();
    void labelsAndSizesAreText();
    void closeLayersNestWithoutTape();
    void diagramDotsTheStartOfEachWinding();
};

void SectionDrawingTest::eachLayerIsABand_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("a window") << QSize(900, 500);
    QTest::newRow("a page across") << QSize(1600, 900);
}

// Down the first turn of each winding, a band per layer; down its last
// turn, one band fewer where the last layer is partly filled.
void SectionDrawingTest::eachLayerIsABand() {
    QFETCH(QSize, size);
    const WindingCard card = twoSections();
    SectionDrawing layout;
    const QImage image = drawn(card, size, &layout);
    QCOMPARE(layout.sections.size(), card.sections.size());
    for (std::size_t s = 0; s < card.sections.size(); ++s) {
        const DrawnSection& d = layout.sections[s];
        for (std::size_t k = 0; k < card.sections[s].windings.size(); ++k) {
            const CardWinding& w = card.sections[s].windings[k];
            const DrawnWinding& dw = d.windings[k];
            const int top = int(dw.layers.front().rect.top()) - 1;
            const int bottom = int(dw.layers.back().rect.bottom()) + 1;
            const QColor colour = sectionBandColour(dw.index);
            QCOMPARE(runsDown(image, int(d.usable.left()) + 3, top, bottom, colour), w.layers);
            const bool partly = w.lastLayerTurns < w.turnsPerLayer;
            QCOMPARE(runsDown(image, int(d.usable.right()) - 3, top, bottom, colour), w.layers - int(partly));
        }
    }
}

// Each outline, measured in pixels, is its section's size at the one scale.
void SectionDrawingTest::oneScaleForAllSections() {
    WindingCard card;  // builds well inside the depth, so the margins run clear
    card.sections.push_back(section(CardSectionKind::Primary, 7.4, 5.5, {winding(0, 24, 0.5, 12, 2, 12)}));
    card.sections.push_back(section(CardSectionKind::Secondary, 12, 3, {winding(1, 10, 0.8, 10, 1, 10)}));
    SectionDrawing layout;
    const QImage image = drawn(card, QSize(1200, 700), &layout);
    QVERIFY(layout.scale > 20);
    for (std::size_t s = 0; s < card.sections.size(); ++s) {
        const QRectF outline = layout.sections[s].outline;
        const QPoint inMargin(int(outline.right()) - 2, int(outline.bottom()) - 3);
        const double pen = QFontMetricsF(QFont(), &image).height() / 8;  // the outline's, half of it outside
        const double widthPx = drawnRun(image, inMargin, true) - pen;
        const double depthPx = drawnRun(image, inMargin, false) - pen;
        QVERIFY2(std::abs(widthPx - card.sections[s].width * layout.scale) <= 2, qPrintable(QString::number(widthPx)));
        QVERIFY2(std::abs(depthPx - card.sections[s].depth * layout.scale) <= 2, qPrintable(QString::number(depthPx)));
    }
}

// In a PDF every winding's label, the sizes, the builds, the ratio and the
// warning are text; a winding too narrow for one turn is said.
void SectionDrawingTest::labelsAndSizesAreText() {
    WindingCard card = twoSections();
    CardWinding narrow = winding(3, 10, 3, 0, 0, 0);
    narrow.laying = CardLaying::TooNarrow;
    narrow.build = 0;
    card.sections.push_back(section(CardSectionKind::SharedWindow, 2, 4, {narrow}));
    CardWinding beyond = winding(4, 8e10, 0.291, 0, 0, 0);
    beyond.laying = CardLaying::TooManyLayers;
    beyond.build = 0;
    card.sections.push_back(section(CardSectionKind::Secondary, 10, 1e9, {beyond}));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&pdf);
        paintSectionBuilds(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())), card);
    }
    const test::PdfFacts facts = test::readPdf(path);
    QVERIFY2(facts.error.isEmpty(), qPrintable(facts.error));
    QCOMPARE(facts.texts.size(), 1);
    const QString text = facts.texts[0];
    for (const char* expected :
         {"初级槽", "次级槽", "P1 层绕 9 层（末层 4 匝）", "S1 层绕 4 层", "S2 层绕 2 层", "宽 7.4 mm", "深 5.5 mm",
          "宽 12 mm", "深 5 mm", "绕组厚度 4.8 mm", "为深度的 0.87", "绕组厚度 3.38 mm", "绕组厚度 1.33 mm",
          "为深度的 0.94", "超过厚度限度 0.9", "S3 可绕宽度绕不下一匝", "绕组厚度无法算出：有绕组绕不下一匝",
          "S4 层数超过 10000", "绕组厚度无法算出：有绕组无法排层"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + " in " + text));
    }
    QCOMPARE(text.count(QStringLiteral("超过厚度限度")), 1);
}

// 密绕: 5 layers of 0.5 mm, each after the first 0.866 of a diameter over the
// one below, one tape after the winding: 0.5 × (1 + 4 × 0.866) + 0.1.
void SectionDrawingTest::closeLayersNestWithoutTape() {
    CardWinding close = winding(0, 50, 0.5, 10, 5, 10);
    close.style = WindingStyle::Close;
    close.build = 0.5 * (1 + 4 * 0.866) + 0.1;
    WindingCard card;
    card.sections.push_back(section(CardSectionKind::Primary, 7.4, 5.5, {close}));
    QImage image(QSize(800, 600), QImage::Format_RGB32);
    QPainter painter(&image);
    const SectionDrawing d = layoutSectionBuilds(card, QRectF(0, 0, 800, 600), QFontMetricsF(painter.font()));
    QCOMPARE(d.sections.size(), std::size_t(1));
    const DrawnWinding& w = d.sections[0].windings.at(0);
    QCOMPARE(w.layers.size(), std::size_t(5));
    QCOMPARE(w.tapes.size(), std::size_t(1));
    double height = w.tapes[0].height();
    for (const DrawnLayer& l : w.layers) height += l.rect.height();
    QVERIFY(qAbs(height - close.build * d.scale) < 1e-9 * d.scale);
    QVERIFY(qAbs(w.layers[1].rect.height() - 0.866 * w.layers[0].rect.height()) < 1e-9 * d.scale);
    QVERIFY2(w.label.startsWith(QStringLiteral("P1 密绕 5 层")), qPrintable(w.label));
}

// The 规格书's lead diagram: P1 left of the core, S1 and S2 right of it, a dot
// by the start of each and the colour of each end.
void SectionDrawingTest::diagramDotsTheStartOfEachWinding() {
    WindingCard card = twoSections();
    card.settings.counterClockwise = true;
    card.sections[0].windings[0].leadColour = "红";
    card.sections[0].windings[0].finishColour = "黑";
    card.sections[1].windings[0].leadColour = "黄";
    QImage image(QSize(800, 600), QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF area(0, 0, 800, 600);
    const WindingDiagram d = layoutWindingDiagram(card, area, QFontMetricsF(painter.font()));
    QVERIFY(d.title.contains(QStringLiteral("逆时针")));
    QCOMPARE(d.coils.size(), std::size_t(3));
    const double core = d.core[0].x1();
    for (const DrawnCoil& c : d.coils) {
        QCOMPARE(c.left, c.winding == 0);
        QVERIFY(c.left ? c.coil.right() < core : c.coil.left() > d.core[1].x1());
        QVERIFY(area.contains(c.coil) && area.contains(c.startAt) && area.contains(c.finishAt));
        // The dot is by the start: above the coil, nearer its first turn than its last.
        QVERIFY(c.dot.y() < c.coil.top());
        QCOMPARE(c.startLead.y1(), c.coil.top());
        QCOMPARE(c.finishLead.y1(), c.coil.bottom());
    }
    QCOMPARE(d.coils[0].startText, QStringLiteral("起 红"));
    QCOMPARE(d.coils[0].finishText, QStringLiteral("止 黑"));
    QCOMPARE(d.coils[1].startText, QStringLiteral("起 黄"));
    QCOMPARE(d.coils[1].finishText, QStringLiteral("止 黄"));  // no finish colour: as the start
    QCOMPARE(d.coils[2].label, QStringLiteral("S2 30 匝"));
    QVERIFY(d.coils[2].coil.top() > d.coils[1].coil.bottom());
}

QTEST_MAIN(SectionDrawingTest)
#include "section_drawing_tests.moc"
