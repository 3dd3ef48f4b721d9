#include "ui/desktop/settings_store.h"

#include <QCoreApplication>

namespace ei::gui {

namespace {

const QString kOrganisation = QStringLiteral("eicalc");
const QString kApplication = QStringLiteral("eisheet");

}  // namespace

void nameSettingsStore() {
    QCoreApplication::setOrganizationName(kOrganisation);
    QCoreApplication::setApplicationName(kApplication);
}

QSettings settingsStore() { return QSettings(kOrganisation, kApplication); }

}  // namespace ei::gui
