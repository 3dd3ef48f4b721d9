#include "ui/cost_window.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "cost/cost_calculation.h"
#include "ui/cost_layout.h"
#include "ui/design_window.h"
#include "ui/file_commands.h"
#include "words/field_words.h"

namespace ei::gui {

namespace {

// Grey and slanted: readable on the green of the price fields, yet plainly
// not the black of a typed price.
const QColor kFilledInText(90, 90, 90);

}  // namespace

CostWindow::CostWindow(DesignWindow& design) : design_(design) {
    build(sheet_, costLayout(), {});
    connect(this, &SheetForm::commandClicked, this, &CostWindow::command);
    connect(this, &SheetForm::backgroundClicked, &design_, &DesignWindow::showDesignSheet);
    // A price the user edits is his own from then on; the program's writes
    // do not count as edits.
    for (const CostRowFields& row : kCostRows) {
        const FieldId price = row.price;
        connect(static_cast<QLineEdit*>(control(sheet_.fieldSpec(price).name)), &QLineEdit::textEdited, this,
                [this, price] {
                    if (!sheet_.isFilledIn(price)) return;
                    sheet_.setFilledIn(price, false);
                    showFilledIn();
                });
    }
}

void CostWindow::showFilledIn() {
    for (const CostRowFields& row : kCostRows) {
        QWidget* field = control(sheet_.fieldSpec(row.price).name);
        const bool filledIn = sheet_.isFilledIn(row.price);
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
    else if (button == QLatin1String("cmdPrint")) design_.printImage();
    else if (button == QLatin1String("cmdexit")) design_.endProgram();
}

void CostWindow::compute() {
    design_.files().markChanged();
    const CostOutcome outcome = computeCost(sheet_, design_.module1(), design_.services().longDate());
    showFilledIn();
    if (outcome.computed) computed_ = true;
    if (outcome.computed) design_.quotePriced();
    if (outcome.computed) return;
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(costRefusalMessage(*outcome.refused)));
    focusField(outcome.refused->field);
}

void CostWindow::closeEvent(QCloseEvent* event) {
    design_.endProgram();
    event->setAccepted(design_.isEnding());
}

}  // namespace ei::gui
