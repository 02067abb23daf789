/*
 * Loads the version-1 schema and row scripts from the fixture folder and runs both inside one
 * db.transaction call, schema first so the rows find their tables.
 */
#include "OlderDatabase.h"

#include <QFile>

#include "store/Database.h"

namespace jinlv::test {

namespace {

QString fixture(const QString& name) {
    QFile f(QStringLiteral(JINLV_TEST_FIXTURES) + u"/v1/"_qs + name);
    // A missing fixture throws instead of yielding empty text.
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("missing fixture " + name.toStdString());
    return QString::fromUtf8(f.readAll());
}

}  // namespace

void CreateVersion1Database(Database& db) {
    const QString schema = fixture(u"schema.sql"_qs);
    const QString rows = fixture(u"rows.sql"_qs);
    db.transaction([&] {
        db.execScript(schema);
        db.execScript(rows);
    });
}

}  // namespace jinlv::test
