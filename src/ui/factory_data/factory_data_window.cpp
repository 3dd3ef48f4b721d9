#include "ui/factory_data/factory_data_window.h"
#include "ui/factory_data/test_rules_table.h"

#include <QTableWidget>

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "dataset/core_choice_table.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_csv.h"
#include "files/data_set_folder.h"
#include "ui/factory_data/checked_cell_delegate.h"
#include "ui/forms/window_keys.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const QString kTitle = QStringLiteral("工厂资料");

int curveGroupColumn() {
    const auto columns = coreColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].kind == CoreColumnKind::CurveGroup) return static_cast<int>(c);
    }
    return -1;
}

QStringList curveGroupItems(const DataSet& set) {
    QStringList items;
    for (const NamedCurves& group : curveGroupsOf(set)) items << qs(group.name);
    return items;
}

QPushButton* commandButton(QWidget* parent, QLayout* row, const QString& text, const QString& name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

}  // namespace

FactoryDataWindow::FactoryDataWindow(archive::DataSetKeeper* keeper, const QString& name, int version,
                                     FactoryDataDialogs dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), keeper_(keeper), dialogs_(std::move(dialogs)), cores_(this) {
    setWindowTitle(kTitle + QStringLiteral(" [*]"));
    closeOnKeys(*this);  // with the unsaved-edit question
    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QStringLiteral("dataSetChooser"));
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("coreTable"));
    table_->setModel(&cores_);
    auto* delegate = new CheckedCellDelegate(
        [this](const QModelIndex& index, const QString& text) { return cores_.reasonFor(index, text); },
        curveGroupColumn(), curveGroupItems(factoryDataSet()), table_);
    table_->setItemDelegate(delegate);
    delegate_ = delegate;
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    prices_ = new PriceListPanel(this);
    metals_ = new WireMetalsPanel(this);
    gradesOrder_ = new GradesOrderPanel(this);
    testRules_ = makeTestRulesTable(this);
    company_ = new CompanyPanel(this);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("dataSetState"));
    fault_ = new QLabel(this);
    fault_->setObjectName(QStringLiteral("faultLine"));
    auto* note = new QLabel(QStringLiteral("自动选择铁芯只在自动选芯表的各行中选。"), this);
    choicesPanel_ = new DataSetTablePanel(QStringLiteral("coreChoices"), this);
    curvesPanel_ = new DataSetTablePanel(QStringLiteral("curveGroups"), this);
    steelPanel_ = new DataSetTablePanel(QStringLiteral("steelGrades"), this);
    curvesPanel_->rows().setGroupColumn(1);  // the group's specific iron loss
    for (SetTable table : {SetTable::CoreChoices, SetTable::Curves, SetTable::SteelGrades}) {
        DataSetTablePanel* panel = panelOf(table);
        auto* cells = new CheckedCellDelegate(
            [this, table](const QModelIndex& index, const QString& text) { return tableCellCheck(table, index, text); },
            -1, {}, panel->table());
        panel->table()->setItemDelegate(cells);
        connect(cells, &CheckedCellDelegate::judged, this, &FactoryDataWindow::warnBelow);
        connect(panel, &DataSetTablePanel::edited, this, &FactoryDataWindow::markEdited);
    }
    // A core names a group of the curves as typed.
    connect(curvesPanel_, &DataSetTablePanel::edited, this, [this] {
        QStringList groups;
        for (const QStringList& row : curvesPanel_->rows().texts()) {
            if (!row.value(0).isEmpty() && !groups.contains(row.value(0))) groups << row.value(0);
        }
        delegate_->setListItems(groups);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("数据集："), this));
    top->addWidget(chooser_, 1);
    auto* use = commandButton(this, top, QStringLiteral("用于本订单"), QStringLiteral("useForOrder"));
    auto* commands = new QHBoxLayout;
    auto* add = commandButton(this, commands, QStringLiteral("添加铁芯"), QStringLiteral("addCore"));
    auto* remove = commandButton(this, commands, QStringLiteral("删除铁芯"), QStringLiteral("removeCore"));
    auto* copy = commandButton(this, commands, QStringLiteral("复制铁芯"), QStringLiteral("copyCore"));
    commands->addStretch();
    auto* import = commandButton(this, commands, QStringLiteral("导入…"), QStringLiteral("importData"));
    auto* exportData = commandButton(this, commands, QStringLiteral("导出…"), QStringLiteral("exportData"));
    auto* save = commandButton(this, commands, QStringLiteral("另存为新版本…"), QStringLiteral("saveVersion"));
    auto* coresPage = new QWidget(this);
    auto* coresLayout = new QVBoxLayout(coresPage);
    coresLayout->addWidget(table_, 1);
    coresLayout->addWidget(note);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(coresPage, QStringLiteral("铁芯"));
    tabs->addTab(prices_, QStringLiteral("价目表"));
    tabs->insertTab(1, choicesPanel_, tableCaption(SetTable::CoreChoices));
    tabs->addTab(curvesPanel_, tableCaption(SetTable::Curves));
    tabs->addTab(steelPanel_, tableCaption(SetTable::SteelGrades));
    tabs->addTab(metals_, QStringLiteral("导线"));
    tabs->addTab(gradesOrder_, QStringLiteral("导线与新订单"));
    tabs->addTab(testRules_, QStringLiteral("测试规范"));
    tabs->addTab(company_, QStringLiteral("公司资料"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(state_);
    layout->addWidget(tabs, 1);
    layout->addWidget(fault_);
    layout->addLayout(commands);
    // Within the screen's free area, less the window manager's frame.
    QSize first(1100, 600);
    if (const QScreen* screen = this->screen()) first = first.boundedTo(screen->availableSize() - QSize(16, 48));
    resize(first);

    connect(use, &QPushButton::clicked, this, &FactoryDataWindow::chooseForOrder);
    connect(add, &QPushButton::clicked, this, &FactoryDataWindow::addCore);
    connect(remove, &QPushButton::clicked, this, &FactoryDataWindow::removeCore);
    connect(copy, &QPushButton::clicked, this, &FactoryDataWindow::copyCore);
    connect(import, &QPushButton::clicked, this, &FactoryDataWindow::importFolder);
    connect(exportData, &QPushButton::clicked, this, &FactoryDataWindow::exportFolder);
    connect(save, &QPushButton::clicked, this, &FactoryDataWindow::saveAsNewVersion);
    connect(delegate, &CheckedCellDelegate::judged, this, &FactoryDataWindow::warnBelow);
    connect(&cores_, &CoreTableModel::edited, this, &FactoryDataWindow::markEdited);
    connect(prices_, &PriceListPanel::edited, this, &FactoryDataWindow::markEdited);
    connect(metals_, &WireMetalsPanel::edited, this, &FactoryDataWindow::markEdited);
    connect(gradesOrder_, &GradesOrderPanel::edited, this, &FactoryDataWindow::markEdited);
    connect(company_, &CompanyPanel::edited, this, &FactoryDataWindow::markEdited);
    connect(chooser_, &QComboBox::activated, this, &FactoryDataWindow::chosen);

    reloadChoices();
    showSet(factoryDataSet(), qs(kFactoryDataSetName), 0);
    if (version > 0) selectDataSet(name, version);
}

void FactoryDataWindow::reloadChoices() {
    choices_ = {{qs(kFactoryDataSetName), 0}};
    stored_.clear();
    QStringList items{QStringLiteral("%1（内置，不可修改）").arg(qs(kFactoryDataSetName))};
    if (keeper_) {
        auto listed = keeper_->listDataSets();
        if (const QString* error = std::get_if<QString>(&listed)) {
            dialogs_.warn(*this, kTitle, *error);
        } else {
            stored_ = std::get<std::vector<archive::DataSetVersionInfo>>(listed);
        }
    }
    for (const archive::DataSetVersionInfo& info : stored_) {
        choices_.push_back({info.name, info.version});
        items << QStringLiteral("%1 第 %2 版 · %3 · %4")
                     .arg(info.name)
                     .arg(info.version)
                     .arg(info.savedAt.left(10), info.note);
    }
    const QSignalBlocker quiet(chooser_);
    chooser_->clear();
    chooser_->addItems(items);
    chooser_->setCurrentIndex(0);
    chosenIndex_ = 0;
}

bool FactoryDataWindow::selectDataSet(const QString& name, int version) {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (choices_[i].name == name && choices_[i].version == version) {
            chooser_->setCurrentIndex(static_cast<int>(i));
            chosen(static_cast<int>(i));
            return chosenIndex_ == static_cast<int>(i);
        }
    }
    if (!settleEdits()) return false;
    showSet(factoryDataSet(), qs(kFactoryDataSetName), 0);
    warnBelow(QStringLiteral("档案中没有数据集“%1”第 %2 版，显示出厂资料。").arg(name).arg(version));
    return false;
}

