// The open order's commands without any window: the press and the cost
// sheet's price as functions with results, the signals a window observes,
// the stale state after an edit, a new order, and the design file written
// and read back.
#include <fstream>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "archive/archive_location.h"
#include "archive/order_archive.h"
#include "base/number_rules.h"
#include "design/apply_press.h"
#include "documents/winding_card.h"
#include "files/sheet_file.h"
#include "order/order.h"
#include "sheets/scripted_services.h"
#include "words/press_wording.h"
#include "words/verdict_words.h"

using namespace ei;

namespace {

constexpr const char* kDate = "2026年12月22日";

// Every question answered as a user would: a stack of 20, the big section
// for the primary, a bobbin size cancelled.
std::string usualAnswer(const PressQuestion& q) {
    switch (q.kind) {
        case QuestionKind::StackHeight:
            return "20";
        case QuestionKind::SectionChoice:
            return "0";
        case QuestionKind::BobbinSize:
            break;
    }
    return {};
}

DesignSheet goldenSheet(const QString& name) {
    DesignSheet sheet;
    std::ifstream file(QStringLiteral(GOLDEN_DIR "/%1.sheet").arg(name).toStdString());
    if (!readSheetFile(file, sheet).ok) qFatal("golden sheet %s does not read", qPrintable(name));
    return sheet;
}

// A fresh press of `sheet` on a copy, as the order would run it.
FinishedPress pressedCopy(const DesignSheet& sheet) {
    const PressResult result =
        pressAnswering({sheet, Module1{}, kDate, &builtInCatalogue(), &pressWording()}, usualAnswer);
    return std::get<FinishedPress>(result);
}

// The default sheet for 某某电器厂, pressed and priced.
void pressAndPrice(Order& order) {
    ScriptedServices services({}, kDate);
    order.design().setText(kCustomer, "某某电器厂");
    order.compute(services, usualAnswer);
    order.computeCost(kDate);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList texts(const SheetRecord& sheet) {
    QStringList all;
    for (const std::string& text : sheet.texts()) all << QString::fromStdString(text);
    return all;
}

}  // namespace

class OrderCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void computeFinishesAndTells();
    void computeReturnsAnUnansweredQuestion();
    void stopIsTakenAndTold();
    void editMakesTheResultsStale_data();
    void editMakesTheResultsStale();
    void captionAndAdviceAreThePress_data();
    void captionAndAdviceAreThePress();
    void designAdviceFollowsTheOrdersClass();
    void costComputeQuotesTheDesign();
    void refusedPriceLeavesNoQuote();
    void newOrderForgetsTheResults();
    void saveAndOpenRoundTrip();
    void failedSaveChangesNothing();
    void unreadableFileLeavesTheOrder();
    void storeGivesAnIdAndTells();
    void storeKeepsTheVersionsRevision();
};

// The default sheet's press: a finished press that fits, on the sheet and in
// the order, told by the signals a window redraws on.
void OrderCommandsTest::computeFinishesAndTells() {
    Order order;
    ScriptedServices services({}, kDate);
    QSignalSpy results(&order, &Order::resultsChanged), status(&order, &Order::statusChanged),
        file(&order, &Order::fileChanged);
    const FinishedPress expected = pressedCopy(order.design());
    const PressResult result = order.compute(services, usualAnswer);
    QVERIFY(std::holds_alternative<FinishedPress>(result));
    QCOMPARE(results.count(), 1);
    QVERIFY(status.count() >= 1);
    QCOMPARE(file.count(), 1);  // modified
    QVERIFY(order.isModified());
    QVERIFY(order.lastPress());
    QCOMPARE(order.lastVerdict(), std::optional(Verdict::Fits));
    QCOMPARE(order.lastPress()->figures.losses.temperatureRise, expected.figures.losses.temperatureRise);
    QCOMPARE(order.lastFit()->figures.regulation.K1, expected.figures.regulation.K1);
    // The press is on the sheet: the rise as written.
    DesignSheet applied;
    Module1 module1;
    ScriptedServices quiet;
    applyPress(expected, applied, module1, quiet);
    QCOMPARE(order.design().text(kTemperatureRise), applied.text(kTemperatureRise));
    QCOMPARE(order.module1().G, module1.G);
    QCOMPARE(order.status().outcome, QString::fromStdString(verdictLine(Verdict::Fits)));
    QVERIFY(!order.status().inputsChanged);
    QVERIFY(order.shownPress());
    QVERIFY(!order.editedSince(*order.lastPress()));
    QVERIFY(!order.lastListing().isEmpty());
}

