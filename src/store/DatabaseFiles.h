#pragma once

#include <QString>
#include <QStringList>

namespace jinlv {

// The files that make up the SQLite database at `path`: the file itself and its -wal, -shm and -journal
// companions.
QStringList DatabaseFilesOf(const QString& path);

// Remembers a database file the program uses (the open database, the data folder's database), so that no
// output ever lands on it or on one of its companions.
void ProtectDatabaseFile(const QString& path);

// Why `target` must not be written: it is a remembered database or one of its companions, or an existing
// SQLite database (or a companion of one). Empty when the file may be written.
QString DatabaseFileConflict(const QString& target);

}  // namespace jinlv
