// 工厂资料 through its widgets, over a keeper of data sets in memory: cells
// checked as they are typed, saving as a new version (also when another
// desk saved meanwhile), copying a core, a refused import and the question
// before an unsaved edit is closed.
#include <deque>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "dataset/data_set_checks.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_csv.h"
#include "files/data_set_folder.h"
#include "support/gui_test_support.h"
#include "ui/factory_data/factory_data_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;
using ei::archive::DataSetVersionInfo;
using ei::archive::SaveDataSetResult;
using ei::archive::StoredDataSet;

namespace {

// The archive's data sets in memory: versions numbered per name.
struct MemoryKeeper : archive::DataSetKeeper {
    struct Save {
        DataSet set;
        QString note;
        int basedOn;
        bool evenIfNewer;
    };
    std::vector<std::pair<DataSetVersionInfo, DataSet>> versions;
    std::vector<Save> saves;

    int newest(const QString& name) const {
        int newest = 0;
        for (const auto& [info, set] : versions) {
            if (info.name == name) newest = std::max(newest, info.version);
        }
        return newest;
    }
    int store(DataSet set, const QString& note) {
        const QString name = QString::fromStdString(set.name);
        const int version = newest(name) + 1;
        set.prices.version = std::to_string(version);
        versions.push_back({{name, version, QStringLiteral("2026-12-25T08:00:00.000Z"), note, {}}, std::move(set)});
        return version;
    }
    std::variant<std::vector<DataSetVersionInfo>, QString> listDataSets() override {
        std::vector<DataSetVersionInfo> list;
        for (const auto& [info, set] : versions) list.push_back(info);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a.name != b.name ? a.name < b.name : a.version > b.version;
        });
        return list;
    }
    std::variant<StoredDataSet, QString> loadDataSet(const QString& name, std::optional<int> version) override {
        for (const auto& [info, set] : versions) {
            if (info.name == name && info.version == version.value_or(newest(name)))
                return StoredDataSet{set, info.version};
        }
        return QStringLiteral("没有这个数据集");
    }
    SaveDataSetResult saveDataSet(const DataSet& set, const QString& note, int basedOn, bool evenIfNewer) override {
        saves.push_back({set, note, basedOn, evenIfNewer});
        const int newer = newest(QString::fromStdString(set.name));
        if (newer > basedOn && !evenIfNewer) return {std::nullopt, newer, {}};
        return {store(set, note), std::nullopt, {}};
    }
};

// The window's questions and dialogs, answered from lists and recorded.
struct Answers {
    std::deque<QMessageBox::StandardButton> buttons;
    std::deque<QString> texts;  // names and notes, in the order asked
    QString folder;
    QStringList questions, warnings;
    FactoryDataDialogs dialogs() {
        FactoryDataDialogs d;
        d.ask = [this](QWidget&, const QString&, const QString& text, QMessageBox::StandardButtons) {
            questions << text;
            if (buttons.empty()) return QMessageBox::Cancel;
            const auto button = buttons.front();
            buttons.pop_front();
            return button;
        };
        d.text = [this](QWidget&, const QString&, const QString&) -> std::optional<QString> {
            if (texts.empty()) return std::nullopt;
            const QString text = texts.front();
            texts.pop_front();
            return text;
        };
        d.folder = [this](QWidget&, const QString&) { return folder; };
        d.warn = [this](QWidget&, const QString&, const QString& text) { warnings << text; };
        return d;
    }
};

int columnOf(std::string_view name) {
    const auto columns = coreColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].name == name) return static_cast<int>(c);
    }
    return -1;
}

// EI-30, between the built-in 28 and 35.
DataCore ei30() {
    DataCore core = factoryDataSet().cores[0];
    core.core = {30, {26, 9, 6.5, 18, 30, 6.2}};
    core.stackHeights = {10, 12.5};
    core.stackPrompt.clear();
    core.bobbin = {30, 1.65, 11, 9, 9, 6.5, 4.8, 15.5, 5, 8, 4.5, 7};
    return core;
}

// Types a text into a cell through its editor and commits it with Enter;
// returns what the window's fault line said while it was typed.
QString typeInCell(FactoryDataWindow& window, int row, int column, const QString& text) {
    QTableView* table = window.coreTable();
    const QModelIndex at = window.cores().index(row, column);
    table->setCurrentIndex(at);
    table->edit(at);
    auto* editor = table->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    if (!editor) return QStringLiteral("<no editor>");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    const QString said = qobject_cast<QLabel*>(child(window, QStringLiteral("faultLine")))->text();
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits an editor's text after the key
    return said;
}

