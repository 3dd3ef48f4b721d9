// The winding window picture checked by its geometry: windows to scale,
// bands whose area is their fill, a window over 1 in red, the windows' sizes,
// the key and the area filled.
#include <QTest>

#include "base/number_rules.h"
#include "design/design_calculation.h"
#include "paper/winding_window_picture.h"
#include "words/press_wording.h"

using namespace ei;
using namespace ei::gui;

namespace {

WindingWindowFigures pressFigures(const char* shapeOption, const char* sectionAnswer = "0") {
    DesignSheet sheet;
    for (const OptionRef option : {designOption("opt7"), designOption("opt8"), designOption("opt9")}) {
        if (option.name == shapeOption) sheet.select(option);
    }
    sheet.setText(designField("cboU3"), "6");
    sheet.setText(designField("cboI3"), "0.3");
    const PressResult result =
        pressAnswering({sheet, Module1{}, "2026年12月22日", &builtInCatalogue(), &pressWording()},
                       [sectionAnswer](const PressQuestion&) { return sectionAnswer; });
    const auto* done = std::get_if<FinishedPress>(&result);
    return done ? done->window : WindingWindowFigures{};
}

const QRectF kArea(10, 10, 600, 300);

}  // namespace

class ExplorerPictureTest : public QObject {
    Q_OBJECT

private slots:
    void windowsToScaleAndBandsAsLargeAsTheirFill() {
        struct Case {
            const char* option;
            const char* answer;
            std::size_t windows;
        };
        for (const Case& c : {Case{"opt7", "0", 2}, Case{"opt8", "0", 1}, Case{"opt9", "1", 2}}) {
            const WindingWindowFigures f = pressFigures(c.option, c.answer);
            QVERIFY(f.valid);
            const WindingWindowPicture p = layoutWindingWindow(f, kArea);
            QCOMPARE(p.windows.size(), c.windows);
            QCOMPARE(p.bands.size(), std::size_t{3});  // P1, S1, S2
            const WindowSize sizes[] = {f.primaryWindow, f.secondaryWindow};
            for (std::size_t w = 0; w < p.windows.size(); ++w) {
                const QRectF& r = p.windows[w].rect;
                QVERIFY(kArea.contains(r));
                QCOMPARE(r.width(), sizes[w].width * p.scale);
                QCOMPARE(r.height(), sizes[w].depth * p.scale);
                QCOMPARE(p.windows[w].over, false);
            }
            for (const PictureBand& b : p.bands) {
                const QRectF& window = p.windows[b.window].rect;
                const WindowSize size = sizes[b.window];
                QCOMPARE(b.rect.width(), window.width());
                const double bandShare = b.rect.width() * b.rect.height() / (window.width() * window.height());
                QVERIFY(std::abs(bandShare - f.windings[b.winding].fill / (size.width * size.depth)) < 1e-9);
                QVERIFY(b.rect.bottom() <= window.bottom() + 1e-9);
                QCOMPARE(b.window, c.windows == 1 || b.winding == 0 ? std::size_t{0} : std::size_t{1});
            }
        }
        // 王字 with the answer 1: the primary sits in the small section.
        const WindingWindowFigures exchanged = pressFigures("opt9", "1");
        QVERIFY(exchanged.primaryWindow.width < exchanged.secondaryWindow.width);
    }

    void windowOverOneIsRedAndItsBandsRunPastIt() {
        WindingWindowFigures f = pressFigures("opt7");
        const double area = f.secondaryWindow.width * f.secondaryWindow.depth;
        f.windings[1].fill = 1.3 * area;
        f.K2 = 1.3;
        const WindingWindowPicture p = layoutWindingWindow(f, kArea);
        QVERIFY(!p.windows[0].over);
        QVERIFY(p.windows[1].over);
        QVERIFY(p.bands.back().rect.bottom() > p.windows[1].rect.bottom());
        for (const PictureBand& b : p.bands) QVERIFY(b.rect.bottom() <= kArea.bottom() + 1e-9);
        QCOMPARE(p.k2, QStringLiteral("K2=1.3"));
    }

    // Each window says its width and depth in mm, the key names every
    // winding's colour with its wire and turns, and the whole picture is as
    // large as the area allows (across or down) and in its middle, for a
    // wide area and for the page-like one.
    void sizesKeyAndTheAreaFilled() {
        for (const char* option : {"opt7", "opt8", "opt9"}) {
            const WindingWindowFigures f = pressFigures(option, "1");
            const WindowSize sizes[] = {f.primaryWindow, f.secondaryWindow};
            for (const QRectF& area : {kArea, QRectF(0, 0, 1123, 760)}) {
                const WindingWindowPicture p = layoutWindingWindow(f, area);
                for (std::size_t w = 0; w < p.windows.size(); ++w) {
                    QCOMPARE(p.windows[w].widthText,
                             QStringLiteral("宽 %1 mm").arg(QString::fromStdString(formatDouble(sizes[w].width))));
                    QCOMPARE(p.windows[w].depthText,
                             QStringLiteral("深 %1 mm").arg(QString::fromStdString(formatDouble(sizes[w].depth))));
                }
                QCOMPARE(p.key.size(), p.bands.size());
                for (std::size_t k = 0; k < p.key.size(); ++k) {
                    QCOMPARE(p.key[k].winding, p.bands[k].winding);
                    QCOMPARE(p.key[k].text, p.bands[k].label);
                    QVERIFY(p.key[k].text.contains(QStringLiteral("N=%1").arg(
                        QString::fromStdString(formatDouble(f.windings[p.bands[k].winding].turns)))));
                }
                QVERIFY(area.contains(p.bounds));
                QVERIFY(p.bounds.width() > 0.98 * area.width() || p.bounds.height() > 0.98 * area.height());
                QVERIFY(std::abs(p.bounds.center().x() - area.center().x()) < 1);
                QVERIFY(std::abs(p.bounds.center().y() - area.center().y()) < 1);
                for (const PictureWindow& w : p.windows) QVERIFY(p.bounds.contains(w.rect));
            }
        }
    }

    void noPictureWithoutAResult() { QVERIFY(layoutWindingWindow(WindingWindowFigures{}, kArea).windows.empty()); }
};

QTEST_MAIN(ExplorerPictureTest)
#include "explorer_picture_tests.moc"
