#include "ui/desktop/warning.h"

#include <QMessageBox>

#include "ui/forms/form_builder.h"

namespace ei::gui {

void warn(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("warning"));
    box.setFont(fontFor(FontRole::Base));  // the sans face, not the sheets' heading face
    box.exec();
}

}  // namespace ei::gui