void setCell(FactoryDataWindow& window, int row, int column, const std::string& text) {
    QVERIFY(window.cores().setData(window.cores().index(row, column), QString::fromStdString(text)));
}

// A keeper holding 我厂 version 1: 出厂资料 as a factory's own set.
void storeOwnSet(MemoryKeeper& keeper) {
    DataSet own = factoryDataSet();
    own.name = "我厂";
    keeper.store(own, QStringLiteral("first"));
}

}  // namespace

class FactoryDataWindowTest : public QObject {
    Q_OBJECT

private slots:
    void everyCoreIsShown_data();
    void everyCoreIsShown();
    void badCellIsMarkedAndBlocksSaving_data();
    void badCellIsMarkedAndBlocksSaving();
    void addedCoreIsSavedAsTyped();
    void copiedCoreNeedsItsOwnSize();
    void staleSaveAsks_data();
    void staleSaveAsks();
    void refusedImportChangesNothing();
    void unsavedEditAsksBeforeClosing_data();
    void unsavedEditAsksBeforeClosing();
    void chosenVersionIsUsedForTheOrder();
    void priceListIsSavedAsTyped();
    void outcomesInTheNormalColourFaultsInRed();
    void setsTablesAreShown_data();
    void setsTablesAreShown();
    void removedCoreOfTheChoiceTableBlocksSaving();
    void wireMetalsAndTheirPricesAreSavedAsTyped();
};

void FactoryDataWindowTest::everyCoreIsShown_data() {
    QTest::addColumn<bool>("stored");  // 出厂资料, or a stored set of 15 cores
    QTest::newRow("出厂资料") << false;
    QTest::newRow("stored set of 15 cores") << true;
}

// Every core of the set is a row of the view as of the model, its cells as
// cores.csv has them, and a cell typed in the view reaches the saved set.
void FactoryDataWindowTest::everyCoreIsShown() {
    QFETCH(bool, stored);
    MemoryKeeper keeper;
    DataSet own = factoryDataSet();
    own.name = "我厂";
    own.cores.push_back(ei30());
    keeper.store(own, QStringLiteral("first"));
    Answers answers;
    answers.texts = {QStringLiteral("我厂"), QStringLiteral("改 EI-41")};
    FactoryDataWindow window(&keeper, stored ? QStringLiteral("我厂") : QString::fromUtf8(kFactoryDataSetName.data()),
                             stored ? 1 : 0, answers.dialogs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView* table = window.coreTable();
    const int rows = stored ? 15 : 14;
    QCOMPARE(table->model()->rowCount(), rows);
    QCOMPARE(table->verticalHeader()->count(), rows);
    const auto shown = [&](int row, std::string_view column) {
        const QModelIndex at = table->model()->index(row, columnOf(column));
        table->scrollTo(at);
        const QRect cell = table->visualRect(at);
        return cell.isEmpty() || table->indexAt(cell.center()) != at ? QStringLiteral("<not in the view>")
                                                                     : at.data().toString();
    };
    QCOMPARE(shown(0, "size"), QStringLiteral("28"));
    QCOMPARE(shown(0, "height"), QStringLiteral("25"));
    QCOMPARE(shown(1, "stack_heights"), QStringLiteral("11.5;13.5;15.5"));
    QCOMPARE(shown(13, "size"), QStringLiteral("133.2"));
    QCOMPARE(shown(13, "curve_group"), QStringLiteral("large"));
    if (stored) QCOMPARE(shown(14, "size"), QStringLiteral("30"));
    QCOMPARE(window.firstFault(), std::optional<QString>());

    typeInCell(window, 2, columnOf("flux_density"), QStringLiteral("1.55"));
    QCOMPARE(shown(2, "flux_density"), QStringLiteral("1.55"));
    QVERIFY(window.saveAsNewVersion());
    QCOMPARE(answers.warnings, QStringList());
    QCOMPARE(keeper.saves.size(), std::size_t(1));
    const std::vector<DataCore>& saved = keeper.saves[0].set.cores;
    QCOMPARE(saved.size(), std::size_t(rows));
    QCOMPARE(saved[2].fluxDensity, 1.55);
    QCOMPARE(saved[2].core.size, 41.0);
    QCOMPARE(table->verticalHeader()->count(), rows);  // the version saved is shown whole
}

void FactoryDataWindowTest::badCellIsMarkedAndBlocksSaving_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("whileTyping");  // a check of the cell alone, said at once
    QTest::newRow("empty") << "height"
                           << ""
                           << "缺少数值。" << true;
    QTest::newRow("letters") << "window_width"
                             << "6x"
                             << "“6x”不是数字。" << true;
    QTest::newRow("stacks falling") << "stack_heights"
                                    << "11.5;10"
                                    << "迭厚必须逐个递增。" << true;
    QTest::newRow("unknown group") << "curve_group"
                                   << "29"
                                   << "" << false;
    QTest::newRow("tongue too wide") << "tongue_width"
                                     << "20"
                                     << "中柱加两个窗口宽于叠片宽度。" << false;
    QTest::newRow("section too deep") << "equal_depth"
                                      << "8"
                                      << "胶芯绕线深度大于窗口宽度。" << false;
    QTest::newRow("repeated size") << "size"
                                   << "28"
                                   << "尺寸 28 重复。" << false;
}

