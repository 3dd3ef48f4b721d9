// The sheets painted from their layout tables, without widgets.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "layout/cost_layout.h"
#include "layout/design_layout.h"
#include "paper/control_look.h"
#include "paper/drawn_text.h"
#include "paper/sheet_picture.h"
#include "sheets/design_sheet.h"

using namespace ei;
using namespace ei::gui;

namespace {

const ControlRow& rowNamed(std::string_view name) {
    for (const ControlRow& row : designLayout().controls)
        if (row.name == name) return row;
    qFatal("no row %s", std::string(name).c_str());
}

SheetPicture pictureOf(const DesignSheet& sheet) {
    SheetSurface surface;
    surface.cover(designLayout());
    return sheetPicture(sheet, designLayout(), kDesignOptions, surface);
}

QImage paint(const SheetPicture& picture) {
    QImage image(px(designLayout().width), px(designLayout().height), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    paintSheet(painter, picture);
    return image;
}

// The box around every pixel where the two images differ; empty if none.
QRect differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QStringList drawnTexts(const SheetPicture& picture) {
    const QImage like(10, 10, QImage::Format_RGB32);
    QStringList texts;
    for (const DrawnText& t : recordDrawnText(like, [&](QPainter& p) { paintSheet(p, picture); })) texts << t.text;
    return texts;
}

}  // namespace

class SheetPictureTests : public QObject {
    Q_OBJECT

private slots:
    // The whole sheet is painted over: nothing of the device shows through.
    void coversTheSheet() {
        const QImage image = paint(pictureOf(DesignSheet{}));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) != QColor(Qt::magenta).rgb(),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // A text longer than its field is drawn whole, cut at the field's edge.
    void longTextCutAtItsField() {
        DesignSheet sheet;
        sheet.setText(kCustomer, "");
        const QImage empty = paint(pictureOf(sheet));
        const std::string longText = "明远电子有限公司上海浦东新区张江高科技园区变压器分厂第三车间";
        sheet.setText(kCustomer, longText);
        const SheetPicture picture = pictureOf(sheet);
        const QRect changed = differing(empty, paint(picture));
        QVERIFY(!changed.isEmpty());
        QVERIFY2(pixelRect(rowNamed("Text15")).contains(changed), qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                                                                 .arg(changed.x())
                                                                                 .arg(changed.y())
                                                                                 .arg(changed.width())
                                                                                 .arg(changed.height())));
        QVERIFY(drawnTexts(picture).contains(QString::fromStdString(longText)));
    }

    // Choosing another option changes its group's frame and nothing else.
    void optionShownInItsGroup() {
        DesignSheet sheet;
        const QImage before = paint(pictureOf(sheet));
        const auto group = sheet.find("FrameS11");
        QVERIFY(group);
        const std::string_view other = sheet.fieldSpec(*group).items.back();
        QVERIFY(sheet.text(*group) != other);
        sheet.select(*group, other);
        const QRect changed = differing(before, paint(pictureOf(sheet)));
        QVERIFY(!changed.isEmpty());
        QVERIFY(pixelRect(rowNamed("FrameS11")).contains(changed));
    }

    // What lies below the sheet is never seen: its captions are not drawn;
    // those on it are, with the options' captions.
    void onlyWhatTheSheetShows() {
        const QStringList texts = drawnTexts(pictureOf(DesignSheet{}));
        QVERIFY(texts.contains(QStringLiteral("胶心形状")));
        QVERIFY(texts.contains(QStringLiteral("工字")));
        QVERIFY(!texts.contains(QStringLiteral("引线长度")));
    }

    // A price the price list filled in is drawn in its grey, in its field
    // alone; the same price typed is black.
    void filledInPriceGrey() {
        CostSheet sheet;
        const FieldId price = costField("txtX1");
        sheet.setText(price, "37");
        const SheetPicture typed = costSheetPicture(sheet, costLayout());
        QVERIFY(!typed.looks[price].text.isValid());
        sheet.setFilledIn(price, true);
        const SheetPicture filled = costSheetPicture(sheet, costLayout());
        QCOMPARE(filled.looks[price].text, kFilledInText);
        const auto paintCost = [](const SheetPicture& picture) {
            QImage image(px(costLayout().width), px(costLayout().height), QImage::Format_RGB32);
            QPainter painter(&image);
            paintSheet(painter, picture);
            return image;
        };
        const QRect changed = differing(paintCost(typed), paintCost(filled));
        QVERIFY(!changed.isEmpty());
        QRect field;
        for (const ControlRow& row : costLayout().controls)
            if (row.name == "txtX1") field = pixelRect(row);
        QVERIFY(field.contains(changed));
    }

    // A line printed where nothing covers it is drawn there, in its colour.
    void surfaceLineDrawn() {
        SheetSurface surface;
        surface.cover(designLayout());
        surface.printLine(QStringLiteral("能绕下"));
        const QList<SheetSurface::ShownLine> lines = surface.shownLines();
        QCOMPARE(lines.size(), 1);
        const QImage without = paint(pictureOf(DesignSheet{}));
        const QImage with = paint(sheetPicture(DesignSheet{}, designLayout(), kDesignOptions, surface));
        const QRect changed = differing(without, with);
        QVERIFY(!changed.isEmpty());
        QVERIFY(lines.front().rect.adjusted(-1, -1, 1, 1).contains(changed));
    }
};

QTEST_MAIN(SheetPictureTests)
#include "sheet_picture_tests.moc"
