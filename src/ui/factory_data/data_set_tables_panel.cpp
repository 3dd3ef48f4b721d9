#include "ui/factory_data/data_set_tables_panel.h"

#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "base/number_rules.h"
#include "dataset/core_choice_table.h"
#include "dataset/steel_curve_tables.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// Exactly, so that rows read back to the values shown.
QString number(double value) { return qs(formatDoubleExactly(value)); }

template <std::size_t N>
QStringList captions(const std::string_view (&columns)[N]) {
    QStringList header;
    for (std::string_view column : columns) header << qs(dataSetColumnCaption(column));
    return header;
}

bool isNumber(const QString& text) { return parseNumber(text.toStdString()).has_value(); }

}  // namespace

void TextRowsModel::setRows(QStringList header, std::vector<QStringList> rows) {
    beginResetModel();
    header_ = std::move(header);
    rows_ = std::move(rows);
    faultRow_ = -1;
    endResetModel();
}

void TextRowsModel::addRow(int row) {
    const int at = row < 0 || row >= rowCount() ? rowCount() : row + 1;
    beginInsertRows({}, at, at);
    QStringList empty;
    for (int c = 0; c < columnCount(); ++c) empty << QString();
    rows_.insert(rows_.begin() + at, std::move(empty));
    endInsertRows();
    changedAll();
}

void TextRowsModel::removeRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    changedAll();
}

void TextRowsModel::markFault(int row, int column, const QString& reason) {
    faultRow_ = row;
    faultColumn_ = column;
    faultReason_ = reason;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

Qt::ItemFlags TextRowsModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool TextRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) return false;
    const QString text = value.toString();
    QStringList& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == groupColumn_) {
        for (QStringList& other : rows_) {
            if (other.value(0) == row.value(0)) other[groupColumn_] = text;
        }
    } else if (index.column() == 0 && groupColumn_ >= 0) {
        // Joined to a group: its value with it.
        for (const QStringList& other : rows_) {
            if (&other != &row && other.value(0) == text) row[groupColumn_] = other.value(groupColumn_);
        }
    }
    row[index.column()] = text;
    changedAll();
    return true;
}

void TextRowsModel::changedAll() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit edited();
}

int TextRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : header_.size(); }

QVariant TextRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const QString& text = rows_[static_cast<std::size_t>(index.row())].value(index.column());
    const bool fault = index.row() == faultRow_ && index.column() == faultColumn_;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text;
    if (role == Qt::TextAlignmentRole && isNumber(text)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && fault) return faultReason_;
    if (role == Qt::BackgroundRole && fault) return QBrush(QColor(255, 200, 200));
    return {};
}

QVariant TextRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return header_.value(section);
}

DataSetTablePanel::DataSetTablePanel(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    whose_ = new QLabel(this);
    whose_->setObjectName(objectName + QStringLiteral("Whose"));
    whose_->setWordWrap(true);
    table_ = new QTableView(this);
    table_->setObjectName(objectName + QStringLiteral("Table"));
    table_->setModel(&model_);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* commands = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("添加行"), this);
    add->setObjectName(objectName + QStringLiteral("AddRow"));
    auto* remove = new QPushButton(QStringLiteral("删除行"), this);
    remove->setObjectName(objectName + QStringLiteral("RemoveRow"));
    commands->addWidget(add);
    commands->addWidget(remove);
    commands->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(whose_);
    layout->addWidget(table_, 1);
    layout->addLayout(commands);
    connect(add, &QPushButton::clicked, this, &DataSetTablePanel::addRow);
    connect(remove, &QPushButton::clicked, this, &DataSetTablePanel::removeRow);
    connect(&model_, &TextRowsModel::edited, this, [this] {
        edited_ = true;
        emit edited();
    });
}

void DataSetTablePanel::show(const QString& whose, QStringList header, std::vector<QStringList> rows) {
    whose_->setText(whose);
    model_.setRows(std::move(header), std::move(rows));
    edited_ = false;
}

void DataSetTablePanel::addRow() {
    model_.addRow(table_->currentIndex().row());
    const int row = table_->currentIndex().isValid() ? table_->currentIndex().row() + 1 : model_.rowCount() - 1;
    table_->setCurrentIndex(model_.index(row, 0));
}

void DataSetTablePanel::removeRow() { model_.removeRow(table_->currentIndex().row()); }

QString DataSetTablePanel::whose() const { return whose_->text(); }

DataSetTableRows coreChoiceRows(const DataSet& set) {
    DataSetTableRows shown{set.coreChoices
                               ? QStringLiteral("自动选择铁芯（铁心尺寸为 0 时）按 P2 和调整率等级在下表中选："
                                                "取该等级列中不小于 P2 的最小功率上限所在的行。")
                               : QStringLiteral("本数据集没有自己的自动选芯表（core_choices.csv），"
                                                "自动选择铁芯用出厂资料的表。"),
                           captions(kCoreChoiceColumns),
                           {}};
    for (const CoreChoice& choice : coreChoicesOf(set)) {
        QStringList row{qs(choice.sizeText), qs(choice.stackText), qs(choice.fluxDensityText)};
        for (double bound : choice.bound) row << (bound == kNever ? qs(kNeverText) : number(bound));
        shown.rows.push_back(std::move(row));
    }
    return shown;
}

DataSetTableRows curveStepRows(const DataSet& set) {
    DataSetTableRows shown{set.curveGroups ? QStringLiteral("本数据集的铁心曲线组：1.5 T、50 Hz 的单位铁损，"
                                                            "以及磁化力随磁密的各级（严格大于为 1 时须 B 大于起点）。")
                                           : QStringLiteral("本数据集没有自己的曲线组（curve_groups.csv、"
                                                            "curve_steps.csv），用出厂资料的。"),
                           captions(kCurveGroupColumns) + captions(kCurveStepColumns).mid(1),
                           {}};
    for (const NamedCurves& group : curveGroupsOf(set)) {
        for (const CurveStep& step : group.steps) {
            shown.rows.push_back({qs(group.name), number(group.specificIronLoss), number(step.fromB),
                                  number(step.force), step.strict ? QStringLiteral("1") : QStringLiteral("0")});
        }
    }
    return shown;
}

DataSetTableRows steelGradeRows(const DataSet& set) {
    DataSetTableRows shown{
        set.steelGrades.empty()
            ? QStringLiteral("没有铁心材料对照（steel_grades.csv 为空）：每个铁芯用它自己的曲线组，"
                             "设计单上的铁心材料和心片厚度仅作记录，不参与计算。")
            : QStringLiteral("设计单上的铁心材料 × 心片厚度在下表中时，用表中的曲线组代替铁芯自己的。"),
        captions(kSteelGradeColumns),
        {}};
    for (const SteelGrade& grade : set.steelGrades)
        shown.rows.push_back({qs(grade.material), number(grade.thickness), qs(grade.group)});
    return shown;
}

}  // namespace ei::gui