void FactoryDataWindowTest::badCellIsMarkedAndBlocksSaving() {
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(bool, whileTyping);
    MemoryKeeper keeper;
    storeOwnSet(keeper);
    Answers answers;
    answers.texts = {QStringLiteral("note")};
    FactoryDataWindow window(&keeper, QStringLiteral("我厂"), 1, answers.dialogs());
    window.show();
    const int at = columnOf(column.toStdString());
    if (column == "curve_group") {
        // The group is chosen from a list: no other name can be typed.
        QTableView* table = window.coreTable();
        table->edit(window.cores().index(0, at));
        auto* list = table->findChild<QComboBox*>(QStringLiteral("cellList"));
        QVERIFY(list);
        QCOMPARE(list->count(), static_cast<int>(curveGroupNames().size()));
        QCOMPARE(list->findText(text), -1);
        return;
    }
    const int row = 1;  // EI-35
    const QString said = typeInCell(window, row, at, text);
    if (whileTyping) QVERIFY2(said.contains(reason), qPrintable(said));
    QCOMPARE(window.cores().data(window.cores().index(row, at), Qt::DisplayRole).toString(), text);
    QVERIFY2(window.cores().data(window.cores().index(row, at), Qt::ToolTipRole).toString().contains(reason),
             qPrintable(window.cores().data(window.cores().index(row, at), Qt::ToolTipRole).toString()));
    QVERIFY(window.isModified());
    QVERIFY(!window.saveAsNewVersion());
    QCOMPARE(keeper.saves.size(), std::size_t(0));
    QCOMPARE(answers.warnings.size(), 1);
    QVERIFY2(answers.warnings[0].contains(reason), qPrintable(answers.warnings[0]));
}

void FactoryDataWindowTest::addedCoreIsSavedAsTyped() {
    MemoryKeeper keeper;
    Answers answers;
    answers.texts = {QStringLiteral("我厂"), QStringLiteral("加 EI-30")};
    FactoryDataWindow window(&keeper, QString::fromUtf8(kFactoryDataSetName.data()), 0, answers.dialogs());
    window.show();
    click(window, QStringLiteral("addCore"));
    const int row = window.cores().rowCount() - 1;
    QCOMPARE(row, static_cast<int>(factoryDataSet().cores.size()));
    QVERIFY(window.firstFault());  // a new core's cells are still to be typed
    const DataCore typed = ei30();
    for (const CoreColumn& column : coreColumns())
        setCell(window, row, columnOf(column.name), coreCellText(column, typed));
    QCOMPARE(window.firstFault(), std::optional<QString>());
    click(window, QStringLiteral("saveVersion"));
    QCOMPARE(answers.warnings, QStringList());
    QCOMPARE(keeper.saves.size(), std::size_t(1));
    DataSet expected = factoryDataSet();
    expected.name = "我厂";
    expected.cores.push_back(typed);
    QVERIFY(keeper.saves[0].set == expected);
    QCOMPARE(keeper.saves[0].note, QStringLiteral("加 EI-30"));
    QCOMPARE(keeper.saves[0].basedOn, 0);
    QVERIFY(!window.isModified());
    QVERIFY(shownText(window, QStringLiteral("dataSetChooser")).startsWith(QStringLiteral("我厂 第 1 版")));
    // 出厂资料 itself stays as it was.
    QCOMPARE(factoryDataSet().cores.size(), expected.cores.size() - 1);
}

