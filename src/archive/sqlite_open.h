// Opening an SQLite archive file. Nothing but SQLite ever opens the file or
// its logs: closing any other descriptor of it would drop every POSIX lock
// this process's connections hold on it, and the next program to close the
// archive would take the write-ahead log away from under them.
#pragma once

#include <QSqlDatabase>

#include "archive/order_archive.h"

namespace ei::archive {

// Which of the files beside the archive were there before it was opened.
struct SideFiles {
    bool wal = false, shm = false, journal = false;
};

struct SqliteOpen {
    Failure failure;
    bool missing = false;   // no archive yet, and it was only to be read
    bool readOnly = false;  // readable, but the file or its folder cannot be written
    SideFiles before;
};

// Refuses what is not a regular file before opening it. Once per process
// and file, the first open lets SQLite recover what a crash left (as a
// read-write open does) and runs PRAGMA integrity_check.
SqliteOpen openSqlite(QSqlDatabase& db, const ArchiveLocation& where, Access access);

// After a refused file is closed: removes the logs its opening made.
void removeCreatedSideFiles(const QString& path, const SideFiles& before);

// Remembers that the file was found sound by this process.
void markSound(const QString& path);

}  // namespace ei::archive
