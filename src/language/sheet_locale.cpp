/*
 * Picks the locale that dates and Qt's own texts follow, and puts the matching translation into
 * the application.
 */
#include "language/sheet_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
        // Reached when the load or the install fails; without it the unused translator would stay
        // with app, its parent.
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace ei::gui