// A version chosen in the list: shown after the unsaved-edit question, else
// the list goes back to what is shown.
void FactoryDataWindow::chosen(int index) {
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    const auto back = [this] {
        const QSignalBlocker quiet(chooser_);
        chooser_->setCurrentIndex(chosenIndex_);
    };
    if (!settleEdits()) return back();
    const Choice choice = choices_[static_cast<std::size_t>(index)];
    if (choice.version == 0) {
        showSet(factoryDataSet(), choice.name, 0);
    } else {
        auto loaded = keeper_->loadDataSet(choice.name, choice.version);
        if (const QString* error = std::get_if<QString>(&loaded)) {
            dialogs_.warn(*this, kTitle, *error);
            return back();
        }
        const archive::StoredDataSet& stored = std::get<archive::StoredDataSet>(loaded);
        showSet(stored.dataSet, choice.name, stored.version);
    }
    const QSignalBlocker quiet(chooser_);
    chooser_->setCurrentIndex(index);
    chosenIndex_ = index;
}

void FactoryDataWindow::showTables(const DataSet& set) {
    delegate_->setListItems(curveGroupItems(set));
    for (auto [panel, shown] :
         {std::pair(choicesPanel_, coreChoiceRows(set)), std::pair(curvesPanel_, curveStepRows(set)),
          std::pair(steelPanel_, steelGradeRows(set))})
        panel->show(shown.whose, shown.header, shown.rows);
}