void FactoryDataWindowTest::copiedCoreNeedsItsOwnSize() {
    MemoryKeeper keeper;
    storeOwnSet(keeper);
    Answers answers;
    answers.texts = {QStringLiteral("加 EI-42")};
    FactoryDataWindow window(&keeper, QStringLiteral("我厂"), 1, answers.dialogs());
    window.show();
    window.coreTable()->setCurrentIndex(window.cores().index(2, 0));  // EI-41
    click(window, QStringLiteral("copyCore"));
    QCOMPARE(window.cores().rowCount(), static_cast<int>(factoryDataSet().cores.size()) + 1);
    QCOMPARE(window.cores().reason(3, columnOf("size")), QStringLiteral("尺寸 41 重复。"));
    QVERIFY(!window.saveAsNewVersion());
    setCell(window, 3, columnOf("size"), "42");
    QVERIFY(window.saveAsNewVersion());
    QCOMPARE(keeper.saves.size(), std::size_t(1));
    const std::vector<DataCore>& saved = keeper.saves[0].set.cores;
    DataCore copy = saved.at(2);
    copy.core.size = copy.core.dimensions.overallWidth = copy.bobbin.size = 42;
    QVERIFY(saved.at(3) == copy);
    QCOMPARE(keeper.saves[0].basedOn, 1);
}

void FactoryDataWindowTest::staleSaveAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
}

void FactoryDataWindowTest::staleSaveAsks() {
    QFETCH(int, answer);
    MemoryKeeper keeper;
    storeOwnSet(keeper);
    Answers answers;
    answers.texts = {QStringLiteral("铜价")};
    answers.buttons = {static_cast<QMessageBox::StandardButton>(answer)};
    FactoryDataWindow window(&keeper, QStringLiteral("我厂"), 1, answers.dialogs());
    DataSet other = factoryDataSet();
    other.name = "我厂";
    keeper.store(other, QStringLiteral("another desk"));  // version 2, saved meanwhile
    typeInCell(window, 0, columnOf("flux_density"), QStringLiteral("1.8"));
    const bool saved = window.saveAsNewVersion();
    QCOMPARE(answers.questions.size(), 1);
    QVERIFY2(answers.questions[0].contains(QStringLiteral("另一台电脑已存了“我厂”的第 2 版")),
             qPrintable(answers.questions[0]));
    QVERIFY2(answers.questions[0].contains(QStringLiteral("仍要存为新版本吗？")), qPrintable(answers.questions[0]));
    QCOMPARE(saved, answer == QMessageBox::Yes);
    QCOMPARE(keeper.versions.size(), std::size_t(answer == QMessageBox::Yes ? 3 : 2));
    QCOMPARE(keeper.saves.size(), std::size_t(answer == QMessageBox::Yes ? 2 : 1));
    QCOMPARE(keeper.saves.back().evenIfNewer, answer == QMessageBox::Yes);
    QCOMPARE(window.isModified(), answer != QMessageBox::Yes);
    if (answer == QMessageBox::Yes) QCOMPARE(keeper.versions.back().second.cores[0].fluxDensity, 1.8);
}

void FactoryDataWindowTest::refusedImportChangesNothing() {
    QTemporaryDir dir;
    DataSet bad = factoryDataSet();
    bad.name = "我厂";
    bad.cores[2].core.dimensions.tongueWidth = 26;  // EI-41, line 4 of cores.csv
    QCOMPARE(writeDataSet(dir.path().toStdString(), bad), std::optional<std::string>());
    MemoryKeeper keeper;
    Answers answers;
    answers.folder = dir.path();
    FactoryDataWindow window(&keeper, QString::fromUtf8(kFactoryDataSetName.data()), 0, answers.dialogs());
    const DataSet before = window.shownDataSet();
    click(window, QStringLiteral("importData"));
    QCOMPARE(answers.warnings.size(), 1);
    QVERIFY2(
        answers.warnings[0].contains(QStringLiteral("cores.csv 第 4 行 tongue_width 列：中柱加两个窗口宽于叠片宽度。")),
        qPrintable(answers.warnings[0]));
    QVERIFY(window.shownDataSet() == before);
    QVERIFY(!window.isModified());
}

