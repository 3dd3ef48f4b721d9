// The cost sheet window driven through its widgets: start state, the quote
// with the defaults, a priced design, typed prices and prices that are not
// numbers.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "documents/quote.h"
#include "paper/pdf_document.h"
#include "support/gui_test_support.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "words/document_words.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

CostWindow& openCostSheet(DesignWindow& design) {
    design.show();
    QTest::mouseClick(&design, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
    return *design.costWindow();
}

void expectCostLike(CostWindow& cost, const QStringList& section) {
    QVERIFY(!section.isEmpty());
    for (const auto& [name, text] : entries(section)) {
        QVERIFY2(shownText(cost, name) == text,
                 qPrintable(QStringLiteral("%1 shows “%2”, eicalc “%3”").arg(name, shownText(cost, name), text)));
    }
}

}  // namespace

class CostWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void controlsDoNotOverlap();
    void quoteWithDefaults();
    void pricedDesign();
    void typedPriceWins();
    void quoteKeepsThePricedFigures();
    void priceNotANumber_data();
    void priceNotANumber();
    void keysAfterBackgroundClickReachNoField_data();
    void keysAfterBackgroundClickReachNoField();
};

void CostWindowTest::keysAfterBackgroundClickReachNoField_data() {
    QTest::addColumn<bool>("toDesign");  // from the cost sheet to the design sheet, or back
    QTest::newRow("cost sheet to design sheet") << true;
    QTest::newRow("design sheet to cost sheet") << false;
}

// A field of each sheet had the focus; a click 3 px beside the price box
// lands on the background and brings the other sheet to the front. Keys
// typed then reach no field, Enter computes the sheet in front, Tab enters it.
void CostWindowTest::keysAfterBackgroundClickReachNoField() {
    QFETCH(bool, toDesign);
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.show();
    QApplication::setActiveWindow(&design);
    QVERIFY(QTest::qWaitForWindowActive(&design));
    type(design, "cboF1", "50");  // 工作频率 has the focus
    QTest::mouseClick(&design, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
    CostWindow& cost = *design.costWindow();
    QVERIFY(QTest::qWaitForWindowActive(&cost));
    type(cost, "txtG12", "8");  // 铁芯单价 has the focus
    SheetForm& from = toDesign ? static_cast<SheetForm&>(cost) : design;
    SheetForm& front = toDesign ? static_cast<SheetForm&>(design) : cost;
    if (!toDesign) {
        QTest::mouseClick(&cost, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
        QVERIFY(QTest::qWaitForWindowActive(&design));
    }
    QWidget* box = child(from, toDesign ? "txtG12" : "cboF1");
    QTest::mouseClick(&from, Qt::LeftButton, Qt::NoModifier, QPoint(box->geometry().right() + 4, box->y() + 5));
    QVERIFY(front.isVisible() && !from.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&front));
    const DesignSheet::Texts designBefore = design.sheet().texts();
    const auto costBefore = cost.sheet().texts();

    // As the window system delivers them: to the window, which hands them on.
    for (const char key : {'1', '0'}) QTest::keyClick(front.windowHandle(), key);
    QTest::keyClick(front.windowHandle(), Qt::Key_Backspace);
    QVERIFY(design.sheet().texts() == designBefore);
    QVERIFY(cost.sheet().texts() == costBefore);
    QVERIFY2(!qobject_cast<QLineEdit*>(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));

    QTest::keyClick(front.windowHandle(), Qt::Key_Return);
    if (toDesign) {
        QCOMPARE(design.order().lastVerdict(), std::optional<Verdict>(Verdict::Fits));
        QCOMPARE(shownText(design, "cboF1"), QStringLiteral("50"));
    } else {
        QCOMPARE(shownText(cost, "txtQ5"), QStringLiteral("2.625"));
        QCOMPARE(shownText(cost, "txtG12"), QStringLiteral("8"));
    }
    QTest::keyClick(front.windowHandle(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now && now != &front && front.isAncestorOf(now));
}

void CostWindowTest::startState() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    CostWindow& cost = openCostSheet(design);
    QCOMPARE(cost.windowTitle(), QStringLiteral("Form2 — 未命名 [*]"));
    QCOMPARE(cost.sheetArea(), QRect(0, 0, 792, 566));
    QCOMPARE(cost.size(), QSize(792, 566 + StatusStrip::kHeight));
    QVERIFY(!(cost.windowFlags() & Qt::WindowMinimizeButtonHint));
    for (const FieldSpec& f : kCostFields) QCOMPARE(shownText(cost, qs(f.name)), qs(f.defaultText));
    QCOMPARE(qobject_cast<QComboBox*>(child(cost, "cboX9"))->count(), 6);
}

void CostWindowTest::controlsDoNotOverlap() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    QCOMPARE(misplaced(openCostSheet(design), {}), QStringList());
}

void CostWindowTest::quoteWithDefaults() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    CostWindow& cost = openCostSheet(design);
    click(cost, "cmdcaculate");
    QCOMPARE(shownText(cost, "txtQ5"), QStringLiteral("2.625"));
    QCOMPARE(shownText(cost, "txtG13"), QStringLiteral("0"));
    QCOMPARE(shownText(cost, "txtRO"), longDate());
    for (const char* row : {"txtJ1", "txtJ2", "txtJ8"}) QCOMPARE(shownText(cost, row), QString());
    QCOMPARE(shownText(cost, "txtX1"), QStringLiteral("0"));  // no wire, no default price
}