void FactoryDataWindow::showSet(const DataSet& set, const QString& name, int version) {
    loaded_ = {set, version};
    name_ = name;
    basedOn_ = version;
    {
        // The view must hear the model's reset: only the panel's own signal
        // is kept quiet (a new set shown is no edit).
        const QSignalBlocker quietPrices(prices_);
        cores_.setCores(set.cores);
        prices_->setPrices(set.prices, set.buildLimit);
        const QSignalBlocker quietMetals(metals_);
        metals_->setTables(set.wireMetals, set.metalPrices);
        gradesOrder_->setTables(set);
        showTestRules(*testRules_, set);
        company_->setCompany(set.company);
    }
    showTables(set);
    modified_ = false;
    fault_->clear();
    showState();
}

void FactoryDataWindow::markEdited() {
    modified_ = true;
    showState();
    showFault();
}

void FactoryDataWindow::showState() {
    setWindowModified(modified_);
    QString text;
    if (isFactory()) {
        text = modified_ ? QStringLiteral("出厂资料的副本，未保存：另存为新版本时给它起名，出厂资料本身不变。")
                         : QStringLiteral("出厂资料：内置，不可修改；修改即成为一个新数据集的开始。");
    } else {
        text = basedOn_ > 0 ? QStringLiteral("“%1” 第 %2 版").arg(name_).arg(basedOn_)
                            : QStringLiteral("“%1”，尚未存入档案").arg(name_);
        if (modified_) text += QStringLiteral("，有未保存的修改");
    }
    state_->setText(text);
}

void FactoryDataWindow::showFault() {
    const auto fault = firstFault();
    warnBelow(fault.value_or(QString()));
    markTablesFault();
}

DataSetTablePanel* FactoryDataWindow::panelOf(SetTable table) const {
    switch (table) {
        case SetTable::CoreChoices:
            return choicesPanel_;
        case SetTable::Curves:
            return curvesPanel_;
        case SetTable::SteelGrades:
            return steelPanel_;
    }
    return steelPanel_;
}

DataSetFiles FactoryDataWindow::editedTables(std::optional<std::pair<SetTable, TableTexts>> tried) const {
    DataSetFiles files;
    for (SetTable table : {SetTable::CoreChoices, SetTable::Curves, SetTable::SteelGrades}) {
        const DataSetTablePanel* panel = panelOf(table);
        if (tried && tried->first == table) {
            files.merge(tableFiles(table, tried->second));
        } else if (panel->isEdited()) {
            files.merge(tableFiles(table, panel->rows().texts()));
        }
    }
    return files;
}

std::optional<DataSetFault> FactoryDataWindow::tablesFault(const DataSetFiles& edited) const {
    DataSet set = loaded_.dataSet;
    set.cores = cores_.cores();
    return readEditedTables(set, edited);
}

// The import's words, and the tab's row and column the fault lies in.
QString FactoryDataWindow::tablesFaultMessage(const DataSetFault& fault) const {
    const QString message = qs(dataSetFaultMessage(fault));
    const auto cell = cellOfFault(fault, curvesPanel_->rows().texts());
    if (!cell) return message;
    const DataSetTablePanel* panel = panelOf(cell->table);
    return QStringLiteral("%1（%2 第 %3 行 %4）")
        .arg(message, tableCaption(cell->table))
        .arg(cell->row + 1)
        .arg(panel->rows().caption(cell->column));
}