// Given answers that do not reach the question, the press returns it and
// the order takes nothing; with the answer it finishes.
void OrderCommandsTest::computeReturnsAnUnansweredQuestion() {
    Order order;
    order.design().setText(kCoreSize, "41");
    order.design().setText(kStackHeight, "0");
    ScriptedServices services({}, kDate);
    QSignalSpy results(&order, &Order::resultsChanged);
    const QStringList before = texts(order.design());
    const PressResult asked = order.compute(services, std::vector<std::string>{});
    const auto* question = std::get_if<PressQuestion>(&asked);
    QVERIFY(question);
    QCOMPARE(question->kind, QuestionKind::StackHeight);
    QCOMPARE(results.count(), 0);
    QVERIFY(!order.lastVerdict());
    QVERIFY(!order.isModified());
    QCOMPARE(texts(order.design()), before);
    const PressResult done = order.compute(services, std::vector<std::string>{"20"});
    QVERIFY(std::holds_alternative<FinishedPress>(done));
    QCOMPARE(results.count(), 1);
    QCOMPARE(order.design().text(kStackHeight), std::string("20"));
    QCOMPARE(order.lastCaption(), QStringLiteral("EI-41×20 绕线窗口"));
}

// A cancelled question stops the press: nothing is written, the stop is the
// outcome, and the last fit is kept.
void OrderCommandsTest::stopIsTakenAndTold() {
    Order order;
    ScriptedServices services({}, kDate);
    order.compute(services, usualAnswer);
    const QStringList fitted = order.lastListing();
    order.design().setText(kCoreSize, "41");
    order.design().setText(kStackHeight, "0");
    order.designChanged();
    const QStringList before = texts(order.design());
    const PressResult result = order.compute(services, [](const PressQuestion&) { return std::string(); });
    QVERIFY(std::holds_alternative<PressStop>(result));
    QCOMPARE(texts(order.design()), before);
    QCOMPARE(order.lastVerdict(), std::optional(Verdict::Stopped));
    QVERIFY(!order.lastPress());
    QVERIFY(!order.shownPress());
    QCOMPARE(order.lastListing(), fitted);
    QVERIFY(order.status().outcome != QString::fromStdString(verdictLine(Verdict::Fits)));
}

// After a press, an edit of an input (a text or an option group) makes the
// results stale on the sheet; an edit of a note the documents print leaves
// the results the inputs', but the documents then show the last computed
// design. Both are told.
void OrderCommandsTest::editMakesTheResultsStale_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");  // or the option selected
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("input");
    QTest::newRow("the primary voltage") << int(kPrimaryVoltage) << "110" << false << true;
    QTest::newRow("the core") << int(kCoreSize) << "48" << false << true;
    QTest::newRow("热态") << int(kHotTest.group) << QString::fromLatin1(kHotTest.name) << true << true;
    QTest::newRow("铝") << int(kWireMaterial) << "opt16" << true << true;
    QTest::newRow("定货单位") << int(kCustomer) << "某某电器厂" << false << false;
}

void OrderCommandsTest::editMakesTheResultsStale() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, option);
    QFETCH(bool, input);
    Order order;
    ScriptedServices services({}, kDate);
    order.compute(services, usualAnswer);
    QVERIFY(!order.editedSince(*order.lastPress()));
    QSignalSpy status(&order, &Order::statusChanged);
    const auto id = static_cast<FieldId>(field);
    if (option) order.design().select(id, text.toStdString());
    else order.design().setText(id, text.toStdString());
    order.designChanged();
    QCOMPARE(status.count(), 1);
    QCOMPARE(order.status().inputsChanged, input);
    QCOMPARE(order.resultsCurrent(), !input);
    QVERIFY(order.editedSince(*order.lastPress()));
    QVERIFY(!order.shownPress());  // the sheet may no longer show the press's results
}

