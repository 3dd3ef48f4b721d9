#include "ui/sheets/cost_window.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "cost/cost_calculation.h"
#include "ui/documents/qt_window_services.h"
#include "ui/forms/cost_layout.h"
#include "words/field_words.h"

namespace ei::gui {

namespace {

// Grey and slanted: readable on the green of the price fields, yet plainly
// not the black of a typed price.
const QColor kFilledInText(90, 90, 90);

}  // namespace

CostWindow::CostWindow(Order& order, std::function<std::string()> longDate)
    : order_(order), longDate_(std::move(longDate)) {
    build(order_.cost(), costLayout(), {});
    connect(this, &SheetForm::commandClicked, this, &CostWindow::command);
    // A price the user edits is his own from then on; the program's writes
    // do not count as edits.
    for (const CostRowFields& row : kCostRows) {
        const FieldId price = row.price;
        connect(static_cast<QLineEdit*>(control(sheet().fieldSpec(price).name)), &QLineEdit::textEdited, this,
                [this, price] {
                    if (!sheet().isFilledIn(price)) return;
                    sheet().setFilledIn(price, false);
                    showFilledIn();
                });
    }
}

void CostWindow::showFilledIn() {
    for (const CostRowFields& row : kCostRows) {
        QWidget* field = control(sheet().fieldSpec(row.price).name);
        const bool filledIn = sheet().isFilledIn(row.price);
        const QColor text = filledIn ? kFilledInText : QColor(Qt::black);
        if (field->palette().color(QPalette::Text) == text) continue;
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, text);
        field->setPalette(palette);
        QFont font = field->font();
        font.setItalic(filledIn);
        field->setFont(font);
    }
}

void CostWindow::command(const QString& button) {
    if (button == QLatin1String("cmdcaculate")) compute();
    else if (button == QLatin1String("cmdPrint")) emit printRequested();
    else if (button == QLatin1String("cmdexit")) emit endRequested();
}

void CostWindow::compute() {
    order_.markChanged();
    const CostOutcome outcome = computeCost(sheet(), order_.module1(), longDate_());
    showFilledIn();
    if (outcome.computed) order_.quotePriced();
    if (outcome.computed) return;
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(costRefusalMessage(*outcome.refused)));
    focusField(outcome.refused->field);
}

void CostWindow::closeEvent(QCloseEvent* event) {
    // The program ends with both sheets hidden; kept, the sheet stays shown.
    emit endRequested();
    event->setAccepted(isHidden());
}

}  // namespace ei::gui
