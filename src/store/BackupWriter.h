#pragma once

#include <QString>

#include "store/Outcome.h"

namespace jinlv {

class Database;

// Writes a consistent copy of the open database while the program keeps working on it.
// SQLite: VACUUM INTO a temporary name beside the target, renamed when complete, so a half-written backup
// never carries the backup's name. PostgreSQL: pg_dump (custom format) when it is on this machine.
class BackupWriter {
public:
    explicit BackupWriter(Database& db) : db_(db) {}

    // A new file in <dataDir>/backup/, named after the database, the time and the reason ("月结前").
    Outcome writeToFolder(const QString& dataDir, const QString& reason);
    // The given file; an existing file is not overwritten.
    Outcome writeTo(const QString& path);

    // The file written by the last successful call.
    const QString& file() const { return file_; }

    // The backup folder of a data folder.
    static QString folderOf(const QString& dataDir);

private:
    Outcome writeSqlite(const QString& path);
    Outcome writePostgres(const QString& path);

    Database& db_;
    QString file_;
};

// The text a window shows after a backup: "已备份到：<file>".
QString BackupDoneText(const QString& file);

}  // namespace jinlv