void FactoryDataWindowTest::unsavedEditAsksBeforeClosing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("取消") << int(QMessageBox::Cancel) << false;
    QTest::newRow("不保存") << int(QMessageBox::Discard) << true;
}

void FactoryDataWindowTest::unsavedEditAsksBeforeClosing() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    Answers answers;
    answers.buttons = {static_cast<QMessageBox::StandardButton>(answer)};
    FactoryDataWindow window(nullptr, QString::fromUtf8(kFactoryDataSetName.data()), 0, answers.dialogs());
    window.show();
    QVERIFY(!window.close() || window.isHidden());  // nothing typed: closes without asking
    QCOMPARE(answers.questions.size(), 0);
    window.show();
    typeInCell(window, 0, columnOf("flux_density"), QStringLiteral("1.8"));
    QCOMPARE(window.close(), closed);
    QCOMPARE(answers.questions.size(), 1);
    QCOMPARE(window.isVisible(), !closed);
    QCOMPARE(window.isModified(), !closed);
    if (!closed)
        QCOMPARE(window.cores().data(window.cores().index(0, columnOf("flux_density")), Qt::DisplayRole).toString(),
                 QStringLiteral("1.8"));
}

void FactoryDataWindowTest::chosenVersionIsUsedForTheOrder() {
    MemoryKeeper keeper;
    storeOwnSet(keeper);
    Answers answers;
    FactoryDataWindow window(&keeper, QStringLiteral("我厂"), 1, answers.dialogs());
    QSignalSpy used(&window, &FactoryDataWindow::useForOrder);
    click(window, QStringLiteral("useForOrder"));
    QCOMPARE(used.size(), 1);
    const auto set = used[0][0].value<StoredDataSet>();
    QCOMPARE(set.version, 1);
    QCOMPARE(set.dataSet.name, std::string("我厂"));
    // Without an archive only 出厂资料 is there, as version 0; saving says why not.
    FactoryDataWindow alone(nullptr, QStringLiteral("我厂"), 1, answers.dialogs());
    QSignalSpy usedAlone(&alone, &FactoryDataWindow::useForOrder);
    click(alone, QStringLiteral("useForOrder"));
    QCOMPARE(usedAlone[0][0].value<StoredDataSet>().version, 0);
    QVERIFY(!alone.saveAsNewVersion());
    QVERIFY2(answers.warnings.last().contains(QStringLiteral("没有档案")), qPrintable(answers.warnings.join('\n')));
}

void FactoryDataWindowTest::priceListIsSavedAsTyped() {
    MemoryKeeper keeper;
    storeOwnSet(keeper);
    Answers answers;
    answers.texts = {QStringLiteral("十二月价")};
    FactoryDataWindow window(&keeper, QStringLiteral("我厂"), 1, answers.dialogs());
    window.show();
    type(window, QStringLiteral("core_price_per_kg"), QStringLiteral("38.5"));
    type(window, QStringLiteral("valid_from"), QStringLiteral("2026-12-01"));
    type(window, QStringLiteral("clamp_price"), QStringLiteral("abc"));
    click(window, QStringLiteral("bobbinPricesAdd"));
    QVERIFY(!window.saveAsNewVersion());
    QVERIFY2(answers.warnings.value(0).contains(QStringLiteral("夹子单价(元)：“abc”不是数字。")),
             qPrintable(answers.warnings.join('\n')));
    type(window, QStringLiteral("clamp_price"), QString());
    QVERIFY2(window.firstFault().value_or(QString()).contains(QStringLiteral("缺少数值。")),
             qPrintable(window.firstFault().value_or(QString())));
    type(window, QStringLiteral("build_limit"), QStringLiteral("1.6"));
    QVERIFY2(window.firstFault().value_or(QString()).contains(QStringLiteral("叠厚限度：不能大于 1.5。")),
             qPrintable(window.firstFault().value_or(QString())));
    type(window, QStringLiteral("build_limit"), QStringLiteral("0.85"));
    PriceRowsModel& bobbins = window.priceList().bobbins();
    QVERIFY(bobbins.setData(bobbins.index(0, 0), QStringLiteral("41")));
    QVERIFY(bobbins.setData(bobbins.index(0, 1), QStringLiteral("1.2")));
    QVERIFY(window.saveAsNewVersion());
    QCOMPARE(keeper.saves.size(), std::size_t(1));
    const PriceList& saved = keeper.saves[0].set.prices;
    QCOMPARE(saved.corePerKg, std::optional<double>(38.5));
    QCOMPARE(saved.clamp, std::optional<double>());
    QCOMPARE(saved.validFrom, std::string("2026-12-01"));
    QVERIFY((saved.bobbins == std::vector<SizePrice>{{41, 1.2}}));
    QVERIFY(saved.copper == factoryDataSet().prices.copper);
    QCOMPARE(keeper.saves[0].set.buildLimit, std::optional<double>(0.85));
}

