#include "ui/desktop/qt_window_services.h"

#include <QDate>
#include <QInputDialog>

#include "language/sheet_locale.h"
#include "ui/desktop/warning.h"
#include "ui/forms/form_builder.h"

namespace ei::gui {

void QtWindowServices::sheetPrint(const std::string& line) { sheet_.printLine(QString::fromStdString(line)); }

void QtWindowServices::clearSurface() { sheet_.clearSurface(); }

void QtWindowServices::setSurfaceFontSize(int points) { sheet_.setSurfaceFontSize(points); }

std::string QtWindowServices::promptNumber(const std::string& prompt) {
    // The fields written so far show behind it.
    sheet_.showHeldFields();
    return gui::promptNumber(sheet_, prompt);
}

std::string promptNumber(QWidget& over, const std::string& prompt) {
    // No default answer; cancel answers with an empty text.
    QInputDialog dialog(&over);
    dialog.setObjectName(QStringLiteral("PromptNumber"));
    dialog.setFont(fontFor(FontRole::Base));
    dialog.setWindowTitle(QStringLiteral("输入数值"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

void QtWindowServices::printerPrint(const std::string& line) { document_ << QString::fromStdString(line); }

void QtWindowServices::endPrinterDocument() {
    if (document_.isEmpty()) return;
    const QStringList lines = std::exchange(document_, {});
    const PrintResult result = desktop_.printListing(lines);
    if (result.ok) return;
    sheet_.showHeldFields();
    warn(&sheet_, QStringLiteral("打印"), result.message);
}

std::string QtWindowServices::longDate() { return sheetLongDate(QDate::currentDate()).toStdString(); }

}  // namespace ei::gui
