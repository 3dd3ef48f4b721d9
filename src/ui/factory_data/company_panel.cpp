#include "ui/factory_data/company_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/number_rules.h"
#include "dataset/company_csv.h"
#include "dataset/data_set_checks.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

constexpr std::size_t kName = 0, kRate = 3;

// The texts of a company in the order of company.csv's columns.
std::vector<std::string> cellsOf(const CompanyTexts& c) {
    return {c.name, c.address, c.telephone, formatDouble(c.vatRate), c.deliveryTerms, c.paymentTerms};
}

}  // namespace

CompanyPanel::CompanyPanel(QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout;
    for (std::string_view column : kCompanyColumns) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(qs("company_" + std::string(column)));
        form->addRow(qs(dataSetColumnCaption(column)), edit);
        connect(edit, &QLineEdit::textEdited, this, &CompanyPanel::edited);
        fields_.push_back(edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("报价单上的本厂抬头、增值税率与交货、付款条件："), this));
    layout->addLayout(form);
    layout->addStretch(1);
}

void CompanyPanel::setCompany(const CompanyTexts& company) {
    const QSignalBlocker quiet(this);
    const std::vector<std::string> cells = cellsOf(company);
    for (std::size_t c = 0; c < fields_.size(); ++c) fields_[c]->setText(qs(cells[c]));
}

void CompanyPanel::takeInto(DataSet& set) const {
    const auto text = [this](std::size_t c) { return fields_[c]->text().toStdString(); };
    CompanyTexts& company = set.company;
    company.name = text(0);
    company.address = text(1);
    company.telephone = text(2);
    if (const auto rate = parseNumber(text(kRate))) company.vatRate = *rate;
    company.deliveryTerms = text(4);
    company.paymentTerms = text(5);
}

std::optional<QString> CompanyPanel::firstFault() const {
    const auto said = [](std::size_t column, const QString& why) {
        return QStringLiteral("公司资料 %1：%2").arg(qs(dataSetColumnCaption(kCompanyColumns[column])), why);
    };
    const std::string name = fields_[kName]->text().toStdString();
    if (trimmedName(name).empty()) return said(kName, qs(dataSetReason(DataSetCheck::MissingText, name)));
    const std::string rate = fields_[kRate]->text().toStdString();
    const auto number = checkNumber(rate, true);
    if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number))
        return said(kRate, qs(dataSetReason(*fault, rate)));
    if (std::get<double>(number) > kHighestVatRate)
        return said(kRate, qs(dataSetReason(DataSetCheck::VatRateAbove, rate)));
    return std::nullopt;
}

}  // namespace ei::gui
