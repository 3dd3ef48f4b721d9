// Test hooks, read from the environment only. EI_ARCHIVE_FAULT=store fails a
// store between its rows and COMMIT; =disconnect ends the session's own
// server process there, as when the server goes away; =open ends it right
// after the archive's server has accepted the connection.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace ei::archive {

QString faultPoint();

// A second session ends this one's server process and waits until it is
// gone, so the next statement meets a closed connection.
void endServerSession(const QSqlDatabase& db);

}  // namespace ei::archive
