// The open order without its windows: what a press leaves in it, and an
// order taken from a file or the archive.
#include <QDate>
#include <QSignalSpy>
#include <QTest>

#include "dataset/data_set.h"
#include "order/order.h"
#include "sheets/design_sheet.h"
#include "words/stop_words.h"
#include "words/verdict_words.h"

using namespace ei;

class OrderTest : public QObject {
    Q_OBJECT

private slots:
    void stoppedPressKeepsTheLastFit();
    void takenOrder_data();
    void takenOrder();
    void newOrderTakesTheDataSetsTexts();
    void gradeIsAnInputWhenItFillsTheWindow_data();
    void gradeIsAnInputWhenItFillsTheWindow();
    void stateIsPutBack();
};

// Words whose listing is the given lines, whatever its figures.
class ListingWords : public PressWords {
public:
    explicit ListingWords(QStringList lines) : lines_(std::move(lines)) {}
    std::string verdictLine(Verdict) const override { return {}; }
    std::string promptText(const Prompt&) const override { return {}; }
    std::vector<std::string> listing(const ListingFigures&) const override {
        std::vector<std::string> lines;
        for (const QString& line : lines_) lines.push_back(line.toStdString());
        return lines;
    }

private:
    QStringList lines_;
};

// A finished press whose listing is `words`' lines, and the winding window `figures`.
PressResult fitted(const PressWords& words, WindingWindowFigures figures = {}) {
    FinishedPress done;
    done.window = figures;
    done.listing = ListingFigures{};
    done.words = &words;
    return done;
}

// A stop tells its message and leaves the listing and the winding window of
// the last press that fitted; a changed input marks the results as old.
void OrderTest::stoppedPressKeepsTheLastFit() {
    Order order;
    WindingWindowFigures figures;
    figures.valid = true;
    order.design().setText(kCoreSize, "48");
    const ListingWords words({QStringLiteral("清单")});
    PressResult press = fitted(words, figures);
    std::get<FinishedPress>(press).figures.inputs.coreSize.text = "41";  // the press's core, not the sheet's
    std::get<FinishedPress>(press).module1.H = 20;
    order.takePress(press);
    QCOMPARE(order.lastListing(), QStringList{"清单"});
    QCOMPARE(order.lastCaption(), QStringLiteral("EI-41×20 绕线窗口"));
    QVERIFY(!order.status().inputsChanged);
    order.design().setText(kCoreSize, "57");
    order.designChanged();
    QVERIFY(order.status().inputsChanged);
    const StopReason reason{StopCheck::S1Incomplete, kCoreSize};
    order.takePress(PressStop{reason, {}});
    QCOMPARE(order.status().outcome, QString::fromStdString(stopMessage(reason)));
    QCOMPARE(order.lastVerdict(), std::optional(Verdict::Stopped));
    QCOMPARE(order.lastListing(), QStringList{"清单"});
    QVERIFY(order.lastFigures().valid);
    QCOMPARE(order.withOrderState({}).verdict, archivedVerdict(Verdict::Stopped));
}

void OrderTest::takenOrder_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("a file") << QStringLiteral("/tmp/订单.eis") << false;
    QTest::newRow("a version as a new order") << QString() << true;
}

// The sheets' writes while an order is taken are no change of it; the saved
// verdict shows until the next press.
void OrderTest::takenOrder() {
    QFETCH(QString, path);
    QFETCH(bool, unsaved);
    Order order;
    // As the windows do: a write to the sheet changes the order.
    order.design().setWriteListener([&order](FieldId, const std::string&) { order.markChanged(); });
    const ListingWords words({QStringLiteral("清单")});
    order.takePress(fitted(words));
    order.markChanged();
    DesignSheet design;
    design.setText(kCoreSize, "57");
    CostSheet cost;
    QSignalSpy started(&order, &Order::started), taken(&order, &Order::taken);
    DesignFileInfo info;
    info.orderId = "id";
    info.verdict = archivedVerdict(Verdict::DoesNotFit);
    info.quoteEarlier = true;
    order.take(design, cost, info, path, unsaved);
    QCOMPARE(started.count(), 1);
    QCOMPARE(taken.count(), 1);
    QCOMPARE(order.design().text(kCoreSize), std::string("57"));
    QCOMPARE(order.path(), path);
    QCOMPARE(order.info().orderId, std::string("id"));
    QCOMPARE(order.isModified(), unsaved);
    QVERIFY(order.lastListing().isEmpty());
    QVERIFY(!order.lastVerdict());
    QVERIFY(order.quoteEarlier());
    QVERIFY(order.status().inputsChanged);
    QCOMPARE(order.status().outcome,
             QStringLiteral("保存时的结论：") + QString::fromStdString(archivedVerdict(Verdict::DoesNotFit)));
}

