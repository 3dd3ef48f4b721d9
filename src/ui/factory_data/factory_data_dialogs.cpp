#include "ui/factory_data/factory_data_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>

#include "ui/desktop/warning.h"

namespace ei::gui {

QMessageBox::StandardButton askQuestion(QWidget& parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Question, title, text, buttons, &parent);
    box.setObjectName(QStringLiteral("factoryDataQuestion"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> askText(QWidget& parent, const QString& title, const QString& label) {
    bool ok = false;
    const QString text = QInputDialog::getText(&parent, title, label, QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

QString chooseFolder(QWidget& parent, const QString& title) {
    return QFileDialog::getExistingDirectory(&parent, title);
}

void tellWarning(QWidget& parent, const QString& title, const QString& text) { warn(&parent, title, text); }

}  // namespace ei::gui
