#include "ui/factory_data/grades_order_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/number_rules.h"
#include "dataset/grades_rules_order_csv.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

bool isDateColumn(std::string_view column) { return column == "order_date" || column == "delivery_date"; }

}  // namespace

GradesOrderPanel::GradesOrderPanel(QWidget* parent) : QWidget(parent) {
    fillByGrade_ = new QCheckBox(QStringLiteral("槽满率、匝长与电阻按导线牌号的最大外径计算（fill_by_grade）"), this);
    fillByGrade_->setObjectName(QStringLiteral("fill_by_grade"));
    connect(fillByGrade_, &QCheckBox::toggled, this, &GradesOrderPanel::edited);
    grades_ = new QTableWidget(0, 3, this);
    grades_->setObjectName(QStringLiteral("enamelGrades"));
    grades_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList heads;
    for (std::string_view column : kEnamelGradeColumns) heads << qs(dataSetColumnCaption(column));
    grades_->setHorizontalHeaderLabels(heads);
    grades_->horizontalHeader()->setStretchLastSection(true);
    auto* form = new QFormLayout;
    for (std::string_view column : kNewOrderColumns) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(qs("newOrder_" + std::string(column)));
        if (isDateColumn(column)) edit->setPlaceholderText(QStringLiteral("today、today+天数，或照写的日期"));
        form->addRow(qs(dataSetColumnCaption(column)), edit);
        connect(edit, &QLineEdit::textEdited, this, &GradesOrderPanel::edited);
        order_.push_back(edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("新建订单时填入设计表的文字："), this));
    layout->addLayout(form);
    layout->addWidget(fillByGrade_);
    layout->addWidget(new QLabel(QStringLiteral("漆包线最大外径（按牌号，由导入的 enamel_grades.csv 修改）："), this));
    layout->addWidget(grades_, 1);
}

void GradesOrderPanel::setTables(const DataSet& set) {
    const QSignalBlocker quiet(this);
    fillByGrade_->setChecked(set.designRules.fillByGrade);
    for (std::size_t c = 0; c < order_.size(); ++c) order_[c]->setText(qs(set.newOrder.*kNewOrderTexts[c]));
    grades_->setRowCount(static_cast<int>(set.enamelGrades.size()));
    for (int row = 0; row < grades_->rowCount(); ++row) {
        const EnamelGradeRow& grade = set.enamelGrades[static_cast<std::size_t>(row)];
        const QString cells[] = {qs(grade.grade), qs(formatDouble(grade.bare)), qs(formatDouble(grade.overall))};
        for (int column = 0; column < 3; ++column) grades_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void GradesOrderPanel::takeInto(DataSet& set) const {
    set.designRules.fillByGrade = fillByGrade_->isChecked();
    for (std::size_t c = 0; c < order_.size(); ++c) set.newOrder.*kNewOrderTexts[c] = order_[c]->text().toStdString();
}

std::optional<QString> GradesOrderPanel::firstFault() const {
    for (std::size_t c = 0; c < order_.size(); ++c) {
        const std::string text = order_[c]->text().toStdString();
        if (isDateColumn(kNewOrderColumns[c]) && daysAhead(text).bad)
            return QStringLiteral("新订单 %1：%2")
                .arg(qs(dataSetColumnCaption(kNewOrderColumns[c])),
                     qs(dataSetReason(DataSetCheck::BadDayOffset, text)));
    }
    return std::nullopt;
}

}  // namespace ei::gui
