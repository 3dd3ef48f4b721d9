#include "ui/setup/application_setup.h"

#include <QApplication>
#include <QIcon>

#include "language/sheet_locale.h"
#include "ui/desktop/settings_store.h"
#include "ui/forms/form_builder.h"

// The built-in icons of a static library, at global scope as Qt asks.
static void initialiseIcons() { Q_INIT_RESOURCE(icons); }

namespace ei::gui {

namespace {

// The id of the installed desktop entry and icon.
const QString kApplicationId = QStringLiteral("org.eicalc.eisheet");

// The icon of the installed entry, built into the program at its sizes.
QIcon programIcon() {
    initialiseIcons();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(kApplicationId).arg(size), QSize(size, size));
    return icon;
}

}  // namespace

void setUpApplication(QApplication& app) {
    installQtTranslation(app);
    QApplication::setFont(fontFor(FontRole::Base));
    nameSettingsStore();
    // A taskbar matches the windows to the installed entry by these.
    QGuiApplication::setDesktopFileName(kApplicationId);
    QApplication::setWindowIcon(programIcon());
}

}  // namespace ei::gui