// The line below the tabs: an export done in the window's text colour, a
// bad cell in red; the price fields as wide as a price, not the window.
void FactoryDataWindowTest::outcomesInTheNormalColourFaultsInRed() {
    QTemporaryDir dir;
    Answers answers;
    answers.folder = dir.path();
    FactoryDataWindow window(nullptr, QString::fromUtf8(kFactoryDataSetName.data()), 0, answers.dialogs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* line = qobject_cast<QLabel*>(child(window, QStringLiteral("faultLine")));
    const auto redPixels = [line] {
        const QImage image = line->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 120 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return red;
    };
    QVERIFY(window.exportFolder());
    QVERIFY2(line->text().startsWith(QStringLiteral("已导出到")), qPrintable(line->text()));
    QCOMPARE(redPixels(), 0);
    typeInCell(window, 1, columnOf("height"), QStringLiteral("x"));
    QVERIFY2(line->text().contains(QStringLiteral("不是数字")), qPrintable(line->text()));
    QVERIFY(redPixels() > 0);
    auto* tabs = window.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == QStringLiteral("价目表")) tabs->setCurrentIndex(i);  // laid out once shown
    }
    QApplication::processEvents();
    QVERIFY(child(window, "note")->isVisible());
    QVERIFY(child(window, "note")->width() > window.width() / 2);
    for (const char* price : {"core_price_per_kg", "clamp_price", "valid_from"})
        QVERIFY2(child(window, price)->width() < window.width() / 3, price);
}

void FactoryDataWindowTest::setsTablesAreShown_data() {
    QTest::addColumn<bool>("own");  // 出厂资料, or 我厂 with a table of one choice, a group and a steel grade
    QTest::newRow("出厂资料") << false;
    QTest::newRow("own tables") << true;
}

// 自动选芯表, the curves and the steel grades show the set's own rows, or
// say that 出厂资料's are used; the curve group list offers the set's groups.
void FactoryDataWindowTest::setsTablesAreShown() {
    QFETCH(bool, own);
    MemoryKeeper keeper;
    DataSet set = factoryDataSet();
    set.name = "我厂";
    if (own) {
        set.coreChoices = {makeCoreChoice({41, 16.5, 0, {2, 3, 4, 5, kNever}})};
        set.curveGroups->push_back({"soft", 5.2, {{1, 1.8, false}, {1.4, 3.1, true}}});
        set.cores.at(2).curveGroup = "soft";
        set.steelGrades = {{"23", 0.35, "soft"}};
    }
    keeper.store(set, QStringLiteral("first"));
    FactoryDataWindow window(&keeper, own ? QStringLiteral("我厂") : QString::fromUtf8(kFactoryDataSetName.data()),
                             own ? 1 : 0);
    window.show();
    const TextRowsModel& choices = window.coreChoices().rows();
    QCOMPARE(choices.rowCount(), own ? 1 : 45);
    QCOMPARE(choices.data(choices.index(0, 0), Qt::DisplayRole).toString(), own ? QStringLiteral("41") : "28");
    QCOMPARE(choices.data(choices.index(0, 1), Qt::DisplayRole).toString(), own ? QStringLiteral("16.5") : "11.5");
    QCOMPARE(choices.data(choices.index(0, 7), Qt::DisplayRole).toString(), own ? QStringLiteral("never") : "1.36");
    const TextRowsModel& steps = window.curveGroups().rows();
    QCOMPARE(steps.rowCount(), own ? 99 : 97);  // the steps of every group: 20, 19, 18, 19 and 21
    QCOMPARE(steps.data(steps.index(steps.rowCount() - 1, 0), Qt::DisplayRole).toString(),
             own ? QStringLiteral("soft") : "large");
    const TextRowsModel& steel = window.steelGrades().rows();
    QCOMPARE(steel.rowCount(), own ? 1 : 0);
    QCOMPARE(window.steelGrades().whose().contains(QStringLiteral("仅作记录，不参与计算")), !own);
    // The group of EI-41 is chosen from the set's groups.
    QTableView* table = window.coreTable();
    table->edit(window.cores().index(2, columnOf("curve_group")));
    auto* list = table->findChild<QComboBox*>(QStringLiteral("cellList"));
    QVERIFY(list);
    QCOMPARE(list->findText(QStringLiteral("soft")) >= 0, own);
}