QString FactoryDataWindow::tableCellCheck(SetTable table, const QModelIndex& index, const QString& text) const {
    TableTexts rows = panelOf(table)->rows().texts();
    if (!index.isValid() || index.row() >= static_cast<int>(rows.size())) return {};
    rows[static_cast<std::size_t>(index.row())][index.column()] = text;
    const auto fault = tablesFault(editedTables(std::pair(table, std::move(rows))));
    return fault ? tablesFaultMessage(*fault) : QString();
}

void FactoryDataWindow::markTablesFault() {
    for (SetTable table : {SetTable::CoreChoices, SetTable::Curves, SetTable::SteelGrades})
        panelOf(table)->rows().markFault(-1, -1, {});
    const auto fault = tablesFault(editedTables());
    if (!fault) return;
    if (const auto cell = cellOfFault(*fault, curvesPanel_->rows().texts()))
        panelOf(cell->table)->rows().markFault(cell->row, cell->column, qs(dataSetReason(fault->check, fault->value)));
}

void FactoryDataWindow::warnBelow(const QString& text) {
    fault_->setStyleSheet(QStringLiteral("color: #b00000;"));
    fault_->setText(text);
}

void FactoryDataWindow::tellBelow(const QString& text) {
    fault_->setStyleSheet(QString());
    fault_->setText(text);
}

// What the tables show; what they do not show (the sizes with stacks and no
// core) stays as the version shown was loaded or imported.
DataSet FactoryDataWindow::shownDataSet() const {
    DataSet set = loaded_.dataSet;
    set.name = isFactory() ? std::string() : name_.toStdString();
    set.cores = cores_.cores();
    set.prices = prices_->prices();
    set.buildLimit = prices_->buildLimit();
    set.wireMetals = metals_->metals();
    set.metalPrices = metals_->prices();
    gradesOrder_->takeInto(set);
    company_->takeInto(set);
    // The tabs beside the cores as typed; as loaded while they do not pass.
    readEditedTables(set, editedTables());
    return set;
}

std::optional<QString> FactoryDataWindow::firstFault() const {
    if (const auto cell = cores_.firstFault()) {
        const std::string_view column = coreColumns()[static_cast<std::size_t>(cell->column)].name;
        return QStringLiteral("铁芯 第 %1 行 %2：%3")
            .arg(cell->row + 1)
            .arg(QString::fromStdString(dataSetColumnCaption(column)), cell->reason);
    }
    if (auto fault = prices_->firstFault()) return fault;
    if (auto fault = metals_->firstFault()) return fault;
    if (auto fault = gradesOrder_->firstFault()) return fault;
    if (auto fault = company_->firstFault()) return fault;
    // 自动选芯表, the curves and the steel grades as typed, and as they fit
    // the cores as edited here.
    if (const auto fault = tablesFault(editedTables())) return tablesFaultMessage(*fault);
    return std::nullopt;
}

void FactoryDataWindow::addCore() {
    cores_.addCore();
    table_->setCurrentIndex(cores_.index(cores_.rowCount() - 1, 0));
}

void FactoryDataWindow::removeCore() {
    const int row = table_->currentIndex().row();
    if (row >= 0) cores_.removeCore(row);
}

void FactoryDataWindow::copyCore() {
    const int row = table_->currentIndex().row();
    if (row < 0) return;
    cores_.copyCore(row);
    table_->setCurrentIndex(cores_.index(row + 1, 0));
}

// A refused folder is told whole and changes nothing.
bool FactoryDataWindow::importFolder() {
    if (!settleEdits()) return false;
    const QString dir = dialogs_.folder(*this, QStringLiteral("导入工厂资料"));
    if (dir.isEmpty()) return false;
    auto read = readDataSet(QDir(dir).filesystemAbsolutePath().string());
    if (const DataSetFault* fault = std::get_if<DataSetFault>(&read)) {
        dialogs_.warn(*this, QStringLiteral("导入"),
                      QStringLiteral("%1 不能导入：\n%2")
                          .arg(QDir::toNativeSeparators(dir), QString::fromStdString(dataSetFaultMessage(*fault))));
        return false;
    }
    const DataSet& set = std::get<DataSet>(read);
    const QString name = QString::fromStdString(set.name);
    const int shownIndex = chosenIndex_;
    showSet(set, name, 0);
    basedOn_ = isFactory() ? 0 : newestVersion(name);
    loaded_.version = basedOn_;
    chosenIndex_ = shownIndex;
    markEdited();
    tellBelow(QStringLiteral("已导入 %1，尚未存入档案。").arg(QDir::toNativeSeparators(dir)));
    return true;
}

