/*
 * Installs the translation, the base font and the two names by which a default-constructed
 * QSettings finds its store, so it must run before such settings are read.
 */
#include "ui/application_setup.h"

#include <QApplication>

#include "language/sheet_locale.h"
#include "ui/form_builder.h"

namespace ei::gui {

void setUpApplication(QApplication& app) {
    installQtTranslation(app);
    QApplication::setFont(fontFor(FontRole::Base));
    QCoreApplication::setOrganizationName(QStringLiteral("eicalc"));
    QCoreApplication::setApplicationName(QStringLiteral("eisheet"));
}

}  // namespace ei::gui
