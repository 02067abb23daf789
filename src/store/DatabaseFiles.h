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
// A file that is the same file as a remembered database or companion under another name (a hard link) is
// refused too.
QString DatabaseFileConflict(const QString& target);
// The same for a file already open (the program's standard output): empty for a pipe, a terminal, a device.
QString DatabaseFileConflictOfDescriptor(int fd);

}  // namespace jinlv