// The advice beside the verdict is of the press and the order's ambient and
// class: hot_test's 25.8 K is within B at 40 ℃, past A at 80 ℃.
void OrderCommandsTest::designAdviceFollowsTheOrdersClass() {
    Order order;
    copyRecord(goldenSheet(QStringLiteral("hot_test")), order.design());
    ScriptedServices services({}, kDate);
    QVERIFY(std::holds_alternative<FinishedPress>(order.compute(services, usualAnswer)));
    QVERIFY2(order.status().designAdvice.startsWith(QStringLiteral("建议：S1 调整率 18.29 %")),
             qPrintable(order.status().designAdvice));
    QVERIFY(!order.status().designAdvice.contains(QStringLiteral("环境温度")));
    DocumentSettings hot = order.info().documents;
    hot.insulationClass = 0;
    hot.ambient = 80;
    QSignalSpy status(&order, &Order::statusChanged);
    order.setDocumentSettings(hot);
    QVERIFY(status.count() >= 1);
    QVERIFY2(order.status().designAdvice.contains(
                 QStringLiteral("建议：环境温度 80 ℃ + 温升 25.8 K = 105.8 ℃，超过 A 级绝缘温度 105 ℃")),
             qPrintable(order.status().designAdvice));
}

// The fill advice and the caption, on sheets of every kind.
void OrderCommandsTest::captionAndAdviceAreThePress_data() {
    QTest::addColumn<QString>("sheet");
    for (const char* name : {"default", "aluminium", "hot_test", "shared_window", "four_secondaries",
                             "seven_secondaries_listing", "typed_core_prompt", "no_fit", "tiny_045_wire",
                             "large_core_listing", "copper_clad_aluminium", "adapter_cool"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The caption and the fill advice come from the press's own figures; on a
// sheet just pressed they say what the sheet's core, stack and fill texts say.
void OrderCommandsTest::captionAndAdviceAreThePress() {
    QFETCH(QString, sheet);
    Order order;
    copyRecord(goldenSheet(sheet), order.design());
    ScriptedServices services({}, kDate);
    const PressResult result = order.compute(services, usualAnswer);
    const auto* done = std::get_if<FinishedPress>(&result);
    QVERIFY(done);
    const DesignSheet& shown = order.design();
    const QString advice = order.status().advice;
    QVERIFY2(advice.startsWith(QString::fromStdString(fillAdvice(done->verdict, parseNumber(shown.text(kPrimaryFill)),
                                                                 parseNumber(shown.text(kSecondaryFill))))),
             qPrintable(advice));
    // Beside it, the card's layers when a section's build passes its limit.
    bool overLimit = false;
    if (done->verdict == Verdict::Fits) {
        for (const CardSection& s : windingCardOf(*done, order.info().documents).sections)
            overLimit = overLimit || s.overLimit;
    }
    QCOMPARE(advice.contains(QStringLiteral("，需改线径或骨架")), overLimit);
    if (done->verdict != Verdict::Fits) return;
    const QString caption =
        QStringLiteral("EI-%1×%2 绕线窗口")
            .arg(QString::fromStdString(shown.text(kCoreSize)), QString::fromStdString(shown.text(kStackHeight)));
    QCOMPARE(order.lastCaption(), caption);
    // Typed over afterwards, the sheet no longer names the press's core.
    order.design().setText(kCoreSize, "96");
    order.designChanged();
    QCOMPARE(order.lastCaption(), caption);
}

// The cost sheet's command prices the design the press left in Module1; a
// later press of another design makes that quote an earlier one.
void OrderCommandsTest::costComputeQuotesTheDesign() {
    Order order;
    ScriptedServices services({}, kDate);
    order.compute(services, usualAnswer);
    QSignalSpy status(&order, &Order::statusChanged);
    const CostResult priced = order.computeCost(kDate);
    const auto* design = std::get_if<PricedDesign>(&priced);
    QVERIFY(design);
    QVERIFY(order.costComputed());
    QCOMPARE(order.priced()->quote.text, design->quote.text);
    QCOMPARE(order.cost().text(costField("txtQ5")), design->quote.text);
    QVERIFY(parseNumber(design->quote.text).value_or(0) > 0);
    QVERIFY(status.count() >= 1);
    QVERIFY(!order.quoteEarlier());
    order.design().setText(kPrimaryVoltage, "110");
    order.designChanged();
    order.compute(services, usualAnswer);
    QVERIFY(order.quoteEarlier());
    QVERIFY(order.status().quoteEarlier);
    QVERIFY(order.archiveState().quote.isEmpty());  // no quote of this version
}

void OrderCommandsTest::refusedPriceLeavesNoQuote() {
    Order order;
    ScriptedServices services({}, kDate);
    order.compute(services, usualAnswer);
    const FieldId price = kCostRows[0].price;
    order.cost().setText(price, "abc");
    order.priceEdited(price);
    const QStringList before = texts(order.cost());
    const CostResult refused = order.computeCost(kDate);
    const auto* complaint = std::get_if<FieldComplaint>(&refused);
    QVERIFY(complaint);
    QCOMPARE(complaint->field, price);
    QVERIFY(!order.costComputed());
    QCOMPARE(texts(order.cost()), before);
}

// 新建: the sheets as at program start, no press, no quote, no file.
void OrderCommandsTest::newOrderForgetsTheResults() {
    Order order;
    pressAndPrice(order);
    QSignalSpy started(&order, &Order::started), results(&order, &Order::resultsChanged);
    order.startNew();
    QCOMPARE(started.count(), 1);
    QCOMPARE(results.count(), 1);
    QCOMPARE(texts(order.design()), texts(DesignSheet()));
    QCOMPARE(texts(order.cost()), texts(CostSheet()));
    QVERIFY(!order.lastPress() && !order.lastFit() && !order.lastVerdict());
    QVERIFY(!order.costComputed());
    QVERIFY(order.lastListing().isEmpty());
    QVERIFY(!order.lastFigures().valid);
    QVERIFY(order.path().isEmpty());
    QVERIFY(!order.isModified());
}

// Saved to a file and opened into another order: the same sheets, the same
// id, the saved verdict, and results that count as the inputs'.
void OrderCommandsTest::saveAndOpenRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("订单.eis"));
    Order order;
    pressAndPrice(order);
    QSignalSpy file(&order, &Order::fileChanged);
    QCOMPARE(order.saveTo(path), std::optional<QString>());
    QCOMPARE(file.count(), 1);
    QCOMPARE(order.path(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!order.isModified());
    QVERIFY(!order.info().orderId.empty());

    Order opened;
    QSignalSpy taken(&opened, &Order::taken);
    const Order::Opened result = opened.open(path);
    QCOMPARE(result.error, std::optional<QString>());
    QCOMPARE(result.missingDataSet, std::optional<QString>());
    QCOMPARE(taken.count(), 1);
    QCOMPARE(texts(opened.design()), texts(order.design()));
    QCOMPARE(texts(opened.cost()), texts(order.cost()));
    QCOMPARE(opened.info().orderId, order.info().orderId);
    QCOMPARE(opened.path(), order.path());
    QVERIFY(!opened.isModified());
    QVERIFY(opened.resultsCurrent());
    QVERIFY(opened.costComputed());
    QCOMPARE(opened.priced()->quote.text, order.priced()->quote.text);
    QCOMPARE(opened.status().outcome,
             QStringLiteral("保存时的结论：") + QString::fromStdString(archivedVerdict(Verdict::Fits)));
}

void OrderCommandsTest::failedSaveChangesNothing() {
    QTemporaryDir dir;
    Order order;
    ScriptedServices services({}, kDate);
    order.compute(services, usualAnswer);
    const QString path = dir.filePath(QStringLiteral("没有的文件夹/订单.eis"));
    const std::optional<QString> error = order.saveTo(path);
    QVERIFY(error);
    QVERIFY(error->startsWith(QStringLiteral("无法保存 订单.eis")));
    QVERIFY(order.path().isEmpty());
    QVERIFY(order.isModified());
    QVERIFY(!QFile::exists(path));
}

void OrderCommandsTest::unreadableFileLeavesTheOrder() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("坏.eis"));
    QVERIFY(writeFile(path, QByteArray("这不是设计文件\n")));
    Order order;
    order.design().setText(kCustomer, "某某电器厂");
    const QStringList before = texts(order.design());
    QSignalSpy started(&order, &Order::started);
    const Order::Opened result = order.open(path);
    QVERIFY(result.error);
    QVERIFY(result.error->startsWith(QStringLiteral("坏.eis 不是可以打开的设计文件")));
    QCOMPARE(started.count(), 0);
    QCOMPARE(texts(order.design()), before);
    QVERIFY(order.path().isEmpty());
}

