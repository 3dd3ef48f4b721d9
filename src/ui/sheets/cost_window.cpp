#include "ui/sheets/cost_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "language/sheet_locale.h"
#include "layout/cost_layout.h"
#include "ui/desktop/warning.h"
#include "words/field_words.h"

namespace ei::gui {

namespace {

// Every price the program may fill in: the copper of each row, then the
// prices of the price list.
std::vector<FieldId> priceFields() {
    std::vector<FieldId> fields;
    for (const CostRowFields& row : kCostRows) fields.push_back(row.price);
    for (const FieldId listed : {costField("txtG12"), costField("txtV3"), costField("txtX12"), costField("txtY4"),
                                 costField("txtX13"), costField("cboX9")})
        fields.push_back(listed);
    return fields;
}

}  // namespace

CostWindow::CostWindow(Order& order)
    : order_(order),
      isoToday_([] { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }),
      prices_(priceFields()) {
    build(order_.cost(), costLayout(), {});
    connect(this, &SheetForm::commandClicked, this, &CostWindow::command);
    // A price the user edits is his own from then on; the program's writes
    // do not count as edits.
    for (const FieldId price : prices_) {
        QWidget* field = control(sheet().fieldSpec(price).name);
        field->installEventFilter(this);
        const auto edited = [this, price] {
            order_.priceEdited(price);
            if (!sheet().isFilledIn(price)) return;
            sheet().setFilledIn(price, false);
            showFilledIn();
        };
        if (auto* list = qobject_cast<QComboBox*>(field)) {
            connect(list->lineEdit(), &QLineEdit::textEdited, this, edited);
            connect(list, &QComboBox::activated, this, edited);
        } else {
            connect(static_cast<QLineEdit*>(field), &QLineEdit::textEdited, this, edited);
        }
    }
    connect(&order_, &Order::taken, this, &CostWindow::showFilledIn);
    connect(&order_, &Order::started, this, &CostWindow::showFilledIn);

    showFilledIn();
}

void CostWindow::showFilledIn() {
    for (const FieldId price : prices_) {
        QWidget* field = control(sheet().fieldSpec(price).name);
        const bool filledIn = sheet().isFilledIn(price);
        const QColor text = filledIn ? kFilledInText : QColor(Qt::black);
        if (field->palette().color(QPalette::Text) == text) continue;
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, text);
        field->setPalette(palette);
    }
}

QString CostWindow::priceTip(FieldId price) const {
    QString tip = control(sheet().fieldSpec(price).name)->toolTip();
    const std::string& validFrom = order_.dataSet().prices.validFrom;
    if (!sheet().isFilledIn(price) || validFrom.empty()) return tip;
    if (!tip.isEmpty()) tip += QLatin1Char('\n');
    return tip + QStringLiteral("价目表 ") + QString::fromStdString(validFrom);
}

// The price fields are destroyed with the window's QWidget part, after this
// part: what they emit or filter then must not reach it.
CostWindow::~CostWindow() {
    for (const FieldId price : prices_) {
        QWidget* field = control(sheet().fieldSpec(price).name);
        field->removeEventFilter(this);
        disconnect(field, nullptr, this, nullptr);
        if (auto* list = qobject_cast<QComboBox*>(field)) disconnect(list->lineEdit(), nullptr, this, nullptr);
    }
}

// A price filled in from the price list says in its tooltip which list.
bool CostWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return SheetForm::eventFilter(watched, event);
    for (const FieldId price : prices_) {
        if (watched != control(sheet().fieldSpec(price).name)) continue;
        const QString tip = priceTip(price);
        if (tip.isEmpty()) break;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, static_cast<QWidget*>(watched));
        return true;
    }
    return SheetForm::eventFilter(watched, event);
}

void CostWindow::command(const QString& button) {
    if (button == QLatin1String("cmdcaculate")) compute();
    else if (button == QLatin1String("cmdPrint")) emit printRequested();
    else if (button == QLatin1String("cmdexit")) emit endRequested();
}

void CostWindow::compute() {
    const CostResult outcome = order_.computeCost(sheetLongDate(QDate::currentDate()).toStdString(), isoToday_());
    showFilledIn();
    if (std::holds_alternative<PricedDesign>(outcome)) return;
    const FieldComplaint& refused = std::get<FieldComplaint>(outcome);
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(costRefusalMessage(refused)));
    focusField(refused.field);
}

void CostWindow::reprice() {
    if (const auto why = order_.useNewestDataSet()) {
        warn(this, QStringLiteral("重新计价"), *why);
        return;
    }
    compute();
}

void CostWindow::closeEvent(QCloseEvent* event) {
    // The program ends with both sheets hidden; kept, the sheet stays shown.
    emit endRequested();
    event->setAccepted(isHidden());
}

}  // namespace ei::gui
