// The language of the sheets' surroundings: the long date of the locale and
// Qt's own texts (standard buttons). Without a language (the C/POSIX locale)
// the sheets are Chinese, so Chinese is used.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace ei::gui {

// The default locale, or Chinese (China) when it is C/POSIX.
QLocale sheetLocale();

// `date` in the long date form of sheetLocale().
QString sheetLongDate(const QDate& date);

// Loads Qt's translation of its own texts for sheetLocale() into `app`; the
// translator belongs to `app` (deleting it takes it out again). Null when
// the translation is not installed.
QTranslator* installQtTranslation(QCoreApplication& app);

}  // namespace ei::gui
