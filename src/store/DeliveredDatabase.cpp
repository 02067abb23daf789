/*
 * Loads the schema and fixed-row scripts compiled into the program as Qt resources and runs them
 * inside one Database::transaction. DeliveredTableNames finds table names by scanning the schema
 * text with a pattern rather than asking the database.
 */
#include "store/DeliveredDatabase.h"

#include <QFile>
#include <QRegularExpression>

#include "store/Database.h"
#include "store/SchemaVersion.h"

// Q_INIT_RESOURCE must be called outside any namespace, so it sits in this free function;
// readResource calls it before every read so the resources are registered before the first QFile
// open.
static void initStoreResources() {
    Q_INIT_RESOURCE(resources);
}

namespace jinlv {

namespace {
QString readResource(const QString& path) {
    initStoreResources();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(DbError::Kind::Statement, u"程序缺少资源：%1"_qs.arg(path));
    return QString::fromUtf8(f.readAll());
}
}  // namespace

QString DeliveredSchemaScript() {
    return readResource(u":/db/schema.sql"_qs);
}
QString DeliveredRowsScript() {
    return readResource(u":/db/rows.sql"_qs);
}

// The pattern allows an optional IF NOT EXISTS and optional double quotes: `CREATE TABLE IF NOT
// EXISTS "Kc_Kczz"` yields Kc_Kczz.
QStringList DeliveredTableNames() {
    static const QRegularExpression create(
        u"\\bCREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\"?(\\w+)\"?"_qs,
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto it = create.globalMatch(DeliveredSchemaScript()); it.hasNext();) names << it.next().captured(1);
    return names;
}

void CreateDeliveredDatabase(Database& db) {
    // Both scripts are read before the transaction begins, so a missing resource throws before
    // anything is written.
    const QString schema = DeliveredSchemaScript();
    const QString rows = DeliveredRowsScript();
    db.transaction([&] {
        db.execScript(schema);
        db.execScript(rows);
        WriteSchemaVersion(db, CurrentSchemaVersion());
    });
}

}  // namespace jinlv