// 存档 on a fresh SQLite archive: the order gets its id, the version lists
// the press's verdict and the quote, and the signal tells an archive window;
// an archive that cannot be opened is told, and gives no signal.
void OrderCommandsTest::storeGivesAnIdAndTells() {
    QTemporaryDir dir;
    Order order;
    pressAndPrice(order);
    QSignalSpy stored(&order, &Order::stored);
    const QString location = dir.filePath(QStringLiteral("archive.sqlite"));
    const archive::StoreOutcome outcome = order.store(location);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    QCOMPARE(stored.count(), 1);
    QVERIFY(!order.info().orderId.empty());
    QString error;
    const auto opened = archive::OrderArchive::open(*archive::parseArchiveLocation(location).location, error);
    QVERIFY2(opened, qPrintable(error));
    std::vector<archive::ArchiveRow> rows;
    QVERIFY(!opened->list({}, rows));
    QCOMPARE(rows.size(), std::size_t{1});
    QCOMPARE(rows.front().orderId, QString::fromStdString(order.info().orderId));
    QCOMPARE(rows.front().customer, QStringLiteral("某某电器厂"));
    QCOMPARE(rows.front().verdict, QString::fromStdString(archivedVerdict(Verdict::Fits)));
    QCOMPARE(rows.front().quote, QString::fromStdString(order.priced()->quote.text));

    const QString notAnArchive = dir.filePath(QStringLiteral("notes.sqlite"));
    QVERIFY(writeFile(notAnArchive, QByteArray(4096, 'x')));
    const archive::StoreOutcome refused = order.store(notAnArchive);
    QVERIFY(!refused.ok);
    QVERIFY(!refused.message.isEmpty());
    QCOMPARE(stored.count(), 1);
}

