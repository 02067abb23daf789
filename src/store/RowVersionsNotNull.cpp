#include "store/RowVersionsNotNull.h"

#include <QRegularExpression>

#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace jinlv {

namespace {

const QString kRowVersion = u"ROWVER"_qs;

// A table of the delivered schema with a row version: its name and CREATE statement.
struct VersionedTable {
    QString name;
    QString create;
};

QVector<VersionedTable> versionedTables() {
    static const QRegularExpression createTable(u"CREATE TABLE (\\w+) \\((.*?)\\n\\);"_qs,
                                                QRegularExpression::DotMatchesEverythingOption);
    QVector<VersionedTable> out;
    const QString schema = DeliveredSchemaScript();
    for (auto it = createTable.globalMatch(schema); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).contains(kRowVersion, Qt::CaseInsensitive))
            out.push_back({m.captured(1), m.captured(0)});
    }
    return out;
}

bool hasColumn(const QStringList& columns, const QString& name) {
    return columns.contains(name, Qt::CaseInsensitive);
}

void alterOnServer(Database& db, const VersionedTable& t) {
    if (!hasColumn(db.columnsOf(t.name), kRowVersion)) {
        db.exec(u"ALTER TABLE "_qs + t.name + u" ADD COLUMN ROWVER INTEGER NOT NULL DEFAULT 0"_qs);
        return;
    }
    db.exec(u"UPDATE "_qs + t.name + u" SET ROWVER = 0 WHERE ROWVER IS NULL"_qs);
    db.exec(u"ALTER TABLE "_qs + t.name +
            u" ALTER COLUMN ROWVER SET DEFAULT 0, ALTER COLUMN ROWVER SET NOT NULL"_qs);
}

bool notNullInFile(const Database& db, const QString& table) {
    return db.scalar(u"SELECT \"notnull\" FROM pragma_table_info(?) WHERE lower(name) = 'rowver'"_qs, {table})
               .toInt() == 1;
}

// SQLite's way of changing a column: a new table of the delivered shape, every row copied into it, the old
// table dropped, the new one renamed, the old table's indexes created again.
void rebuildInFile(Database& db, const VersionedTable& t) {
    if (notNullInFile(db, t.name)) return;
    const QStringList columns = db.columnsOf(t.name);
    QStringList indexes;
    for (const Row& r : db.query(u"SELECT sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = "
                                 u"lower(?) AND sql IS NOT NULL ORDER BY name"_qs,
                                 {t.name}))
        indexes << r.text(u"sql"_qs);

    const QString building = t.name + u"_upgrade"_qs;
    QString create = t.create;
    create.replace(u"CREATE TABLE "_qs + t.name + u" ("_qs, u"CREATE TABLE "_qs + building + u" ("_qs);
    db.exec(create);
    const QStringList delivered = db.columnsOf(building);
    QStringList copied;
    QStringList values;
    for (const QString& c : columns) {
        if (!hasColumn(delivered, c))
            throw DbError(DbError::Kind::Statement,
                          u"数据表 %1 有程序不认识的字段 %2，不能升级"_qs.arg(t.name, c));
        copied << c;
        values << (c.compare(kRowVersion, Qt::CaseInsensitive) == 0 ? u"COALESCE(ROWVER, 0)"_qs : c);
    }
    db.exec(u"INSERT INTO "_qs + building + u" ("_qs + copied.join(u", "_qs) + u") SELECT "_qs +
            values.join(u", "_qs) + u" FROM "_qs + t.name);
    db.exec(u"DROP TABLE "_qs + t.name);
    db.exec(u"ALTER TABLE "_qs + building + u" RENAME TO "_qs + t.name);
    for (const QString& index : indexes) db.exec(index);
}

}  // namespace

void MakeRowVersionsNotNull(Database& db) {
    for (const VersionedTable& t : versionedTables()) {
        if (!db.tableExists(t.name)) continue;
        if (db.engine() == Engine::Postgres)
            alterOnServer(db, t);
        else
            rebuildInFile(db, t);
    }
}

}  // namespace jinlv
