#include "app/qt_run.h"

#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QSqlDatabase>
#include <QStringList>

namespace ei {

namespace {

std::unique_ptr<QCoreApplication>& application() {
    static std::unique_ptr<QCoreApplication> app;
    return app;
}

QtMessageHandler qtHandlerBefore = nullptr;

// Standard error is eicalc's own: its lines say what failed, in Chinese. Qt's
// notes ("QStandardPaths: XDG_RUNTIME_DIR not set …") are not; only a fatal
// one, which ends the run, is let through.
void dropQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && qtHandlerBefore) qtHandlerBefore(type, context, message);
}

}  // namespace

bool startQtRun(bool paint) {
    if (QCoreApplication::instance()) return !paint || qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    qtHandlerBefore = qInstallMessageHandler(dropQtMessages);
    static int argc = 1;
    static char name[] = "eicalc";
    static char* argv[] = {name, nullptr};
    if (paint) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application() = std::make_unique<QGuiApplication>(argc, argv);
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
