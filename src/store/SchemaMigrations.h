#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace jinlv {

class Database;

// One step of the upgrade of an older database: what it does and the version the database has after it. A
// step's function runs inside the upgrade's one transaction on the open connection and throws DbError when it
// cannot be done (then nothing of the upgrade is kept).
struct SchemaMigration {
    int version;
    const char* description;
    void (*apply)(Database&);
    const char* addsTable = nullptr;  // a delivered table the step creates, which an older database lacks
};

// Every step, in the order of their versions. Adding a step raises CurrentSchemaVersion.
std::span<const SchemaMigration> SchemaMigrations();

// The delivered tables that a database of `version` may lack because a later step adds them.
QStringList TablesAddedAfter(int version);

// What an upgrade did.
struct SchemaUpgrade {
    int fromVersion = 0;
    int toVersion = 0;
    QString backupFile;  // the copy written before the upgrade; empty when none could be made (see notice)
    bool upgraded() const { return toVersion > fromVersion; }
    // "数据库已从版本 1 升级到版本 3，升级前的数据已备份到：…"
    QString notice() const;
};

// Brings the database to the version this build works on: a database of the current version is left as it is;
// an older one is backed up into `dataDir`/backup/ first (SQLite always: without a backup nothing is changed;
// a server database when pg_dump is at hand) and then taken through every step above its version in one
// transaction, which records the new version; a newer one is refused (DbError ForeignDatabase, naming both
// versions). Two copies opening an older database at once upgrade it once: the second finds it upgraded.
SchemaUpgrade UpgradeSchema(Database& db, const QString& dataDir);

// The same with a given table of steps (tests).
SchemaUpgrade UpgradeSchema(Database& db, const QString& dataDir, std::span<const SchemaMigration> steps);

}  // namespace jinlv
