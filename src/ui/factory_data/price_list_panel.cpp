#include "ui/factory_data/price_list_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "base/number_rules.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_columns.h"
#include "ui/factory_data/checked_cell_delegate.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The price list's own columns; the data set's name and version the window shows.
bool isShownField(const PriceListColumn& column) { return column.name != "data_set" && column.name != "version"; }

}  // namespace

PriceListPanel::PriceListPanel(QWidget* parent)
    : QWidget(parent), copper_(kCopperColumns, false, this), bobbins_(kBobbinPriceColumns, true, this) {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    const auto columns = priceListColumns();
    // A price or a date takes a dozen characters; the note the width of the window.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00000"));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!isShownField(columns[c])) continue;
        auto* edit = new QLineEdit(this);
        edit->setObjectName(qs(std::string(columns[c].name)));
        if (!columns[c].text) edit->setAlignment(Qt::AlignRight);
        if (columns[c].name == "note") edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        else edit->setFixedWidth(numberWidth);
        form->addRow(qs(dataSetColumnCaption(columns[c].name)), edit);
        fields_.push_back({edit, c});
        const Field field = fields_.back();
        connect(edit, &QLineEdit::textEdited, this, [this, field] {
            markField(field);
            emit edited();
        });
    }
    auto* tables = new QHBoxLayout;
    tables->addWidget(tableWithRows(copper_, QStringLiteral("copperPrices")));
    tables->addWidget(tableWithRows(bobbins_, QStringLiteral("bobbinPrices")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(tables, 1);
    connect(&copper_, &PriceRowsModel::edited, this, &PriceListPanel::edited);
    connect(&bobbins_, &PriceRowsModel::edited, this, &PriceListPanel::edited);
}

QWidget* PriceListPanel::tableWithRows(PriceRowsModel& model, const QString& name) {
    return priceRowsBox(model, name, this);
}

QWidget* priceRowsBox(PriceRowsModel& model, const QString& name, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* table = new QTableView(box);
    table->setObjectName(name);
    table->setModel(&model);
    table->setItemDelegate(new CheckedCellDelegate(
        [&model](const QModelIndex& index, const QString& text) { return model.reasonFor(index, text); }, -1, {},
        table));
    table->horizontalHeader()->setStretchLastSection(true);
    auto* add = new QPushButton(QStringLiteral("添加行"), box);
    add->setObjectName(name + QStringLiteral("Add"));
    auto* remove = new QPushButton(QStringLiteral("删除行"), box);
    remove->setObjectName(name + QStringLiteral("Remove"));
    QObject::connect(add, &QPushButton::clicked, &model, &PriceRowsModel::addRow);
    QObject::connect(remove, &QPushButton::clicked, &model,
                     [table, &model] { model.removeRow(table->currentIndex().row()); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    layout->addLayout(buttons);
    return box;
}

void PriceListPanel::setPrices(const PriceList& prices, std::optional<double> buildLimit) {
    shown_ = prices;
    DataSet holder;
    holder.prices = prices;
    holder.buildLimit = buildLimit;
    for (const Field& field : fields_) {
        const PriceListColumn& column = priceListColumns()[field.column];
        const std::optional<double>* number = column.buildLimit ? &column.buildLimit(holder)
                                              : column.price    ? &column.price(holder.prices)
                                                                : nullptr;
        if (column.text) field.edit->setText(qs(column.text(holder)));
        else if (number && *number) field.edit->setText(qs(formatDouble(**number)));
        else field.edit->clear();
        markField(field);
    }
    std::vector<PriceRowsModel::Pair> copper, bobbins;
    for (const CopperPriceRow& row : prices.copper) copper.emplace_back(row.above, row.price);
    for (const SizePrice& row : prices.bobbins) bobbins.emplace_back(row.size, row.price);
    copper_.setRows(std::move(copper));
    bobbins_.setRows(std::move(bobbins));
}

QString PriceListPanel::fieldReason(const Field& field) const {
    const PriceListColumn& column = priceListColumns()[field.column];
    const QString text = field.edit->text();
    if (column.text || text.isEmpty()) return {};
    // A price may be 0; the build limit is above 0 and at most kHighestBuildLimit.
    const auto number = checkNumber(text.toStdString(), !column.buildLimit);
    if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number))
        return qs(dataSetReason(*fault, text.toStdString()));
    if (column.buildLimit && std::get<double>(number) > kHighestBuildLimit)
        return qs(dataSetReason(DataSetCheck::AboveHighest, text.toStdString()));
    return {};
}

void PriceListPanel::markField(const Field& field) {
    const QString why = fieldReason(field);
    field.edit->setToolTip(why);
    field.edit->setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("background: #ffc8c8;"));
}

PriceList PriceListPanel::prices() const {
    DataSet holder;
    holder.prices = shown_;
    for (const Field& field : fields_) {
        const PriceListColumn& column = priceListColumns()[field.column];
        const std::string text = field.edit->text().toStdString();
        if (column.text) {
            column.text(holder) = text;
        } else if (column.price && fieldReason(field).isEmpty()) {
            column.price(holder.prices) = text.empty() ? std::nullopt : parseNumber(text);
        }
    }
    holder.prices.copper.clear();
    for (const auto& [above, price] : copper_.rows()) holder.prices.copper.push_back({above, price});
    holder.prices.bobbins.clear();
    for (const auto& [size, price] : bobbins_.rows()) holder.prices.bobbins.push_back({size, price});
    return holder.prices;
}

std::optional<double> PriceListPanel::buildLimit() const {
    for (const Field& field : fields_) {
        const PriceListColumn& column = priceListColumns()[field.column];
        if (!column.buildLimit || !fieldReason(field).isEmpty()) continue;
        const std::string text = field.edit->text().toStdString();
        return text.empty() ? std::nullopt : parseNumber(text);
    }
    return std::nullopt;
}

std::optional<QString> PriceListPanel::firstFault() const {
    for (const Field& field : fields_) {
        if (QString why = fieldReason(field); !why.isEmpty())
            return qs(dataSetColumnCaption(priceListColumns()[field.column].name)) + QStringLiteral("：") + why;
    }
    for (const PriceRowsModel* model : {&copper_, &bobbins_}) {
        if (const auto fault = model->firstFault()) {
            return QStringLiteral("%1 第 %2 行 %3：%4")
                .arg(model == &copper_ ? QStringLiteral("铜线单价") : QStringLiteral("胶芯单价"))
                .arg(fault->row + 1)
                .arg(model->headerData(fault->column, Qt::Horizontal, Qt::DisplayRole).toString(), fault->reason);
        }
    }
    return std::nullopt;
}

}  // namespace ei::gui