void CostWindowTest::pricedDesign() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.show();
    click(design, "cmdcaculate");
    CostWindow& cost = openCostSheet(design);
    click(cost, "cmdcaculate");
    const EicalcOutput expected = runEicalc({}, {"--cost", "--date", longDate()});
    expectCostLike(cost, expected.at("cost"));
    QVERIFY(shownText(cost, "txtJ1") != QString());  // the primary got a copper cost
    QVERIFY(shownText(cost, "txtQ5") != QStringLiteral("2.625"));
}

void CostWindowTest::typedPriceWins() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.show();
    click(design, "cmdcaculate");
    CostWindow& cost = openCostSheet(design);
    type(cost, "txtX1", "40");
    type(cost, "cboX9", "1.7");
    click(cost, "cmdcaculate");
    QCOMPARE(shownText(cost, "txtX1"), QStringLiteral("40"));
    // The same prices on a record of its own, without the window.
    CostSheet alone;
    alone.setText(costField("txtX1"), "40");
    alone.setText(costField("cboX9"), "1.7");
    QVERIFY(
        std::holds_alternative<PricedDesign>(computeCost(alone, design.order().module1(), longDate().toStdString())));
    for (const FieldSpec& f : kCostFields)
        QCOMPARE(shownText(cost, qs(f.name)), QString::fromStdString(alone.text(*alone.find(f.name))));
    const double g1 = design.order().module1().G[0];
    QCOMPARE(shownText(cost, "txtJ1"),
             QString::fromStdString(formatDouble(Int((g1 * 40 * 0.001 + 0.005) * 100) * 0.01)));
}

// The quote is made of what the cost sheet priced: prices typed after its
// 计算 stay on the sheet, and the quote, its lines and its page, still give
// the priced figures for the priced design, until 计算 prices again.
void CostWindowTest::quoteKeepsThePricedFigures() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.show();
    click(design, "cmdcaculate");
    CostWindow& cost = openCostSheet(design);
    click(cost, "cmdcaculate");
    Order& order = design.order();
    const auto lines = [&order] {
        return quoteLines(
            quoteOf(order.priced(), order.design().text(kQuantity), order.module1(), order.info().documents));
    };
    // 报价核算: before the customer's 报价单 and the approval's four pages.
    const auto page = [&design] {
        const std::vector<QStringList> pages = drawnPageTexts(design.orderDocument());
        return pages.at(pages.size() - 6).join(QLatin1Char('\n'));
    };
    const std::vector<std::string> priced = lines();
    const QString pricedPage = page();
    const QString unit = QStringLiteral("单价 %1 元").arg(shownText(cost, "txtQ5"));
    QVERIFY2(pricedPage.contains(unit), qPrintable(pricedPage));
    const auto has = [](const std::vector<std::string>& quote, const std::string& line) {
        return std::find(quote.begin(), quote.end(), line) != quote.end();
    };
    QVERIFY(has(priced, "  胶心价格(元)：0"));

    type(cost, "txtY4", "5");
    type(cost, "cboX9", "1.7");
    QCOMPARE(shownText(cost, "txtY4"), QStringLiteral("5"));  // nothing typed is lost
    QCOMPARE(lines(), priced);
    QCOMPARE(page(), pricedPage);
    QVERIFY(!pricedPage.contains(QStringLiteral("先前的设计")));

    click(cost, "cmdcaculate");
    const std::vector<std::string> repriced = lines();
    QVERIFY(has(repriced, "  胶心价格(元)：5"));
    QVERIFY(std::find_if(repriced.begin(), repriced.end(), [](const std::string& line) {
                return line.find("人工系数 1.7，") != std::string::npos;
            }) != repriced.end());
    QVERIFY(page() != pricedPage);
}

void CostWindowTest::priceNotANumber_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::newRow("core price") << "txtG12"
                                << "abc"
                                << "铁心单价(元/Kg)";
    QTest::newRow("labour factor empty") << "cboX9"
                                         << ""
                                         << "人工系数";
    QTest::newRow("S2 copper price") << "txtX3"
                                     << "1,5"
                                     << "S2 铜线单价(元/Kg)";
}

void CostWindowTest::priceNotANumber() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    ei::Order designOrder;
    DesignWindow design(designOrder);
    CostWindow& cost = openCostSheet(design);
    QApplication::setActiveWindow(&cost);
    type(cost, field, typed);
    child(cost, "cmdcaculate")->setFocus();
    WarningCatcher warning;
    click(cost, "cmdcaculate");
    QVERIFY(warning.dialog.seen());
    QVERIFY2(warning.text.contains(label), qPrintable(warning.text));
    QCOMPARE(shownText(cost, field), typed);
    QCOMPARE(shownText(cost, "txtQ5"), QStringLiteral("0"));  // nothing written
    QCOMPARE(shownText(cost, "txtRO"), QString());
    QWidget* focus = cost.focusWidget();
    QVERIFY(focus == child(cost, field) || child(cost, field)->isAncestorOf(focus));
}

QTEST_MAIN(CostWindowTest)
#include "cost_window_tests.moc"
