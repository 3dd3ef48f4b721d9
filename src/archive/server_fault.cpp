#include "archive/server_fault.h"

#include <QSqlQuery>
#include <QVariant>

namespace ei::archive {

QString faultPoint() { return qEnvironmentVariable("EI_ARCHIVE_FAULT"); }

void endServerSession(const QSqlDatabase& db) {
    const QString name = db.connectionName() + QStringLiteral("-fault");
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, name);
        QSqlQuery pid(db);
        if (other.open() && pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next())
            QSqlQuery(other).exec(
                QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(pid.value(0).toLongLong()));
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace ei::archive
