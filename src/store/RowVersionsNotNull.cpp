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

// The table's own CREATE text with its row version declared NOT NULL DEFAULT 0 (added when the table has
// none). The table keeps the shape it has in this database, so later upgrade steps find it as they expect.
QString withRowVersionNotNull(QString create, const QString& table, const QString& building) {
    static const QRegularExpression head(u"^\\s*CREATE\\s+TABLE\\s+\"?(\\w+)\"?"_qs,
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression declaration(u"\\bROWVER\\b[^,]*?(?=,|\\)\\s*$|\\n\\s*\\)\\s*$)"_qs,
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch name = head.match(create);
    if (!name.hasMatch() || name.captured(1).compare(table, Qt::CaseInsensitive) != 0)
        throw DbError(DbError::Kind::Statement, u"数据表 %1 的定义无法识别，不能升级"_qs.arg(table));
    create.replace(name.capturedStart(1), name.capturedLength(1), building);
    const QString notNull = u"ROWVER INTEGER NOT NULL DEFAULT 0"_qs;
    if (const QRegularExpressionMatch m = declaration.match(create); m.hasMatch()) {
        create.replace(m.capturedStart(), m.capturedLength(), notNull);
    } else {
        const qsizetype close = create.lastIndexOf(u')');
        create.insert(close, u",\n    "_qs + notNull + u"\n"_qs);
    }
    return create;
}

// SQLite's way of changing a column: a new table of the same shape with the row version NOT NULL, every row
// copied into it, the old table dropped, the new one renamed, the old table's indexes created again.
void rebuildInFile(Database& db, const VersionedTable& t) {
    if (notNullInFile(db, t.name)) return;
    const QStringList columns = db.columnsOf(t.name);
    QStringList indexes;
    for (const Row& r : db.query(u"SELECT sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = "
                                 u"lower(?) AND sql IS NOT NULL ORDER BY name"_qs,
                                 {t.name}))
        indexes << r.text(u"sql"_qs);
    const QString ownCreate =
        db.scalar(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"_qs,
                  {t.name})
            .toString();

    const QString building = t.name + u"_upgrade"_qs;
    db.exec(withRowVersionNotNull(ownCreate, t.name, building));
    QStringList values;
    for (const QString& c : columns)
        values << (c.compare(kRowVersion, Qt::CaseInsensitive) == 0 ? u"COALESCE(ROWVER, 0)"_qs : c);
    db.exec(u"INSERT INTO "_qs + building + u" ("_qs + columns.join(u", "_qs) + u") SELECT "_qs +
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
