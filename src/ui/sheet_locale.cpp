#include "ui/sheet_locale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/form_builder.h"

namespace ei::gui {

QLocale sheetLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::Chinese, QLocale::China) : locale;
}

QString sheetLongDate(const QDate& date) { return sheetLocale().toString(date, QLocale::LongFormat); }

QTranslator* installQtTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(sheetLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void setUpApplication(QCoreApplication& app) {
    installQtTranslation(app);
    QApplication::setFont(fontFor(FontRole::Base));
    QCoreApplication::setOrganizationName(QStringLiteral("eicalc"));
    QCoreApplication::setApplicationName(QStringLiteral("eisheet"));
}

}  // namespace ei::gui