// 自动选芯表 is read from its file: a core it names cannot be removed here
// and saved, and the fault line says which row names it.
void FactoryDataWindowTest::removedCoreOfTheChoiceTableBlocksSaving() {
    MemoryKeeper keeper;
    storeOwnSet(keeper);
    Answers answers;
    answers.texts = {QStringLiteral("note")};
    FactoryDataWindow window(&keeper, QStringLiteral("我厂"), 1, answers.dialogs());
    window.show();
    QVERIFY(!window.firstFault());
    window.coreTable()->setCurrentIndex(window.cores().index(0, 0));  // EI-28
    window.removeCore();
    const std::optional<QString> fault = window.firstFault();
    QVERIFY(fault);
    QVERIFY2(fault->startsWith(QStringLiteral("core_choices.csv 第 2 行 size 列：尺寸 28 不是本数据集的铁心。")),
             qPrintable(*fault));
    QVERIFY(!window.saveAsNewVersion());
    QVERIFY(keeper.saves.empty());
}

// The tab 导线: the set's metals, one row per option, and the prices of CCA
// and aluminium; a bad cell blocks saving naming the metal and the column.
void FactoryDataWindowTest::wireMetalsAndTheirPricesAreSavedAsTyped() {
    MemoryKeeper keeper;
    storeOwnSet(keeper);
    Answers answers;
    answers.texts = {QStringLiteral("铝线新价")};
    FactoryDataWindow window(&keeper, QStringLiteral("我厂"), 1, answers.dialogs());
    window.show();
    WireMetalsModel& metals = window.wireMetals().metalTable();
    QCOMPARE(metals.rowCount(), 3);
    QCOMPARE(metals.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("铝"));
    QCOMPARE(metals.data(metals.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("0.025"));
    QCOMPARE(metals.data(metals.index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("20"));
    QVERIFY(metals.setData(metals.index(2, 2), QStringLiteral("零")));
    QVERIFY(!window.saveAsNewVersion());
    QVERIFY2(answers.warnings.value(0).contains(QStringLiteral("导线 铝 电阻系数(Ω)：“零”不是数字。")),
             qPrintable(answers.warnings.join('\n')));
    QVERIFY(metals.setData(metals.index(2, 2), QStringLiteral("0.0359")));
    QVERIFY(metals.setData(metals.index(2, 0), QStringLiteral(" 纯铝 ")));
    click(window, QStringLiteral("aluminiumPricesAdd"));
    QVERIFY2(window.firstFault().value_or(QString()).startsWith(QStringLiteral("铝单价 第 1 行")),
             qPrintable(window.firstFault().value_or(QString())));
    PriceRowsModel& aluminium = window.wireMetals().pricesOf(WireMaterial::Aluminium);
    QVERIFY(aluminium.setData(aluminium.index(0, 0), QStringLiteral("0.1")));
    QVERIFY(aluminium.setData(aluminium.index(0, 1), QStringLiteral("48")));
    QVERIFY(window.saveAsNewVersion());
    QCOMPARE(keeper.saves.size(), std::size_t(1));
    const DataSet& saved = keeper.saves[0].set;
    QCOMPARE(saved.wireMetals.at(2).name, std::string("纯铝"));
    QCOMPARE(saved.wireMetals.at(2).resistanceCoefficient, 0.0359);
    QCOMPARE(saved.wireMetals.at(0), factoryDataSet().wireMetals.at(0));
    QVERIFY((saved.metalPrices == std::vector<MetalPriceRow>{{"opt16", 0.1, 48}}));
}

QTEST_MAIN(FactoryDataWindowTest)
#include "factory_data_window_tests.moc"