bool FactoryDataWindow::exportFolder() {
    if (const auto fault = firstFault()) {
        dialogs_.warn(*this, QStringLiteral("导出"), QStringLiteral("不能导出：\n%1").arg(*fault));
        return false;
    }
    const QString dir = dialogs_.folder(*this, QStringLiteral("导出工厂资料"));
    if (dir.isEmpty()) return false;
    DataSet set = shownDataSet();
    if (set.name.empty()) set.name = name_.toStdString();
    if (const auto failed = writeDataSet(QDir(dir).filesystemAbsolutePath().string(), set)) {
        dialogs_.warn(*this, QStringLiteral("导出"), QString::fromStdString(*failed));
        return false;
    }
    tellBelow(QStringLiteral("已导出到 %1。").arg(QDir::toNativeSeparators(dir)));
    return true;
}

int FactoryDataWindow::newestVersion(const QString& name) const {
    int newest = 0;
    for (const archive::DataSetVersionInfo& info : stored_) {
        if (info.name == name) newest = std::max(newest, info.version);
    }
    return newest;
}

std::optional<QString> FactoryDataWindow::nameToSave() {
    if (!isFactory()) return name_;
    const auto name = dialogs_.text(*this, QStringLiteral("另存为新版本"), QStringLiteral("新数据集的名称："));
    if (!name) return std::nullopt;
    const QString trimmed = name->trimmed();
    if (trimmed.isEmpty() || trimmed == qs(kFactoryDataSetName)) {
        dialogs_.warn(*this, QStringLiteral("另存为新版本"),
                      QStringLiteral("请给新数据集起一个名称（不能是“%1”）。").arg(qs(kFactoryDataSetName)));
        return std::nullopt;
    }
    return trimmed;
}

bool FactoryDataWindow::saveAsNewVersion() {
    const QString title = QStringLiteral("另存为新版本");
    if (!keeper_) {
        dialogs_.warn(*this, title, QStringLiteral("没有档案，不能保存数据集；可以用“导出…”把它写成 CSV 文件。"));
        return false;
    }
    if (const auto fault = firstFault()) {
        dialogs_.warn(*this, title, QStringLiteral("不能保存：\n%1").arg(*fault));
        return false;
    }
    const auto name = nameToSave();
    if (!name) return false;
    const auto note = dialogs_.text(*this, title, QStringLiteral("这一版的说明："));
    if (!note) return false;
    DataSet set = shownDataSet();
    set.name = name->toStdString();
    const int basedOn = *name == name_ ? basedOn_ : newestVersion(*name);
    archive::SaveDataSetResult result = keeper_->saveDataSet(set, *note, basedOn, false);
    if (result.newer) {
        const auto answer = dialogs_.ask(
            *this, title,
            QStringLiteral("另一台电脑已存了“%1”的第 %2 版，比这次修改所依据的第 %3 版新。\n仍要存为新版本吗？")
                .arg(*name)
                .arg(*result.newer)
                .arg(basedOn),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) return false;
        result = keeper_->saveDataSet(set, *note, basedOn, true);
    }
    if (!result.stored) {
        dialogs_.warn(*this, title, result.error.isEmpty() ? QStringLiteral("档案没有存下这一版。") : result.error);
        return false;
    }
    reloadChoices();
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (choices_[i].name == *name && choices_[i].version == *result.stored) {
            const QSignalBlocker quiet(chooser_);
            chooser_->setCurrentIndex(static_cast<int>(i));
            chosenIndex_ = static_cast<int>(i);
        }
    }
    set.prices.version = std::to_string(*result.stored);
    showSet(set, *name, *result.stored);
    tellBelow(QStringLiteral("已存为“%1”第 %2 版。").arg(*name).arg(*result.stored));
    return true;
}

bool FactoryDataWindow::chooseForOrder() {
    if (modified_) {
        dialogs_.warn(*this, QStringLiteral("用于本订单"),
                      QStringLiteral("有未保存的修改：订单只能用存入档案的版本，请先另存为新版本。"));
        return false;
    }
    emit useForOrder(loaded_);
    return true;
}

bool FactoryDataWindow::settleEdits() {
    if (!modified_) return true;
    const auto answer =
        dialogs_.ask(*this, QStringLiteral("保存修改"), QStringLiteral("工厂资料有未保存的修改。\n要先存为新版本吗？"),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    switch (answer) {
        case QMessageBox::Save:
            return saveAsNewVersion();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void FactoryDataWindow::closeEvent(QCloseEvent* event) {
    if (settleEdits()) {
        modified_ = false;
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace ei::gui