// The order keeps the revision of the version it was stored as or opened
// from; a change marks it edited; the next store is a new draft based on
// it, which after a release needs the draft's reason.
void OrderCommandsTest::storeKeepsTheVersionsRevision() {
    QTemporaryDir dir;
    Order order;
    pressAndPrice(order);
    const QString location = dir.filePath(QStringLiteral("archive.sqlite"));
    QVERIFY(!order.revision().stored);
    const archive::StoreOutcome first = order.store(location);
    QVERIFY2(first.ok, qPrintable(first.message));
    QCOMPARE(order.archiveVersion(), std::optional<qint64>(first.versionId));
    QVERIFY(order.revision().stored);
    QCOMPARE(order.revision().status, VersionStatus::Draft);
    QCOMPARE(order.revision().compiled.name, first.record.author.toStdString());
    QCOMPARE(order.revision().compiled.date, first.record.storedAt.left(10).toStdString());
    QVERIFY(!order.revision().compiled.name.empty());
    QVERIFY(marksDraft(order.revision()));

    QString error;
    auto opened = archive::OrderArchive::open(*archive::parseArchiveLocation(location).location, error);
    QVERIFY2(opened, qPrintable(error));
    for (archive::Step step : {archive::Step::Submit, archive::Step::Approve, archive::Step::Release})
        QVERIFY(!opened->step(first.versionId, step));
    archive::VersionRecord released;
    QVERIFY(!opened->record(first.versionId, released));
    order.openedFromArchive(first.versionId, archive::documentRevision(released));
    QCOMPARE(order.revision().revision, std::string("A"));
    QVERIFY(!marksDraft(order.revision()));
    QCOMPARE(order.revision().approved.name, released.steps.back().by.toStdString());
    // Pressing and pricing the released version again changes none of its inputs.
    pressAndPrice(order);
    QVERIFY(!order.revision().editedSinceOpen);
    QVERIFY(!marksDraft(order.revision()));
    const std::string u1 = order.design().text(designField("cboU1"));
    order.design().setText(designField("cboU1"), "230");
    order.markChanged();
    QVERIFY(order.revision().editedSinceOpen);
    QVERIFY(marksDraft(order.revision()));
    order.design().setText(designField("cboU1"), u1);
    QVERIFY(!order.revision().editedSinceOpen);
    order.design().setText(designField("cboU1"), "230");

    const archive::StoreOutcome unexplained = order.store(location);
    QVERIFY(!unexplained.ok);
    QVERIFY2(unexplained.message.contains(QStringLiteral("变更说明")), qPrintable(unexplained.message));
    QCOMPARE(order.archiveVersion(), std::optional<qint64>(first.versionId));
    order.setDraftReason(QStringLiteral("改匝数"));
    const archive::StoreOutcome second = order.store(location);
    QVERIFY2(second.ok, qPrintable(second.message));
    QCOMPARE(second.record.base, std::optional<qint64>(first.versionId));
    QCOMPARE(second.record.reason, QStringLiteral("改匝数"));
    QCOMPARE(order.revision().status, VersionStatus::Draft);
    QVERIFY(!order.revision().editedSinceOpen);
    archive::VersionRecord kept;
    QVERIFY(!opened->record(first.versionId, kept));
    QCOMPARE(kept.status, VersionStatus::Released);

    order.startNew();
    QVERIFY(!order.revision().stored);
    QVERIFY(!order.archiveVersion());
    QVERIFY(order.draftReason().isEmpty());
}

QTEST_GUILESS_MAIN(OrderCommandsTest)
#include "order_commands_tests.moc"
