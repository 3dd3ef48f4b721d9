#include "ui/desktop/text_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ei::gui {

std::optional<QString> askNote(QWidget& parent, const QString& title, const QString& label, const QString& initial) {
    QDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("askNote"));
    dialog.setWindowTitle(title);
    auto* edit = new QLineEdit(initial);
    edit->setObjectName(QStringLiteral("text"));
    edit->setMinimumWidth(420);
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    auto settle = [edit, ok] { ok->setEnabled(!edit->text().trimmed().isEmpty()); };
    settle();
    QObject::connect(edit, &QLineEdit::textChanged, &dialog, settle);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label));
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace ei::gui