// 新建 fills the head of the sheet from the order's data set: 出厂资料's
// sample order, or a factory's own texts with today's dates.
void OrderTest::newOrderTakesTheDataSetsTexts() {
    Order order;
    order.design().setText(kCustomer, "前一单的客户");
    order.startNew();
    QVERIFY(order.design().texts() == DesignSheet().texts());
    DataSet own = factoryDataSet();
    own.name = "本厂资料";
    own.newOrder = {"", "王工", "0571-8888 1234", "", "", "today", "today+20"};
    order.useDataSet({own, 1});
    order.design().setText(kCustomer, "前一单的客户");
    order.startNew();
    const QDate today = QDate::currentDate();
    QCOMPARE(order.design().text(kCustomer), std::string());
    QCOMPARE(order.design().text(kContact), std::string("王工"));
    QCOMPARE(order.design().text(designField("Text4")), std::string("0571-8888 1234"));
    QCOMPARE(order.design().text(kQuantity), std::string());
    QCOMPARE(QString::fromStdString(order.design().text(kOrderDate)), today.toString(QStringLiteral("yy/MM/dd")));
    QCOMPARE(QString::fromStdString(order.design().text(kDeliveryDate)),
             today.addDays(20).toString(QStringLiteral("yy/MM/dd")));
    QCOMPARE(order.design().text(kPrimaryVoltage), DesignSheet().text(kPrimaryVoltage));
}

void OrderTest::gradeIsAnInputWhenItFillsTheWindow_data() {
    QTest::addColumn<bool>("fillByGrade");
    QTest::newRow("the sheet's table fills") << false;
    QTest::newRow("the grade's diameters fill") << true;
}

// 导线牌号 marks the results as old only where the data set fills by grade.
void OrderTest::gradeIsAnInputWhenItFillsTheWindow() {
    QFETCH(bool, fillByGrade);
    Order order;
    DataSet set = factoryDataSet();
    set.name = "按牌号";
    set.designRules.fillByGrade = fillByGrade;
    order.useDataSet({set, 1});
    const ListingWords words({QStringLiteral("清单")});
    order.takePress(fitted(words));
    QVERIFY(!order.status().inputsChanged);
    order.design().setText(designField("Combo25"), "QZ-2");
    order.designChanged();
    QCOMPARE(order.status().inputsChanged, fillByGrade);
    order.design().setText(designField("Combo25"), "QZ-1");
    order.designChanged();
    QVERIFY(!order.status().inputsChanged);
}

// A state put back is the order as it was, press and quote included; the
// order's file and its mark are not part of it, and the data set only when
// it differs.
void OrderTest::stateIsPutBack() {
    Order order;
    const Order::State fresh = order.state();
    const ListingWords words({QStringLiteral("清单")});
    WindingWindowFigures figures;
    figures.valid = true;
    PressResult press = fitted(words, figures);
    std::get<FinishedPress>(press).module1.H = 20;
    std::get<FinishedPress>(press).figures.inputs.coreSize.text = "41";
    order.design().setText(kCoreSize, "41");
    order.module1().H = 20;
    order.takePress(press);
    order.markChanged();
    const Order::State pressed = order.state();
    const QString outcome = order.status().outcome;

    QSignalSpy taken(&order, &Order::taken), results(&order, &Order::resultsChanged),
        dataSet(&order, &Order::dataSetChanged);
    order.restore(fresh);
    QCOMPARE(order.design().texts(), fresh.design);
    QCOMPARE(order.module1().H, 0.0F);
    QVERIFY(!order.lastVerdict() && !order.lastPress() && !order.shownPress());
    QVERIFY(order.lastListing().isEmpty());
    QCOMPARE(order.status().outcome, fresh.status.outcome);
    QVERIFY(order.isModified());
    QCOMPARE(taken.count(), 1);
    QCOMPARE(results.count(), 1);
    QCOMPARE(dataSet.count(), 0);

    order.restore(pressed);
    QCOMPARE(order.design().text(kCoreSize), std::string("41"));
    QCOMPARE(order.lastListing(), QStringList{"清单"});
    QCOMPARE(order.lastCaption(), QStringLiteral("EI-41×20 绕线窗口"));
    QVERIFY(order.shownPress());
    QCOMPARE(order.status().outcome, outcome);
}

QTEST_GUILESS_MAIN(OrderTest)
#include "order_tests.moc"
