/*
 * Reads and writes the schema version each database records: SQLite keeps it in the user_version
 * header field, PostgreSQL in a table SysSchemaVersion with one row. A missing or zero record
 * reads as the first version, and the current version is the last step of the migration table.
 */
#include "store/SchemaVersion.h"

#include "store/Database.h"
#include "store/SchemaMigrations.h"

namespace jinlv {

namespace {

constexpr int kFirstVersion = 1;

const QString& serverTable() {
    static const QString name = u"SysSchemaVersion"_qs;
    return name;
}

}  // namespace

int CurrentSchemaVersion() {
    const auto steps = SchemaMigrations();
    return steps.empty() ? kFirstVersion : steps.back().version;
}

int ReadSchemaVersion(const Database& db) {
    if (db.engine() == Engine::Sqlite) {
        const int recorded = db.scalar(u"PRAGMA user_version"_qs).toInt();
        // A file whose user_version is 0, SQLite's default, reads as version 1.
        return recorded > 0 ? recorded : kFirstVersion;
    }
    if (!db.tableExists(serverTable())) return kFirstVersion;
    const QVariant recorded = db.scalar(u"SELECT MAX(Version) FROM "_qs + serverTable());
    // An existing but empty table gives a Null maximum and so also reads as 1.
    return recorded.isNull() ? kFirstVersion : recorded.toInt();
}

void WriteSchemaVersion(Database& db, int version) {
    if (db.engine() == Engine::Sqlite) {
        // A pragma takes no bound value; the version is the program's own number, never outside input.
        db.exec(u"PRAGMA user_version = %1"_qs.arg(version));
        return;
    }
    db.transaction([&] {
        if (!db.tableExists(serverTable()))
            db.exec(u"CREATE TABLE "_qs + serverTable() + u" (Version INTEGER NOT NULL)"_qs);
        // Deleting before inserting keeps the table at a single row.
        db.exec(u"DELETE FROM "_qs + serverTable());
        db.exec(u"INSERT INTO "_qs + serverTable() + u" (Version) VALUES (?)"_qs, {version});
    });
}

}  // namespace jinlv
