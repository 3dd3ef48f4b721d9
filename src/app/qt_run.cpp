#include "app/qt_run.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>

namespace ei {

namespace {

std::unique_ptr<QCoreApplication>& application() {
    static std::unique_ptr<QCoreApplication> app;
    return app;
}

}  // namespace

bool startQtRun(bool windows) {
    if (QCoreApplication::instance()) return !windows || qobject_cast<QApplication*>(QCoreApplication::instance());
    static int argc = 1;
    static char name[] = "eicalc";
    static char* argv[] = {name, nullptr};
    if (windows) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application() = std::make_unique<QApplication>(argc, argv);
    } else {
        application() = std::make_unique<QCoreApplication>(argc, argv);
    }
    return true;
}

QtRunScope::~QtRunScope() {
    if (!application()) return;
    for (const QString& connection : QSqlDatabase::connectionNames()) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    application().reset();
}

}  // namespace ei
